#include "DescriptionReader.h"

#include "ControlParent.h"
#include "ComponentProperties.h"
#include "SetupCtrls.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"

#include <functional>
#include <stdexcept>

namespace {

[[noreturn]] void Fault(const QString& what)
{
    throw std::invalid_argument(("Board description: " + what).toStdString());
}

TComponent* NewComponent(const QString& className, TComponent* owner)
{
    static const QHash<QString, std::function<TComponent*(TComponent*)>> classes = {
        {"TBoardImage", [](TComponent* o) -> TComponent* { return new TBoardImage(o); }},
        {"TBoardHighlight", [](TComponent* o) -> TComponent* { return new TBoardHighlight(o); }},
        {"TTwoJumper", [](TComponent* o) -> TComponent* { return new TTwoJumper(o); }},
        {"TRadioPanel", [](TComponent* o) -> TComponent* { return new TRadioPanel(o); }},
        {"TLabel", [](TComponent* o) -> TComponent* { return new TLabel(o); }},
        {"TEdit", [](TComponent* o) -> TComponent* { return new TEdit(o); }},
        {"TComboBox", [](TComponent* o) -> TComponent* { return new TComboBox(o); }},
        {"TMainMenu", [](TComponent* o) -> TComponent* { return new TMainMenu(o); }},
        {"TMenuItem", [](TComponent* o) -> TComponent* { return new TMenuItem(o); }},
    };
    const auto factory = classes.find(className);
    if (factory == classes.end())
        Fault("unknown class " + className);
    return (*factory)(owner);
}

TNotifyEvent* EventSlot(TComponent* component, const QString& event)
{
    if (event == "OnClick") {
        if (auto* control = dynamic_cast<TControl*>(component))
            return &control->OnClick;
        if (auto* item = dynamic_cast<TMenuItem*>(component))
            return &item->OnClick;
    }
    if (event == "OnChange") {
        if (auto* edit = dynamic_cast<TEdit*>(component))
            return &edit->OnChange;
        if (auto* combo = dynamic_cast<TComboBox*>(component))
            return &combo->OnChange;
    }
    if (event == "OnEnter")
        if (auto* panel = dynamic_cast<TCustomPanel*>(component))
            return &panel->OnEnter;
    return nullptr;
}

} // namespace

DescriptionReader::DescriptionReader(TForm& root, QHash<QString, TNotifyEvent> handlers)
    : root_(root)
    , handlers_(std::move(handlers))
{
}

void DescriptionReader::Read(const std::vector<DescriptionEntry>& entries)
{
    std::vector<std::pair<TComponent*, const DescriptionEntry*>> created;
    root_.SetLoading(true);
    for (const DescriptionEntry& entry : entries) {
        TComponent* component = Create(entry);
        component->SetLoading(true);
        for (const auto& property : entry.properties)
            if (!SetComponentProperty(*component, property.name, property.value))
                Fault("no property " + property.name + " on " + entry.name);
        for (const auto& event : entry.events)
            Bind(component, event);
        created.emplace_back(component, &entry);
    }
    for (const auto& [component, entry] : created)
        for (const auto& reference : entry->references)
            if (!SetComponentReference(*component, reference.property, Lookup(reference.target)))
                Fault("cannot set " + reference.property + " of " + entry->name + " to " + reference.target);
    for (const auto& [component, entry] : created)
        component->SetLoading(false);
}

TComponent* DescriptionReader::Create(const DescriptionEntry& entry)
{
    if (entry.name == root_.Name())
        return &root_;
    TComponent* component = NewComponent(entry.className, &root_);
    component->SetName(entry.name);
    Place(component, entry.parent);
    return component;
}

TComponent* DescriptionReader::Lookup(const QString& name) const
{
    TComponent* component = name == root_.Name() ? &root_ : root_.FindComponent(name);
    if (!component)
        Fault("no entry named " + name);
    return component;
}

void DescriptionReader::Place(TComponent* component, const QString& parentName)
{
    if (parentName.isEmpty())
        return;
    TComponent* parent = Lookup(parentName);
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        if (auto* menu = dynamic_cast<TMainMenu*>(parent))
            menu->Items()->Add(item);
        else if (auto* parentItem = dynamic_cast<TMenuItem*>(parent))
            parentItem->Add(item);
        else
            Fault(parentName + " cannot hold menu items");
        return;
    }
    auto* control = dynamic_cast<QWidget*>(component);
    auto* parentControl = dynamic_cast<QWidget*>(parent);
    if (!control || !parentControl)
        Fault(component->Name() + " cannot be placed on " + parentName);
    SetParentControl(control, parentControl);
}

void DescriptionReader::Bind(TComponent* component, const DescriptionEntry::Event& event)
{
    TNotifyEvent* slot = EventSlot(component, event.name);
    const auto handler = handlers_.find(event.handler);
    if (!slot || handler == handlers_.end())
        Fault("cannot bind " + event.name + " of " + component->Name() + " to " + event.handler);
    *slot = *handler;
}

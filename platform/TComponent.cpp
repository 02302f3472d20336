#include "platform/TComponent.h"

#include "platform/ControlParent.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    for (TComponentRefBase* reference : references_)
        reference->target_ = nullptr;
    DestroyComponents();
    if (owner_)
        owner_->Remove(this);
}

void TComponent::DestroyComponents()
{
    // Destroying one component may take others with it (a widget's Qt children),
    // and those leave this list on their own, so always re-read its end.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        byName_.remove(last->name_.toCaseFolded());
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::Remove(TComponent* component)
{
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    byName_.remove(component->name_.toCaseFolded());
}

void TComponent::SetName(const QString& name)
{
    if (name.compare(name_, Qt::CaseInsensitive) == 0) {
        name_ = name;
        return;
    }
    if (owner_ && !name.isEmpty() && owner_->FindComponent(name))
        throw std::invalid_argument("A component named " + name.toStdString() + " already exists");
    if (owner_) {
        owner_->byName_.remove(name_.toCaseFolded());
        if (!name.isEmpty())
            owner_->byName_.insert(name.toCaseFolded(), this);
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(QStringView name) const
{
    if (name.isEmpty())
        return nullptr;
    return byName_.value(name.toString().toCaseFolded());
}

TEventSlot TComponent::EventByName(QStringView)
{
    return {};
}

bool TComponent::SetParentComponent(TComponent* parent)
{
    auto* control = dynamic_cast<QWidget*>(this);
    auto* parentControl = dynamic_cast<QWidget*>(parent);
    if (!control || !parentControl)
        return false;
    SetParentControl(control, parentControl);
    return true;
}

void TComponentRefBase::Reset(TComponent* target)
{
    if (target == target_)
        return;
    if (target_) {
        auto& references = target_->references_;
        references.erase(std::remove(references.begin(), references.end(), this), references.end());
    }
    target_ = target;
    if (target_)
        target_->references_.push_back(this);
}

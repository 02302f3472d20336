#include "tools/cardfacts/WindowSource.h"

#include "description/DescriptionFault.h"

#include <QHash>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QString BoundHandler(const DescriptionEntry& entry, QLatin1StringView event)
{
    for (const DescriptionEntry::Event& bound : entry.events)
        if (bound.name == event)
            return bound.handler;
    return {};
}

bool IsIdentifier(const QString& name)
{
    return !name.isEmpty() && !name.front().isDigit()
        && std::all_of(name.begin(), name.end(), [](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_'; });
}

// Each handler a row's parts bind, and what of the row it runs.
class RowHandlers {
public:
    void Bind(const DescriptionEntry& entry, QLatin1StringView event, const QByteArray& call, bool required)
    {
        const QString handler = BoundHandler(entry, event);
        if (handler.isEmpty()) {
            if (required)
                DescriptionFault(entry.name, QString("binds no %1, by which its row keeps in step").arg(event));
            return;
        }
        if (const auto known = calls_.constFind(handler); known != calls_.cend() && *known != call)
            DescriptionFault(QString("%1, event %2").arg(entry.name, event), QString("%1 serves another part of a row").arg(handler));
        calls_.insert(handler, call);
    }
    QByteArray CallOf(const QString& handler) const { return calls_.value(handler); }

private:
    QHash<QString, QByteArray> calls_;
};

QByteArray Names(const QStringList& names)
{
    return names.join(", "_L1).toLatin1();
}

} // namespace

WindowSource WriteWindowSource(const CardFile& card, const std::vector<DescriptionEntry>& entries)
{
    const DescriptionEntry& root = entries.front();
    const QByteArray window = root.className.toLatin1();
    const QByteArray fields = window + "Fields";

    std::set<QString> classes;
    QByteArray declarations, bindings;
    for (const DescriptionEntry& entry : entries) {
        if (&entry == &root)
            continue;
        if (!IsIdentifier(entry.name))
            DescriptionFault(entry.name, "no name a window's field can take");
        classes.insert(entry.className);
        declarations += "    " + entry.className.toLatin1() + "* " + entry.name.toLatin1() + " = nullptr;\n";
        bindings += "    BindField(form, " + entry.name.toLatin1() + ", u\"" + entry.name.toLatin1() + "\");\n";
    }
    QByteArray forward;
    for (const QString& name : classes)
        forward += "class " + name.toLatin1() + ";\n";

    // The channel row is the card's first one-of row.
    const CardFile::ShownOneOf& channel = card.oneOfRows.front();
    const JumperRow& channelRow = card.facts.oneOfRows.front().jumpers;
    QStringList addressJumpers, channelJumpers;
    RowHandlers rows;
    for (int n = 0; n < card.facts.baseJumpers.count; ++n) {
        addressJumpers.append(JumperEntry(card.address, card.facts.baseJumpers, n));
        rows.Bind(NamedEntry(entries, addressJumpers.back()), "OnClick"_L1, "[this](TComponent*) { addressRow_.JumperClicked(); }", true);
    }
    rows.Bind(NamedEntry(entries, card.box), "OnChange"_L1, "[this](TComponent*) { addressRow_.BoxChanged(); }", true);
    for (int k = 0; k < channelRow.count; ++k) {
        channelJumpers.append(JumperEntry(channel.jumpers, channelRow, k));
        rows.Bind(NamedEntry(entries, channelJumpers.back()), "OnClick"_L1,
                  "[this](TComponent* sender) { channelRow_.JumperClicked(*sender); }", true);
    }
    rows.Bind(NamedEntry(entries, channel.list), "OnChange"_L1, "[this](TComponent*) { channelRow_.ListChanged(); }", true);
    rows.Bind(NamedEntry(entries, channel.jumpers.panel), "OnEnter"_L1, "[this](TComponent*) { channelRow_.Entered(); }", false);

    QByteArray handlers;
    std::set<QString> listed;
    for (const DescriptionEntry& entry : entries)
        for (const DescriptionEntry::Event& event : entry.events) {
            if (!listed.insert(event.handler).second)
                continue;
            if (!IsIdentifier(event.handler))
                DescriptionFault(QString("%1, event %2").arg(entry.name, event.name), "no name a window's handler can take");
            const QByteArray call = rows.CallOf(event.handler);
            handlers += "        {u\"" + event.handler.toLatin1() + "\"_s, "
                + (call.isEmpty() ? "handler(&" + window + "::" + event.handler.toLatin1() + ")" : call) + "},\n";
        }

    const QByteArray written = "// Written by cardsource from the card's description.json as the program is built.\n";
    WindowSource out;
    out.header = written + "#pragma once\n\n" + forward + "class TComponent;\n\n"
        "// The components of the description, by their names.\n"
        "struct " + fields + " {\n" + declarations + "\n"
        "    // Throws std::logic_error for a component the window lacks.\n"
        "    void BindFields(const TComponent& form);\n"
        "};\n";
    out.source = written + "#include \"" + window + ".h\"\n\n#include <stdexcept>\n\n"
        "using namespace Qt::StringLiterals;\n\n"
        "namespace {\n\n"
        "template <class T>\n"
        "void BindField(const TComponent& form, T*& field, QStringView name)\n"
        "{\n"
        "    field = form.Find<T>(name);\n"
        "    if (!field)\n"
        "        throw std::logic_error(\"The main window has no \" + name.toString().toStdString());\n"
        "}\n\n"
        "} // namespace\n\n"
        "void " + fields + "::BindFields(const TComponent& form)\n{\n" + bindings + "}\n\n"
        "void " + window + "::BindRows()\n{\n"
        "    addressRow_.Bind({" + card.box.toLatin1() + ", {" + Names(addressJumpers) + "}, " + card.actual.toLatin1() + ", "
        + card.overlap.toLatin1() + ", " + card.ports.toLatin1() + "});\n"
        "    channelRow_.Bind({" + channel.list.toLatin1() + ", {" + Names(channelJumpers) + "}, " + channel.reservedLabel.toLatin1() + "});\n"
        "}\n\n"
        "// Each handler keeps its method's signature, which the event it is bound to must have.\n"
        "QHash<QString, TEventHandler> " + window + "::DescribedHandlers()\n{\n"
        "    const auto handler = [this]<class R, class... Args>(R (" + window + "::*method)(Args...)) {\n"
        "        return [this, method](Args... args) { return (this->*method)(std::forward<Args>(args)...); };\n"
        "    };\n"
        "    return {\n" + handlers + "    };\n"
        "}\n";
    return out;
}

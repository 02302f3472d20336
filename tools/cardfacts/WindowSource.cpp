/*
 * Writes the header and source of a card's main window class from its facts and its description,
 * as text joined from pieces. One walk over the entries gives the fields and the code that binds
 * them; then the rows record which handler runs which of their calls; only after that can the
 * table of handlers be written, since it asks those records about each name. The first entry is
 * taken to be the window itself, so the list must not be empty. Whatever can't be turned into
 * working source is thrown as the description's fault, and nothing is returned.
 */
#include "tools/cardfacts/WindowSource.h"

#include "description/DescriptionFault.h"
#include "window/CalibrationHandlerNames.h"

#include <QHash>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// An empty result means the entry does not bind the event.
QString BoundHandler(const DescriptionEntry& entry, QLatin1StringView event)
{
    for (const DescriptionEntry::Event& bound : entry.events)
        if (bound.name == event)
            return bound.handler;
    return {};
}

// ASCII only, because the names go into C++ source through toLatin1: "BaseEdit" and "_x1" pass,
// "1st" and "Größe" do not.
bool IsIdentifier(const QString& name)
{
    return !name.isEmpty() && !name.front().isDigit()
        && std::all_of(name.begin(), name.end(), [](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'_'; });
}

// Each handler a row's parts bind, and what of the row it runs.
class RowHandlers {
public:
    // Records that the handler bound to this event runs call. Parts may share a handler if the
    // call is the same text: all address jumpers can bind one click handler. Were the same handler
    // bound in rows 0 and 1, the calls would name oneOfRows_[0] and oneOfRows_[1], and that is a
    // fault, since one name can run only one of them.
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
    // Empty for a handler that no row's part binds, by which WriteWindowSource tells the window's
    // own methods from the rows' calls.
    QByteArray CallOf(const QString& handler) const { return calls_.value(handler); }

private:
    QHash<QString, QByteArray> calls_;
};

// Joins the names as the inside of a braced list of fields: "BaseJumper3, BaseJumper4".
QByteArray Names(const QStringList& names)
{
    return names.join(", "_L1).toLatin1();
}

// The one entry of the class; the generic window needs it, so none is the description's fault.
QByteArray OnlyEntryOf(const std::vector<DescriptionEntry>& entries, QLatin1StringView className)
{
    QByteArray found;
    for (const DescriptionEntry& entry : entries) {
        if (entry.className != className)
            continue;
        // The search goes on after the first hit so that a second one is noticed, and the fault
        // names that second entry. When there is none at all, the window's own entry is named
        // instead.
        if (!found.isEmpty())
            DescriptionFault(entry.name, QString("a second %1; the main window works with one").arg(className));
        found = entry.name.toLatin1();
    }
    if (found.isEmpty())
        DescriptionFault(entries.front().name, QString("holds no %1, which the main window works with").arg(className));
    return found;
}

// The entry whose click runs the handler.
QByteArray ClickedBy(const std::vector<DescriptionEntry>& entries, QLatin1StringView handler)
{
    for (const DescriptionEntry& entry : entries)
        if (BoundHandler(entry, "OnClick"_L1) == handler)
            return entry.name.toLatin1();
    // This throws, so the function needs no return after it.
    DescriptionFault(entries.front().name, QString("binds no OnClick to %1, which the main window enables").arg(handler));
}

} // namespace

// Both texts come from the same pass over the same entries, so the fields declared in the header
// are the ones the source binds.
WindowSource WriteWindowSource(const CardFile& card, const std::vector<DescriptionEntry>& entries)
{
    const DescriptionEntry& root = entries.front();
    const QByteArray window = root.className.toLatin1();

    // A set gives each class one forward declaration, in sorted order, however many entries use
    // it.
    std::set<QString> classes;
    QByteArray declarations, bindings;
    for (const DescriptionEntry& entry : entries) {
        // Compared by address: only the first entry itself is left out, as the window is no field
        // of its own.
        if (&entry == &root)
            continue;
        if (!IsIdentifier(entry.name))
            DescriptionFault(entry.name, "no name a window's field can take");
        classes.insert(entry.className);
        declarations += "    " + entry.className.toLatin1() + "* " + entry.name.toLatin1() + " = nullptr;\n";
        // For BaseEdit this writes BindField(*this, BaseEdit, u"BaseEdit"); so that field and
        // component share one name.
        bindings += "    BindField(*this, " + entry.name.toLatin1() + ", u\"" + entry.name.toLatin1() + "\");\n";
    }
    QByteArray forward;
    for (const QString& name : classes)
        forward += "class " + name.toLatin1() + ";\n";

    // Has to be filled completely, from the address row and all one-of rows, before the table of
    // handlers below is written.
    RowHandlers rows;
    QStringList addressJumpers;
    for (int n = 0; n < card.facts.baseJumpers.count; ++n) {
        addressJumpers.append(JumperEntry(card.address, card.facts.baseJumpers, n));
        // The call ignores which jumper was clicked, so the same text serves the whole row.
        rows.Bind(NamedEntry(entries, addressJumpers.back()), "OnClick"_L1, "[this](TComponent*) { addressRow_.JumperClicked(); }", true);
    }
    rows.Bind(NamedEntry(entries, card.box), "OnChange"_L1, "[this](TComponent*) { addressRow_.BoxChanged(); }", true);
    // The order is that of the parts Start takes for the address row: box, jumpers, then the
    // actual, overlap and ports labels.
    const QByteArray addressParts = "{" + card.box.toLatin1() + ", {" + Names(addressJumpers) + "}, " + card.actual.toLatin1() + ", "
        + card.overlap.toLatin1() + ", " + card.ports.toLatin1() + "}";

    QByteArrayList oneOfParts;
    for (std::size_t r = 0; r < card.oneOfRows.size(); ++r) {
        const CardFile::ShownOneOf& shown = card.oneOfRows[r];
        const JumperRow& jumperRow = card.facts.oneOfRows[r].jumpers;
        // The index is written into the source, so the rows given to Start must keep the order of
        // card.oneOfRows.
        const QByteArray row = "oneOfRows_[" + QByteArray::number(qulonglong(r)) + "]";
        QStringList jumpers;
        for (int k = 0; k < jumperRow.count; ++k) {
            jumpers.append(JumperEntry(shown.jumpers, jumperRow, k));
            // Unlike the address row, a one-of row is told which jumper was clicked, through
            // sender.
            rows.Bind(NamedEntry(entries, jumpers.back()), "OnClick"_L1, "[this](TComponent* sender) { " + row + ".JumperClicked(*sender); }", true);
        }
        rows.Bind(NamedEntry(entries, shown.list), "OnChange"_L1, "[this](TComponent*) { " + row + ".ListChanged(); }", true);
        // Not required: a panel that leaves OnEnter unbound is accepted, and the row then gets no
        // such call.
        rows.Bind(NamedEntry(entries, shown.jumpers.panel), "OnEnter"_L1, "[this](TComponent*) { " + row + ".Entered(); }", false);
        oneOfParts.append("{" + shown.list.toLatin1() + ", {" + Names(jumpers) + "}, " + shown.reservedLabel.toLatin1() + "}");
    }

    QByteArray handlers;
    std::set<QString> listed;
    for (const DescriptionEntry& entry : entries)
        for (const DescriptionEntry::Event& event : entry.events) {
            // Several entries may bind one handler, but it gets a single line in the table. The
            // window's own events are included in this walk.
            if (!listed.insert(event.handler).second)
                continue;
            if (!IsIdentifier(event.handler))
                DescriptionFault(QString("%1, event %2").arg(entry.name, event.name), "no name a window's handler can take");
            // These are supplied by DriverCalibrationHandlers in the source written below; a line
            // here would demand a method of that name from the window.
            if (card.calibration && CalibrationHandler::All().contains(event.handler))
                continue;
            // A row's handler gets its recorded lambda. Another name becomes
            // handler(&Window::Name), with the window's class in front, so a name without such a
            // method stops the build of the written source.
            const QByteArray call = rows.CallOf(event.handler);
            handlers += "        {u\"" + event.handler.toLatin1() + "\"_s, "
                + (call.isEmpty() ? "handler(&" + window + "::" + event.handler.toLatin1() + ")" : call) + "},\n";
        }

    // A card that calibrates takes the calibration's handlers, under their own names, beside its own.
    QByteArray calibrationInclude, handlersReturned = "    return {\n" + handlers + "    };\n";
    // Replaces the plain return by a named table, into which the calibration's handlers are
    // inserted before it is returned. A display without a hidden control passes an empty text in
    // its third place.
    if (card.calibration) {
        QByteArrayList displays;
        for (const CardFile::CalibrationDisplay& display : card.calibration->displays)
            displays.append("{u\"" + display.list.toLatin1() + "\"_s, u\"" + display.button.toLatin1() + "\"_s, u\""
                            + display.hidden.toLatin1() + "\"_s}");
        calibrationInclude = "#include \"window/DriverCalibration.h\"\n";
        handlersReturned = "    QHash<QString, TEventHandler> handlers{\n" + handlers + "    };\n"
            "    handlers.insert(DriverCalibrationHandlers(*this, {u\"" + card.calibration->supporter.toLatin1() + "\"_s, {"
            + displays.join(", ") + "}}, JumperedBaseAddress(*this)));\n"
            "    return handlers;\n";
    }

    // The same first line for both files.
    const QByteArray written = "// Written by cardsource from the card's description.json and card.json as the program is built.\n";
    WindowSource out;
    // The kit's classes whole, for whoever works with the window's fields.
    out.header = written + "#pragma once\n\n#include \"app/TCardForm.h\"\n#include \"platform/Events.h\"\n"
        "#include \"platform/TComboBox.h\"\n#include \"platform/TEdit.h\"\n#include \"platform/TLabel.h\"\n"
        "#include \"platform/TMainMenu.h\"\n#include \"setupctrls/SetupCtrls.h\"\n\n#include <QHash>\n\n"
        + forward + "\n"
        "// The card's main window: the generic one with a field for each component of its\n"
        "// description, by its name, and the handlers the description binds.\n"
        "class " + window + " : public TCardForm {\n"
        "public:\n"
        "    // Throws the description's fault, or std::logic_error for a component the window lacks.\n"
        "    explicit " + window + "(TComponent* owner);\n\n"
        + declarations + "\n"
        "private:\n"
        "    QHash<QString, TEventHandler> DescribedHandlers();\n"
        "};\n";
    // The written constructor depends on its order: Read creates the components, the BindField
    // lines then set the fields, which are null until that moment, and Start comes last because it
    // is handed those fields. The faults of OnlyEntryOf and ClickedBy also arise here, while the
    // text is being joined.
    out.source = written + "#include \"" + window + ".h\"\n\n"
        "#include \"CardDescription.h\"\n"
        "#include \"jumpers/CardFacts.h\"\n"
        "#include \"description/DescriptionReader.h\"\n"
        "#include \"description/PackedDescription.h\"\n" + calibrationInclude + "\n"
        "#include <stdexcept>\n\n"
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
        + window + "::" + window + "(TComponent* owner)\n"
        "    : TCardForm(owner, TheCard())\n{\n"
        "    DescriptionReader(*this, DescribedHandlers()).Read(ReadPackedDescription(kCardDescriptionPath));\n"
        + bindings +
        "    Start({" + addressParts + ",\n"
        "           {" + oneOfParts.join(", ") + "},\n"
        "           " + OnlyEntryOf(entries, "TBoardImage"_L1) + ", " + OnlyEntryOf(entries, "TSetupSupporter"_L1) + ", "
        + ClickedBy(entries, "CheckThisPorts1Click"_L1) + "});\n"
        "}\n\n"
        "// Each handler keeps its method's signature, which the event it is bound to must have.\n"
        "QHash<QString, TEventHandler> " + window + "::DescribedHandlers()\n{\n"
        "    const auto handler = [this]<class C, class R, class... Args>(R (C::*method)(Args...)) {\n"
        "        return [this, method](Args... args) { return (this->*method)(std::forward<Args>(args)...); };\n"
        "    };\n"
        + handlersReturned +
        "}\n\n"
        "std::unique_ptr<CardWindow> CreateCardWindow()\n{\n"
        "    return std::make_unique<" + window + ">(nullptr);\n"
        "}\n";
    return out;
}

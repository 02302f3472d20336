/*
 * Builds forms from lists of DescriptionEntry and checks the result, the faults, and the two forms
 * a description is stored in. JSON text goes through ParseDescription to entries, and a
 * DescriptionReader, given a form and a table of named handlers, makes the components, sets their
 * properties and connects events and references. PackDescription and UnpackDescription carry the
 * same entries as bytes. Faults in a description arrive as std::invalid_argument, an unreadable
 * picture as std::runtime_error. SmallDescription and SmallFile are the sound starting points from
 * which the fault tests change one thing at a time.
 */
#include "description/DescriptionFile.h"
#include "description/DescriptionReader.h"
#include "description/PackedDescription.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/TestMain.h"

#include <QTemporaryFile>
#include <stdexcept>

// A class of the test's own, made as a new class of the kit is made: nothing outside this
// file knows it. Its events have signatures of their own.
using TCountEvent = std::function<QString(TComponent* sender, int index)>;
using TCheckEvent = std::function<QString(TComponent* sender, quint8 channel, bool& allBad)>;

// Gives the reader something to fill by name alone: properties through Qt's meta-object, events
// through EventByName. QObject has to be the first base, as moc requires. The property
// LimitsChannels is written "Limits.Channels" in the description, so the dot of a nested name is
// dropped when the property is looked up.
class TCardProbe : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString CardName READ CardName WRITE SetCardName)
    Q_PROPERTY(int LimitsChannels READ LimitsChannels WRITE SetLimitsChannels)
    Q_PROPERTY(TForm* Window READ Window WRITE SetWindow)

public:
    explicit TCardProbe(TComponent* owner)
        : TComponent(owner)
    {
    }

    QString CardName() const { return cardName_; }
    void SetCardName(const QString& name) { cardName_ = name; }
    int LimitsChannels() const { return channels_; }
    void SetLimitsChannels(int channels) { channels_ = channels; }
    TForm* Window() const { return window_; }
    void SetWindow(TForm* window) { window_ = window; }

    TCountEvent OnCount;
    TCheckEvent OnCheck;

    // The slot returned leads to the member itself: a handler the reader puts in through it is
    // what OnCount or OnCheck calls later. Names not known here go on to the base class, so that
    // inherited events can still be found.
    TEventSlot EventByName(QStringView name) override
    {
        if (name == u"OnCount")
            return OnCount;
        if (name == u"OnCheck")
            return OnCheck;
        return TComponent::EventByName(name);
    }

private:
    QString cardName_;
    // Differs from the 8 in ProbeEntry, so a property that was skipped is noticed.
    int channels_ = 0;
    TForm* window_ = nullptr;
};

// Makes the class known under its name, so that an entry with the class "TCardProbe" can be
// created.
QX_REGISTER_COMPONENT_CLASS(TCardProbe)

namespace {

// A small description whose controls start in states their events would report, and a
// reference to an entry that comes later.
std::vector<DescriptionEntry> SmallDescription()
{
    // The fields are name, class, parent, properties, events and references. Other tests rely on
    // the order: front() is the form, index 2 is Ring with its one reference, back() is Jumper
    // with its one event. Image refers to Ring and Ring to Panel, both of which come later, while
    // parents stand before their children. Items stands before ItemIndex, since index 2 means "C"
    // only once three items are there.
    return {
        {"Root", "TForm", "", {{"Caption", "Small"}}, {}, {}},
        {"Image", "TBoardImage", "Root", {{"AutoSize", false}}, {}, {{"First", "Ring"}}},
        {"Ring", "TBoardHighlight", "Image", {{"Title", "Ring"}}, {}, {{"RadioPanel", "Panel"}}},
        {"Panel", "TRadioPanel", "Root", {}, {{"OnEnter", "Count"}}, {}},
        {"Box", "TEdit", "Panel", {{"Text", "300"}}, {{"OnChange", "Count"}}, {}},
        {"List", "TComboBox", "Panel", {{"Items", QStringList{"A", "B", "C"}}, {"ItemIndex", 2}}, {{"OnChange", "Count"}}, {}},
        {"Jumper", "TTwoJumper", "Panel", {{"Closed", true}, {"Tag", 5}}, {{"OnClick", "Count"}}, {}},
    };
}

// A small description's file; extra is put into the list of entries after the jumper.
QByteArray SmallFile(const QByteArray& jumperProperties, const QByteArray& extra = {})
{
    return R"([
    {"name": "Root", "class": "TForm", "properties": [{"Color": "0x00FF00"}]},
    {"name": "Image", "class": "TBoardImage", "parent": "Root", "references": {"First": "Ring"}},
    {"name": "Ring", "class": "TBoardHighlight", "parent": "Image",
     "properties": [{"Bounds": [1, 2, 30, 40]}, {"HighlightType": "htCalibration"}]},
    {"name": "Panel", "class": "TRadioPanel", "parent": "Root", "events": {"OnEnter": "Count"}},
    {"name": "Label", "class": "TLabel", "parent": "Panel", "properties": [{"Alignment": "AlignRight|AlignVCenter"}]},
    {"name": "Jumper", "class": "TTwoJumper", "parent": "Panel",
     "properties": [)" + jumperProperties + R"(], "events": {"OnClick": "Count"}})"
        + extra + "\n]\n";
}

void ReadFile(TForm& root, const QByteArray& json)
{
    // Parsing and reading both report a fault as std::invalid_argument, so a caller need not know
    // which of the two found it. Count does nothing here, and is the one handler name a file may
    // use.
    DescriptionReader(root, {{"Count", [](TComponent*) { }}}).Read(ParseDescription(json));
}

DescriptionEntry ProbeEntry()
{
    // Has no parent, and its reference needs something named Root. The handler names contain
    // spaces: they are plain keys into the reader's table, not C++ names. OnCount stands first,
    // which the fault test below relies on.
    return {"Probe", "TCardProbe", "", {{"CardName", "QX-7700"}, {"Limits.Channels", 8}, {"Tag", 3}},
            {{"OnCount", "Count cards"}, {"OnCheck", "Check channel"}}, {{"Window", "Root"}}};
}

} // namespace

class TestDescriptionReader : public QObject {
    Q_OBJECT

private slots:
    void readsQuietlyAndResolvesReferencesAtTheEnd()
    {
        TForm root(nullptr);
        root.SetName("Root");
        QStringList calls;
        DescriptionReader reader(root, {{"Count", [&](TComponent* sender) { calls << sender->Name(); }}});
        reader.Read(SmallDescription());

        // Box has its text, List its index and Jumper its closed state set by the description, and
        // each has an OnChange or OnClick handler; none of this may reach Count while reading.
        QVERIFY(calls.isEmpty());
        QCOMPARE(root.Caption(), QString("Small"));
        auto* image = root.Find<TBoardImage>(u"Image");
        auto* ring = root.Find<TBoardHighlight>(u"Ring");
        auto* panel = root.Find<TRadioPanel>(u"Panel");
        QVERIFY(image && ring && panel);
        // Ring did not exist yet when the Image entry came up, so this pointer can only have been
        // set afterwards.
        QCOMPARE(image->First(), ring);
        QCOMPARE(ring->RadioPanel(), panel);
        QCOMPARE(ring->parentWidget(), image);
        QCOMPARE(root.Find<TTwoJumper>(u"Jumper")->Tag(), 5);
        QVERIFY(!root.IsLoading());
        QVERIFY(!panel->IsLoading());

        // The same handlers must work once reading is done. "300" becomes "301", a real change,
        // and the jumper is clicked; exactly two calls in this order also rule out late reports
        // from the reading.
        root.Find<TEdit>(u"Box")->SetText("301");
        root.Find<TTwoJumper>(u"Jumper")->Click();
        QCOMPARE(calls, (QStringList{"Box", "Jumper"}));
    }

    // The window read into need not be an entry of its own.
    void windowThatIsNoEntryIsDoneLoading()
    {
        TForm root(nullptr);
        root.SetName("Root");
        // Box names the form as its parent although the list has no entry for Root; the form is
        // found by the name set just above. Its loading state must be ended as well, or the form
        // would remain loading.
        DescriptionReader(root, {}).Read({{"Box", "TEdit", "Root", {{"Text", "1"}}, {}, {}}});
        QVERIFY(!root.IsLoading());
        QVERIFY(!root.Find<TEdit>(u"Box")->IsLoading());
    }

    void aClassOfItsOwnTakesPropertiesEventsOfItsSignaturesAndReferences()
    {
        TForm root(nullptr);
        root.SetName("Root");
        QStringList calls;
        // The table holds handlers of different signatures side by side; the parameters of each
        // function decide which events it fits.
        DescriptionReader reader(root, {
            {"Count cards", [&](TComponent* sender, int index) {
                 calls << sender->Name();
                 return QString("card %1").arg(index);
             }},
            {"Check channel", [&](TComponent* sender, quint8 channel, bool& allBad) {
                 calls << sender->Name();
                 allBad = channel > 7;
                 return QString("channel %1").arg(channel);
             }},
        });
        // The form's entry comes along so that the probe's Window reference to Root has its
        // target.
        reader.Read({SmallDescription().front(), ProbeEntry()});

        QVERIFY(calls.isEmpty());
        auto* probe = root.Find<TCardProbe>(u"Probe");
        QVERIFY(probe);
        QCOMPARE(probe->CardName(), QString("QX-7700"));
        QCOMPARE(probe->LimitsChannels(), 8);
        QCOMPARE(probe->Tag(), 3);
        QCOMPARE(probe->Window(), &root);
        QVERIFY(!probe->IsLoading());

        QCOMPARE(probe->OnCount(probe, 2), QString("card 2"));
        // Starts false, so that true afterwards proves the handler wrote to the caller's variable:
        // channel 9 is above 7.
        bool allBad = false;
        QCOMPARE(probe->OnCheck(probe, 9, allBad), QString("channel 9"));
        QVERIFY(allBad);
        // Two calls, two names: the sender arrives in both handlers as the probe.
        QCOMPARE(calls, (QStringList{"Probe", "Probe"}));
    }

    void faultsInTheDescriptionThrow_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("unknown class") << 0;
        QTest::newRow("unknown property") << 1;
        QTest::newRow("unknown handler") << 2;
        QTest::newRow("unknown reference") << 3;
        QTest::newRow("unknown parent") << 4;
        QTest::newRow("unknown event") << 5;
        QTest::newRow("handler of another signature") << 6;
        QTest::newRow("reference to an entry of another class") << 7;
        QTest::newRow("value the property does not take") << 8;
        QTest::newRow("tag that is no number") << 9;
        QTest::newRow("menu item on a panel") << 10;
        QTest::newRow("event handler of a class of its own, of another signature") << 11;
    }

    void faultsInTheDescriptionThrow()
    {
        QFETCH(int, fault);
        // A fresh copy for each row, so one fault cannot carry over into the next; jumper refers
        // to its last entry.
        std::vector<DescriptionEntry> description = SmallDescription();
        DescriptionEntry& jumper = description.back();
        switch (fault) {
        case 0: jumper.className = "TThreeJumper"; break;
        case 1: jumper.properties.push_back({"Colour", 1}); break;
        case 2: jumper.events.front().handler = "Nobody"; break;
        case 3: jumper.references.push_back({"RadioPanel", "Nowhere"}); break;
        case 4: jumper.parent = "Nowhere"; break;
        case 5: jumper.events.front().name = "OnDrop"; break;
        // This handler is in the table, but takes an index besides the sender, so it is found by
        // name and must fail on its signature.
        case 6: jumper.events.front().handler = "Count cards"; break;
        // Turns Ring's RadioPanel reference to Box, an entry that exists but is a TEdit.
        case 7: description[2].references.front().target = "Box"; break;
        // Added after the valid Closed value, which is set first; a rectangle must not be
        // converted to a truth value.
        case 8: jumper.properties.push_back({"Closed", QRect(0, 0, 1, 1)}); break;
        case 9: jumper.properties.push_back({"Tag", "five"}); break;
        // Replaces the whole entry, so the menu item's parent exists and only its kind is wrong.
        case 10: jumper = {"Item", "TMenuItem", "Panel", {}, {}, {}}; break;
        case 11:
            // push_back may move the entries in memory, so jumper must not be used after it; the
            // probe is reached through back().
            description.push_back(ProbeEntry());
            description.back().events.front().handler = "Count";
            break;
        }
        TForm root(nullptr);
        root.SetName("Root");
        // Every handler the descriptions name correctly is here, so that a row fails for its own
        // fault and not for a missing handler.
        DescriptionReader reader(root, {{"Count", [](TComponent*) { }},
                                        {"Count cards", [](TComponent*, int) { return QString(); }},
                                        {"Check channel", [](TComponent*, quint8, bool&) { return QString(); }}});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reader.Read(description));
    }

    void fileGivesEnumerationsByNameAndNumbersInTheirTypes()
    {
        TForm root(nullptr);
        root.SetName("Root");
        // Tag is given as hexadecimal text and read as a number: "0x10" is 16. The enumerations
        // are given by the names of their values.
        ReadFile(root, SmallFile(R"({"Orientation": "otRight"}, {"BorderStyle": "bsNone"}, {"Tag": "0x10"}, {"Closed": true})"));

        QCOMPARE(root.Color(), TColor(0x00FF00));
        const auto* ring = root.Find<TBoardHighlight>(u"Ring");
        QCOMPARE(ring->HighlightType(), htCalibration);
        // The four numbers of Bounds are left, top, width and height, not two corners.
        QCOMPARE(ring->geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(root.Find<TBoardImage>(u"Image")->First(), ring);
        // Names joined by "|" are combined into one set of flags.
        QCOMPARE(root.Find<TLabel>(u"Label")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        const auto* jumper = root.Find<TTwoJumper>(u"Jumper");
        QCOMPARE(jumper->Orientation(), otRight);
        QCOMPARE(jumper->BorderStyle(), bsNone);
        QCOMPARE(jumper->Tag(), 16);
        QVERIFY(jumper->Closed());
    }

    // A fault names its place, so that it can be found in the file: the line where the JSON
    // itself is broken, otherwise the entry and its property, event or reference.
    void faultsInTheFileNameTheirPlace_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // The object is not closed before the list's bracket, so the parser stops on the line of
        // the jumper's properties.
        QTest::newRow("broken JSON") << SmallFile(R"({"Closed": true)") << "line 9: unterminated object";
        QTest::newRow("no list") << QByteArray(R"({"name": "Root"})") << "the file: no list of entries";
        // An entry without a usable name can only be told by its place, counted from 1: six
        // entries stand before it. Once a name is known, the messages below use that instead.
        QTest::newRow("entry of no object") << SmallFile("", R"(, "Box")") << "entry 7: no object";
        QTest::newRow("entry without a name") << SmallFile("", R"(, {"class": "TEdit"})") << "entry 7: no name";
        QTest::newRow("name of no text") << SmallFile("", R"(, {"name": 7, "class": "TEdit"})") << "entry 7: its name is no text";
        QTest::newRow("entry without a class") << SmallFile("", R"(, {"name": "Box"})") << "Box: no class";
        // A misspelled member must be reported; passed over, it would leave the control without
        // its properties and no hint why.
        QTest::newRow("member of another name") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "propertys": []})")
                                                << "Box: unknown member propertys";
        QTest::newRow("properties of no list") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "properties": {"Text": "1"}})")
                                               << "Box: its properties are no list";
        // Properties are counted from 1 as well. Each object in the list holds one name, so two
        // properties need two objects.
        QTest::newRow("property of two values") << SmallFile(R"({"Closed": true, "Tag": 1})")
                                                << "Jumper: property 1 is no object of one name and its value";
        QTest::newRow("handler of no name") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "events": {"OnChange": 1}})")
                                            << "Box, event OnChange: no name given";
        QTest::newRow("unknown class") << SmallFile("", R"(, {"name": "Box", "class": "TThreeJumper"})") << "Box: unknown class TThreeJumper";
        // "jumper" and "Jumper" differ only in case and count as the same name; the message gives
        // the spelling of the second.
        QTest::newRow("second entry of a name") << SmallFile("", R"(, {"name": "jumper", "class": "TEdit"})")
                                                << "jumper: a second entry of this name";
        QTest::newRow("unknown parent") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "parent": "Nowhere"})")
                                        << "Box: no entry named Nowhere to be placed on";
        QTest::newRow("placed on itself") << SmallFile("", R"(, {"name": "Box", "class": "TRadioPanel", "parent": "Box"})")
                                          << "Box: cannot be placed on itself";
        QTest::newRow("placed on itself") << SmallFile("", R"(, {"name": "Box", "class": "TRadioPanel", "parent": "Box"})")
                                          << "Box: cannot be placed on itself";
        QTest::newRow("unknown property") << SmallFile(R"({"Colour": 1})") << "Jumper, property Colour: no such property of TTwoJumper";
        QTest::newRow("unknown name of an enumeration") << SmallFile(R"({"Orientation": "otSideways"})")
                                                        << R"(Jumper, property Orientation: cannot be "otSideways")";
        // Enumerations are taken by name alone, so that a bare number is refused whichever value
        // it might match.
        QTest::newRow("enumeration by number") << SmallFile(R"({"Orientation": 3})") << "Jumper, property Orientation: cannot be 3";
        // Text is not turned into a truth value, though Tag above takes a number written as text.
        QTest::newRow("truth value as text") << SmallFile(R"({"Closed": "true"})") << R"(Jumper, property Closed: cannot be "true")";
        QTest::newRow("tag with a fraction") << SmallFile(R"({"Tag": 1.5})") << "Jumper, property Tag: cannot be 1.5";
        QTest::newRow("rectangle of three numbers") << SmallFile(R"({"Bounds": [1, 2, 3]})") << "Jumper, property Bounds: cannot be [1, 2, 3]";
        // A well-formed whole number that is too large for the property must be refused, not cut
        // down to fit.
        QTest::newRow("number beyond its type") << SmallFile("", R"(, {"name": "Sup", "class": "TSetupSupporter", "properties": [{"Channels": 300}]})")
                                                << "Sup, property Channels: cannot be 300";
        // One wrong element refuses the whole list, and the message shows the list as it was
        // written.
        QTest::newRow("lines that are not all texts") << SmallFile("", R"(, {"name": "P", "class": "TRadioPanel", "properties": [{"Lines": ["a", 1]}]})")
                                                      << R"(P, property Lines: cannot be ["a", 1])";
        QTest::newRow("unknown handler") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "events": {"OnChange": "Nobody"}})")
                                         << "Box, event OnChange: no handler named Nobody";
        // Count is a known handler, so the fault is the event. The message names both possible
        // causes, a missing event and a handler that does not fit.
        QTest::newRow("unknown event") << SmallFile("", R"(, {"name": "Box", "class": "TEdit", "events": {"OnDrop": "Count"}})")
                                       << "Box, event OnDrop: no such event of TEdit, or the handler Count takes other arguments";
        QTest::newRow("unknown reference") << SmallFile("", R"(, {"name": "R", "class": "TBoardHighlight", "parent": "Image", "references": {"RadioPanel": "Nowhere"}})")
                                           << "R, reference RadioPanel: no entry named Nowhere";
        // Jumper is found, but a TTwoJumper is no TRadioPanel; the message names the class so that
        // the mix-up is plain.
        QTest::newRow("reference to another class") << SmallFile("", R"(, {"name": "R", "class": "TBoardHighlight", "parent": "Image", "references": {"RadioPanel": "Jumper"}})")
                                                     << "R, reference RadioPanel: cannot refer to Jumper, a TTwoJumper";
    }

    void faultsInTheFileNameTheirPlace()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        TForm root(nullptr);
        root.SetName("Root");
        try {
            ReadFile(root, json);
            QFAIL("no fault");
        } catch (const std::invalid_argument& fault) {
            // Compares the whole message, prefix included, so any change of wording in the reader
            // or the parser has to be made in the rows too.
            QCOMPARE(QString::fromUtf8(fault.what()), "Board description: " + message);
        }
    }

    // Pictures are built into the program: one that cannot be read is a fault of the build.
    // The description as the program carries it, packed as the program is built: the same
    // entries again, whatever kinds their values are. Data that is no packed description, or
    // is cut short anywhere, or runs on, is a fault.
    void packedDescriptionGivesTheSameEntries()
    {
        // Holds one value of each kind a file can give a property: text, whole number, fraction,
        // truth value, list of texts, list of numbers, null and empty text. Null and empty text
        // are both here because they must not become the same on the way through.
        const std::vector<DescriptionEntry> entries = ParseDescription(R"([
    {"name": "Root", "class": "TForm", "properties": [{"Caption": "Setup"}, {"Tag": 3}, {"Scale": 1.5},
        {"Visible": false}, {"Lines": ["one", "two"]}, {"Bounds": [1, 2, 30, 40]}, {"Hint": null}, {"Empty": ""}]},
    {"name": "Jumper", "class": "TTwoJumper", "parent": "Root", "events": {"OnClick": "Count"},
        "references": {"Menu": "Root"}}
])");
        const QByteArray packed = PackDescription(entries);
        QVERIFY(UnpackDescription(packed) == entries);
        // Tries every length from 0 to one byte short of the whole, so the unpacking has to check
        // what is left before it reads, wherever the data ends.
        for (qsizetype cut = 0; cut < packed.size(); ++cut)
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnpackDescription(packed.left(cut)));
        // One byte too many is a fault too: the entries must use up the data exactly.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnpackDescription(packed + '\0'));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnpackDescription(QByteArray(64, 'x')));

        // A value no property takes cannot be packed, and the fault says where it is.
        const std::vector<DescriptionEntry> mapped = ParseDescription(R"([{"name": "Root", "class": "TForm",
            "properties": [{"Bounds": {"left": 1}}]}])");
        try {
            PackDescription(mapped);
            QFAIL("a value no property takes was packed");
        } catch (const std::invalid_argument& fault) {
            QCOMPARE(QString(fault.what()), "Board description: Root, property Bounds: its value is an object, which no property takes");
        }
    }

    void unreadablePictureThrowsWithTheReason_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "No such file";
        QTest::newRow("not a JPEG") << true << "JPEG";
    }

    void unreadablePictureThrowsWithTheReason()
    {
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        QTemporaryFile file;
        // The file exists only once it is opened; closing it writes the text out but keeps the
        // file until the object is destroyed.
        QVERIFY(file.open());
        file.write("not a picture");
        file.close();
        // Added to a name that is unique already, the ending gives a path where no file is
        // expected.
        const QString fileName = exists ? file.fileName() : file.fileName() + ".missing";
        TForm root(nullptr);
        root.SetName("Root");
        DescriptionReader reader(root, {});
        try {
            reader.Read({SmallDescription().front(), {"Image", "TBoardImage", "Root", {{"Picture", fileName}}, {}, {}}});
            QFAIL("no exception");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromStdString(error.what());
            // The place and the file name are compared exactly, the reason after them only by a
            // fragment and without regard to case, since its wording comes from the system or the
            // JPEG decoder.
            QVERIFY2(message.startsWith("Board description: Image, property Picture: Cannot read the picture " + fileName + ": "),
                     qPrintable(message));
            QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        }
    }
};

QX_TEST_MAIN(TestDescriptionReader)
#include "tst_descriptionreader.moc"

/*
 * Takes small JSON texts of a card and of its window through the steps that turn them into C++
 * source, and checks both the source and the message of each fault. A card's text is parsed first;
 * the result is then checked against the parsed window description, or written out with it as a
 * window's header and source. The two sample texts agree with each other, and most cases change
 * one piece of one of them, so that just one thing is at odds. A step reports a fault by throwing,
 * and the tests compare its whole message.
 */
#include "description/DescriptionFile.h"
#include "tests/CoreTestMain.h"
#include "tools/cardfacts/CardFile.h"
#include "tools/cardfacts/WindowSource.h"

#include <QFile>

#include <stdexcept>

namespace {

// A card of two address jumpers and one row of two channels, shown as a description shows a card.
const QByteArray kCard = R"({
    "name": "QX-1",
    "program": "qx1-setup",
    "addressRow": {"prefix": "A", "first": 3, "count": 2, "panel": "AddressPanel", "jumpers": "J",
                   "box": "Box", "actual": "Actual", "overlap": "Overlap", "ports": "Ports"},
    "oneOfRows": [{"option": "channel", "title": "A/D channel", "prefix": "CH", "first": 0, "count": 2,
                   "panel": "ChannelPanel", "jumpers": "C", "list": "ChannelList", "reservedLabel": "Reserved",
                   "reserved": [{"number": 1, "use": "the sensor"}]}]
})";

// Another row the card could have beside it, with the same option.
const QByteArray kSecondRow = R"({"option": "channel", "title": "Interrupt", "prefix": "IRQ", "first": 3, "count": 5,
    "panel": "IrqPanel", "jumpers": "I", "list": "IrqList", "reservedLabel": "IrqReserved", "reserved": []})";

// Agrees with kCard name by name: a jumper's entry is the card's jumpers text followed by its
// number, so J with first 3 and count 2 gives J3 and J4, while the labels are matched by caption,
// A3 and A4. The combo box called Other belongs to no row and serves the case of a list outside
// its panel. The tests find their places in this text by exact spelling, blanks and line breaks
// included, so a change of layout here can break them.
const QByteArray kDescription = R"([
    {"name": "Form", "class": "TMainForm"},
    {"name": "AddressPanel", "class": "TRadioPanel", "parent": "Form"},
    {"name": "J3", "class": "TTwoJumper", "parent": "AddressPanel", "events": {"OnClick": "AddressJumperClick"}},
    {"name": "J4", "class": "TTwoJumper", "parent": "AddressPanel", "events": {"OnClick": "AddressJumperClick"}},
    {"name": "Box", "class": "TEdit", "parent": "AddressPanel", "events": {"OnChange": "BoxChange"}},
    {"name": "Actual", "class": "TLabel", "parent": "AddressPanel"},
    {"name": "Overlap", "class": "TLabel", "parent": "AddressPanel"},
    {"name": "Ports", "class": "TLabel", "parent": "AddressPanel"},
    {"name": "L3", "class": "TLabel", "parent": "AddressPanel", "properties": [{"Caption": "A3"}]},
    {"name": "L4", "class": "TLabel", "parent": "AddressPanel", "properties": [{"Caption": "A4"}]},
    {"name": "ChannelPanel", "class": "TRadioPanel", "parent": "Form"},
    {"name": "C0", "class": "TTwoJumper", "parent": "ChannelPanel", "events": {"OnClick": "ChannelJumperClick"}},
    {"name": "C1", "class": "TTwoJumper", "parent": "ChannelPanel", "events": {"OnClick": "ChannelJumperClick"}},
    {"name": "Reserved", "class": "TLabel", "parent": "ChannelPanel"},
    {"name": "K0", "class": "TLabel", "parent": "ChannelPanel", "properties": [{"Caption": "CH0"}]},
    {"name": "K1", "class": "TLabel", "parent": "ChannelPanel", "properties": [{"Caption": "CH1"}]},
    {"name": "ChannelList", "class": "TComboBox", "parent": "ChannelPanel", "properties": [{"Items": ["0", "1"]}],
     "events": {"OnChange": "ListChange"}},
    {"name": "Other", "class": "TComboBox", "parent": "Form"},
    {"name": "Quit", "class": "TMenuItem", "events": {"OnClick": "QuitClick"}},
    {"name": "Here", "class": "TMenuItem", "events": {"OnClick": "CheckThisPorts1Click"}},
    {"name": "Board", "class": "TBoardImage", "parent": "Form"},
    {"name": "Sup", "class": "TSetupSupporter", "properties": [{"CardNameA": "QX-1"}]}
])";

QByteArray Replaced(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    // A piece that is not found ends the whole test program. Otherwise a case would go on with the
    // unchanged sample, and one that expects no fault would pass without having tried anything.
    if (!text.contains(from))
        qFatal("the fixture holds no %s", from.constData());
    // Every occurrence is replaced, not just the first, so the piece must be long enough to be the
    // only one. Both rows of kCard have a count of 2, for example, which is why cases about the
    // address row search for the count together with the start of its panel's name.
    return text.replace(from, to);
}

// The card calibrating: its calibration as card.json names it, and the entries it names.
QByteArray Calibrating(const QByteArray& calibration)
{
    // The piece searched for is the end of the last row, of the list of rows and of the card, so
    // the calibration becomes the card's last member, after a comma.
    return Replaced(kCard, "}]}]\n}", "}]}],\n    \"calibration\": " + calibration + "\n}");
}

// Its four names are entries of CalibratingDescription: Sup is already in kDescription, while
// Results, Run and Note are added there. The hidden entry may be left out, as a case below shows.
const QByteArray kCalibration = R"({"supporter": "Sup", "displays": [{"list": "Results", "button": "Run", "hidden": "Note"}]})";

// Puts the three entries in front of Other and then writes the start of Other again, since the
// replacement consumes it; the rest of that entry follows from the old text.
QByteArray CalibratingDescription(const QByteArray& description = kDescription)
{
    return Replaced(description, "    {\"name\": \"Other\"", R"(    {"name": "Results", "class": "TListBox", "parent": "Form"},
    {"name": "Run", "class": "TButton", "parent": "Form", "events": {"OnClick": "CalibStartClick"}},
    {"name": "Note", "class": "TLabel", "parent": "Form"},
    {"name": "Other")");
}

// Runs one step and gives its fault as text, or an empty string if it had none, so a case that
// expects no fault can be a row like the others, with an empty text.
QString FaultOf(const std::function<void()>& step)
{
    try {
        // Only std::invalid_argument counts as a fault of the input. An exception of another kind
        // is not caught here and reaches the test, so it cannot pass for an expected message.
        step();
    } catch (const std::invalid_argument& fault) {
        return QString::fromStdString(fault.what());
    }
    return {};
}

} // namespace

// The tests go from the card's own facts to its calibration, the match with the description, the
// window's source, the real cards' files and last the quoting of texts.
class TestCardFacts : public QObject {
    Q_OBJECT

private slots:
    void readsTheFactsTheDescriptionShows()
    {
        const CardFile card = ParseCardFile(kCard);
        QCOMPARE(card.facts.name, QString("QX-1"));
        // The row has bits 3 and 4, so the mask is 8 + 16 = 18 hexadecimal.
        QCOMPARE(card.facts.BaseAddressMask(), 0x18u);
        QCOMPARE(card.facts.program, QString("qx1-setup"));
        // A failed comparison leaves the test, so the size is checked before the first row is
        // used; the same holds for the reserved channels below.
        QCOMPARE(card.facts.oneOfRows.size(), 1u);
        const OneOfFacts& channels = card.facts.oneOfRows[0];
        QCOMPARE(channels.option, QString("channel"));
        QCOMPARE(channels.title, QString("A/D channel"));
        QCOMPARE(JumperName(channels.jumpers, 1), QString("CH1"));
        QCOMPARE(channels.reserved.size(), 1u);
        QCOMPARE(channels.reserved[0].number, 1);
        QCOMPARE(channels.reserved[0].use, QString("the sensor"));
        // The samples must agree as they stand. If this fails, the faults expected further down
        // may be hidden by an earlier one.
        QCOMPARE(FaultOf([&] { CheckDescriptionShows(card, ParseDescription(kDescription)); }), QString());
    }

    // Each fault names the member of the card's file it is in.
    void faultsOfTheFacts_data()
    {
        // Each row gives a piece of kCard, what to put in its place and the message that follows.
        // Pieces need an explicit QByteArray, because Qt Test stores a bare literal as a QString,
        // which would not fit the column's type.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        QTest::newRow("broken") << QByteArray("\"QX-1\",") << QByteArray("\"QX-1\"") << "Card facts: line 3: unterminated object";
        QTest::newRow("a list") << kCard << QByteArray("[]") << "Card facts: the file: no object";
        QTest::newRow("misspelt member") << QByteArray("\"addressRow\"") << QByteArray("\"adressRow\"")
                                         << "Card facts: adressRow: no member of this kind";
        QTest::newRow("no name") << QByteArray("\"QX-1\"") << QByteArray("\"\"") << "Card facts: name: no text";
        // The limit depends on the row's first line: the lines end at A15, so from A3 on there is
        // room for 16 - 3 = 13 jumpers, and 14 is one too many. The first line itself may be 0 to
        // 15, as the next case shows.
        QTest::newRow("row beyond the address lines") << QByteArray("\"count\": 2, \"panel\": \"A")
                                                      << QByteArray("\"count\": 14, \"panel\": \"A")
                                                      << "Card facts: addressRow, count: no whole number from 1 to 13";
        QTest::newRow("no whole first") << QByteArray("\"first\": 3") << QByteArray("\"first\": 2.5")
                                        << "Card facts: addressRow, first: no whole number from 0 to 15";
        QTest::newRow("no prefix") << QByteArray("\"prefix\": \"CH\"") << QByteArray("\"prefix\": 7")
                                   << "Card facts: oneOfRows 1, prefix: no text";
        // The member goes together with the comma and the blank after it, so the text is still
        // valid JSON and the fault is the missing member, not the syntax.
        QTest::newRow("no list") << QByteArray("\"list\": \"ChannelList\", ") << QByteArray()
                                 << "Card facts: oneOfRows 1, list: not given";
        // The row has the channels 0 and 1, so 2 is the first number beyond it. Rows and reserved
        // entries are counted from 1 in the messages, unlike the channels.
        QTest::newRow("reserved beyond the row") << QByteArray("\"number\": 1") << QByteArray("\"number\": 2")
                                                 << "Card facts: oneOfRows 1, reserved 1, number: no whole number from 0 to 1";
        QTest::newRow("reserved twice") << QByteArray("\"the sensor\"}") << QByteArray("\"the sensor\"}, {\"number\": 1, \"use\": \"again\"}")
                                        << "Card facts: oneOfRows 1, reserved 2, number: reserved twice";
        QTest::newRow("no use") << QByteArray(", \"use\": \"the sensor\"") << QByteArray()
                                << "Card facts: oneOfRows 1, reserved 1, use: not given";
        QTest::newRow("no program") << QByteArray("    \"program\": \"qx1-setup\",\n") << QByteArray()
                                    << "Card facts: program: not given";
        QTest::newRow("program in a folder") << QByteArray("\"qx1-setup\"") << QByteArray("\"bin/qx1-setup\"")
                                             << "Card facts: program: \"bin/qx1-setup\" is no program's file name";
        QTest::newRow("program as an option") << QByteArray("\"qx1-setup\"") << QByteArray("\"-qx1\"")
                                              << "Card facts: program: \"-qx1\" is no program's file name";
        QTest::newRow("no title") << QByteArray("\"A/D channel\"") << QByteArray("\"\"")
                                  << "Card facts: oneOfRows 1, title: no text";
        QTest::newRow("option of two words") << QByteArray("\"channel\",") << QByteArray("\"A/D channel\",")
                                             << "Card facts: oneOfRows 1, option: \"A/D channel\" is no lower-case word";
        QTest::newRow("option of a dash") << QByteArray("\"channel\",") << QByteArray("\"--channel\",")
                                          << "Card facts: oneOfRows 1, option: \"--channel\" is no lower-case word";
        // Both ends of the list have to change, or the braces would not match and the fault would
        // be one of syntax. The result is a valid object where a list belongs.
        QTest::newRow("rows not a list") << kCard << Replaced(Replaced(kCard, "\"oneOfRows\": [{", "\"oneOfRows\": {\"row\": {"), "}]}]", "}]}}")
                                         << "Card facts: oneOfRows: no list";
        // Puts kSecondRow behind the first row. Its title, prefix and panel all differ from the
        // first one's, so only the shared option is left to find fault with.
        QTest::newRow("option of two rows") << QByteArray("}]}]") << QByteArray("}]}, " + kSecondRow + "]")
                                            << "Card facts: oneOfRows 2, option: \"channel\" is another row's option too";
        QTest::newRow("reserved not a list") << QByteArray("\"reserved\": [{\"number\": 1, \"use\": \"the sensor\"}]")
                                             << QByteArray("\"reserved\": 1") << "Card facts: oneOfRows 1, reserved: no list";
    }

    // A calibration names its supporter and at least one display, each with a list and a button.
    void faultsOfTheCalibration_data()
    {
        QTest::addColumn<QByteArray>("calibration");
        QTest::addColumn<QString>("fault");

        QTest::newRow("no object") << QByteArray("[]") << "Card facts: calibration: no object";
        QTest::newRow("no supporter") << QByteArray(R"({"displays": [{"list": "Results", "button": "Run"}]})")
                                      << "Card facts: calibration, supporter: not given";
        QTest::newRow("no display") << QByteArray(R"({"supporter": "Sup", "displays": []})")
                                    << "Card facts: calibration, displays: no list of displays";
        QTest::newRow("display without a button") << QByteArray(R"({"supporter": "Sup", "displays": [{"list": "Results"}]})")
                                                  << "Card facts: calibration, displays 1, button: not given";
        QTest::newRow("display of another kind") << QByteArray(R"({"supporter": "Sup", "displays": [{"list": "Results", "button": "Run", "note": "Note"}]})")
                                                 << "Card facts: calibration, displays 1, note: no member of this kind";
    }

    void faultsOfTheCalibration()
    {
        QFETCH(QByteArray, calibration);
        // QTEST compares with the row's element of that name. Only the card's text is parsed here,
        // so these faults must be found before there is a description to hold the names against.
        QTEST(FaultOf([&] { ParseCardFile(Calibrating(calibration)); }), "fault");
    }

    // The calibration's entries are of the kinds it works with, the hidden note any entry.
    void calibrationShownOtherwise_data()
    {
        QTest::addColumn<QByteArray>("calibration");
        QTest::addColumn<QString>("fault");

        // Each case points a name at an entry that exists but is of another class, so what is
        // tested is the class and not whether there is such an entry.
        QTest::newRow("supporter of another class") << Replaced(kCalibration, "\"Sup\"", "\"Board\"")
                                                    << "Board description: Board: a TBoardImage, where the card's facts want a TSetupSupporter";
        QTest::newRow("list of another class") << Replaced(kCalibration, "\"Results\"", "\"Note\"")
                                               << "Board description: Note: a TLabel, where the card's facts want a TListBox";
        QTest::newRow("button of another class") << Replaced(kCalibration, "\"Run\"", "\"Note\"")
                                                 << "Board description: Note: a TLabel, where the card's facts want a TButton";
        QTest::newRow("no such note") << Replaced(kCalibration, "\"hidden\": \"Note\"", "\"hidden\": \"Gone\"")
                                      << "Board description: Gone: no such entry, which the card's facts name";
        // The hidden entry is optional: without it the card and its description still agree, and
        // the expected fault is empty.
        QTest::newRow("no note at all") << Replaced(kCalibration, ", \"hidden\": \"Note\"", "") << QString();
    }

    void calibrationShownOtherwise()
    {
        QFETCH(QByteArray, calibration);
        // The calibration is well formed in every row, so the parse passes and the fault comes
        // from the comparison with the description.
        QTEST(FaultOf([&] { CheckDescriptionShows(ParseCardFile(Calibrating(calibration)), ParseDescription(CalibratingDescription())); }),
              "fault");
    }

    // The calibration's handlers are bound by their own names, beside the window's, with the
    // entries card.json names; a window's own handler of such a name is not looked for.
    void windowTakesTheCalibration()
    {
        const WindowSource window = WriteWindowSource(ParseCardFile(Calibrating(kCalibration)), ParseDescription(CalibratingDescription()));
        // The three names stand in braces of their own inside the list of displays, so a second
        // display would follow as another group. QuitClick is checked as well, to show that the
        // window's other handlers stay bound as before.
        for (const char* line : {
                 "#include \"window/DriverCalibration.h\"",
                 "handlers.insert(DriverCalibrationHandlers(*this, {u\"Sup\"_s, {{u\"Results\"_s, u\"Run\"_s, u\"Note\"_s}}}, JumperedBaseAddress(*this)));",
                 "{u\"QuitClick\"_s, handler(&TMainForm::QuitClick)},",
             })
            QVERIFY2(window.source.contains(line), line);
        // The button Run still names this handler in the description, but its binding comes from
        // the calibration's handlers, so the name must not occur in the window's source.
        QVERIFY(!window.source.contains("CalibStartClick"));

        // The same description with a card that has no calibration: now the handler is bound to
        // the window's own method. It is thus the card's file, and not the description, that
        // decides.
        const WindowSource without = WriteWindowSource(ParseCardFile(kCard), ParseDescription(CalibratingDescription()));
        QVERIFY(without.source.contains("{u\"CalibStartClick\"_s, handler(&TMainForm::CalibStartClick)},"));
        QVERIFY(!without.source.contains("DriverCalibration"));
    }

    // The rows for this test are in faultsOfTheFacts_data, above the tests of the calibration. Qt
    // Test pairs the two by name, so they need not stand together.
    void faultsOfTheFacts()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        QCOMPARE(FaultOf([&] { ParseCardFile(Replaced(kCard, from, to)); }), fault);
    }

    // Where the description shows the card otherwise than its facts say, the fault names the
    // description's entry.
    void descriptionShowingAnotherCard_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("fault");
        QTest::newRow("another name") << Replaced(kCard, "\"QX-1\"", "\"QX-2\"") << kDescription
                                      << "Board description: Sup, property CardNameA: \"QX-1\", where the card's facts name it \"QX-2\"";
        // The card's row is cut to one jumper while the panel still holds J3 and J4. The number of
        // jumpers in the panel must equal the row's count, so a jumper too many is a fault just
        // like one too few.
        QTest::newRow("a jumper fewer") << Replaced(kCard, "\"count\": 2, \"panel\": \"A", "\"count\": 1, \"panel\": \"A")
                                        << kDescription << "Board description: AddressPanel: 2 jumpers, where the card's row A has 1";
        // From bit 4 on, two jumpers are A4 and A5. The panel still has two jumpers and a label
        // A4, so A5 is the first thing missing. No J5 exists either, but the labels are checked
        // before the jumpers' names.
        QTest::newRow("labels of other bits") << Replaced(kCard, "\"first\": 3", "\"first\": 4") << kDescription
                                              << "Board description: AddressPanel: no label A5";
        QTest::newRow("labels of another prefix") << kCard << Replaced(kDescription, "\"CH1\"", "\"IRQ1\"")
                                                  << "Board description: ChannelPanel: no label CH1";
        QTest::newRow("no such panel") << Replaced(kCard, "\"AddressPanel\"", "\"BasePanel\"") << kDescription
                                       << "Board description: BasePanel: no such entry, which the card's facts name";
        QTest::newRow("list of another class") << Replaced(kCard, "\"list\": \"ChannelList\"", "\"list\": \"C0\"") << kDescription
                                               << "Board description: C0: a TTwoJumper, where the card's facts want a TComboBox";
        QTest::newRow("list outside the row") << Replaced(kCard, "\"list\": \"ChannelList\"", "\"list\": \"Other\"") << kDescription
                                              << "Board description: Other: not in ChannelPanel, its row's panel";
        // Moving J4 leaves one jumper in the address panel and three in the channel panel. Both
        // are wrong, but the address row is checked first and the first fault ends the check.
        QTest::newRow("jumper of another panel") << kCard << Replaced(kDescription, "\"J4\", \"class\": \"TTwoJumper\", \"parent\": \"AddressPanel\"",
                                                                         "\"J4\", \"class\": \"TTwoJumper\", \"parent\": \"ChannelPanel\"")
                                                 << "Board description: AddressPanel: 1 jumpers, where the card's row A has 2";
        // The number and the labels still fit, so the fault is found in the name made from the new
        // text and the first bit, Jumper3.
        QTest::newRow("jumper of another name") << Replaced(kCard, "\"jumpers\": \"J\"", "\"jumpers\": \"Jumper\"") << kDescription
                                                << "Board description: Jumper3: no such entry, which the card's facts name";
        // The list has to offer as many items as the row has jumpers.
        QTest::newRow("an item fewer") << kCard << Replaced(kDescription, "[\"0\", \"1\"]", "[\"0\"]")
                                       << "Board description: ChannelList, property Items: 1 items, where the card's row CH has 2 jumpers";
    }

    void descriptionShowingAnotherCard()
    {
        QFETCH(QByteArray, card);
        QFETCH(QByteArray, description);
        QFETCH(QString, fault);
        QCOMPARE(FaultOf([&] { CheckDescriptionShows(ParseCardFile(card), ParseDescription(description)); }), fault);
    }

    // Each handler the description names is bound: a row's part's to the row's behaviour, any
    // other to the window's method of that name; the rows get their parts by name.
    void windowTakesItsFieldsRowsAndHandlers()
    {
        const WindowSource window = WriteWindowSource(ParseCardFile(kCard), ParseDescription(kDescription));
        for (const char* field : {"TEdit* Box = nullptr;", "TMenuItem* Quit = nullptr;", "class TTwoJumper;"})
            QVERIFY2(window.header.contains(field), field);
        // The form is the window itself, the root of the other entries, so it gets no field of its
        // own.
        QVERIFY(!window.header.contains("Form = nullptr"));
        // Start receives the address row's parts, then the list of one-of rows, then the board,
        // the supporter and the menu item for this machine's ports; the order and the line breaks
        // are compared as written. A one-of row's click passes on its sender, by which the row can
        // tell which jumper was clicked, while the address row's click passes nothing.
        for (const char* line : {
                 "BindField(*this, J4, u\"J4\");",
                 "Start({{Box, {J3, J4}, Actual, Overlap, Ports},\n           {{ChannelList, {C0, C1}, Reserved}},\n           Board, Sup, Here});",
                 "{u\"AddressJumperClick\"_s, [this](TComponent*) { addressRow_.JumperClicked(); }},",
                 "{u\"BoxChange\"_s, [this](TComponent*) { addressRow_.BoxChanged(); }},",
                 "{u\"ChannelJumperClick\"_s, [this](TComponent* sender) { oneOfRows_[0].JumperClicked(*sender); }},",
                 "{u\"ListChange\"_s, [this](TComponent*) { oneOfRows_[0].ListChanged(); }},",
                 "{u\"CheckThisPorts1Click\"_s, handler(&TMainForm::CheckThisPorts1Click)},",
                 "{u\"QuitClick\"_s, handler(&TMainForm::QuitClick)},",
             })
            QVERIFY2(window.source.contains(line), line);
        // No panel in kDescription has an OnEnter event, so nothing may be bound to a row's
        // Entered; the next test has a panel with one.
        QVERIFY(!window.source.contains("Entered"));
    }

    // Each one-of row is bound to the row of its index; a card may have none.
    void windowTakesEachOneOfRow()
    {
        const QByteArray interrupts = R"({"option": "interrupt", "title": "Interrupt", "prefix": "IRQ", "first": 3, "count": 2,
            "panel": "IrqPanel", "jumpers": "I", "list": "IrqList", "reservedLabel": "IrqReserved", "reserved": []})";
        const QByteArray description = Replaced(kDescription, "    {\"name\": \"Other\"", R"(    {"name": "IrqPanel", "class": "TRadioPanel", "parent": "Form", "events": {"OnEnter": "IrqEnter"}},
    {"name": "I3", "class": "TTwoJumper", "parent": "IrqPanel", "events": {"OnClick": "IrqClick"}},
    {"name": "I4", "class": "TTwoJumper", "parent": "IrqPanel", "events": {"OnClick": "IrqClick"}},
    {"name": "M3", "class": "TLabel", "parent": "IrqPanel", "properties": [{"Caption": "IRQ3"}]},
    {"name": "M4", "class": "TLabel", "parent": "IrqPanel", "properties": [{"Caption": "IRQ4"}]},
    {"name": "IrqReserved", "class": "TLabel", "parent": "IrqPanel"},
    {"name": "IrqList", "class": "TComboBox", "parent": "IrqPanel", "properties": [{"Items": ["3", "4"]}], "events": {"OnChange": "IrqChange"}},
    {"name": "Other")");
        // The interrupt row goes behind the channel row, so it has index 1 in the window's rows.
        // Its first is 3 and its count 2, hence I3 and I4: the jumpers keep their numbers, while
        // the row is addressed by its place in the list.
        const WindowSource two = WriteWindowSource(ParseCardFile(Replaced(kCard, "}]}]", "}]}, " + interrupts + "]")), ParseDescription(description));
        for (const char* line : {
                 "{{ChannelList, {C0, C1}, Reserved}, {IrqList, {I3, I4}, IrqReserved}},",
                 "{u\"IrqClick\"_s, [this](TComponent* sender) { oneOfRows_[1].JumperClicked(*sender); }},",
                 "{u\"IrqChange\"_s, [this](TComponent*) { oneOfRows_[1].ListChanged(); }},",
                 "{u\"IrqEnter\"_s, [this](TComponent*) { oneOfRows_[1].Entered(); }},",
             })
            QVERIFY2(two.source.contains(line), line);

        // An empty list is made in two steps: the old row is first moved into a member called
        // unused, and then everything from that member on is cut off and the card closed again.
        // The text in between is never parsed, as a member of that name would be a fault.
        const QByteArray none = Replaced(kCard, R"([{"option": "channel")", R"([], "unused": [{"option": "channel")");
        const QByteArray noRows = none.left(none.indexOf(", \"unused\"")) + "\n}";
        const WindowSource zero = WriteWindowSource(ParseCardFile(noRows), ParseDescription(kDescription));
        QVERIFY(zero.source.contains("Start({{Box, {J3, J4}, Actual, Overlap, Ports},\n           {},\n"));
        // No row claims the channel list any more, so its handler goes to the window's method of
        // the same name.
        QVERIFY(zero.source.contains("{u\"ListChange\"_s, handler(&TMainForm::ListChange)},"));
    }

    void faultsOfTheWindow_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("fault");
        // The description is not checked against the card before these cases, so each fault is
        // found by the writing of the window itself. Without OnChange the row would not hear of
        // text typed into its box.
        QTest::newRow("box unbound") << Replaced(kDescription, ", \"events\": {\"OnChange\": \"BoxChange\"}", "")
                                     << "Board description: Box: binds no OnChange, by which its row keeps in step";
        // Jumpers of one row may share a handler, as J3 and J4 do in the sample. Here J4 names the
        // channel row's handler, and since the address row is bound first, it takes that name; the
        // clash then shows at C0, the first channel jumper, and not at J4.
        QTest::newRow("jumpers of two handlers") << Replaced(kDescription, "\"J4\", \"class\": \"TTwoJumper\", \"parent\": \"AddressPanel\", \"events\": {\"OnClick\": \"AddressJumperClick\"",
                                                          "\"J4\", \"class\": \"TTwoJumper\", \"parent\": \"AddressPanel\", \"events\": {\"OnClick\": \"ChannelJumperClick\"")
                                                 << "Board description: C0, event OnClick: ChannelJumperClick serves another part of a row";
        // The box has already taken BoxChange when the list asks for it, so the fault is named at
        // the list.
        QTest::newRow("one handler for two parts") << Replaced(kDescription, "\"OnChange\": \"ListChange\"", "\"OnChange\": \"BoxChange\"")
                                                   << "Board description: ChannelList, event OnChange: BoxChange serves another part of a row";
        QTest::newRow("no board image") << Replaced(kDescription, R"("class": "TBoardImage")", R"("class": "TLabel")")
                                        << "Board description: Form: holds no TBoardImage, which the main window works with";
        // The board's entry becomes a supporter. It stands before Sup, so Sup is the second one
        // and is named in the fault. The description now has no board image either, but the second
        // supporter is reported first.
        QTest::newRow("two supporters") << Replaced(kDescription, R"({"name": "Board", "class": "TBoardImage", "parent": "Form"})",
                                                    R"({"name": "Board", "class": "TSetupSupporter"})")
                                        << "Board description: Sup: a second TSetupSupporter; the main window works with one";
        QTest::newRow("ports of this machine unbound") << Replaced(kDescription, "\"CheckThisPorts1Click\"", "\"HereClick\"")
                                                       << "Board description: Form: binds no OnClick to CheckThisPorts1Click, which the main window enables";
        // A handler's name becomes a C++ method's name, which cannot hold a blank.
        QTest::newRow("no handler's name") << Replaced(kDescription, "\"QuitClick\"", "\"Quit Click\"")
                                           << "Board description: Quit, event OnClick: no name a window's handler can take";
    }

    void faultsOfTheWindow()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, fault);
        QCOMPARE(FaultOf([&] { WriteWindowSource(ParseCardFile(kCard), ParseDescription(description)); }), fault);
    }

    // The cards' own files, each with a slip: the faults name the ranges of that card's rows.
    void faultsOfEachCardsFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        // An empty piece means that the file is read unchanged, and an empty fault that it must
        // parse.
        QTest::newRow("QX-7700: as it is") << "qx7700" << QByteArray() << QByteArray() << "";
        QTest::newRow("QX-7740: as it is") << "qx7740" << QByteArray() << QByteArray() << "";
        // The pieces are looked for in the real card.json, so an edit of a card's file, such as a
        // first reserved interrupt for the QX-7740, can take away the text a row needs; that row
        // then has to change too.
        QTest::newRow("QX-7700: reserved beyond its channels")
            << "qx7700" << QByteArray("\"number\": 7") << QByteArray("\"number\": 8")
            << "Card facts: oneOfRows 1, reserved 1, number: no whole number from 0 to 7";
        QTest::newRow("QX-7740: reserved below its interrupts")
            << "qx7740" << QByteArray("\"reserved\": []") << QByteArray("\"reserved\": [{\"number\": 2, \"use\": \"the timer\"}]")
            << "Card facts: oneOfRows 1, reserved 1, number: no whole number from 3 to 7";
        // The QX-7740's row starts at A4, one line higher than the sample card's, so the limit is
        // 16 - 4 = 12 and 13 is just beyond it.
        QTest::newRow("QX-7740: address row beyond the address lines")
            << "qx7740" << QByteArray("\"count\": 6") << QByteArray("\"count\": 13")
            << "Card facts: addressRow, count: no whole number from 1 to 12";
        QTest::newRow("QX-7740: option in capitals") << "qx7740" << QByteArray("\"interrupt\"") << QByteArray("\"IRQ\"")
                                                     << "Card facts: oneOfRows 1, option: \"IRQ\" is no lower-case word";
        QTest::newRow("QX-7700: program's name with a blank")
            << "qx7700" << QByteArray("\"qx7700-setup\"") << QByteArray("\"qx7700 setup\"")
            << "Card facts: program: \"qx7700 setup\" is no program's file name";
    }

    void faultsOfEachCardsFile()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        // QX_CARDS has to be a string literal set by the build, since it is joined here with the
        // rest of the path.
        QFile file(QStringLiteral(QX_CARDS "/%1/card.json").arg(folder));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray json = file.readAll();
        QCOMPARE(FaultOf([&] { ParseCardFile(from.isEmpty() ? json : Replaced(json, from, to)); }), fault);
    }

    // Texts reach the C++ as C++ reads them back: quotes, backslashes and letters beyond ASCII.
    void sourceQuotesTheTexts()
    {
        CardFacts facts = ParseCardFile(kCard).facts;
        // The name is a quote, a letter beyond ASCII, a backslash, a quote, a blank, a 7 and a
        // character beyond FFFF. It is set in the parsed facts directly, so no JSON escapes come
        // between it and the text under test.
        facts.name = QString::fromUtf8("\"Ü\\\" 7\U0001F50C");
        const QByteArray source = TheCardSource(facts);
        QVERIFY2(source.contains("QStringLiteral(\"\\\"\\u00dc\\\\\\\" 7\\U0001f50c\"),"), source.constData());
        QVERIFY2(source.contains("{QStringLiteral(\"channel\"), QStringLiteral(\"A/D channel\"), {QStringLiteral(\"CH\"), 0, 2}, "
                                 "{{1, QStringLiteral(\"the sensor\")}}},"), source.constData());
        QVERIFY2(source.contains("QStringLiteral(\"qx1-setup\"),"), source.constData());
        // An address row is written as its prefix, its first bit and its number of jumpers.
        QVERIFY2(source.contains("{QStringLiteral(\"A\"), 3, 2},"), source.constData());
    }
};

// The moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header: the generated code needs the whole class before it.
QX_CORE_TEST_MAIN(TestCardFacts)
#include "tst_cardfacts.moc"

/*
 * Feeds byte strings to the RTF reader and checks the QTextDocument it fills. A slot ending in
 * _data supplies rows for the slot of the same name, which Qt Test runs once per row, each time on
 * a fresh document. The checks go from the complete help text, through small snippets for plain
 * text and for character formats, to broken and random input, where it matters that the reader
 * returns, that the result can be painted and that no control character gets into the text.
 */
#include "platform/InstalledFace.h"
#include "platform/RtfReader.h"
#include "setupctrls/SupporterTexts.h"
#include "tests/TestMain.h"
#include "tests/TextRuns.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTextDocument>

namespace {

// The help window's document as the setup supporter writes it, for the maker "Kestrane",
// the card "QX-7700", with "Series" and the multi-port note.
QByteArray KestraneHelpDocument(bool cardListParagraph)
{
    // The last field alone varies: it asks for the paragraph about listing installed cards, which
    // helpDocument adds to its expected text under the same flag.
    return HelpDocument(TSupporterWording{"Kestrane", "QX-7700", {}, true, true, cardListParagraph});
}

// Forces a layout and a paint of the filled document. What falls below 200 pixels is cut off, so
// the image shows that painting came to an end, not how tall the text is.
QImage Rendered(QTextDocument& document)
{
    // Without a text width, lines would not wrap and the layout would be less of a trial for long
    // paragraphs.
    document.setTextWidth(305);
    QImage image(305, 200, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void helpDocument_data()
    {
        QTest::addColumn<bool>("cardList");
        QTest::newRow("without the card list") << false;
        QTest::newRow("with the card list") << true;
    }

    void helpDocument()
    {
        QFETCH(bool, cardList);
        QTextDocument document;
        ReadRtf(KestraneHelpDocument(cardList), document);

        QStringList paragraphs {
            "Kestrane QX-7700 Series Settings Program",
            "This program will help you configure the option jumpers and settings associated with this "
            "product. You should have the product in-hand when first using this program.",
            "Yellow circles provide information on configuring jumpers and switches.",
            "Blue circles are informational only. They provide information on standard and optional "
            "features of the product family.",
            "Red circles handle calibration and types of configuration that require actually controlling "
            "the hardware device. Run this settings program again once the card is installed. Repeat the "
            "setup circles (using the same settings) to configure this program, then perform the "
            "calibration circles.",
            "Mouse over the highlight circles to see configuration or information popups for setup, "
            "features, and calibration. Click a highlight circle to make its popup remain on-screen. You "
            "can have all or as many of these popups onscreen at the same time as you desire.",
            "Note: Make sure to set the jumpers for each option group \u2014 the configuration options for "
            "each port are handled identically; this program only shows the setup once, but you need to "
            "perform this setup for each group of options on your device.",
        };
        if (cardList)
            paragraphs << "To see a list of QX-7700 cards installed, click \"Display QX-7700 Cards Installed\" "
                          "under the File menu.";
        // The expected blocks are each paragraph, an empty block after it, and one more empty
        // block at the very end, as two paragraph breaks after each text would leave. Seven
        // paragraphs give 15 blocks, and eight give 17.
        QStringList blocks;
        for (const QString& paragraph : paragraphs)
            blocks << paragraph << QString();
        blocks << QString();
        QCOMPARE(Blocks(document), blocks);

        const QList<TextRun> runs = TextRuns(document);
        const QString title = paragraphs.first();
        // The expected lists follow document order. The title and "Note:" are bold at 16 points,
        // while the three circle names are bold at the ordinary 12.
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontWeight() == QFont::Bold; }),
                 QStringList({ title, "Yellow circles", "Blue circles", "Red circles", "Note:" }));
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontPointSize() == 16; }), QStringList({ title, "Note:" }));
        // An empty result is the proof here: no run has a size other than 16 or 12.
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontPointSize() != 16 && f.fontPointSize() != 12; }),
                 QStringList());
        // Verdana, which the document names, is drawn in the face that stands in for it.
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontFamilies().toStringList() != QStringList { FaceFor("Verdana").family }; }),
                 QStringList());

        // Builds a predicate for one colour, which is captured by value because the parameter is
        // gone once the predicate is returned. A run with no colour set has a NoBrush foreground
        // whose colour still reads as black, so the style is tested first.
        const auto inColor = [](QColor color) {
            return [color](const QTextCharFormat& f) { return f.foreground().style() != Qt::NoBrush && f.foreground().color() == color; };
        };
        const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
        QCOMPARE(TextsWhere(runs, inColor(yellow)), QStringList({ "Yellow circles", "setup circles", "setup" }));
        QCOMPARE(TextsWhere(runs, inColor(blue)), QStringList({ "Blue circles", "features" }));
        QCOMPARE(TextsWhere(runs, inColor(red)), QStringList({ "Red circles", "calibration circles", "calibration" }));
        const auto highlighted = [&](const QTextCharFormat& f) { return inColor(yellow)(f) || inColor(blue)(f) || inColor(red)(f); };
        // Each run must be one of the three highlight colours or grey, so text left without an
        // explicit colour would show up in this list.
        QCOMPARE(TextsWhere(runs, [&](auto& f) { return !highlighted(f) && !inColor(grey)(f); }), QStringList());
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");

        // Raw string literals hand the backslashes to the reader as written. Rows that need real
        // bytes or line breaks use ordinary literals instead.
        QTest::newRow("escaped symbols") << QByteArray(R"(a\\b\{c\})") << "a\\b{c}";
        // Bytes 0x80 to 0x9F are where cp1252 departs from Latin-1: 80 is the euro sign, 97 the em
        // dash and 9F a capital Y with diaeresis. The last escape also has an upper-case hex
        // digit.
        QTest::newRow("cp1252 hex characters") << QByteArray(R"(caf\'e9 \'80\'97\'9F)") << "caf\u00e9 \u20ac\u2014\u0178";
        QTest::newRow("raw bytes are cp1252 too") << QByteArray("\x93quoted\x94") << "\u201cquoted\u201d";
        QTest::newRow("em dash") << QByteArray(R"(a\emdash b)") << "a\u2014b";
        QTest::newRow("unknown words pass with their numbers") << QByteArray(R"(\foo12 a\bar-3 b\baz c)") << "abc";
        QTest::newRow("one space ends a word, the next is text") << QByteArray(R"(\fs20  two)") << " two";
        // The comma ends the word and stays in the text. A hyphen counts as a sign only before a
        // digit, so "\b-y" is the word b followed by the text "-y".
        QTest::newRow("any other character ends a word") << QByteArray(R"(\fs20,x\b-y)") << ",x-y";
        // Skipping has to keep count of nested braces: " more" comes after the inner groups have
        // closed but still belongs to the skipped destination.
        QTest::newRow("star destinations skipped whole")
            << QByteArray(R"({\*\generator Junk;}{\*\x{nested {deeper}} more}text)") << "text";
        QTest::newRow("tables are not text")
            << QByteArray(R"({\fonttbl{\f0 Verdana;}}{\colortbl;\red1\green2\blue3;}text;)") << "text;";
        QTest::newRow("source line breaks are not text") << QByteArray("a\r\nb\\par\r\nc") << "ab\nc";
        // A paragraph break opens a new block at once, so the final one leaves an empty block and
        // toPlainText ends in a line break.
        QTest::newRow("paragraphs") << QByteArray(R"(one\par\par two\par)") << "one\n\ntwo\n";
    }

    void text()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        ReadRtf(rtf, document);
        QTEST(document.toPlainText(), "text");
    }

    // In these rows an invalid QColor means that no foreground is set, and an empty family that no
    // font family is set. Text without any formatting is 12 points and not bold.
    void format_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("family");

        // The entry before the first semicolon is empty and takes number 0, the automatic colour.
        // Red is therefore number 1, and (1, 2, 3) is number 2.
        const QByteArray colors = R"({\colortbl;\red255\green0\blue0;\red1\green2\blue3;})";
        // The second font carries a control word before its name and a space after it; the
        // expected family is "Courier New" without either.
        const QByteArray fonts = R"({\fonttbl{\f0 Verdana;}{\f1\fmodern Courier New ;}})";
        QTest::newRow("b0 ends bold") << QByteArray(R"({\b on\b0 off})") << "off" << false << 12.0 << QColor() << "";
        // Sizes are in half points, so \fs20 is 10 points. The bold, 20 points and colour set
        // inside the group must all be gone after its closing brace.
        QTest::newRow("a group's end restores") << QByteArray(R"(\fs20{\b\fs40\cf1 in}out)") << "out" << false << 10.0 << QColor() << "";
        QTest::newRow("colour by number") << colors + R"(\cf2 x)" << "x" << false << 12.0 << QColor(1, 2, 3) << "";
        QTest::newRow("automatic colour is the default") << colors + R"(\cf1\cf0 x)" << "x" << false << 12.0 << QColor() << "";
        // A component an entry does not name is 0: "\red255;" is pure red, not the default colour.
        const QByteArray partial = R"({\colortbl;\red255;\green128;\blue64\red9;})";
        QTest::newRow("entry naming red alone") << partial + R"(\cf1 x)" << "x" << false << 12.0 << QColor(255, 0, 0) << "";
        QTest::newRow("entry naming green alone") << partial + R"(\cf2 x)" << "x" << false << 12.0 << QColor(0, 128, 0) << "";
        QTest::newRow("entry naming two, out of order") << partial + R"(\cf3 x)" << "x" << false << 12.0 << QColor(9, 0, 64) << "";
        // The table has numbers 0 to 2. Setting \cf1 first shows that number 3 resets the colour
        // instead of leaving the red in force.
        QTest::newRow("colour past the table is the default") << colors + R"(\cf1\cf3 x)" << "x" << false << 12.0 << QColor() << "";
        QTest::newRow("plain resets all but the font table")
            << fonts + colors + R"(\f1\b\fs40\cf1 x\plain y)" << "y" << false << 12.0 << QColor() << "";
        // The default font is named before the font table is read, so its number can be turned
        // into a family only later.
        QTest::newRow("default font") << R"(\deff1)" + fonts + "x" << "x" << false << 12.0 << QColor() << "Courier New";
        QTest::newRow("font by number") << fonts + R"(\f1 x)" << "x" << false << 12.0 << QColor() << "Courier New";
        QTest::newRow("unknown font") << fonts + R"(\f7 x)" << "x" << false << 12.0 << QColor() << "";
        // The two overflowing numbers end differently: the size stays at the 15 points set outside
        // the group, while the colour falls back to the default. Negative numbers, in the next
        // row, leave both as they were.
        QTest::newRow("huge size ignored, huge colour past the table")
            << colors + R"(\cf2\fs30{\fs99999999999999999999\cf99999999999999999999 x})" << "x" << false << 15.0 << QColor() << "";
        QTest::newRow("negative numbers ignored") << colors + R"(\cf2\fs30{\fs-10\cf-1\f-1 x})" << "x" << false << 15.0 << QColor(1, 2, 3) << "";
        QTest::newRow("size zero ignored") << QByteArray(R"(\fs30\fs0 x)") << "x" << false << 15.0 << QColor() << "";
    }

    void format()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, word);
        QFETCH(QColor, color);
        QFETCH(QString, family);
        QTextDocument document;
        ReadRtf(rtf, document);
        const QList<TextRun> runs = TextRuns(document);
        // The run is looked up by its exact text, so a row's word has to be a whole run in one
        // format. The check after it stops the test before a missing run is dereferenced.
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) { return r.text == word; });
        QVERIFY(run != runs.end());
        QTEST(run->format.fontWeight() == QFont::Bold, "bold");
        QTEST(run->format.fontPointSize(), "points");
        // An unset foreground would still report black as its colour, so for the default the brush
        // style is compared instead.
        if (color.isValid())
            QCOMPARE(run->format.foreground().color(), color);
        else
            QCOMPARE(run->format.foreground().style(), Qt::NoBrush);
        QCOMPARE(run->format.fontFamilies().toStringList(), family.isEmpty() ? QStringList() : QStringList { family });
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");

        // So many open groups would be likely to exhaust the call stack of a reader that called
        // itself once per group.
        const QByteArray deep(100000, '{');
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("groups never closed") << QByteArray(R"({\rtf1{\b bold)") << "bold";
        QTest::newRow("closing braces without opening ones") << QByteArray("}}a}{b}}}c") << "abc";
        QTest::newRow("backslash at the end") << QByteArray("text\\") << "text";
        QTest::newRow("word at the end") << QByteArray("text\\fs") << "text";
        // With fewer than two hex digits the escape itself is dropped and the characters after it
        // are kept as text, here the "4".
        QTest::newRow("hex escape cut short") << QByteArray("a\\'4") << "a4";
        QTest::newRow("hex escape without hex") << QByteArray("a\\'zzb") << "azzb";
        // Of the escaped control bytes only the tab, 09, survives. Even 0d and 0A are dropped and
        // make no line break.
        QTest::newRow("escaped control bytes") << QByteArray(R"(a\'08b\'09c\'0d\'0Ad\'7fe\'00)") << "ab\tcde";
        // No closing brace ends this skipping, so it runs to the end of the input.
        QTest::newRow("star at the top level") << QByteArray("a\\*b") << "a";
        QTest::newRow("very long word") << "\\" + QByteArray(100000, 'a') + " x" << "x";
        QTest::newRow("very long number") << "\\fs" + QByteArray(100000, '9') + " x" << "x";
        QTest::newRow("deep nesting") << deep + "deep" + QByteArray(100000, '}') << "deep";
        QTest::newRow("deep nesting never closed") << deep + "deep" << "deep";
        QTest::newRow("deep star destinations") << QByteArray("{\\*").repeated(100000) + "gone" << "";
        // The length is given because the data holds zero bytes, at the first of which a plain C
        // string would end. Byte 0x81 has no character in cp1252 and becomes U+FFFD, and the
        // backslash before the last zero byte adds nothing.
        QTest::newRow("binary junk") << QByteArray("\0\x01\x1b" "ok\x7f\x81\xff\\\0", 10) << "ok\ufffd\u00ff";
    }

    // Whatever comes in, the reader returns with what it could read, and the document lays
    // out and paints.
    void malformed()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        ReadRtf(rtf, document);
        QTEST(document.toPlainText(), "text");
        QVERIFY(!Rendered(document).isNull());
    }

    // Random mixtures of RTF's own characters and arbitrary bytes: no control character
    // reaches the text.
    void randomInput()
    {
        // The backslash stands here three times, which makes it three times as likely as a
        // character listed once, so that more control words and escapes arise. The letters spell
        // words the reader knows.
        const QByteArray syntax = "{}\\\\\\'*;-0123456789 bfscparemdshplainfonttblcolortblredgreenblue";
        // Fixed seeds make each mixture repeatable, and the failure message names the seed to run
        // again.
        for (quint32 seed = 1; seed <= 50; ++seed) {
            QRandomGenerator random(seed);
            QByteArray rtf(4096, '\0');
            // About half the bytes come from the syntax characters and half from all 256 values.
            for (char& c : rtf)
                c = random.bounded(2) ? syntax[random.bounded(int(syntax.size()))] : char(random.bounded(256));
            QTextDocument document;
            ReadRtf(rtf, document);
            Rendered(document);
            const QString text = document.toPlainText();
            // Line breaks are allowed because toPlainText puts them between blocks, and tabs
            // because the reader keeps them as text.
            const auto control = std::find_if(text.begin(), text.end(), [](QChar c) {
                return (c < QChar(0x20) && c != '\n' && c != '\t') || c == QChar(0x7F);
            });
            QVERIFY2(control == text.end(), qPrintable(QString("seed %1").arg(seed)));
        }
    }
};

QX_TEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

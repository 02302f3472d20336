/*
 * Checks what TRichEdit shows after loading RTF: background colour, read-only text, scroll bars,
 * and the view after a second load. Paragraphs() supplies the RTF, one short line or forty. Each
 * test builds its own box and inspects it only once the window is exposed, since pixels and
 * visible scroll bars depend on that.
 */
#include "platform/TRichEdit.h"
#include "tests/TestMain.h"

#include <QScrollBar>

namespace {

QByteArray Paragraphs(const QByteArray& word, int count)
{
    // The blank ends a control word and is not text; without it \par would swallow the next word.
    // Each \par closes a paragraph, so one "first" reads back as "first\n".
    QByteArray rtf = R"({\rtf1{\colortbl\red64\green64\blue64;}\cf0 )";
    for (int i = 0; i < count; ++i)
        rtf += word + R"(\par )";
    return rtf + "}";
}

} // namespace

class TestRichEdit : public QObject {
    Q_OBJECT

private slots:
    // Set up as the help window's box: read-only, a vertical scroll bar, light grey.
    void helpBox()
    {
        TRichEdit box(nullptr);
        box.setGeometry(0, 24, 305, 73);
        box.SetReadOnly(true);
        box.SetScrollBars(ssVertical);
        box.SetColor(0xDDDDDD);
        box.LoadFromRtf(Paragraphs("first", 1));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        const QImage shown = box.grab().toImage();
        const QWidget* viewport = box.viewport();
        // Sampled near the viewport's far corner, which the single short word does not reach.
        QCOMPARE(shown.pixelColor(viewport->geometry().bottomRight() - QPoint(2, 2)), QColor(0xDD, 0xDD, 0xDD));
        QVERIFY(box.verticalScrollBar()->isVisible());
        QVERIFY(!box.horizontalScrollBar()->isVisible());

        QTest::keyClicks(&box, "typed");
        QCOMPARE(box.toPlainText(), "first\n");

        box.LoadFromRtf(Paragraphs("long", 40));
        // Scrolled to the end first, so that the zeros checked below must come from the second
        // load.
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        box.LoadFromRtf(Paragraphs("second", 40));
        QVERIFY(box.toPlainText().startsWith("second\nsecond\n"));
        QCOMPARE(box.textCursor().position(), 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QVERIFY(box.verticalScrollBar()->maximum() > 0);
    }

    void scrollBars_data()
    {
        QTest::addColumn<TScrollStyle>("style");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("none, even for a long text") << ssNone << false << false;
        QTest::newRow("horizontal") << ssHorizontal << true << false;
        QTest::newRow("vertical") << ssVertical << false << true;
        QTest::newRow("both") << ssBoth << true << true;
    }

    void scrollBars()
    {
        QFETCH(TScrollStyle, style);
        TRichEdit box(nullptr);
        box.resize(305, 73);
        box.SetScrollBars(style);
        // Forty short lines overflow the height but not the width, so the horizontal bar has to
        // show without being needed.
        box.LoadFromRtf(Paragraphs("line", 40));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTEST(box.horizontalScrollBar()->isVisible(), "horizontal");
        QTEST(box.verticalScrollBar()->isVisible(), "vertical");
    }
};

QX_TEST_MAIN(TestRichEdit)
#include "tst_richedit.moc"

#include "cards/qx7700/TMainForm.h"
#include "platform/Contrast.h"
#include "platform/ControlParent.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TRichEdit.h"
#include "setupctrls/SetupCtrls.h"
#include "setupctrls/TPopupForm.h"
#include "tests/PixelContrast.h"
#include "tests/TestMain.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextBlock>
#include <tuple>

namespace {

QPalette LightPalette()
{
    QPalette palette(QColor(0xEF, 0xEF, 0xEF), QColor(0xF6, 0xF5, 0xF4));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// A dark palette whose roles all differ from the light one's, so that a colour left behind
// from either shows.
QPalette DarkPalette()
{
    QPalette palette(QColor(0x30, 0x2F, 0x2E), QColor(0x42, 0x42, 0x45));
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    return palette;
}

// The two ways a desktop's new palette reaches a running program: as a new application
// palette, or set on every widget besides (which replaces the roles a widget set itself).
enum class Delivery { Application, EveryWidget };

// The application's change reaches the widgets through the event loop: it has arrived when a
// widget that sets no colour of its own shows the new palette.
bool Deliver(const QPalette& palette, Delivery delivery)
{
    const QWidget probe;
    QApplication::setPalette(palette);
    if (!QTest::qWaitFor([&] { return probe.palette().color(QPalette::Button) == palette.color(QPalette::Button); }))
        return false;
    if (delivery == Delivery::EveryWidget)
        for (QWidget* widget : QApplication::allWidgets())
            widget->setPalette(palette);
    return true;
}

QColor PixelOf(QWidget* widget, QPoint at)
{
    return widget->window()->grab().toImage().pixelColor(widget->mapTo(widget->window(), at));
}

} // namespace

Q_DECLARE_METATYPE(Delivery)

// The system colours are the desktop's colours now: every control that shows one shows the
// new one after a palette change, and a fixed colour stays as given.
class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QApplication::setPalette(LightPalette());
        QCoreApplication::sendPostedEvents();
    }
    void cleanupTestCase() { QApplication::setPalette(QPalette()); }

    void contrastAsWcagMeasuresIt()
    {
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
        QVERIFY(qAbs(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
        QVERIFY(qAbs(ContrastRatio(QColor(64, 64, 64), QColor(0xDD, 0xDD, 0xDD)) - 7.63) < 0.01);
        // A colour that reads is kept; one that does not is taken just far enough to read.
        QCOMPARE(ReadableOn(QColor(64, 64, 64), QColor(0xDD, 0xDD, 0xDD)), QColor(64, 64, 64));
        const QColor yellow = ReadableOn(QColor(255, 255, 64), QColor(0xDD, 0xDD, 0xDD));
        QVERIFY(ContrastRatio(yellow, QColor(0xDD, 0xDD, 0xDD)) >= 4.5);
        QVERIFY(yellow.red() == yellow.green() && yellow.blue() < yellow.red());
        QVERIFY(ContrastRatio(ReadableOn(QColor(0x50, 0x50, 0x50), Qt::black), Qt::black) >= 4.5);
    }

    void systemColoursFollowAPaletteChange_data()
    {
        QTest::addColumn<TColor>("system");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::newRow("clBtnFace") << clBtnFace << QPalette::Button;
        QTest::newRow("clWindow") << clWindow << QPalette::Base;
        QTest::newRow("clWindowText") << clWindowText << QPalette::WindowText;
    }

    void systemColoursFollowAPaletteChange()
    {
        QFETCH(TColor, system);
        QFETCH(QPalette::ColorRole, role);
        QCOMPARE(ToQColor(system), LightPalette().color(role));
        QApplication::setPalette(DarkPalette());
        QCOMPARE(ToQColor(system), DarkPalette().color(role));
    }

    // Each kind of control that shows a system colour, after each way of delivering a new
    // palette, and back to the light one.
    void controlsShowTheSystemColoursOfNow_data()
    {
        QTest::addColumn<Delivery>("delivery");
        QTest::newRow("application palette") << Delivery::Application;
        QTest::newRow("palette set on every widget") << Delivery::EveryWidget;
    }

    void controlsShowTheSystemColoursOfNow()
    {
        QFETCH(Delivery, delivery);
        TForm form(nullptr);
        form.SetClientSize(300, 200);
        auto* panel = new TCustomPanel(&form);
        panel->setGeometry(0, 0, 200, 100);
        SetParentControl(panel, &form);
        auto* edit = new TEdit(&form);
        edit->setGeometry(10, 10, 60, 21);
        SetParentControl(edit, panel);
        auto* greyed = new TEdit(&form);
        greyed->setGeometry(10, 40, 60, 21);
        SetParentControl(greyed, panel);
        greyed->SetParentColor(true);
        auto* label = new TLabel(&form);
        label->setGeometry(100, 10, 60, 17);
        label->SetCaption("A3");
        SetParentControl(label, panel);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        for (const QPalette& palette : {DarkPalette(), LightPalette()}) {
            QVERIFY(Deliver(palette, delivery));
            QCOMPARE(PixelOf(panel, QPoint(190, 90)), palette.color(QPalette::Button));
            QCOMPARE(PixelOf(form.ClientArea(), QPoint(290, 190)), palette.color(QPalette::Button));
            QCOMPARE(PixelOf(edit, QPoint(30, 10)), palette.color(QPalette::Base));
            QCOMPARE(PixelOf(greyed, QPoint(30, 10)), palette.color(QPalette::Button));
            QCOMPARE(PixelOf(label, QPoint(58, 1)), palette.color(QPalette::Button));
            const QImage shown = form.grab().toImage();
            // Smoothed glyph edges leave the strongest pixel a shade off the text colour.
            const QColor text = TextSeen(shown, QRect(label->mapTo(&form, QPoint(0, 0)), label->size())).text;
            const QColor expected = palette.color(QPalette::WindowText);
            QVERIFY2(qAbs(text.red() - expected.red()) + qAbs(text.green() - expected.green()) + qAbs(text.blue() - expected.blue()) <= 12,
                     qPrintable(text.name()));
        }
    }

    // The main window's white, the instructions' light grey, and text that reads on them,
    // whatever the desktop's palette.
    void fixedColoursStayAndTheirTextReads_data() { controlsShowTheSystemColoursOfNow_data(); }

    void fixedColoursStayAndTheirTextReads()
    {
        QFETCH(Delivery, delivery);
        TForm form(nullptr);
        form.SetColor(clWhite);
        form.SetClientSize(300, 200);
        auto* label = new TLabel(&form);
        label->setGeometry(0, 0, 100, 20);
        label->SetCaption("Settings Program");
        SetParentControl(label, &form);
        auto* rich = new TRichEdit(&form);
        rich->setGeometry(0, 40, 300, 120);
        rich->SetColor(0xDDDDDD);
        rich->LoadFromRtf(R"({\rtf1{\colortbl\red64\green64\blue64;\red255\green255\blue64;}\cf1 Yellow circles\cf0  are\par plain})");
        SetParentControl(rich, &form);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        for (const QPalette& palette : {DarkPalette(), LightPalette()}) {
            QVERIFY(Deliver(palette, delivery));
            const QImage shown = form.grab().toImage();
            const QPoint client = form.ClientArea()->pos();
            QCOMPARE(shown.pixelColor(client + QPoint(290, 190)), QColor(Qt::white));
            QCOMPARE(PixelOf(rich->viewport(), QPoint(280, 100)), QColor(0xDD, 0xDD, 0xDD));
            QVERIFY(TextContrast(shown, label->geometry().translated(client)) >= 4.5);
            QVERIFY(TextContrast(shown, rich->geometry().translated(client).adjusted(2, 2, -40, -2)) >= 4.5);
            for (QTextBlock block = rich->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    const QColor text = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                       : rich->palette().color(QPalette::Text);
                    QVERIFY2(ContrastRatio(text, QColor(0xDD, 0xDD, 0xDD)) >= 4.5, qPrintable(it.fragment().text()));
                }
        }
    }

    // A style sheet's backgrounds are not drawn under the labels, nor over a neighbour by a
    // transparent one (which cut "CH1" to "CH"), nor under a form's own colour: the panel looks
    // as it does without the sheet.
    void labelsAndFormsKeepTheirColoursUnderAStyleSheet()
    {
        TForm form(nullptr);
        form.SetColor(clWhite);
        form.SetClientSize(300, 100);
        auto* panel = new TCustomPanel(&form);
        panel->setGeometry(0, 0, 200, 40);
        SetParentControl(panel, &form);
        for (const auto& [left, caption, alignment, transparent] :
             {std::tuple{88, "CH1", Qt::AlignLeft, false}, std::tuple{104, "CH2", Qt::AlignRight, true}}) {
            auto* label = new TLabel(&form);
            label->setGeometry(left, 16, 33, 17);
            label->SetCaption(caption);
            label->setAlignment(alignment | Qt::AlignVCenter);
            label->SetTransparent(transparent);
            SetParentControl(label, panel);
        }
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage plain = panel->grab().toImage();

        const auto noSheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        qApp->setStyleSheet("QWidget { background-color: #101010; color: #e0e0e0; }");
        QCOMPARE(panel->grab().toImage(), plain);
        QCOMPARE(PixelOf(form.ClientArea(), QPoint(290, 90)), QColor(Qt::white));
    }

    // The real window: every label of the popups, the "Actual:" note and the overlap line, the
    // header and the instructions read from their pixels in the light palette, after a switch
    // to the dark one and after the switch back.
    void everyTextOfTheProgramReadsAfterEachSwitch_data() { controlsShowTheSystemColoursOfNow_data(); }

    void everyTextOfTheProgramReadsAfterEachSwitch()
    {
        QFETCH(Delivery, delivery);
        QCursor::setPos(QPoint(3000, 3000));
        TMainForm form(nullptr);
        form.resize(900, 700);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        bool done = true;
        form.SetSup->AppIdle(&form, done);
        QTRY_VERIFY(form.SetSup->HelpForm()->isVisible());
        form.Find<TMenuItem>(u"BaseAddress1")->Click();
        form.Find<TMenuItem>(u"OutputChannel1")->Click();
        QVERIFY(QTest::qWaitForWindowExposed(form.ChanHighlight->Popup()));
        form.BaseEdit->SetText("3FF");
        QVERIFY(!form.BaseLabelFeedback->Caption().isEmpty());
        QVERIFY(!form.BaseLabelOverlap->Caption().isEmpty());
        form.ChooseEntry(0, 7);
        QVERIFY(!form.ChanLabelReserved->Caption().isEmpty());

        std::vector<TLabel*> labels;
        for (TRadioPanel* panel : {form.Find<TRadioPanel>(u"BasePanel"), form.Find<TRadioPanel>(u"ChanPanel")})
            for (QObject* child : panel->children())
                if (auto* label = dynamic_cast<TLabel*>(child))
                    labels.push_back(label);
        // The jumpers' names, the address's three notes, the channels' names and the reserved line.
        QCOMPARE(labels.size(), std::size_t(7 + 3 + 8 + 1));
        labels.push_back(form.SetSup->HeaderLabel());
        TRichEdit* instructions = form.SetSup->HelpForm()->HelpRich();

        for (const QPalette& palette : {LightPalette(), DarkPalette(), LightPalette()}) {
            QVERIFY(Deliver(palette, delivery));
            for (TLabel* label : labels) {
                const QImage shown = label->window()->grab().toImage();
                const QRect area(label->mapTo(label->window(), QPoint(0, 0)), label->size());
                QVERIFY2(TextContrast(shown, area) >= 4.5, qPrintable(label->Caption()));
            }
            const QImage help = instructions->window()->grab().toImage();
            const QRect text(instructions->viewport()->mapTo(instructions->window(), QPoint(0, 0)), instructions->viewport()->size());
            QVERIFY(TextContrast(help, text) >= 4.5);
        }
    }
};

QX_TEST_MAIN(TestPalette)
#include "tst_palette.moc"

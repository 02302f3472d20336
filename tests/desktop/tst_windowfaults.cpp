// The real program under a window manager, driven as a person drives it, in the places where its
// windows could mislead or stay behind: the address box holding no address, the program ending
// with windows open, and dialogs opened while popups stay on top.
#include "tests/CupsFixture.h"
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/ScreenReading.h"

#include <QtTest>

namespace {

const QString kHelp = "Instructions for Settings utility";
const QStringList kPopups{"Base Address", "Output Channel", "Analog Inputs", "Analog Outputs"};

// A person who chose Exit or the close box and sees nothing happen gives up on the program.
constexpr int kEndsAtOnce = 2000;

QString ActiveWindow()
{
    return Run("xdotool", {"getactivewindow"}).trimmed();
}

// Every visible top-level window with this exact caption.
QStringList FindWindows(const QString& caption)
{
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(caption) + "$"})
        .split(u'\n', Qt::SkipEmptyParts);
}

// Where each window stands in the X server's stacking order: the place, counted from the top, of
// the root's child that holds it, which is the window manager's frame around it.
QMap<qulonglong, int> StackPlaces()
{
    QMap<qulonglong, int> places;
    const QStringList lines = Run("xwininfo", {"-root", "-tree"}).split(u'\n');
    static const QRegularExpression window("^( +)0x([0-9a-f]+) ");
    int rootChildIndent = -1;
    int place = -1;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = window.match(line);
        if (!match.hasMatch())
            continue;
        const int indent = int(match.capturedLength(1));
        if (rootChildIndent < 0)
            rootChildIndent = indent;
        if (indent == rootChildIndent)
            ++place;
        places.insert(match.captured(2).toULongLong(nullptr, 16), place);
    }
    return places;
}

int StackPlace(const QMap<qulonglong, int>& places, const QString& window)
{
    return places.value(window.toULongLong(), -1);
}

// Anything drawn on an area's background: more than one colour in it.
bool HasText(const QImage& area)
{
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != area.pixel(0, 0))
                return true;
    return false;
}

QString TransientFor(const QString& window)
{
    const QString line = Run("xprop", {"-id", window, "WM_TRANSIENT_FOR"});
    const QRegularExpressionMatch match = QRegularExpression("# 0x([0-9a-f]+)").match(line);
    return match.hasMatch() ? QString::number(match.captured(1).toULongLong(nullptr, 16)) : QString();
}

bool StaysOnTop(const QString& window)
{
    return Run("xprop", {"-id", window, "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
}

} // namespace

class TestWindowFaults : public QObject {
    Q_OBJECT

    CupsFixture cups; // the program finds it through CUPS_SERVER, as libcups does
    QProcess program;
    QString mainWindow;
    QString unreached; // the step a helper waited for in vain

    bool Reach(const QString& step, const std::function<bool()>& condition, int timeout = kStep)
    {
        if (WaitFor(condition, timeout))
            return true;
        unreached = step;
        return false;
    }

    // Started as a person starts it, with the instructions open by themselves.
    bool Start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_PROGRAM), {});
        return program.waitForStarted() &&
               Reach("the main window open", [&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience) &&
               Reach("the instructions open by themselves", [] { return !FindWindow(kHelp).isEmpty(); }, kPatience);
    }

    // A click on the main window's empty area left of the photograph makes it the active window.
    // A person clicks again when mutter lets the first click after a start go by (a second apart,
    // not to make a double click).
    bool ActivateMainWindow()
    {
        const QRect client = ClientRect(mainWindow);
        Run("xdotool", {"mousemove", QString::number(client.x() + 100), QString::number(client.y() + 300)});
        for (int click = 0; click < 3; ++click) {
            Run("xdotool", {"click", "1"});
            if (WaitFor([&] { return ActiveWindow() == mainWindow; }, 1000))
                return true;
        }
        unreached = "the main window active";
        return false;
    }

    // The instructions' Start pins the Base Address popup; the menus pin the others, in their order.
    bool PinPopups(int count)
    {
        const QString help = FindWindow(kHelp);
        if (!Reach("the instructions active", [&] { return ActiveWindow() == help; }))
            Run("xdotool", {"windowactivate", "--sync", help});
        Keys({"Return"});
        if (!Reach("Start pressed: the Base Address popup open", [] { return !FindWindow("Base Address").isEmpty(); }))
            return false;
        const QList<QStringList> menuKeys{{"alt+s", "Down", "Return"}, {"alt+o", "Return"}, {"alt+o", "Down", "Return"}};
        for (int n = 1; n < count; ++n) {
            if (!ActivateMainWindow())
                return false;
            Keys(menuKeys[n - 1]);
            if (!Reach(kPopups[n] + " open", [&] { return !FindWindow(kPopups[n]).isEmpty(); }))
                return false;
        }
        return true;
    }

    // From the main window's keys: F1 for the instructions, Help > Technical Support.
    bool OpenFromMainWindow(const QStringList& keys, const QString& caption)
    {
        if (!ActivateMainWindow())
            return false;
        Keys(keys);
        return Reach(caption + " open", [&] { return !FindWindow(caption).isEmpty(); });
    }

    // The Base Address popup's client area, where its panel's controls stand.
    QPoint BaseOrigin() const { return ClientRect(FindWindow("Base Address")).topLeft(); }

    bool TypeInAddressBox(const QStringList& keys)
    {
        const QPoint box = BaseOrigin() + QPoint(20 + 28, 55 + 10);
        Run("xdotool", {"mousemove", QString::number(box.x()), QString::number(box.y()), "click", "1"});
        if (!Reach("the address box's popup active", [] { return ActiveWindow() == FindWindow("Base Address"); }))
            return false;
        Keys(QStringList{"ctrl+a"} + keys);
        return true;
    }

    // 'C' for a fitted jumper, 'O' for an open one, A3 first, as the screen shows them.
    QString JumpersShown() const
    {
        QString shown;
        for (int n = 0; n < 7; ++n) {
            const QRgb body = ScreenPixel(BaseOrigin() + QPoint(120 + 17, 8 + 20 * n + 9));
            shown += body == kMaroon ? u'C' : body == kGrey ? u'O' : u'?';
        }
        return shown;
    }

    QImage PanelArea(const QRect& area) const { return ScreenArea(area.translated(BaseOrigin())); }

private slots:
    void initTestCase()
    {
        const QString fault = cups.StartWithDefaultQueue("Bench_Letter", "Letter");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void cleanup()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        unreached.clear();
    }

    // 3F puts the jumpers at 38; the slip 3FO leaves them there, with the note, and the overlap
    // line says in words that the box holds no address: the same words for any such text, gone
    // again with the next address.
    void aSlipInTheAddressBoxIsSaidInThePanel()
    {
        QVERIFY(Start());
        QVERIFY2(PinPopups(1), qPrintable(unreached));
        const QRect note(16, 80, 65, 17);
        const QRect overlapLine(4, 100, 92, 46);
        QVERIFY(TypeInAddressBox({"3", "F"}));
        QVERIFY(WaitFor([&] { return JumpersShown() == "OOOCCCC"; }));
        const QImage noteFor3F = PanelArea(note);
        const QImage lineFor3F = PanelArea(overlapLine);

        Keys({"O"});
        QVERIFY2(WaitFor([&] { return PanelArea(overlapLine) != lineFor3F; }), "the overlap line says nothing of the slip");
        const QImage lineForSlip = PanelArea(overlapLine);
        QVERIFY2(HasText(lineForSlip), "the overlap line went blank");
        QCOMPARE(JumpersShown(), QString("OOOCCCC"));
        QCOMPARE(PanelArea(note), noteFor3F);

        const QImage boxForSlip = PanelArea(QRect(20, 55, 57, 21));
        Keys({"ctrl+a", "space", "2", "A", "8", "space"});
        QVERIFY(WaitFor([&] { return PanelArea(QRect(20, 55, 57, 21)) != boxForSlip; }));
        QCOMPARE(PanelArea(overlapLine), lineForSlip);
        QCOMPARE(JumpersShown(), QString("OOOCCCC"));

        Keys({"ctrl+a", "3", "0", "0"});
        QVERIFY(WaitFor([&] { return JumpersShown() == "CCCCCOO"; }));
        QVERIFY2(WaitFor([&] { return PanelArea(overlapLine) != lineForSlip; }), "the words stay with an address");
    }

    // File > Exit and the main window's close box end the program at once, with status 0,
    // whatever of its windows are open.
    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("popups");
        QTest::addColumn<bool>("instructions");
        QTest::addColumn<bool>("technicalSupport");
        QTest::newRow("Exit, one popup") << false << 1 << false << false;
        QTest::newRow("Exit, two popups") << false << 2 << false << false;
        QTest::newRow("close box, two popups") << true << 2 << false << false;
        QTest::newRow("Exit, three popups and Technical Support") << false << 3 << false << true;
        QTest::newRow("close box, the instructions alone") << true << 0 << true << false;
        QTest::newRow("Exit, four popups, the instructions and Technical Support") << false << 4 << true << true;
        QTest::newRow("close box, four popups, the instructions and Technical Support") << true << 4 << true << true;
    }

    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(bool, closeBox);
        QFETCH(int, popups);
        QFETCH(bool, instructions);
        QFETCH(bool, technicalSupport);
        QVERIFY(Start());
        if (popups > 0) {
            QVERIFY2(PinPopups(popups), qPrintable(unreached));
            if (instructions)
                QVERIFY2(OpenFromMainWindow({"F1"}, kHelp), qPrintable(unreached));
        }
        if (technicalSupport)
            QVERIFY2(OpenFromMainWindow({"alt+h", "t"}, "Technical Support"), qPrintable(unreached));
        QVERIFY2(ActivateMainWindow(), qPrintable(unreached));

        if (closeBox) {
            // At the right end of the title bar, as wide as the bar is high.
            const QRect client = ClientRect(mainWindow);
            const QMargins frame = FrameOf(mainWindow);
            const QPoint box(client.right() + frame.right() - frame.top() / 2, client.top() - frame.top() / 2);
            Run("xdotool", {"mousemove", QString::number(box.x()), QString::number(box.y()), "click", "1"});
        } else {
            Keys({"alt+f"});
            Keys({"Up", "Return"});
        }
        QVERIFY2(program.waitForFinished(kEndsAtOnce), "the program runs on");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Each dialog and message box the main window opens while all four popups are pinned stands
    // above every one of them in the X server's stacking order, transient for the main window;
    // once it is closed, the popups stay on top again.
    void dialogsStandAboveThePopups_data()
    {
        QTest::addColumn<QString>("platformTheme");
        QTest::addColumn<QStringList>("slip");  // typed into the address box first
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("lastKeyTo"); // the window the last key waits for, if any
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("closing");
        const QStringList none;
        const QStringList save{"alt+f", "Down", "Return"};
        QTest::newRow("Save dialog") << "" << none << save << "" << "Save Settings Sheet" << QStringList{"Escape"};
        QTest::newRow("the desktop's own Save dialog")
            << "gtk3" << none << save << "" << "Save Settings Sheet" << QStringList{"Escape"};
        QTest::newRow("message box") << "" << QStringList{"3", "F", "O"} << save << "" << "Setup" << QStringList{"Return"};
        QTest::newRow("print dialog") << "" << none << QStringList{"ctrl+p"} << "" << "Print Settings Sheet"
                                      << QStringList{"Escape"};
        QTest::newRow("the print dialog's printer properties") << "" << none << QStringList{"ctrl+p", "alt+r"} << "Print Settings Sheet"
                                                               << "Printer Properties" << QStringList{"Escape", "Escape"};
    }

    void dialogsStandAboveThePopups()
    {
        QFETCH(QString, platformTheme);
        QFETCH(QStringList, slip);
        QFETCH(QStringList, opening);
        QFETCH(QString, lastKeyTo);
        QFETCH(QString, caption);
        QFETCH(QStringList, closing);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORMTHEME", platformTheme);
        QVERIFY(Start(environment));
        QVERIFY2(PinPopups(4), qPrintable(unreached));
        if (!slip.isEmpty())
            QVERIFY(TypeInAddressBox(slip));
        QVERIFY2(ActivateMainWindow(), qPrintable(unreached));
        QStringList popups;
        for (const QString& popup : kPopups)
            popups << FindWindow(popup);

        if (lastKeyTo.isEmpty()) {
            Keys(opening);
        } else {
            // A key sent before the window that takes it has opened goes to the one below.
            Keys(opening.mid(0, opening.size() - 1));
            QVERIFY(WaitFor([&] {
                const QString window = FindWindow(lastKeyTo);
                return !window.isEmpty() && ActiveWindow() == window;
            }));
            Keys({opening.last()});
        }
        QString dialog;
        QVERIFY2(WaitFor([&] {
                     const QStringList found = FindWindows(caption);
                     for (const QString& window : found)
                         if (window != mainWindow)
                             dialog = window;
                     return !dialog.isEmpty();
                 }),
                 qPrintable(caption + " never opened"));
        QVERIFY2(WaitFor([&] {
                     const QMap<qulonglong, int> places = StackPlaces();
                     const int above = StackPlace(places, dialog);
                     return above >= 0 && std::all_of(popups.begin(), popups.end(), [&](const QString& popup) {
                                return StackPlace(places, popup) > above;
                            });
                 }),
                 "a popup stands above the dialog");
        const QString opener = caption == "Printer Properties" ? FindWindow("Print Settings Sheet") : mainWindow;
        QCOMPARE(TransientFor(dialog), opener);

        Keys(closing);
        QVERIFY(WaitFor([&] { return FindWindows(caption).size() < (caption == "Setup" ? 2 : 1); }));
        for (const QString& popup : popups)
            QVERIFY2(WaitFor([&] { return StaysOnTop(popup); }), "a popup no longer stays on top");
        const QMap<qulonglong, int> places = StackPlaces();
        for (const QString& popup : popups)
            QVERIFY(StackPlace(places, popup) < StackPlace(places, mainWindow));
    }
};

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"

// The real program used with the keyboard alone, the pointer parked in a corner throughout: the
// whole job from the instructions to the copied settings, and the focus as a person sees it.
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/Qt6ctConfig.h"
#include "tests/desktop/ScreenReading.h"
#include "tests/PixelContrast.h"

#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kHelp = "Instructions for Settings utility";

// Where the description puts the jumpers on their panels, which sit at the popups' top left.
QRect BaseJumper(int bit) { return QRect(120, 8 + 20 * (bit - 3), 34, 18); }
QRect ChannelJumper(int channel)
{
    static const int left[] = {48, 68, 140, 160, 232, 252, 324, 344};
    return QRect(left[channel], 8, 18, 34);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    QProcess program;
    QTemporaryDir home;

    // The area once two looks in a row see the same: the program has drawn what it had to.
    static QImage Settled(const QRect& area)
    {
        QImage seen = ScreenArea(area);
        WaitFor([&] { return std::exchange(seen, ScreenArea(area)) == seen; });
        return seen;
    }

    struct Stop {
        QString name;
        QRect place;
        bool jumper = false;
    };

    // The popup's panel stops, then its buttons and memo, which stand where the popup's layout
    // puts them from its bottom edge, each focused and then left by Tab. Inside a box its caret
    // blinks: only the ring outside it counts there; a jumper's mark is on its picture.
    static void WalkTheMarks(const QString& caption, int panelHeight, QList<Stop> stops)
    {
        QString popup;
        QVERIFY2(WaitFor([&] { return !(popup = FindWindow(caption)).isEmpty() && ActiveWindow() == popup; }), qPrintable(caption));
        const QRect client = ClientRect(popup);
        const int w = client.width();
        const int h = client.height();
        stops.append({"Previous", QRect(6, h - 44, 58, 25)});
        stops.append({"Next", QRect((w - 58) / 2, h - 44, 58, 25)});
        stops.append({"Done", QRect(w - 64, h - 44, 58, 25)});
        stops.append({"memo", QRect(6, panelHeight + 1, w - 12, h - 44 - 6 - panelHeight - 1)});
        for (const Stop& stop : stops) {
            const QRect mark = stop.jumper ? stop.place : stop.place.adjusted(-3, -3, 3, 3);
            // A compositing manager shows the focus a moment after the window has it: a ring
            // outside a control is on the screen once its band stands out from the band's corner.
            if (!stop.jumper) {
                QVERIFY2(WaitFor([&] {
                    const QImage shown = ScreenArea(client);
                    const QColor corner(shown.pixel(mark.topLeft()));
                    for (int x = mark.left(); x <= mark.right(); ++x)
                        if (ContrastRatio(corner, QColor(shown.pixel(x, mark.top() + 2))) >= 3.0)
                            return true;
                    return false;
                }), qPrintable(QString("%1, %2: its ring shown").arg(caption, stop.name)));
            }
            const QImage focused = Settled(client);
            Keys({"Tab"});
            double strongest = 0;
            QVERIFY2(WaitFor([&] {
                const QImage unfocused = ScreenArea(client);
                strongest = 0;
                for (int y = mark.top(); y <= mark.bottom(); ++y)
                    for (int x = mark.left(); x <= mark.right(); ++x)
                        if (stop.jumper || !stop.place.contains(x, y))
                            strongest = std::max(strongest, ContrastRatio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))));
                return strongest >= 3.0;
            }), qPrintable(QString("%1, %2: %3:1").arg(caption, stop.name).arg(strongest, 0, 'f', 2)));
        }
    }

    static QString ActiveWindow() { return Run("xdotool", {"getactivewindow"}).trimmed(); }

    static QPoint Origin(const QString& caption) { return ClientRect(FindWindow(caption)).topLeft(); }

    static bool Fitted(const QString& caption, const QRect& jumper)
    {
        return ScreenPixel(Origin(caption) + jumper.center()) == kMaroon;
    }

    static bool Shows(const QString& caption, const QRect& jumper, bool fitted)
    {
        return ScreenPixel(Origin(caption) + jumper.center()) == (fitted ? kMaroon : kGrey);
    }

    // What the program puts on the clipboard for Ctrl+Shift+C, read as any other program would.
    static bool CopiedSettingsSay(const QStringList& lines)
    {
        QGuiApplication::clipboard()->clear();
        Keys({"ctrl+shift+c"});
        return WaitFor([&] {
            const QString copied = QGuiApplication::clipboard()->text();
            return std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return copied.contains(line + '\n'); });
        });
    }

    // Started as a person starts it; the pointer waits in the screen's corner, on nothing of ours.
    bool Start(const QString& theme = {})
    {
        program.kill();
        program.waitForFinished();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight() - QPoint(2, 2));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!theme.isEmpty()) {
            QDir(home.path()).mkpath(theme + "/qt6ct");
            QFile config(home.filePath(theme + "/qt6ct/qt6ct.conf"));
            if (!config.open(QIODevice::WriteOnly) || config.write(Qt6ctConfig(theme == "dark").toUtf8()) < 0)
                return false;
            environment.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
            environment.insert("XDG_CONFIG_HOME", home.filePath(theme));
        }
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_PROGRAM), {});
        QString help;
        if (!program.waitForStarted() || !WaitFor([&] { return !(help = FindWindow(kHelp)).isEmpty(); }, kPatience))
            return false;
        // The instructions may open while the main window is still being maximised, and a window
        // manager then leaves the focus there; a person would bring them forward with the keys.
        if (!WaitFor([&] { return ActiveWindow() == help; }))
            Run("xdotool", {"windowactivate", "--sync", help});
        return WaitFor([&] { return ActiveWindow() == help; });
    }

private slots:
    void cleanup()
    {
        program.kill();
        program.waitForFinished();
    }

    void theWholeJobByKeyboard()
    {
        QVERIFY(Start());
        const QPoint parked = QCursor::pos();

        // Enter on the instructions opens Base Address, where what is typed replaces "300".
        Keys({"Return"});
        QVERIFY(WaitFor([] { return !FindWindow("Base Address").isEmpty(); }));
        Keys({"2", "A", "8"});
        const QList<bool> fitted2A8{false, true, false, true, false, true, false}; // A4, A6, A8 fitted
        QVERIFY(WaitFor([&] {
            for (int bit = 3; bit <= 9; ++bit)
                if (!Shows("Base Address", BaseJumper(bit), fitted2A8[bit - 3]))
                    return false;
            return true;
        }));

        // Tab from the box reaches A3; Space fits its cap as a click does.
        Keys({"Tab", "space"});
        QVERIFY(WaitFor([] { return Fitted("Base Address", BaseJumper(3)); }));
        QVERIFY(CopiedSettingsSay({"Base address: 2A0"}));

        // Alt+S opens the Settings menu on Base Address; the next item is Output Channel.
        Keys({"alt+s", "Down", "Return"});
        QVERIFY(WaitFor([] { return !FindWindow("Output Channel").isEmpty(); }));
        // Its list has the focus; five down from channel 0 is channel 5, whose cap is fitted.
        Keys({"Down", "Down", "Down", "Down", "Down"});
        QVERIFY(WaitFor([] { return Fitted("Output Channel", ChannelJumper(5)); }));
        for (int channel = 0; channel < 8; ++channel)
            QVERIFY(Shows("Output Channel", ChannelJumper(channel), channel == 5));

        // Past the eight jumpers to Previous, which goes back to Base Address; Tab to A3 and
        // Down from jumper to jumper, fitting A3, A5 and A9 and pulling the others.
        Keys(QStringList(9, "Tab") + QStringList{"space"});
        QVERIFY(WaitFor([] { return FindWindow("Output Channel").isEmpty() && !FindWindow("Base Address").isEmpty(); }));
        const QString base = FindWindow("Base Address");
        QVERIFY(WaitFor([&] { return ActiveWindow() == base; }));
        Keys({"Tab"});
        for (int bit = 3; bit <= 9; ++bit) {
            const bool wanted = bit == 3 || bit == 5 || bit == 9;
            if (Fitted("Base Address", BaseJumper(bit)) != wanted) {
                Keys({"space"});
                QVERIFY(WaitFor([&] { return Fitted("Base Address", BaseJumper(bit)) == wanted; }));
            }
            if (bit < 9)
                Keys({"Down"});
        }
        QVERIFY(CopiedSettingsSay({"Base address: 1D0", "A/D channel: 5"}));

        // The main window's menus answer their keys from the instructions too: Alt+H, then T
        // for Technical Support.
        Keys({"F1"});
        QString help;
        QVERIFY(WaitFor([&] { return !(help = FindWindow(kHelp)).isEmpty() && ActiveWindow() == help; }));
        Keys({"alt+h", "t"});
        QVERIFY(WaitFor([] { return !FindWindow("Technical Support").isEmpty(); }));

        QCOMPARE(QCursor::pos(), parked);
    }

    // Each control of both jumper popups, focused and then not (Tab has moved on): the two
    // screenshots differ where its mark is drawn, just outside the control or around a jumper's
    // pins, by at least 3 to 1, in a light theme and a dark one.
    void focusMarks_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void focusMarks()
    {
        QFETCH(QString, theme);
        QVERIFY(Start(theme));
        Keys({"Return"});
        QList<Stop> stops{{"box", QRect(20, 55, 57, 21)}};
        for (int bit = 3; bit <= 9; ++bit)
            stops.append({QString("A%1").arg(bit), BaseJumper(bit), true});
        WalkTheMarks("Base Address", 153, stops);
        if (QTest::currentTestFailed())
            return;
        // The theme took: the panel's empty stretch left of its names is dark only in the dark one.
        const bool dark = RelativeLuminance(QColor(ScreenPixel(Origin("Base Address") + QPoint(6, 30)))) < 0.2;
        QCOMPARE(dark, theme == "dark");

        Keys({"alt+s", "Down", "Return"});
        stops = {{"list", QRect(8, 56, 393, 21)}};
        for (int channel = 0; channel < 8; ++channel)
            stops.append({QString("CH%1").arg(channel), ChannelJumper(channel), true});
        WalkTheMarks("Output Channel", 89, stops);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

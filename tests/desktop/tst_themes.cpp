// The real program in a light and a dark desktop theme, and switched between them while it
// runs, as desktops deliver a theme: every text it shows must read, measured as a person sees
// it, from the screen's pixels.
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/Qt6ctConfig.h"
#include "tests/desktop/ScreenReading.h"
#include "tests/PixelContrast.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

const QString kHelp = "Instructions for Settings utility";

double ContrastOnScreen(const QRect& area)
{
    const QImage shown = ScreenArea(area);
    return TextContrast(shown, shown.rect());
}

// Light or dark, as the pixel shows it.
bool IsDark(QRgb pixel)
{
    return RelativeLuminance(QColor(pixel)) < 0.2;
}

} // namespace

class TestThemes : public QObject {
    Q_OBJECT

    QProcess program;
    QProcess settingsManager;
    QTemporaryDir home;
    QString mainWindow;
    QRect client;  // the main window's, menu bar included
    int whiteTop = 0; // where its white client area starts, below the menu bar
    QStringList unreadable;
    QString unreached; // the state a step waited for in vain

    bool Reach(const QString& state, const std::function<bool()>& condition)
    {
        if (WaitFor(condition))
            return true;
        unreached = state;
        return false;
    }

    // A window mapped a moment ago may not be on the screen yet: a compositing window manager
    // shows it a frame, or an opening animation, later.
    void Measure(const QString& what, const QRect& area)
    {
        double contrast = 0;
        if (!WaitFor([&] { return (contrast = ContrastOnScreen(area)) >= kReadableContrast; }))
            unreadable << QString("%1: %2:1").arg(what).arg(contrast, 0, 'f', 2);
    }

    bool Start(const QString& platformTheme, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QPA_PLATFORMTHEME", platformTheme);
        environment.insert("XDG_CONFIG_HOME", home.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_PROGRAM), arguments);
        if (!program.waitForStarted() || !WaitFor([&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience))
            return false;
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        if (!WaitFor([&] { return (client = ClientRect(mainWindow)).width() == screenWidth; }, kPatience))
            return false;
        return WaitFor([&] {
            const QImage column = ScreenArea(QRect(client.x() + 3, client.y(), 1, client.height() / 2));
            for (whiteTop = 0; whiteTop < column.height(); ++whiteTop)
                if ((column.pixel(0, whiteTop) & 0xFFFFFF) == kWhite)
                    break;
            whiteTop += client.y();
            return whiteTop < client.y() + column.height() && !FindWindow(kHelp).isEmpty();
        }, kPatience);
    }

    // Qt's GTK theme takes GTK's theme from the XSETTINGS manager, as a GNOME session gives it.
    bool StartSettingsManager(const QString& gtkTheme)
    {
        QFile config(home.filePath("xsettingsd.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QString("Net/ThemeName \"%1\"\n").arg(gtkTheme).toUtf8());
        config.close();
        settingsManager.start("xsettingsd", {"-c", config.fileName()});
        // It serves once it owns the screen's XSETTINGS selection, and says so.
        QByteArray said;
        return settingsManager.waitForStarted() && WaitFor([&] {
            said += settingsManager.readAllStandardError();
            return said.contains("Took ownership of selection");
        });
    }

    // qt6ct watches its folder: a new file renamed over the old one is a new palette.
    bool WriteQt6ctConfig(bool dark)
    {
        QDir(home.path()).mkpath("qt6ct");
        QFile next(home.filePath("qt6ct/next.conf"));
        if (!next.open(QIODevice::WriteOnly))
            return false;
        next.write(Qt6ctConfig(dark).toUtf8());
        next.close();
        return std::rename(qPrintable(next.fileName()), qPrintable(home.filePath("qt6ct/qt6ct.conf"))) == 0;
    }

    QPoint BasePopupOrigin() const { return ClientRect(FindWindow("Base Address")).topLeft(); }

    // An empty stretch of the Base Address panel, left of its names: the panel's colour.
    QRgb PanelPixel() const { return ScreenPixel(BasePopupOrigin() + QPoint(6, 30)); }

    // Every text the program shows, one window after the other, each where the others leave it
    // uncovered. Starts with the instructions open, and leaves them closed and the Base Address
    // and Output Channel popups open.
    bool MeasureEverything(const QString& round)
    {
        if (FindWindow(kHelp).isEmpty())
            Keys({"F1"});
        QString help;
        if (!Reach("the instructions open", [&] { return !(help = FindWindow(kHelp)).isEmpty(); }))
            return false;
        const QRect helpClient = ClientRect(help);
        Measure(round + ", instructions' heading", QRect(helpClient.topLeft(), QSize(helpClient.width(), 22)));
        // The text box lies between the heading and the Start button, its scroll bar at the right.
        Measure(round + ", instructions", QRect(helpClient.x() + 2, helpClient.y() + 26, helpClient.width() - 24, helpClient.height() - 26 - 45));

        // Start opens the Base Address popup and pins it.
        if (!WaitFor([&] { return Run("xdotool", {"getactivewindow"}).trimmed() == help; }))
            Run("xdotool", {"windowactivate", "--sync", help});
        Keys({"Return"});
        if (!Reach("Start pressed: the instructions closed, the Base Address popup open",
                   [] { return FindWindow(kHelp).isEmpty() && !FindWindow("Base Address").isEmpty(); }))
            return false;
        const QPoint base = BasePopupOrigin();
        Run("xdotool", {"mousemove", QString::number(base.x() + 48), QString::number(base.y() + 65), "click", "1"});
        Keys({"ctrl+a", "3", "F", "F"});
        // 3FF is set as 3F8, all seven open, COM1's ports: the note and the overlap line show.
        if (!Reach("3FF typed: all seven jumpers open", [&] {
                for (int n = 0; n < 7; ++n)
                    if (ScreenPixel(base + QPoint(120 + 17, 8 + 20 * n + 9)) != kGrey)
                        return false;
                return true;
            }))
            return false;
        for (int n = 0; n < 7; ++n)
            Measure(QString("%1, A%2").arg(round).arg(n + 3), QRect(base + QPoint(48, 9 + 20 * n), QSize(65, 17)));
        Measure(round + ", \"Actual:\" note", QRect(base + QPoint(16, 80), QSize(65, 17)));
        const QRect overlapLine(base + QPoint(4, 100), QSize(92, 46));
        Measure(round + ", overlap line", overlapLine);
        // A slip, the letter O for the last digit: the overlap line says that the box holds no address.
        const QImage overlapFor3FF = ScreenArea(overlapLine);
        Keys({"BackSpace", "O"});
        if (!Reach("3FO typed: the overlap line's words changed", [&] { return ScreenArea(overlapLine) != overlapFor3FF; }))
            return false;
        Measure(round + ", the words for no address", overlapLine);

        if (FindWindow("Output Channel").isEmpty()) {
            Keys({"alt+s", "Down", "Return"});
            if (!Reach("the Output Channel popup open", [] { return !FindWindow("Output Channel").isEmpty(); }))
                return false;
        }
        const QPoint channel = ClientRect(FindWindow("Output Channel")).topLeft();
        const QList<QPoint> channelLabels{{8, 16}, {88, 16}, {104, 16}, {180, 16}, {196, 16}, {272, 16}, {288, 16}, {364, 17}};
        for (int n = 0; n < 8; ++n)
            Measure(QString("%1, CH%2").arg(round).arg(n), QRect(channel + channelLabels[n], QSize(33, 17)));

        Measure(round + ", header", QRect(client.center().x() - 200, whiteTop, 400, 30));

        // The File menu opens below its title at the window's left edge.
        const QPoint inMenu(client.x() + 10, whiteTop + 10);
        Keys({"alt+f"});
        if (!Reach("the File menu open", [&] { return ScreenPixel(inMenu) != kWhite; }))
            return false;
        Measure(round + ", File menu", QRect(client.x() + 4, whiteTop + 4, 100, 40));
        Keys({"Escape", "Escape"});
        if (!Reach("the File menu closed", [&] { return ScreenPixel(inMenu) == kWhite; }))
            return false;

        Keys({"alt+h", "t"});
        QString support;
        if (!Reach("the technical support window open", [&] { return !(support = FindWindow("Technical Support")).isEmpty(); }))
            return false;
        const QRect supportClient = ClientRect(support);
        Measure(round + ", technical support", QRect(supportClient.x() + 2, supportClient.y() + 2, supportClient.width() - 24, supportClient.height() - 40));
        Keys({"Escape"});
        return Reach("the technical support window closed", [] { return FindWindow("Technical Support").isEmpty(); });
    }

    void Stop()
    {
        for (QProcess* process : {&program, &settingsManager})
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
    }

private slots:
    void init()
    {
        unreadable.clear();
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
    }

    void cleanup() { Stop(); }

    // GTK's theme reaches Qt at start only, through Debian's GTK platform theme.
    void readsInGtksLightAndDarkThemes_data()
    {
        QTest::addColumn<QString>("gtkTheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Adwaita") << "Adwaita" << false;
        QTest::newRow("Adwaita-dark") << "Adwaita-dark" << true;
    }

    void readsInGtksLightAndDarkThemes()
    {
        QFETCH(QString, gtkTheme);
        QFETCH(bool, dark);
        QVERIFY(StartSettingsManager(gtkTheme));
        QVERIFY(Start("gtk3"));
        QVERIFY2(MeasureEverything(gtkTheme), qPrintable(unreached));
        QCOMPARE(IsDark(PanelPixel()), dark);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }

    // A person's own dark style sheet over a light palette: the fixed colours stay, the labels
    // keep their panel's colour and show their whole names, and every text reads.
    void readsUnderADarkStyleSheet()
    {
        QFile sheet(home.filePath("dark.qss"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget { background-color: #101010; color: #e0e0e0; }\n");
        sheet.close();
        QVERIFY(Start("", {"-stylesheet", sheet.fileName()}));
        QVERIFY2(MeasureEverything("dark style sheet"), qPrintable(unreached));
        QCOMPARE(ScreenPixel(QPoint(client.x() + 3, whiteTop + 100)), kWhite);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }

    // qt6ct sets the new palette on the running program, on the application and on every
    // widget, a few seconds after its file is replaced; the panel's colour shows it arrived.
    void readsAfterQt6ctSwitchesWhileRunning_data()
    {
        QTest::addColumn<bool>("startsDark");
        QTest::newRow("light, dark, light") << false;
        QTest::newRow("dark, light, dark") << true;
    }

    void readsAfterQt6ctSwitchesWhileRunning()
    {
        QFETCH(bool, startsDark);
        QVERIFY(WriteQt6ctConfig(startsDark));
        QVERIFY(Start("qt6ct"));
        QVERIFY2(MeasureEverything(startsDark ? "dark at start" : "light at start"), qPrintable(unreached));
        QCOMPARE(IsDark(PanelPixel()), startsDark);
        for (const bool dark : {!startsDark, startsDark}) {
            QVERIFY(WriteQt6ctConfig(dark));
            QVERIFY(WaitFor([&] { return IsDark(PanelPixel()) == dark; }, kPatience));
            QVERIFY2(MeasureEverything(dark ? "switched to dark" : "switched to light"), qPrintable(unreached));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"

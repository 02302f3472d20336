// The real program in a Wayland session, started as a desktop starts it: no platform chosen.
// Run under with-weston.sh, once with XWayland and once without; each test skips the session
// it is not for.
#include "tests/desktop/ToolOutput.h"

#include <QtTest>

namespace {

// The X11 windows with a name, one a line.
QString XWindows()
{
    return Run("xwininfo", {"-root", "-tree"});
}

// The compositor's own account of the surfaces it shows, each with its role, client and title.
QString SceneGraph()
{
    return Run("weston-debug", {"scene-graph"});
}

const QString kNotice = "qx7700-setup: this Wayland session has no X server (XWayland), so the compositor places "
                        "the popups";

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

    QProcess program;

    // A native window of the program: an xdg toplevel of its process with this title.
    bool ShowsNatively(const QString& title) const
    {
        const QString view = QStringLiteral("role xdg_toplevel, PID %1,").arg(program.processId());
        const QStringList lines = SceneGraph().split(u'\n');
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.contains(view) && line.contains("top-level window '" + title + "'");
        });
    }

    QString StopProgram()
    {
        program.kill();
        program.waitForFinished();
        return QString::fromUtf8(program.readAllStandardError());
    }

private slots:
    void init()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QX_PROGRAM), {});
        QVERIFY(program.waitForStarted());
    }

    void cleanup() { StopProgram(); }

    // The main window and, a moment later, the help window are X11 windows on XWayland, where
    // the program places its windows itself.
    void runsOnXWaylandWhereThereIsOne()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("this session has no XWayland");
        QTRY_VERIFY_WITH_TIMEOUT(XWindows().contains("\"Setup\": (\"qx7700-setup\""), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(XWindows().contains("\"Instructions for Settings utility\""), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!ShowsNatively("Setup"));
        const QString said = StopProgram();
        QVERIFY2(!said.contains(kNotice), qPrintable(said));
    }

    // Without XWayland the windows are the compositor's to place: the program says so once and
    // runs natively, up to the help window it opens by itself.
    void runsNativelyWithoutXWayland()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("this session has XWayland");
        QTRY_VERIFY_WITH_TIMEOUT(ShowsNatively("Setup"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(ShowsNatively("Instructions for Settings utility"), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        const QString said = StopProgram();
        QCOMPARE(said.count(kNotice), 1);
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"

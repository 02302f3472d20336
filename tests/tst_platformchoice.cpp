#include "PlatformChoice.h"

#include <QtTest>

namespace {

QProcessEnvironment Session(const QStringList& variables)
{
    QProcessEnvironment session;
    for (const QString& variable : variables)
        session.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return session;
}

const QStringList kX11{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"};
const QStringList kPlasmaWithXWayland{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                                      "XDG_CURRENT_DESKTOP=KDE"};
const QStringList kSwayOnly{"WAYLAND_DISPLAY=wayland-1", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=sway"};
const QStringList kGnomeWithXWayland{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                                     "XDG_CURRENT_DESKTOP=GNOME"};
const QStringList kGnomeOnly{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"};

} // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("session");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("notice"); // the start of the line said, or empty
        QTest::addColumn<bool>("hasDisplay");

        const QString waylandOnly = "qx7700-setup: this Wayland session has no X server (XWayland), so the "
                                    "compositor places the popups";
        const QString noDisplay = "qx7700-setup: the window needs a display; ";
        const QStringList none;

        QTest::newRow("X11") << kX11 << none << "xcb" << QString() << true;
        QTest::newRow("Wayland with XWayland") << kPlasmaWithXWayland << none << "xcb" << QString() << true;
        QTest::newRow("GNOME with XWayland") << kGnomeWithXWayland << none << "xcb" << QString() << true;
        QTest::newRow("Wayland only") << kSwayOnly << none << "wayland" << waylandOnly << true;
        // Qt 6.4 itself would try X11 on GNOME and find no server.
        QTest::newRow("GNOME on Wayland only") << kGnomeOnly << none << "wayland" << waylandOnly << true;
        QTest::newRow("no display at all") << QStringList{"XDG_SESSION_TYPE=tty"} << none << QString() << noDisplay
                                           << false;
        QTest::newRow("an empty variable is no display") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << none
                                                         << QString() << noDisplay << false;
        QTest::newRow("-display names an X server") << kSwayOnly << QStringList{"-display", ":3"} << "xcb"
                                                    << QString() << true;

        QTest::newRow("chosen by the environment") << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM=wayland"}
                                                   << none << QString() << QString() << true;
        QTest::newRow("chosen by -platform") << kPlasmaWithXWayland << QStringList{"-platform", "wayland"}
                                             << QString() << QString() << true;
        QTest::newRow("chosen by --platform, no display needed") << QStringList{}
                                                                 << QStringList{"--platform", "offscreen"}
                                                                 << QString() << QString() << true;
        QTest::newRow("the argument wins over the environment")
            << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-platform", "vnc"} << QString() << QString()
            << true;
        QTest::newRow("the last -platform wins") << QStringList{}
                                                 << QStringList{"-platform", "xcb", "-platform", "offscreen"}
                                                 << QString() << QString() << true;
        QTest::newRow("chosen X11 without a server") << kSwayOnly + QStringList{"QT_QPA_PLATFORM=xcb"} << none
                                                     << QString() << noDisplay << false;
        QTest::newRow("chosen list, one entry runs") << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=wayland;xcb"}
                                                     << none << QString() << QString() << true;
        QTest::newRow("chosen list, none runs") << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb:nomitshm"} << none
                                                << QString() << noDisplay << false;
        QTest::newRow("an empty variable is no choice") << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM="}
                                                        << none << "xcb" << QString() << true;
    }

    void choice()
    {
        QFETCH(QStringList, session);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, notice);
        QFETCH(bool, hasDisplay);
        const PlatformChoice choice = ChoosePlatform(Session(session), SplitQtOptions(arguments).qt);
        QCOMPARE(choice.platform, platform);
        QVERIFY2(notice.isEmpty() ? choice.notice.isEmpty() : choice.notice.startsWith(notice),
                 qPrintable(choice.notice));
        QVERIFY(!choice.notice.contains(u'\n'));
        QCOMPARE(choice.hasDisplay, hasDisplay);
    }
};

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"

/*
 * Checks which Qt platform ChoosePlatform picks for a session, what notice it gives the user and
 * whether a window can open at all. Little depends on the machine running the tests: the
 * environment is built from NAME=value strings, and a DisplayProbe made of two lambdas decides
 * which X servers and compositors answer. The first pair of functions goes through the choices on
 * one card and compares how the notice starts. The second compares whole notices on both cards,
 * because the program name and the example address change with the card.
 */
#include "cli/PlatformChoice.h"
#include "cli/PlatformChoice.h"
#include "tests/CardsUnderTest.h"

#include <QtTest>

namespace {

// Starts from an empty environment, so the tester's own DISPLAY or QT_QPA_PLATFORM cannot leak in.
// Each string is split at its first '=' and the value keeps any later ones. "DISPLAY=" gives a
// variable that is set but empty, which the rows on empty variables rely on; a name given twice
// keeps its last value.
QProcessEnvironment Session(const QStringList& variables)
{
    QProcessEnvironment session;
    for (const QString& variable : variables)
        session.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return session;
}

// What matters in these sessions is which of DISPLAY (an X server, XWayland included) and
// WAYLAND_DISPLAY (a compositor) is set. With both set, a Wayland session can still run the window
// over X11.
const QStringList kX11{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"};
const QStringList kPlasmaWithXWayland{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                                      "XDG_CURRENT_DESKTOP=KDE"};
const QStringList kSwayOnly{"WAYLAND_DISPLAY=wayland-1", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=sway"};
const QStringList kGnomeWithXWayland{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                                     "XDG_CURRENT_DESKTOP=GNOME"};
// Ends the QX-7700 notices that say no window can open. The program name and 2A8 belong to that
// card, so the other card's rows need a text of their own.
const QString kWhatToDo = "start the window in a desktop session, or from one over ssh -X, or get the answers without "
                          "a window on the command line (qx7700-setup --address 2A8, or --help)";
const QStringList kGnomeOnly{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"};

} // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("session");
        QTest::addColumn<QStringList>("arguments");
        // Empty when the arguments or the environment already name a platform, and also when no
        // display is found, so this column alone does not tell whether the window can open;
        // hasDisplay does.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("notice"); // the start of the line said, or empty
        QTest::addColumn<bool>("hasDisplay");
        QTest::addColumn<QStringList>("absent"); // the displays named that do not answer

        const QString waylandOnly = "qx7700-setup: this Wayland session has no X server (XWayland), so the "
                                    "compositor places the popups";
        const QString noDisplay = "qx7700-setup: the window needs a display; " + kWhatToDo;
        const QStringList none;

        // An X server is preferred even in a Wayland session, and then nothing is said. Wayland is
        // taken only when X11 is not to be had, and that brings a notice.
        QTest::newRow("X11") << kX11 << none << "xcb" << QString() << true << none;
        QTest::newRow("Wayland with XWayland") << kPlasmaWithXWayland << none << "xcb" << QString() << true << none;
        QTest::newRow("GNOME with XWayland") << kGnomeWithXWayland << none << "xcb" << QString() << true << none;
        QTest::newRow("Wayland only") << kSwayOnly << none << "wayland" << waylandOnly << true << none;
        // Qt 6.4 itself would try X11 on GNOME and find no server.
        QTest::newRow("GNOME on Wayland only") << kGnomeOnly << none << "wayland" << waylandOnly << true << none;
        QTest::newRow("no display at all") << QStringList{"XDG_SESSION_TYPE=tty"} << none << QString() << noDisplay
                                           << false << none;
        QTest::newRow("an empty variable is no display") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << none
                                                         << QString() << noDisplay << false << none;
        // This session sets no DISPLAY, so the server can come only from the argument. It is
        // enough to turn the choice from wayland to xcb and to silence the notice.
        QTest::newRow("-display names an X server") << kSwayOnly << QStringList{"-display", ":3"} << "xcb"
                                                    << QString() << true << none;

        QTest::newRow("chosen by the environment") << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM=wayland"}
                                                   << none << QString() << QString() << true << none;
        QTest::newRow("chosen by -platform") << kPlasmaWithXWayland << QStringList{"-platform", "wayland"}
                                             << QString() << QString() << true << none;
        // offscreen shows nothing on a display, so hasDisplay is true even though the session is
        // empty.
        QTest::newRow("chosen by --platform, no display needed") << QStringList{}
                                                                 << QStringList{"--platform", "offscreen"}
                                                                 << QString() << QString() << true << none;
        // The session has no X server, so xcb from the environment would give false here. The
        // expected true shows that vnc, which needs no display, was the one judged.
        QTest::newRow("the argument wins over the environment")
            << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-platform", "vnc"} << QString() << QString()
            << true << none;
        // Taking the first would mean xcb without a server, and so false.
        QTest::newRow("the last -platform wins") << QStringList{}
                                                 << QStringList{"-platform", "xcb", "-platform", "offscreen"}
                                                 << QString() << QString() << true << none;
        QTest::newRow("chosen X11 without a server") << kSwayOnly + QStringList{"QT_QPA_PLATFORM=xcb"} << none
                                                     << QString() << noDisplay << false << none;
        // One usable entry is enough: there is no compositor for wayland, but xcb has ":0".
        QTest::newRow("chosen list, one entry runs") << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=wayland;xcb"}
                                                     << none << QString() << QString() << true << none;
        // Both entries need a display although neither is a bare name: one is a variant of
        // wayland, the other has options after a colon. Comparing with plain "wayland" and "xcb"
        // would miss them.
        QTest::newRow("chosen list, none runs") << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb:nomitshm"} << none
                                                << QString() << noDisplay << false << none;
        // Were the empty value taken as a choice, the platform would come back empty and not as
        // xcb.
        QTest::newRow("an empty variable is no choice") << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM="}
                                                        << none << "xcb" << QString() << true << none;

        // Named, and not there: the X server gone from DISPLAY, a compositor's socket left behind.
        const QString gone = "qx7700-setup: no display answers at ";
        QTest::newRow("X server gone") << kX11 << none << QString() << gone + R"(":0" (DISPLAY); )" + kWhatToDo
                                       << false << QStringList{":0"};
        QTest::newRow("compositor gone") << kSwayOnly << none << QString()
                                         << gone + R"("wayland-1" (WAYLAND_DISPLAY); )" + kWhatToDo << false
                                         << QStringList{"wayland-1"};
        // Each display that fails is named together with the variable it came from, the X server
        // first.
        QTest::newRow("both gone") << kPlasmaWithXWayland << none << QString()
                                   << gone + R"(":0" (DISPLAY) or "wayland-0" (WAYLAND_DISPLAY); )" + kWhatToDo
                                   << false << QStringList{":0", "wayland-0"};
        // A dead X server is passed over when the compositor answers. The notice starts just as it
        // does for a session without DISPLAY and does not begin with the missing server.
        QTest::newRow("X server gone, compositor there") << kPlasmaWithXWayland << none << "wayland" << waylandOnly
                                                         << true << QStringList{":0"};
        // The argument replaces DISPLAY and is not one more candidate: ":0" would answer, since
        // only ":146" is absent, yet no display is found.
        QTest::newRow("-display names a server gone") << kX11 << QStringList{"-display", ":146"} << QString()
                                                      << gone + R"(":146" (-display); )" + kWhatToDo << false
                                                      << QStringList{":146"};
        // The compositor would answer here, but a platform that was chosen is kept to: there is no
        // falling back to wayland, and the notice names only the X server.
        QTest::newRow("chosen X11, gone") << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM=xcb"} << none
                                          << QString() << gone + R"(":0" (DISPLAY); )" + kWhatToDo << false
                                          << QStringList{":0"};
        QTest::newRow("chosen list, the second there")
            << kPlasmaWithXWayland + QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << none << QString() << QString()
            << true << QStringList{"wayland-0"};
    }

    void choice()
    {
        QFETCH(QStringList, session);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, notice);
        QFETCH(bool, hasDisplay);
        QFETCH(QStringList, absent);
        // The first lambda is asked about an X display by name, the second gets the whole
        // environment and looks up the compositor's name itself. Both say yes unless the name is
        // in absent. They capture by reference, so the probe must not outlive this call.
        const DisplayProbe probe{[&](const QString& name) { return !absent.contains(name); },
                                 [&](const QProcessEnvironment& asked) { return !absent.contains(asked.value("WAYLAND_DISPLAY")); }};
        // The rows with arguments rely on SplitQtOptions as well: it has to put -platform,
        // --platform and -display, with their values, among the Qt options.
        const PlatformChoice choice = ChoosePlatform(CardUnderTest("QX-7700"), Session(session), SplitQtOptions(arguments).qt, probe);
        QCOMPARE(choice.platform, platform);
        // Every string starts with an empty one, so a row that expects no notice needs the
        // separate isEmpty check; startsWith alone would pass whatever was said.
        QVERIFY2(notice.isEmpty() ? choice.notice.isEmpty() : choice.notice.startsWith(notice),
                 qPrintable(choice.notice));
        // The comparison above covers only the start, so a line break further on has to be looked
        // for over the whole notice.
        QVERIFY(!choice.notice.contains(u'\n'));
        QCOMPARE(choice.hasDisplay, hasDisplay);
    }

    // Each line says whose program it is, and the example it gives is an address that card takes.
    void noticesNameTheCardsProgram_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("session");
        QTest::addColumn<QString>("notice");

        // 2A8 would not do as the example here: it needs address bit 3, and this card's jumpers
        // begin at A4. 150 is A4, A6 and A8.
        const QString whatToDo7740 = "start the window in a desktop session, or from one over ssh -X, or get the answers "
                                     "without a window on the command line (qx7740-setup --address 150, or --help)";
        QTest::newRow("QX-7700, no display") << "QX-7700" << QStringList{"XDG_SESSION_TYPE=tty"}
                                             << "qx7700-setup: the window needs a display; " + kWhatToDo;
        QTest::newRow("QX-7740, no display") << "QX-7740" << QStringList{"XDG_SESSION_TYPE=tty"}
                                             << "qx7740-setup: the window needs a display; " + whatToDo7740;
        QTest::newRow("QX-7740, X server gone") << "QX-7740" << QStringList{"DISPLAY=:9"}
                                                << R"(qx7740-setup: no display answers at ":9" (DISPLAY); )" + whatToDo7740;
        // Written out to its end, which choice() does not check for this notice.
        QTest::newRow("QX-7740, Wayland only")
            << "QX-7740" << kSwayOnly
            << "qx7740-setup: this Wayland session has no X server (XWayland), so the compositor places the popups: "
               "they may not open beside the areas they explain, nor where they were left.";
    }

    void noticesNameTheCardsProgram()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, session);
        QFETCH(QString, notice);
        // Only the X display ":9" is dead and any compositor answers, so one probe serves all the
        // rows.
        const DisplayProbe probe{[](const QString& name) { return name != ":9"; }, [](const QProcessEnvironment&) { return true; }};
        QCOMPARE(ChoosePlatform(CardUnderTest(card), Session(session), {}, probe).notice, notice);
    }
};

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"

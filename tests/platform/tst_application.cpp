#include "platform/TControl.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TMainMenu.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/PaintCounter.h"
#include "tests/TestMain.h"

#include <QAction>
#include <QScopeGuard>
#include <QTimer>
#include <stdexcept>

namespace {

class ThrowingControl : public TControl {
public:
    using TControl::TControl;
    void Click() override { throw std::runtime_error("Jumper out of reach"); }
};

} // namespace

// The application's default exception handling and its idle event.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QCursor::setPos(QPoint(2000, 2000));
    }

    // Whichever way Qt reaches a handler that throws, the message is shown in a message
    // box, the exception goes no further, and the next event is handled as usual.
    void exceptionFromAHandlerIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("source");
        for (const char* source : {"control click", "edit change", "menu item", "idle"})
            QTest::newRow(source) << QString(source);
    }

    void exceptionFromAHandlerIsReportedAndTheProgramGoesOn()
    {
        QFETCH(QString, source);
        QStringList reported;
        const AnsweredMessageBoxes answered([&](const QString& text, const QString&, unsigned flags) {
            reported << text + ((flags & MB_ICONERROR) ? "" : " (no error icon)");
            return IDOK;
        });
        const auto fail = [](TComponent*) { throw std::runtime_error("Jumper out of reach"); };
        ThrowingControl control(nullptr);
        TEdit edit(nullptr);
        edit.OnChange = fail;
        TMenuItem item(nullptr);
        item.OnClick = fail;
        for (int time = 0; time < 2; ++time) {
            if (source == "control click") {
                QTest::mouseClick(&control, Qt::LeftButton);
            } else if (source == "edit change") {
                edit.SetText(QString::number(time));
                QCOMPARE(edit.Text(), QString::number(time));
            } else if (source == "menu item") {
                item.Action()->trigger();
            } else {
                Application()->OnIdle = [](TComponent*, bool&) { throw std::runtime_error("Jumper out of reach"); };
                QEventLoop loop;
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
                Application()->OnIdle = nullptr;
            }
        }
        QVERIFY(reported.size() >= 2);
        QCOMPARE(QSet<QString>(reported.begin(), reported.end()), QSet<QString>{"Jumper out of reach"});
    }

    void idleHandlerMayUnhookItself()
    {
        int runs = 0;
        Application()->OnIdle = [&](TComponent*, bool& done) {
            QVERIFY(done);
            ++runs;
            Application()->OnIdle = nullptr;
        };
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(runs, 1);
    }

    // The first idle moment comes once what was queued is done, and before the main window's
    // first frame, so that what the idle handler adds to the window shows in that frame.
    void firstIdleComesAfterTheQueueAndBeforeTheFirstFrame()
    {
        TForm form(nullptr);
        Application()->SetMainForm(&form);
        const auto unhook = qScopeGuard([] {
            Application()->SetMainForm(nullptr);
            Application()->OnIdle = nullptr;
        });
        const PaintCounter painted(form.ClientArea(), [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
        bool queuedCallRan = false;
        QMetaObject::invokeMethod(&form, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        bool queueDrained = false;
        bool paintedBeforeIdle = true;
        Application()->OnIdle = [&](TComponent*, bool&) {
            queueDrained = queuedCallRan;
            paintedBeforeIdle = painted.paints > 0;
            Application()->OnIdle = nullptr;
        };
        QTimer neverPainted;
        connect(&neverPainted, &QTimer::timeout, qApp, &QCoreApplication::quit);
        neverPainted.start(5000);
        Application()->Run();
        QVERIFY(!Application()->OnIdle);
        QVERIFY(queueDrained);
        QVERIFY(painted.paints > 0);
        QVERIFY(!paintedBeforeIdle);
    }

    // The report of an idle handler's exception runs an event loop of its own, which is
    // idle too: the handler must not run again from inside it.
    void idleHandlerIsNotReenteredFromItsOwnReport()
    {
        const AnsweredMessageBoxes answered([](const QString&, const QString&, unsigned) {
            QEventLoop box;
            QTimer::singleShot(10, &box, &QEventLoop::quit);
            box.exec();
            return IDOK;
        });
        int depth = 0;
        int deepest = 0;
        Application()->OnIdle = [&](TComponent*, bool&) {
            ++depth;
            const auto leave = qScopeGuard([&] { --depth; });
            deepest = std::max(deepest, depth);
            throw std::runtime_error("Jumper out of reach");
        };
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        Application()->OnIdle = nullptr;
        QCOMPARE(deepest, 1);
    }
};

QX_TEST_MAIN(TestApplication)
#include "tst_application.moc"

#include "TMainForm.h"
#include "TestMain.h"

#include <QScreen>

// The main window on a real X display under a window manager: maximised, with a frame
// whose size counts when the board image centres itself, and a pointer that lights rings.
class TestDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    void initTestCase()
    {
        QCursor::setPos(QPoint(5, 5));
        form = std::make_unique<TMainForm>(nullptr);
        Application()->SetMainForm(form.get());
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanupTestCase()
    {
        form.reset();
    }

    void startsMaximised()
    {
        QTRY_VERIFY(form->isMaximized());
        QTRY_COMPARE(form->frameGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    }

    void boardIsCentredOnTheOuterSize()
    {
        QTRY_VERIFY(form->OuterHeight() > form->height());
        QTRY_COMPARE(form->BoardImage1->pos(),
                     QPoint((form->OuterWidth() - 400) / 2, (form->OuterHeight() - 400) / 2));
        QCOMPARE(form->BoardImage1->DesignLeft(), 195);
        QCOMPARE(form->BoardImage1->DesignTop(), 53);
    }

    void pointerLightsTheRingOnScreen()
    {
        TBoardHighlight* highlight = form->BaseHighlight;
        QTRY_VERIFY(highlight->Prepared());
        QTRY_COMPARE(form->BoardImage1->pos(),
                     QPoint((form->OuterWidth() - 400) / 2, (form->OuterHeight() - 400) / 2));
        const QImage idle = highlight->Look();
        QCursor::setPos(highlight->mapToGlobal(highlight->rect().center()));
        QTRY_VERIFY(highlight->Entered());
        QVERIFY(!form->ChanHighlight->Entered());
        const QImage lit = highlight->Look();
        QVERIFY(lit != idle);
        const QPoint topLeft = highlight->mapToGlobal(QPoint(0, 0));
        QTRY_COMPARE(QGuiApplication::primaryScreen()
                         ->grabWindow(0, topLeft.x(), topLeft.y(), highlight->width(), highlight->height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32),
                     lit);
    }

    void exitEndsTheProgram()
    {
        QTimer::singleShot(0, [this] { form->Exit2->Click(); });
        QTimer::singleShot(5000, Application(), [] { QCoreApplication::exit(1); });
        QCOMPARE(Application()->exec(), 0);
        QVERIFY(!form->isVisible());
    }
};

QX_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

#include "TMainForm.h"
#include "TPopupForm.h"
#include "TestMain.h"

#include <memory>

// Keys a desktop user expects, beside those the window's controls already have.
class TestKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    void ShowWithPreparedRings()
    {
        form->resize(900, 700);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(form->OutHighlight->Prepared());
    }

private slots:
    void init()
    {
        QCursor::setPos(QPoint(3000, 3000));
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        form.reset();
    }

    void escapeInAPopupDoesWhatDoneDoes_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("address box") << "BaseEdit";
        QTest::newRow("Next button") << "NextButton";
        QTest::newRow("explanation") << "StatusMemo";
    }

    void escapeInAPopupDoesWhatDoneDoes()
    {
        QFETCH(QString, focused);
        ShowWithPreparedRings();
        TMenuItem* item = form->Find<TMenuItem>(u"BaseAddress1");
        item->Click();
        TPopupForm* popup = form->BaseHighlight->Popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QVERIFY(item->Checked());
        auto* widget = dynamic_cast<QWidget*>(form->FindComponent(focused));
        if (!widget)
            widget = dynamic_cast<QWidget*>(popup->FindComponent(focused));
        QVERIFY(widget);
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);

        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(popup->isHidden());
        QVERIFY(!item->Checked());
    }

    // From the main window or a popup, as the menu command would.
    void f1OpensTheInstructions()
    {
        ShowWithPreparedRings();
        bool done = true;
        form->SetSup->AppIdle(form.get(), done);
        THelpForm* help = form->SetSup->HelpForm();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible()); // opened by the supporter shortly after start
        help->hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(help->isVisible());

        help->hide();
        form->Find<TMenuItem>(u"OutputChannel1")->Click();
        TPopupForm* popup = form->ChanHighlight->Popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QTest::keyClick(popup, Qt::Key_F1);
        QVERIFY(help->isVisible());
    }

    void digitInTheChannelListPicksThatChannel_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("fitted");

        QTest::newRow("closed list") << false << Qt::Key_5 << 5 << "OOOOOCOO";
        QTest::newRow("open list") << true << Qt::Key_3 << 3 << "OOOCOOOO";
        QTest::newRow("first channel") << false << Qt::Key_0 << 0 << "COOOOOOO";
        QTest::newRow("no such channel") << false << Qt::Key_8 << 7 << "OOOOOOOC";
    }

    void digitInTheChannelListPicksThatChannel()
    {
        QFETCH(bool, listOpen);
        QFETCH(Qt::Key, key);
        QFETCH(int, channel);
        QFETCH(QString, fitted);
        ShowWithPreparedRings();
        form->Find<TMenuItem>(u"OutputChannel1")->Click();
        QVERIFY(QTest::qWaitForWindowActive(form->ChanHighlight->Popup()));
        TComboBox* list = form->CHCombo;
        list->SetItemIndex(7);
        form->CHComboChange(list);
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QWidget* target = list;
        if (listOpen) {
            list->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
            target = list->view();
        }

        QTest::keyClick(target, key);
        QCOMPARE(list->ItemIndex(), channel);
        QString states;
        for (const TTwoJumper* jumper : form->CHJumpers)
            states += jumper->Closed() ? u'C' : u'O';
        QCOMPARE(states, fitted);
        QTRY_VERIFY(!list->view()->isVisible());
    }
};

QX_TEST_MAIN(TestKeys)
#include "tst_keys.moc"

#include "TMainForm.h"
#include "TestMain.h"

#include <memory>

namespace {

QString BaseStates(const TMainForm& form)
{
    QString states;
    for (const TTwoJumper* jumper : {form.BaseJumper3, form.BaseJumper4, form.BaseJumper5, form.BaseJumper6,
                                     form.BaseJumper7, form.BaseJumper8, form.BaseJumper9})
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

QString ChannelStates(const TMainForm& form)
{
    QString states;
    for (const TTwoJumper* jumper : form.CHJumpers)
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

// Replaces the whole text in one edit, as pasting does, so no prefix of it is seen on the way.
void Type(TEdit* edit, const QString& text)
{
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        edit->insert(text);
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    void ShowChannelPanel()
    {
        form->ChanPanel->show();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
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

    void startsWithTheDescriptionsStates()
    {
        QCOMPARE(form->Caption(), QString("Setup"));
        QCOMPARE(form->BaseEdit->Text(), QString("300"));
        QCOMPARE(form->BaseEdit->Color(), clWindow);
        QCOMPARE(BaseStates(*form), QString("CCCCCOO"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
        QCOMPARE(ChannelStates(*form), QString("COOOOOOO"));
        QCOMPARE(form->CHCombo->ItemIndex(), -1);
        QCOMPARE(form->CHCombo->count(), 8);
        QCOMPARE(form->CHCombo->itemText(7), QString("A/D Channel 7"));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(form->CHJumpers[std::size_t(k)]->Name(), QString("CHJumper%1").arg(k));
    }

    void menuBar()
    {
        QStringList onBar;
        for (int n = 0; n < form->MainMenu1->Items()->Count(); ++n)
            onBar << form->MainMenu1->Items()->Items(n)->Caption();
        QCOMPARE(onBar, (QStringList{"&File", "&Help"}));
        QCOMPARE(form->Exit2->Caption(), QString("&Exit"));
        QCOMPARE(form->Howtousethisprogram1->Caption(), QString("H&ow to use this program"));
        QCOMPARE(form->TechnicalSupport1->Caption(), QString("&Technical Support"));
        QCOMPARE(form->Howtousethisprogram1->Parent(), form->TechnicalSupport1->Parent());
    }

    void exitClosesTheMainWindow()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Exit2->Click();
        QVERIFY(!form->isVisible());
    }

    void typingAnAddressSetsTheJumpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("jumpers");
        QTest::newRow("300") << "300" << "" << "CCCCCOO";
        QTest::newRow("leading zero") << "0300" << "" << "CCCCCOO";
        QTest::newRow("many leading zeros") << "00000000000300" << "" << "CCCCCOO";
        QTest::newRow("2a8") << "2a8" << "" << "OCOCOCO";
        QTest::newRow("301") << "301" << "Actual: 300" << "CCCCCOO";
        QTest::newRow("0") << "0" << "Actual: 0" << "CCCCCCC";
        QTest::newRow("000") << "000" << "Actual: 0" << "CCCCCCC";
        QTest::newRow("400") << "400" << "Actual: 0" << "CCCCCCC";
        QTest::newRow("7FF") << "7FF" << "Actual: 3F8" << "OOOOOOO";
        QTest::newRow("FFFFFFFF") << "FFFFFFFF" << "Actual: 3F8" << "OOOOOOO";
    }

    void typingAnAddressSetsTheJumpers()
    {
        QFETCH(QString, text);
        QFETCH(QString, feedback);
        QFETCH(QString, jumpers);
        Type(form->BaseEdit, "2a");
        form->BaseEdit->selectAll();
        QTest::keyClicks(form->BaseEdit, text);
        QCOMPARE(form->BaseEdit->Text(), text);
        QCOMPARE(form->BaseLabelFeedback->Caption(), feedback);
        QCOMPARE(BaseStates(*form), jumpers);
        QCOMPARE(form->BaseEdit->Color(), clWindow);
    }

    // An invalid text only colours the box; the last valid address stays on show.
    void invalidAddressOnlyColoursTheBox_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", " 300", "300 ", "$300", "0x300", "-300", "3G0", "100000000"})
            QTest::newRow(*text ? text : "empty") << QString(text);
    }

    void invalidAddressOnlyColoursTheBox()
    {
        QFETCH(QString, text);
        Type(form->BaseEdit, "301");
        Type(form->BaseEdit, text);
        QCOMPARE(form->BaseEdit->Text(), text);
        QVERIFY(form->BaseEdit->ParentColor());
        QCOMPARE(form->BaseEdit->Color(), form->BasePanel->Color());
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 300"));
        QCOMPARE(BaseStates(*form), QString("CCCCCOO"));
        Type(form->BaseEdit, "2A8");
        QCOMPARE(form->BaseEdit->Color(), clWindow);
        QVERIFY(!form->BaseEdit->ParentColor());
    }

    void clickingA3RewritesTheAddress()
    {
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("308"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
        QCOMPARE(BaseStates(*form), QString("OCCCCOO"));
    }

    void closingEveryJumperGivesZero()
    {
        QTest::mouseClick(form->BaseJumper8, Qt::LeftButton);
        QTest::mouseClick(form->BaseJumper9, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("0"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 0"));
        QCOMPARE(BaseStates(*form), QString("CCCCCCC"));
    }

    void clickAfterAnUnsettableAddressClearsTheFeedback()
    {
        Type(form->BaseEdit, "301");
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 300"));
        QTest::mouseClick(form->BaseJumper9, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("100"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
    }

    void choosingAChannelClosesItsJumperOnly()
    {
        form->CHCombo->setFocus();
        for (int press = 0; press < 6; ++press)
            QTest::keyClick(form->CHCombo, Qt::Key_Down);
        QCOMPARE(form->CHCombo->ItemIndex(), 5);
        QCOMPARE(ChannelStates(*form), QString("OOOOOCOO"));
    }

    void clickingAChannelJumperChoosesItsChannel()
    {
        QTest::mouseClick(form->CHJumpers[3], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 3);
        QCOMPARE(ChannelStates(*form), QString("OOOCOOOO"));
        QTest::mouseClick(form->CHJumpers[3], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 3);
        QCOMPARE(ChannelStates(*form), QString("OOOCOOOO"));
    }

    void clickingTheClosedCH0AtStartChoosesChannel0()
    {
        QTest::mouseClick(form->CHJumpers[0], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 0);
        QCOMPARE(ChannelStates(*form), QString("COOOOOOO"));
    }

    // Entering the channel panel shows the channel whose jumper is closed, so list and
    // jumpers agree: CH0 at start, CH3 once CH3 was chosen.
    void enteringTheChannelPanelShowsTheClosedChannel_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("shown");
        QTest::newRow("at start") << -1 << 0;
        QTest::newRow("after CH3") << 3 << 3;
    }

    void enteringTheChannelPanelShowsTheClosedChannel()
    {
        QFETCH(int, clicked);
        QFETCH(int, shown);
        ShowChannelPanel();
        form->BasePanel->show();
        form->BaseEdit->setFocus();
        QTRY_VERIFY(form->BaseEdit->hasFocus());
        if (clicked >= 0) {
            QTest::mouseClick(form->CHJumpers[std::size_t(clicked)], Qt::LeftButton);
            form->CHCombo->SetItemIndex(-1);
        }
        const QString jumpers = ChannelStates(*form);
        form->CHCombo->setFocus();
        QTRY_COMPARE(form->CHCombo->ItemIndex(), shown);
        QCOMPARE(ChannelStates(*form), jumpers);
    }

    void enteringWithoutASingleClosedJumperLeavesTheList()
    {
        ShowChannelPanel();
        form->BasePanel->show();
        form->CHCombo->SetItemIndex(6);
        form->CHJumpers[0]->SetClosed(false);
        form->BaseEdit->setFocus();
        QTRY_VERIFY(form->BaseEdit->hasFocus());
        form->CHCombo->setFocus();
        QTRY_VERIFY(form->CHCombo->hasFocus());
        QCOMPARE(form->CHCombo->ItemIndex(), 6);
    }
};

QX_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"

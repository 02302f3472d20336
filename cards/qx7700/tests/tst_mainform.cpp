/*
 * Checks the QX-7700 setup window through Qt Test: what it holds when built, how it is laid out
 * and painted once shown, and how the address box, the jumpers, the channel list, the menus and
 * the keyboard act on one another. Qt Test calls init before a test function and cleanup after it,
 * once per data row, so a row starts from a freshly built form and sees nothing an earlier one
 * changed. Tests of focus, activation or painting must show the window first and wait for it,
 * while the others work on the unshown form. Jumper rows are compared as strings of C and O, so a
 * single comparison covers a whole row.
 */
#include "answers/JumperAnswers.h"
#include "cards/qx7700/TMainForm.h"
#include "platform/ControlParent.h"
#include "platform/InstalledFace.h"
#include "setupctrls/JumperAccessible.h"
#include "setupctrls/TPopupForm.h"
#include "tests/BaseAddressCases.h"
#include "tests/PaintCounter.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QScopeGuard>
#include <memory>

namespace {

// Gives one letter per address jumper, C for closed and O for open, with A3 first and A9 last. A
// closed jumper stands for a 0 bit and an open one for a 1 bit. Hex 300 is binary 11 0000 0000, so
// A3 to A7 are closed and A8 and A9 open: CCCCCOO.
QString BaseStates(const TMainForm& form)
{
    QString states;
    for (const TTwoJumper* jumper : form.AddressJumpers())
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

// Uses the same letters for the first one-of row, with channel 0 first. OOOCOOOO therefore means
// that channel 3 is the one fitted.
QString ChannelStates(const TMainForm& form)
{
    QString states;
    for (const TTwoJumper* jumper : form.OneOfJumpers(0))
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

// Replaces the whole text in one edit, as pasting does, so no prefix of it is seen on the way.
void Type(TEdit* edit, const QString& text)
{
    // The edit works on the selection. Without selecting everything first, the new text would join
    // the old and Backspace would take away one character only.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        edit->insert(text);
}

} // namespace

// The private slots are found by name: a slot ending in _data fills the table for the slot of the
// same name without that ending, and QFETCH reads the columns by their titles. Renaming a slot or
// a column on one side only breaks the pair.
class TestMainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    // The panel starts hidden, and a widget inside a hidden panel can't take the focus, so the
    // panel is shown here directly, without going through its popup. Waiting for the window to be
    // active matters because focus events reach the active window only.
    void ShowChannelPanel()
    {
        form->ChanPanel->show();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // For tests that open popups from the menu. Besides an active window they need the highlights
    // prepared, which happens some time after showing, so the last of the four highlights on the
    // board is polled for it.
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
        // Runs before the form is built, so the pointer is dealt with by the time a window can
        // appear under it.
        ParkPointer();
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        // Destroys the form here, so that two main forms never exist at once; leaving it to the
        // next init would build the new form before the old one was released.
        form.reset();
    }

    void startsWithTheDescriptionsStates()
    {
        QCOMPARE(form->Caption(), QString("Setup"));
        QCOMPARE(form->BaseEdit->Text(), QString("300"));
        QCOMPARE(form->BaseEdit->Color(), clWindow);
        QCOMPARE(BaseStates(*form), QString("CCCCCOO"));
        // The feedback is empty because hex 300 has its three lowest bits clear, so the jumpers
        // can give exactly that address.
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
        QCOMPARE(ChannelStates(*form), QString("COOOOOOO"));
        // The list starts with nothing chosen although CH0's jumper is closed. The two come into
        // step when the list is entered, a channel is picked or a jumper is clicked.
        QCOMPARE(form->CHCombo->ItemIndex(), -1);
        QCOMPARE(form->CHCombo->count(), 8);
        QCOMPARE(form->CHCombo->itemText(7), QString("A/D Channel 7"));
        // Ties the position in the row to the component's name, which the tests below rely on when
        // they use the channel number as an index.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(form->OneOfJumpers(0)[std::size_t(k)]->Name(), QString("CHJumper%1").arg(k));
    }

    // The design size is the outer one, frame included, centred on the screen for when the
    // user restores the window from maximised.
    void designSizeIsTheOuterSize()
    {
        QCOMPARE(form->OuterRect().size(), QSize(812, 635));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The sum of the horizontal and vertical distance may be 1, since halving an odd size such
        // as 635 rounds to a whole pixel. Being one pixel off in both directions fails.
        QVERIFY((form->OuterRect().center() - screen.center()).manhattanLength() <= 1);
    }

    void setupSupporterAsDescribed()
    {
        TSetupSupporter* supporter = form->SetSup;
        QCOMPARE(supporter->CompanyName, QString("Kestrane"));
        QCOMPARE(supporter->CardNameA, QString("QX-7700"));
        QCOMPARE(supporter->CardNameB, QString("QX-7710"));
        QVERIFY(supporter->CallHow.contains("(555) 010-7700"));
        QVERIFY(supporter->ChangeButtons && supporter->bSeries && !supporter->UseCardNameB && !supporter->MultiPort);
        QCOMPARE(int(supporter->Channels), 8);
        QVERIFY(!supporter->OnGetCardString && !supporter->OnGetCalibString && !supporter->OnBeginCalib());
        // The supporter has to be the form's last component, so one added after it in the form
        // would fail here.
        QCOMPARE(form->Components(form->ComponentCount() - 1), supporter);
    }

    // The description names the card and its jumpers as data of its own; they are the card's facts.
    void descriptionNamesTheCardAsItsFactsDo()
    {
        const CardFacts& card = TheCard();
        const JumperRow& channels = card.oneOfRows.front().jumpers;
        QCOMPARE(form->SetSup->CardNameA, card.name);
        // Counting the jumpers found in the panel, and not just those the form hands out, also
        // catches a jumper that the card's facts don't know.
        QCOMPARE(form->BasePanel->findChildren<TTwoJumper*>().size(), card.baseJumpers.count);
        QCOMPARE(form->ChanPanel->findChildren<TTwoJumper*>().size(), channels.count);
        QCOMPARE(form->CHCombo->count(), channels.count);
        const auto base = form->AddressJumpers();
        for (int n = 0; n < card.baseJumpers.count; ++n) {
            // QVERIFY leaves the test function when it fails, so a jumper without a label is
            // reported here and the next line never follows a null pointer.
            QVERIFY(JumperLabel(base[std::size_t(n)]));
            QCOMPARE(JumperLabel(base[std::size_t(n)])->text(), JumperName(card.baseJumpers, n));
        }
        for (int k = 0; k < channels.count; ++k) {
            QVERIFY(JumperLabel(form->OneOfJumpers(0)[std::size_t(k)]));
            QCOMPARE(JumperLabel(form->OneOfJumpers(0)[std::size_t(k)])->text(), JumperName(channels, k));
        }
    }

    void boardImageAsDescribed()
    {
        TBoardImage* image = form->BoardImage1;
        QCOMPARE(image->geometry(), QRect(195, 53, 400, 400));
        QCOMPARE(image->maximumSize(), QSize(400, 400));
        QVERIFY(image->Stretch());
        QVERIFY(!image->AutoSize());
        QVERIFY(image->CenterOnForm());
        QVERIFY(image->Scale());
        QVERIFY(!image->Center());
        QVERIFY(!image->Transparent());
        QCOMPARE(image->First(), form->BaseHighlight);
        QCOMPARE(image->Menu(), form->MainMenu1);
        QCOMPARE(form->Menu(), form->MainMenu1);
        QCOMPARE(image->Picture().Width(), 600);
        QCOMPARE(image->Picture().Height(), 650);
        // The ratio is height over width, 650 / 600 or about 1.083, and comes from the picture's
        // own size, not from the square 400 by 400 control.
        QCOMPARE(image->AspectRatio(), 650.0 / 600.0);
        QCOMPARE(ParentControl(image), form.get());
    }

    void highlightsAsDescribed_data()
    {
        // The index column is the highlight's place among the board image's children, so the rows
        // also fix the order in which the four stand there. The bounds are relative to the image,
        // not to the form.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::newRow("base") << 0 << "BaseHighlight" << QRect(190, 161, 36, 87) << int(htSettings) << "Base Address" << "BasePanel";
        QTest::newRow("channel") << 1 << "ChanHighlight" << QRect(41, 316, 170, 25) << int(htSettings) << "Output Channel" << "ChanPanel";
        QTest::newRow("inputs") << 2 << "InHighlight" << QRect(55, 2, 266, 55) << int(htOptions) << "Analog Inputs" << "InPanel";
        QTest::newRow("outputs") << 3 << "OutHighlight" << QRect(30, 345, 184, 52) << int(htOptions) << "Analog Outputs" << "OutPanel";
    }

    void highlightsAsDescribed()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        // The cast gives null if another kind of child has taken this place, which the next line
        // reports before the pointer is used.
        auto* highlight = dynamic_cast<TBoardHighlight*>(form->BoardImage1->children().at(index));
        QVERIFY(highlight);
        QCOMPARE(highlight->Name(), name);
        QCOMPARE(highlight->geometry(), bounds);
        QCOMPARE(int(highlight->HighlightType()), type);
        QCOMPARE(highlight->Title(), title);
        QCOMPARE(highlight->RadioPanel(), form->Find<TRadioPanel>(panel));
        QVERIFY(highlight->CreatePopup());
        // The form isn't shown in this test, so isVisible would be false whatever the highlight's
        // state. isVisibleTo asks whether it would appear if the form did.
        QVERIFY(highlight->isVisibleTo(form.get()));
    }

    void panelsLieHiddenWithTheirLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("lastLineStart");
        QTest::newRow("base") << "BasePanel" << QRect(608, 8, 185, 153) << 3 << "If the card can't be set to that address";
        QTest::newRow("inputs") << "InPanel" << QRect(8, 16, 177, 9) << 1 << "16 ground pins";
        QTest::newRow("outputs") << "OutPanel" << QRect(-112, 480, 297, 9) << 1 << "This connector links";
        QTest::newRow("channel") << "ChanPanel" << QRect(448, 344, 409, 89) << 3 << "NOTE: Channel 7 is exclusively";
    }

    void panelsLieHiddenWithTheirLines()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(int, lines);
        QFETCH(QString, lastLineStart);
        auto* panel = form->Find<TRadioPanel>(name);
        QVERIFY(panel);
        // isHidden is true only for a widget hidden itself. On this unshown form, a check that
        // isVisible is false would pass for a panel that nobody had hidden.
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->geometry(), bounds);
        QCOMPARE(ParentControl(panel), form.get());
        QCOMPARE(panel->Lines().size(), lines);
        QVERIFY(panel->Lines().last().startsWith(lastLineStart));
        // In a panel of three lines, the middle one is the blank line between two paragraphs.
        if (lines == 3)
            QCOMPARE(panel->Lines().at(1), QString());
        QVERIFY(!panel->RadioEnabled());
        QCOMPARE(panel->MemoHeight(), 58);
        QCOMPARE(panel->Color(), clBtnFace);
    }

    void channelNoteKeepsItsDoubleSpaces()
    {
        const QString note = form->ChanPanel->Lines().at(2);
        // QString::count also counts overlapping matches, so a run of three spaces would count as
        // two. Three matches here are three separate double spaces.
        QCOMPARE(note.count("  "), 3);
        QVERIFY(note.contains("thermocouples.  This 3-wire"));
        QVERIFY(note.endsWith("See the QX-7760 user manual for full details and diagrams."));
    }

    void panelChildrenInDescribedOrder()
    {
        // Children that aren't components, such as plain Qt helper objects, are passed over, so
        // only named components enter the comparison.
        QStringList names;
        for (const QObject* child : form->BasePanel->children())
            if (const auto* component = dynamic_cast<const TComponent*>(child))
                names << component->Name();
        // This order is not the address order: jumpers 5 to 9 come before 4, and 4 before 3.
        // AddressJumpers gives them from A3 up, so code that needs an address bit must take its
        // order from there and not from the children.
        QCOMPARE(names, (QStringList{"BaseJumper5", "BaseJumper6", "BaseJumper7", "BaseJumper8", "BaseJumper9",
                                     "BaseLabel5", "BaseLabel6", "BaseLabel7", "BaseLabel8", "BaseLabel9",
                                     "BaseLabelFeedback", "BaseJumper4", "Label1", "BaseJumper3", "Label2", "BaseEdit",
                                     "BaseLabelOverlap", "BaseLabelPorts"}));
        QCOMPARE(form->OneOfJumpers(0)[7]->size(), QSize(18, 34));
        QCOMPARE(form->OneOfJumpers(0)[7]->Orientation(), otRight);
    }

    // Shown, the board image records where the description put it and centres itself.
    void shownBoardIsCentredAndPrepared()
    {
        form->resize(1000, 700);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->OutHighlight->Prepared());
        TBoardImage* image = form->BoardImage1;
        // The place from the description is still readable after the image has moved, so centring
        // must not overwrite it.
        QCOMPARE(image->DesignLeft(), 195);
        QCOMPARE(image->DesignTop(), 53);
        // The expected place is worked out from the outer size, frame included. It is polled
        // because the move may come later than the first exposure of the window.
        QTRY_COMPARE(image->pos(), QPoint((form->OuterWidth() - 400) / 2, (form->OuterHeight() - 400) / 2));
        for (TBoardHighlight* highlight : {form->BaseHighlight, form->ChanHighlight, form->InHighlight})
            QCOMPARE(highlight->Menu(), form->MainMenu1);
        QCOMPARE(form->BaseHighlight->geometry(), QRect(190, 161, 36, 87)); // rides along with the image
        QVERIFY(form->BasePanel->isHidden());
    }

    // The program's first moments in their order: the supporter builds the header and its
    // windows the first time the program is idle, before the board image and the highlights
    // are first painted, so the window's first frame shows the header.
    void supporterBuildsBeforeTheFirstPaints()
    {
        Application()->SetMainForm(form.get());
        // The application object outlives this form, so it must not keep a pointer to it or an
        // idle handler once the test ends. The guard does this on early returns too, when one of
        // the checks below fails.
        const auto unhook = qScopeGuard([] {
            Application()->SetMainForm(nullptr);
            Application()->OnIdle = nullptr;
        });
        QString headerAtBoardsFirstPaint;
        const PaintCounter board(form->BoardImage1, [&] {
            // While no header has been built the label is null and the string stays empty, which
            // makes the comparison after the run fail.
            if (const TLabel* header = form->SetSup->HeaderLabel())
                headerAtBoardsFirstPaint = header->Caption();
        });
        bool builtAtRingsFirstPaint = false;
        const PaintCounter ring(form->BaseHighlight, [&] {
            builtAtRingsFirstPaint = form->SetSup->HelpForm() && form->SetSup->TechForm();
            // Queued, so that the paint event now being handled ends normally and the event loop
            // quits only afterwards.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        // Ends the run after five seconds if the highlight is never painted. The flag is then
        // still false, so the test fails instead of hanging.
        QTimer neverPainted;
        connect(&neverPainted, &QTimer::timeout, qApp, &QCoreApplication::quit);
        neverPainted.start(5000);
        Application()->Run();
        QCOMPARE(headerAtBoardsFirstPaint, QString("QX-7700 Series Settings Program"));
        QVERIFY(builtAtRingsFirstPaint);
    }

    // The description's Windows dialog font reads back as the description gave it, and is
    // drawn, 11 pixels high, in the installed face that stands in for it.
    void fontIsTheStandInForTheDescribedOne()
    {
        QCOMPARE(form->FontName(), QString("MS Sans Serif"));
        // As in Windows font heights, the minus sign means the height of the characters without
        // the leading above them, so -11 corresponds to a pixel size of 11 below.
        QCOMPARE(form->FontHeight(), -11);
        // QFontInfo tells which font is really used. Asking the QFont itself would only give back
        // what had been requested.
        const QFontInfo drawn(form->BaseLabelFeedback->font());
        QCOMPARE(drawn.family(), FaceFor("MS Sans Serif").family);
        QCOMPARE(drawn.pixelSize(), 11);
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
        auto* help = form->Find<TMenuItem>(u"Help1");
        QCOMPARE(form->Howtousethisprogram1->Parent(), help);
        QCOMPARE(form->TechnicalSupport1->Parent(), help);
        QCOMPARE(form->Exit2->Parent(), form->Find<TMenuItem>(u"File1"));

        // The commands that keep the result, then those that choose whose ports are checked, stand
        // before Exit, each group apart; going back to this machine's is for when another's is checked.
        QStringList file;
        const TMenuItem* fileMenu = form->Exit2->Parent();
        for (int n = 0; n < fileMenu->Count(); ++n)
            file << fileMenu->Items(n)->Caption();
        QCOMPARE(file, (QStringList{"Copy Settings", "Save Settings Sheet...", "Print Settings Sheet...", "-",
                                    "Check Another Machine's Ports...", "Check This Machine's Ports", "-", "&Exit"}));
        // A caption of "-" alone would not prove a dividing line, so the Qt actions at places 3
        // and 6 are asked as well.
        QVERIFY(fileMenu->Items(3)->Action()->isSeparator());
        QVERIFY(fileMenu->Items(6)->Action()->isSeparator());
        QVERIFY(form->CheckOtherPorts1->Action()->isEnabled());
        QVERIFY(!form->CheckThisPorts1->Action()->isEnabled());
        QCOMPARE(form->CopySettings1->ShortCut(), QString("Ctrl+Shift+C"));
        QCOMPARE(form->PrintSettingsSheet1->ShortCut(), QString("Ctrl+P"));
        QCOMPARE(form->Howtousethisprogram1->ShortCut(), QString("F1"));
    }

    void exitClosesTheMainWindow()
    {
        form->Show();
        // The window has to be up before Exit is clicked, since a form never shown would pass the
        // last check without any closing.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Exit2->Click();
        QVERIFY(!form->isVisible());
    }

    void typingAnAddressSetsTheJumpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("jumpers");
        // The rows come from a table in a shared header, so a change there alters what is tested
        // here.
        for (const BaseAddressCase& row : kBaseAddressCases)
            QTest::newRow(row.name) << QString(row.typed) << QString(row.feedback) << QString(row.jumpers);
    }

    void typingAnAddressSetsTheJumpers()
    {
        QFETCH(QString, text);
        QFETCH(QString, feedback);
        QFETCH(QString, jumpers);
        // Starts from another address, so that a row whose text is 300 also has something to
        // change and can't pass on the form's starting state.
        Type(form->BaseEdit, "2a");
        form->BaseEdit->selectAll();
        // Unlike Type, this sends one key at a time. The first key replaces the selection, and the
        // form then sees the text grow, so what is checked is the state after the last key.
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
        // The empty text gets a row name of its own so that it can be recognised in the results.
        // The last text has nine hex digits, one more than 32 bits can hold.
        for (const char* text : {"", " 300", "300 ", "$300", "0x300", "-300", "3G0", "100000000"})
            QTest::newRow(*text ? text : "empty") << QString(text);
    }

    void invalidAddressOnlyColoursTheBox()
    {
        QFETCH(QString, text);
        // Sets the last valid address to one that leaves feedback: 301 needs bit 0, which has no
        // jumper, so the jumpers stand at 300. That feedback and those jumpers must both survive
        // the invalid text.
        Type(form->BaseEdit, "301");
        Type(form->BaseEdit, text);
        QCOMPARE(form->BaseEdit->Text(), text);
        QVERIFY(form->BaseEdit->ParentColor());
        QCOMPARE(form->BaseEdit->Color(), form->BasePanel->Color());
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 300"));
        QCOMPARE(BaseStates(*form), QString("CCCCCOO"));
        // A valid address must undo the colouring, so that the box stops following its panel's
        // colour.
        Type(form->BaseEdit, "2A8");
        QCOMPARE(form->BaseEdit->Color(), clWindow);
        QVERIFY(!form->BaseEdit->ParentColor());
    }

    void clickingA3RewritesTheAddress()
    {
        // A3 is closed at 300. The click opens it and adds its bit, 8, giving hex 308, which is
        // written without feedback because the jumpers match it exactly.
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("308"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
        QCOMPARE(BaseStates(*form), QString("OCCCCOO"));
    }

    void closingEveryJumperGivesZero()
    {
        // A8 and A9 are the only open jumpers at 300 and carry hex 100 and 200; closing both
        // leaves 0. Address 0 has feedback even though it equals the text in the box.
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
        // The new address comes from the jumpers and not from the typed text: they stand at 300,
        // closing A9 takes away 200 and leaves 100. Working from the typed 301 would have given
        // 101.
        QTest::mouseClick(form->BaseJumper9, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("100"));
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString());
    }

    void choosingAChannelClosesItsJumperOnly()
    {
        form->CHCombo->setFocus();
        // The list starts at -1, so the first press chooses entry 0 and the sixth entry 5. The
        // form isn't shown, so setFocus brings no focus event that would choose channel 0
        // beforehand.
        for (int press = 0; press < 6; ++press)
            QTest::keyClick(form->CHCombo, Qt::Key_Down);
        QCOMPARE(form->CHCombo->ItemIndex(), 5);
        QCOMPARE(ChannelStates(*form), QString("OOOOOCOO"));
    }

    void clickingAChannelJumperChoosesItsChannel()
    {
        QTest::mouseClick(form->OneOfJumpers(0)[3], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 3);
        QCOMPARE(ChannelStates(*form), QString("OOOCOOOO"));
        // The second click on the closed jumper must not open it. Unlike an address jumper, one in
        // this row doesn't toggle, since the row has to keep one closed.
        QTest::mouseClick(form->OneOfJumpers(0)[3], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 3);
        QCOMPARE(ChannelStates(*form), QString("OOOCOOOO"));
    }

    // Chosen by the list or by its jumper, the channel the card takes itself is said in the panel,
    // in a line that shows whole; any other channel clears it.
    void thePanelSaysAReservedChannel()
    {
        ShowChannelPanel();
        const QString reserved = "Channel 7 is reserved for the card's temperature sensor.";
        QCOMPARE(form->ChanLabelReserved->Caption(), QString());
        form->CHCombo->setFocus();
        // Eight presses reach entry 7 from -1. Here entering the list may already have chosen
        // channel 0, and then the press left over has no effect at the last entry.
        for (int press = 0; press < 8; ++press)
            QTest::keyClick(form->CHCombo, Qt::Key_Down);
        QCOMPARE(form->CHCombo->ItemIndex(), 7);
        QCOMPARE(form->ChanLabelReserved->Caption(), reserved);
        QVERIFY(form->ChanLabelReserved->isVisible());
        QVERIFY(form->ChanLabelReserved->fontMetrics().horizontalAdvance(reserved) <= form->ChanLabelReserved->width());
        QVERIFY(form->ChanLabelReserved->fontMetrics().height() <= form->ChanLabelReserved->height());
        QTest::mouseClick(form->OneOfJumpers(0)[5], Qt::LeftButton);
        QCOMPARE(form->ChanLabelReserved->Caption(), QString());
        QTest::mouseClick(form->OneOfJumpers(0)[7], Qt::LeftButton);
        QCOMPARE(form->ChanLabelReserved->Caption(), reserved);
    }

    void clickingTheClosedCH0AtStartChoosesChannel0()
    {
        // No jumper changes here, yet the list must still go from nothing to channel 0, so the
        // click has to be handled even when the jumper is closed already.
        QTest::mouseClick(form->OneOfJumpers(0)[0], Qt::LeftButton);
        QCOMPARE(form->CHCombo->ItemIndex(), 0);
        QCOMPARE(ChannelStates(*form), QString("COOOOOOO"));
    }

    // Entering the channel panel shows the channel whose jumper is closed, so list and
    // jumpers agree: CH0 at start, CH3 once CH3 was chosen.
    void enteringTheChannelPanelShowsTheClosedChannel_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("shown");
        // A value of -1 in the clicked column means that no jumper is clicked first.
        QTest::newRow("at start") << -1 << 0;
        QTest::newRow("after CH3") << 3 << 3;
    }

    void enteringTheChannelPanelShowsTheClosedChannel()
    {
        QFETCH(int, clicked);
        QFETCH(int, shown);
        ShowChannelPanel();
        // The focus is put in the address box so that going to the list later is a real entry. Its
        // panel must be shown for that, as a hidden box can't be focused.
        form->BasePanel->show();
        form->BaseEdit->setFocus();
        QTRY_VERIFY(form->BaseEdit->hasFocus());
        if (clicked >= 0) {
            QTest::mouseClick(form->OneOfJumpers(0)[std::size_t(clicked)], Qt::LeftButton);
            // Clicking the jumper has already chosen its channel in the list. Clearing the choice
            // leaves entering the list as the only thing that can bring it back.
            form->CHCombo->SetItemIndex(-1);
        }
        // Kept to show that entering adjusts the list to the jumpers and never the other way
        // round.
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
        // Opens the jumper closed at the start, so the row no longer names a channel and the
        // list's entry 6 has to stay as it is.
        form->OneOfJumpers(0)[0]->SetClosed(false);
        form->BaseEdit->setFocus();
        QTRY_VERIFY(form->BaseEdit->hasFocus());
        form->CHCombo->setFocus();
        // The index is 6 beforehand too, so the focus must have arrived before it is compared;
        // otherwise the check could pass before entering had any effect.
        QTRY_VERIFY(form->CHCombo->hasFocus());
        QCOMPARE(form->CHCombo->ItemIndex(), 6);
    }

    // Keys a desktop user expects, beside those the window's controls already have.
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
        // The address box belongs to the main form even while the popup shows it, whereas the
        // button and the explanation belong to the popup, so the form is searched first and the
        // popup second.
        auto* widget = dynamic_cast<QWidget*>(form->FindComponent(focused));
        if (!widget)
            widget = dynamic_cast<QWidget*>(popup->FindComponent(focused));
        QVERIFY(widget);
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);

        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(popup->isHidden());
        // The menu item is checked while its popup is open, so Escape has to clear the mark as
        // well as hide the window.
        QVERIFY(!item->Checked());
    }

    // From the main window or a popup, as the menu command would.
    void f1OpensTheInstructions()
    {
        ShowWithPreparedRings();
        bool done = true;
        // This test doesn't run the application's own loop, so the idle step that builds the
        // supporter's windows is called by hand; the help form is fetched only after it.
        form->SetSup->AppIdle(form.get(), done);
        THelpForm* help = form->SetSup->HelpForm();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible()); // opened by the supporter shortly after start
        // Hidden so that its being visible later can only come from F1. The main window is then
        // activated again, since the help window may have taken over.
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

    // The digit is the one the key produced: on AZERTY layouts the top row gives its digits
    // with Shift, and the key code of an Arabic-Indic digit names no digit at all.
    void digitInTheChannelListPicksThatChannel_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("fitted");

        const Qt::KeyboardModifiers none;
        QTest::newRow("closed list") << false << Qt::Key_5 << "5" << none << 5 << "OOOOOCOO";
        QTest::newRow("open list") << true << Qt::Key_3 << "3" << none << 3 << "OOOCOOOO";
        QTest::newRow("first channel") << false << Qt::Key_0 << "0" << none << 0 << "COOOOOOO";
        // The list has entries 0 to 7, so 8 names none. The test starts from channel 7, and the
        // expected 7 here and in the Ctrl and Alt rows means that the key changed nothing.
        QTest::newRow("no such channel") << false << Qt::Key_8 << "8" << none << 7 << "OOOOOOOC";
        QTest::newRow("keypad") << false << Qt::Key_2 << "2" << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2 << "OOCOOOOO";
        QTest::newRow("Shift on AZERTY, closed list") << false << Qt::Key_4 << "4" << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4 << "OOOOCOOO";
        QTest::newRow("Shift on AZERTY, open list") << true << Qt::Key_1 << "1" << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << "OCOOOOOO";
        QTest::newRow("Arabic-Indic digit") << false << Qt::Key_unknown << QString(QChar(0x0666)) << none << 6 << "OOOOOOCO";
        QTest::newRow("Ctrl with a digit is no channel") << false << Qt::Key_3 << "3" << Qt::KeyboardModifiers(Qt::ControlModifier) << 7 << "OOOOOOOC";
        QTest::newRow("Alt with a digit is no channel") << false << Qt::Key_3 << "3" << Qt::KeyboardModifiers(Qt::AltModifier) << 7 << "OOOOOOOC";
    }

    void digitInTheChannelListPicksThatChannel()
    {
        QFETCH(bool, listOpen);
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, channel);
        QFETCH(QString, fitted);
        ShowWithPreparedRings();
        form->Find<TMenuItem>(u"OutputChannel1")->Click();
        QVERIFY(QTest::qWaitForWindowActive(form->ChanHighlight->Popup()));
        TComboBox* list = form->CHCombo;
        // Starts from the last channel, so that a row expecting any other one needs a real change
        // of both list and jumpers.
        form->ChooseEntry(0, 7);
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // An open list shows its entries in a view within a window of its own, and that view
        // receives the keys. The digit must work on both routes.
        QWidget* target = list;
        if (listOpen) {
            list->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
            target = list->view();
        }

        // Sends the key code and the text separately, which the rows need where the code names no
        // digit but the text does. keyClick would derive the text from the key.
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
        QCOMPARE(list->ItemIndex(), channel);
        QString states;
        for (const TTwoJumper* jumper : form->OneOfJumpers(0))
            states += jumper->Closed() ? u'C' : u'O';
        QCOMPARE(states, fitted);
        // Picking a channel by digit must also close an open list. For the closed rows this holds
        // from the start.
        QTRY_VERIFY(!list->view()->isVisible());
    }
};

// Q_OBJECT stands in a .cpp file here, so the generated .moc file has to be included after the
// class; without it the class would lack its meta-object and the program would not link.
QX_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"

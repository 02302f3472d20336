/*
 * Drives one main window with a random stream of pointer moves, clicks, typed addresses and popup
 * actions, then checks that no message box came up and that the window still agrees with itself.
 * Soak carries out one action a Step and keeps the last address that decoded, as its own record of
 * what the base jumpers must show. randomUse builds the window, runs the steps, waits for idleness
 * and compares popups, menus and jumpers with that record and with the channel box. Choices are
 * drawn from one seeded engine, so their order depends on how many draws each action makes.
 */
#include "tests/AnsweredMessageBoxes.h"
#include "tests/ParkedPointer.h"
// Thousands of random things a person can do to the main window, in a seeded order that a
// failure can be replayed with: QX_SOAK_SEED=<seed> QX_SOAK_STEPS=<steps> tst_soak
#include "cards/qx7700/TMainForm.h"
#include "jumpers/JumperLogic.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "setupctrls/TPopupForm.h"
#include "tests/IdleLoop.h"
#include "tests/TestMain.h"

#include <QScopeGuard>
#include <map>
#include <random>

namespace {

// An unset variable, or text that is not a decimal unsigned number, leaves ok false and gives the
// fallback. A plain 0 is a valid value: zero steps leave the fresh window to be checked.
unsigned EnvironmentNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// QCursor::setPos takes screen coordinates, so the widget's own centre has to be mapped.
QPoint CentreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

class Soak {
public:
    Soak(TMainForm& form, unsigned seed)
        : form_(form)
        , random_(seed)
        , highlights_{form.BaseHighlight, form.ChanHighlight, form.InHighlight, form.OutHighlight}
    {
        // The first expected address is the one the box starts with. The text must decode at this
        // point, as the result is used directly.
        lastAddress_ = DecodeBaseAddress(TheCard(), form.BaseEdit->Text())->address;
    }

    // Pick(12) gives 0 to 11, so the default branch stands for 11 alone, a jump anywhere on the
    // screen. Events are processed after each action, so that the next one meets the window as
    // this one left it.
    void Step()
    {
        switch (Pick(12)) {
        case 0: QCursor::setPos(CentreOf(Any(highlights_))); break;
        case 1: QCursor::setPos(form_.BoardImage1->mapToGlobal(QPoint(Pick(400), Pick(400)))); break;
        case 2: IntoAPopup(); break;
        case 3: QTest::mouseClick(Any(highlights_), Qt::LeftButton); break;
        case 4: MenuItem(); break;
        case 5: PopupButton(); break;
        case 6: CloseBox(); break;
        case 7: TypeAddress(); break;
        case 8: ClickBaseJumper(); break;
        case 9: ClickChannelJumper(); break;
        case 10: ChooseChannel(); break;
        default: QCursor::setPos(QPoint(Pick(2000), Pick(1200))); break;
        }
        QCoreApplication::processEvents();
    }

    quint32 LastAddress() const { return lastAddress_; }

private:
    // The distribution includes both of its ends, hence count - 1. The count must be at least 1,
    // so a list is tested for emptiness before Any draws from it where it can be empty.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    template <class T>
    T Any(const std::vector<T>& items) { return items[std::size_t(Pick(int(items.size())))]; }

    // Collected afresh for each action, because earlier steps open and close popups.
    std::vector<TPopupForm*> VisiblePopups() const
    {
        std::vector<TPopupForm*> popups;
        for (TForm* form : TForm::Forms())
            if (auto* popup = dynamic_cast<TPopupForm*>(form); popup && popup->isVisible())
                popups.push_back(popup);
        return popups;
    }

    void IntoAPopup()
    {
        const auto popups = VisiblePopups();
        if (!popups.empty())
            QCursor::setPos(CentreOf(Any(popups)));
    }

    // Gathers the entries of the Settings and Options menus only, separators among them, and
    // triggers one through its action. The other menus are never used here.
    void MenuItem()
    {
        std::vector<TMenuItem*> items;
        for (int i = 0; i < form_.MainMenu1->Items()->Count(); ++i) {
            TMenuItem* menu = form_.MainMenu1->Items()->Items(i);
            if (menu->Caption() == "&Settings" || menu->Caption() == "&Options")
                for (int j = 0; j < menu->Count(); ++j)
                    items.push_back(menu->Items(j));
        }
        if (!items.empty())
            Any(items)->Action()->trigger();
    }

    void PopupButton()
    {
        const auto popups = VisiblePopups();
        if (popups.empty())
            return;
        static const char* const names[] = {"PreviousButton", "NextButton", "DoneButton"};
        Any(popups)->Find<TButton>(QString::fromLatin1(names[Pick(3)]))->click();
    }

    void CloseBox()
    {
        const auto popups = VisiblePopups();
        if (!popups.empty())
            Any(popups)->close();
    }

    // One of four kinds: up to three upper-case hex digits, a number up to ffff, a small number
    // behind four zeros (0x2A8 becomes "00002a8"), or 0 to 11 characters of junk, so the empty
    // text occurs too.
    QString RandomText()
    {
        switch (Pick(4)) {
        case 0: return QString::number(Pick(0x400), 16).toUpper();
        case 1: return QString::number(Pick(0x10000), 16);
        case 2: return QString("0000") + QString::number(Pick(0x400), 16);
        default: {
            static const QString junk = QStringLiteral("0123456789abcdefXYZ-+ \t\n&%ÄЖ中");
            QString text;
            for (int n = Pick(12); n > 0; --n)
                text += junk[Pick(int(junk.size()))];
            return text;
        }
        }
    }

    // Pasting replaces the whole text at once, so no prefix of it is ever seen.
    void TypeAddress()
    {
        const QString text = RandomText();
        form_.BaseEdit->selectAll();
        form_.BaseEdit->insert(text);
        // Decodes what the box now holds, not what was inserted, so a change made by the box is
        // followed. Text that does not decode leaves the expected address at the last good one.
        if (const auto decoded = DecodeBaseAddress(TheCard(), form_.BaseEdit->Text()))
            lastAddress_ = decoded->address;
    }

    void ClickBaseJumper()
    {
        const std::vector<TTwoJumper*> jumpers{form_.BaseJumper3, form_.BaseJumper4, form_.BaseJumper5, form_.BaseJumper6,
                                               form_.BaseJumper7, form_.BaseJumper8, form_.BaseJumper9};
        QTest::mouseClick(Any(jumpers), Qt::LeftButton);
        // The click's result is read back from the address box, which must hold a decodable
        // address by now even if junk was typed before.
        lastAddress_ = DecodeBaseAddress(TheCard(), form_.BaseEdit->Text())->address;
    }

    void ClickChannelJumper()
    {
        QTest::mouseClick(form_.OneOfJumpers(0)[std::size_t(Pick(8))], Qt::LeftButton);
    }

    void ChooseChannel()
    {
        const int index = Pick(8);
        form_.CHCombo->setCurrentIndex(index);
        // Setting a combo box's index in code does not emit activated, which Qt keeps for a
        // person's choice, so it is emitted by hand.
        emit form_.CHCombo->activated(index);
    }

    TMainForm& form_;
    std::mt19937 random_;
    std::vector<TBoardHighlight*> highlights_;
    quint32 lastAddress_ = 0;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomUse()
    {
        const unsigned seed = EnvironmentNumber("QX_SOAK_SEED", 7700);
        const unsigned steps = EnvironmentNumber("QX_SOAK_STEPS", 4000);
        qInfo("seed %u, %u steps", seed, steps);
        QStringList reports;
        // Each message is kept and answered with OK. Declared before the form, this object also
        // outlives it and so covers its closing.
        const AnsweredMessageBoxes answered([&](const QString& text, const QString&, unsigned) { return reports << text, int(IDOK); });

        ParkPointer();
        auto form = std::make_unique<TMainForm>(nullptr);
        Application()->SetMainForm(form.get());
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(form->OutHighlight->Prepared());

        Soak soak(*form, seed);
        for (unsigned step = 0; step < steps; ++step)
            soak.Step();
        QVERIFY(RunUntilIdle());

        QCOMPARE(reports, QStringList());
        // Popups are told apart by caption and tag together; a count above 1 means that one was
        // built again instead of reused.
        std::map<std::pair<QString, qintptr>, int> popups;
        for (const TForm* window : TForm::Forms())
            if (dynamic_cast<const TPopupForm*>(window))
                ++popups[{window->Caption(), window->Tag()}];
        for (const auto& [group, count] : popups)
            QVERIFY2(count == 1, qPrintable(group.first));
        for (int i = 0; i < form->MainMenu1->Items()->Count(); ++i) {
            const TMenuItem* menu = form->MainMenu1->Items()->Items(i);
            QStringList captions;
            // Separator lines may recur; a command may not.
            for (int j = 0; j < menu->Count(); ++j)
                if (menu->Items(j)->Caption() != u"-")
                    captions << menu->Items(j)->Caption();
            // removeDuplicates returns how many entries it took out, so 0 means that no command
            // was added twice.
            QCOMPARE(captions.removeDuplicates(), 0);
        }

        // The decoder reads hexadecimal text, so the address goes back to it in base 16: 0x2A8 as
        // "2a8".
        const auto expected = DecodeBaseAddress(TheCard(), QString::number(soak.LastAddress(), 16));
        const std::array jumpers{form->BaseJumper3, form->BaseJumper4, form->BaseJumper5, form->BaseJumper6,
                                 form->BaseJumper7, form->BaseJumper8, form->BaseJumper9};
        for (std::size_t n = 0; n < jumpers.size(); ++n)
            QCOMPARE(jumpers[n]->Closed(), expected->closed[n]);
        // The expected channel jumpers follow from the box's present choice, so the box and the
        // jumpers must agree whichever of them was used last.
        const OneOfFacts& row = TheCard().oneOfRows.front();
        const OneOfJumperStates channels = OneOfStates(row, row.NumberOfItem(form->CHCombo->ItemIndex()));
        for (std::size_t k = 0; k < channels.size(); ++k)
            QCOMPARE(form->OneOfJumpers(0)[k]->Closed(), channels[k]);

        // The application must let go of the form before it is destroyed. The empty list
        // afterwards shows that the popups went with it.
        Application()->SetMainForm(nullptr);
        form.reset();
        QCOMPARE(TForm::Forms().size(), std::size_t(0));
    }
};

QX_TEST_MAIN(TestSoak)
#include "tst_soak.moc"

// What a screen reader is told of a card's window, built once for each card
// (tests/app/CMakeLists.txt): every jumper of every row is a check box named as the board
// prints it, a change of caps is announced, and every ring is a button that opens its popup.
// The jumpers' names come from the card's facts, the words heard from its description.
#include "app/TCardForm.h"
#include "jumpers/CardFacts.h"
#include "setupctrls/TBoardHighlight.h"
#include "setupctrls/TBoardImage.h"
#include "setupctrls/TPopupForm.h"
#include "setupctrls/TTwoJumper.h"
#include "tests/AnnouncedChanges.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <memory>

namespace {

// An address typed into each card's box, and the jumpers whose caps it changes from the card's
// start, in the row's order.
struct TypedCase {
    const char* card;
    const char* typed;
    QStringList announced;
};

const TypedCase kTyped[] = {
    {"QX-7700", "2A8", {"A3", "A5", "A7", "A8"}},
    {"QX-7740", "2A0", {"A5", "A7", "A8"}},
};

} // namespace

class TestCardAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<CardWindow> window;

    std::vector<std::pair<const JumperRow*, std::vector<TTwoJumper*>>> Rows() const
    {
        std::vector<std::pair<const JumperRow*, std::vector<TTwoJumper*>>> rows{{&TheCard().baseJumpers, window->AddressJumpers()}};
        for (std::size_t r = 0; r < TheCard().oneOfRows.size(); ++r)
            rows.emplace_back(&TheCard().oneOfRows[r].jumpers, window->OneOfJumpers(r));
        return rows;
    }

private slots:
    void initTestCase() { ListenAsAScreenReader(); }

    void init()
    {
        ParkPointer();
        window = CreateCardWindow();
        AnnouncedChanges().clear();
    }

    void cleanup() { window.reset(); }

    void jumpersAreCheckBoxesNamedAsPrinted()
    {
        for (const auto& [row, jumpers] : Rows()) {
            QCOMPARE(int(jumpers.size()), row->count);
            for (int k = 0; k < row->count; ++k) {
                QAccessibleInterface* accessible = Accessible(jumpers[std::size_t(k)]);
                QCOMPARE(accessible->role(), QAccessible::CheckBox);
                QCOMPARE(accessible->text(QAccessible::Name), JumperName(*row, k));
                QCOMPARE(accessible->state().checked, bool(jumpers[std::size_t(k)]->Closed()));
            }
        }
    }

    void typingAnAddressAnnouncesTheJumpersThatChanged()
    {
        const auto typed = std::find_if(std::begin(kTyped), std::end(kTyped),
                                        [](const TypedCase& c) { return TheCard().name == QLatin1String(c.card); });
        if (typed == std::end(kTyped))
            QSKIP("no expected words for this card");
        window->TypeAddress(typed->typed);
        QCOMPARE(AnnouncedChanges(), typed->announced);
    }

    // A one-of row's rule pulls the cap that was fitted; both changes are heard.
    void choosingAnEntryAnnouncesBothCaps()
    {
        for (std::size_t r = 0; r < TheCard().oneOfRows.size(); ++r) {
            const std::vector<TTwoJumper*> jumpers = window->OneOfJumpers(r);
            const JumperRow& row = TheCard().oneOfRows[r].jumpers;
            const auto fitted = std::find_if(jumpers.begin(), jumpers.end(), [](const TTwoJumper* j) { return j->Closed(); });
            QVERIFY(fitted != jumpers.end());
            const std::size_t chosen = fitted == jumpers.begin() ? 1 : 0;
            AnnouncedChanges().clear();
            Accessible(jumpers[chosen])->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(jumpers[chosen]->Closed());
            QVERIFY(!(*fitted)->Closed());
            QStringList expected{JumperName(row, int(chosen)), JumperName(row, int(fitted - jumpers.begin()))};
            expected.sort();
            AnnouncedChanges().sort();
            QCOMPARE(AnnouncedChanges(), expected);
        }
    }

    void everyRingIsAButtonThatOpensItsPopup()
    {
        window->Window().Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window->Window()));
        const QList<TBoardHighlight*> rings = window->Board().findChildren<TBoardHighlight*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!rings.isEmpty());
        for (TBoardHighlight* ring : rings) {
            QAccessibleInterface* accessible = Accessible(ring);
            QCOMPARE(accessible->role(), QAccessible::Button);
            QCOMPARE(accessible->text(QAccessible::Name), ring->PopupCaption());
            QCOMPARE(accessible->text(QAccessible::Description), "Press to open the " + ring->PopupCaption() + " window");
            QVERIFY(accessible->state().hasPopup);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY2(ring->Popup() && ring->Popup()->isVisible(), qPrintable(ring->Title()));
            QVERIFY(ring->Pinned());
            ring->DoneButtonClick(ring);
        }
    }
};

QX_TEST_MAIN(TestCardAccessibility)
#include "tst_cardaccessibility.moc"

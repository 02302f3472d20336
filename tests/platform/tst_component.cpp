#include "platform/TControl.h"
#include "tests/TestMain.h"

#include <QStringList>
#include <stdexcept>

namespace {

// Records its destruction, so a test can see who went, in which order, and how often.
template <class Base>
class Recorded : public Base {
public:
    Recorded(TComponent* owner, QString name, QStringList& log)
        : Base(owner)
        , log_(log)
    {
        this->SetName(name);
    }
    ~Recorded() override { log_ << this->Name(); }

private:
    QStringList& log_;
};

using Probe = Recorded<TComponent>;
using ProbeControl = Recorded<TControl>;

} // namespace

// Ownership and names of components: who destroys whom, in which order, and how often.
class TestComponent : public QObject {
    Q_OBJECT

private slots:
    void ownerDestroysNewestFirst()
    {
        QStringList log;
        auto* owner = new Probe(nullptr, "Owner", log);
        new Probe(owner, "First", log);
        new Probe(owner, "Second", log);
        delete owner;
        QCOMPARE(log, (QStringList{"Owner", "Second", "First"}));
    }

    void componentDeletedElsewhereLeavesItsOwner()
    {
        QStringList log;
        Probe owner(nullptr, "Owner", log);
        auto* window = new QWidget;
        auto* control = new ProbeControl(&owner, "Control", log);
        auto* kept = new ProbeControl(&owner, "Kept", log);
        control->setParent(window);
        delete window; // Qt deletes the control as the window's child
        QCOMPARE(log, QStringList{"Control"});
        QCOMPARE(owner.ComponentCount(), 1);
        QCOMPARE(owner.Components(0), kept);
    }

    // A control whose Qt parent is destroyed by the owner while it is destroying
    // another component: each goes exactly once.
    void ownedWidgetsInsideOwnedWidgetsGoOnce()
    {
        QStringList log;
        {
            Probe owner(nullptr, "Owner", log);
            auto* inner = new ProbeControl(&owner, "Inner", log);
            auto* outer = new ProbeControl(&owner, "Outer", log);
            inner->setParent(outer);
        }
        QCOMPARE(log, (QStringList{"Owner", "Outer", "Inner"}));
    }

    void namesAreFoundAndKeptUniqueWithoutRegardToCase()
    {
        QStringList log;
        Probe owner(nullptr, "Owner", log);
        auto* base = new Probe(&owner, "BaseAddress1", log);
        QCOMPARE(owner.FindComponent(u"baseaddress1"), base);
        QCOMPARE(owner.FindComponent(u"BaseAddress2"), nullptr);
        QCOMPARE(owner.FindComponent(u""), nullptr);
        auto* other = new Probe(&owner, "Other", log);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other->SetName("BASEADDRESS1"));
        QCOMPARE(other->Name(), QString("Other"));
        base->SetName("baseAddress1");
        QCOMPARE(base->Name(), QString("baseAddress1"));
        // A renamed or destroyed component leaves its old name free.
        other->SetName("Renamed");
        QCOMPARE(owner.FindComponent(u"other"), nullptr);
        QCOMPARE(owner.FindComponent(u"RENAMED"), other);
        delete base;
        QCOMPARE(owner.FindComponent(u"BaseAddress1"), nullptr);
        auto* again = new Probe(&owner, "BaseAddress1", log);
        QCOMPARE(owner.FindComponent(u"baseaddress1"), again);
    }
};

QX_TEST_MAIN(TestComponent)
#include "tst_component.moc"

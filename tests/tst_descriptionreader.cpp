#include "DescriptionReader.h"
#include "SetupCtrls.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TestMain.h"

#include <stdexcept>

namespace {

// A small description whose controls start in states their events would report, and a
// reference to an entry that comes later.
std::vector<DescriptionEntry> SmallDescription()
{
    return {
        {"Root", "TForm", "", {{"Caption", "Small"}}, {}, {}},
        {"Image", "TBoardImage", "Root", {{"AutoSize", false}}, {}, {{"First", "Ring"}}},
        {"Ring", "TBoardHighlight", "Image", {{"Title", "Ring"}}, {}, {{"RadioPanel", "Panel"}}},
        {"Panel", "TRadioPanel", "Root", {}, {{"OnEnter", "Count"}}, {}},
        {"Box", "TEdit", "Panel", {{"Text", "300"}}, {{"OnChange", "Count"}}, {}},
        {"List", "TComboBox", "Panel", {{"Items", QStringList{"A", "B", "C"}}, {"ItemIndex", 2}}, {{"OnChange", "Count"}}, {}},
        {"Jumper", "TTwoJumper", "Panel", {{"Closed", true}, {"Tag", 5}}, {{"OnClick", "Count"}}, {}},
    };
}

} // namespace

class TestDescriptionReader : public QObject {
    Q_OBJECT

private slots:
    void readsQuietlyAndResolvesReferencesAtTheEnd()
    {
        TForm root(nullptr);
        root.SetName("Root");
        QStringList calls;
        DescriptionReader reader(root, {{"Count", [&](TComponent* sender) { calls << sender->Name(); }}});
        reader.Read(SmallDescription());

        QVERIFY(calls.isEmpty());
        QCOMPARE(root.Caption(), QString("Small"));
        auto* image = root.Find<TBoardImage>(u"Image");
        auto* ring = root.Find<TBoardHighlight>(u"Ring");
        auto* panel = root.Find<TRadioPanel>(u"Panel");
        QVERIFY(image && ring && panel);
        QCOMPARE(image->First(), ring);
        QCOMPARE(ring->RadioPanel(), panel);
        QCOMPARE(ring->parentWidget(), image);
        QCOMPARE(root.Find<TTwoJumper>(u"Jumper")->Tag(), 5);
        QVERIFY(!root.IsLoading());
        QVERIFY(!panel->IsLoading());

        root.Find<TEdit>(u"Box")->SetText("301");
        root.Find<TTwoJumper>(u"Jumper")->Click();
        QCOMPARE(calls, (QStringList{"Box", "Jumper"}));
    }

    void faultsInTheDescriptionThrow_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("unknown class") << 0;
        QTest::newRow("unknown property") << 1;
        QTest::newRow("unknown handler") << 2;
        QTest::newRow("unknown reference") << 3;
        QTest::newRow("unknown parent") << 4;
    }

    void faultsInTheDescriptionThrow()
    {
        QFETCH(int, fault);
        std::vector<DescriptionEntry> description = SmallDescription();
        DescriptionEntry& jumper = description.back();
        switch (fault) {
        case 0: jumper.className = "TThreeJumper"; break;
        case 1: jumper.properties.push_back({"Colour", 1}); break;
        case 2: jumper.events.front().handler = "Nobody"; break;
        case 3: jumper.references.push_back({"RadioPanel", "Nowhere"}); break;
        case 4: jumper.parent = "Nowhere"; break;
        }
        TForm root(nullptr);
        root.SetName("Root");
        DescriptionReader reader(root, {{"Count", [](TComponent*) { }}});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reader.Read(description));
    }
};

QX_TEST_MAIN(TestDescriptionReader)
#include "tst_descriptionreader.moc"

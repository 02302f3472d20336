#include "DesktopIdentity.h"
#include "TMainForm.h"
#include "TestMain.h"

#include <algorithm>

class TestDesktopIdentity : public QObject {
    Q_OBJECT

private slots:
    // The name the installed desktop entry and metainfo carry.
    void windowsBelongToTheDesktopEntry()
    {
        SetDesktopIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), QString("com.kestrane.QX7700Setup"));
    }

    void iconHasEveryThemeSizeBuiltIn()
    {
        QList<QSize> sizes = ProgramIcon().availableSizes();
        std::ranges::sort(sizes, {}, &QSize::width);
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        for (const QSize size : sizes)
            QCOMPARE(ProgramIcon().pixmap(size).size(), size);
    }

    void mainWindowShowsTheIcon()
    {
        SetDesktopIdentity();
        const TMainForm form(nullptr);
        QCOMPARE(form.windowIcon().availableSizes().size(), 6);
        QVERIFY(!form.windowIcon().pixmap(32).isNull());
    }
};

QX_TEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"

#include "app/DesktopIdentity.h"
#include "cards/qx7700/TMainForm.h"
#include "tests/TestMain.h"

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

    // Larger sizes would be decoded at every start and sent with every window, unused.
    void iconHasOnlyTheWindowManagersSizes()
    {
        QList<QSize> sizes = ProgramIcon().availableSizes();
        std::ranges::sort(sizes, {}, &QSize::width);
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        for (const QSize size : sizes)
            QCOMPARE(ProgramIcon().pixmap(size).size(), size);
    }

    // The built-in pixels are the drawings themselves, sent to the window manager unchanged.
    void iconIsTheDrawings()
    {
        const QIcon icon = ProgramIcon();
        for (const int size : {16, 32, 48}) {
            const QString drawing = QString(QX_ICONS "/%1x%1/com.kestrane.QX7700Setup.png").arg(size);
            const QImage drawn = QImage(drawing).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!drawn.isNull(), qPrintable(drawing));
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
        }
    }

    void mainWindowShowsTheIcon()
    {
        SetDesktopIdentity();
        const TMainForm form(nullptr);
        QCOMPARE(form.windowIcon().availableSizes().size(), 3);
        QVERIFY(!form.windowIcon().pixmap(32).isNull());
    }
};

QX_TEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"

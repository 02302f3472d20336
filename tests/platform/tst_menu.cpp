/*
 * Builds main menus from items and compares them with the Qt actions, menu and bar that stand
 * behind them. An item appears once it is added to the menu's root, Items(), or to another item,
 * and it is reached through its Action() or the bar. The form owns the menu and items, so the
 * slots delete nothing. Clicks are simulated by triggering actions, and no window is shown.
 */
#include "platform/TForm.h"
#include "platform/TMainMenu.h"
#include "tests/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

// Main menus and their items.
class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void menuItemsKeepTheirOwnCheckMark()
    {
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        auto* file = new TMenuItem(&form);
        auto* exit = new TMenuItem(&form);
        file->SetCaption("&File");
        exit->SetCaption("&Exit");
        menu->Items()->Add(file);
        file->Add(exit);
        form.SetMenu(menu);
        QList<bool> checkedAtClick;
        // Reads the mark inside the handler, as that is where a program would look at it.
        exit->OnClick = [&](TComponent* sender) {
            QCOMPARE(sender, exit);
            checkedAtClick << exit->Checked();
        };
        exit->SetChecked(true);
        // Triggering a checkable QAction normally flips its mark. Here the handler must still see
        // the value set by the program: true now, and false after the next SetChecked().
        exit->Action()->trigger();
        exit->SetChecked(false);
        exit->Action()->trigger();
        QCOMPARE(checkedAtClick, (QList<bool>{true, false}));
        // Only "&File" is on the bar; "&Exit" went into its menu.
        QCOMPARE(menu->MenuBar()->actions().size(), 1);
        QCOMPARE(menu->MenuBar()->actions().at(0)->text(), QString("&File"));
    }

    void menuItemsInsertAtAnIndex()
    {
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        const QStringList captions{"&File", "&Help", "&Settings"};
        for (const QString& caption : captions) {
            auto* item = new TMenuItem(&form);
            item->SetCaption(caption);
            // "&Settings" comes last but goes in at index 1, pushing "&Help" from 1 to 2.
            if (caption == "&Settings")
                menu->Items()->Insert(1, item);
            else
                menu->Items()->Add(item);
        }
        QStringList onBar;
        for (const QAction* action : menu->MenuBar()->actions())
            onBar << action->text();
        QCOMPARE(onBar, (QStringList{"&File", "&Settings", "&Help"}));
        // The item list must have the same order as the bar, or an index would mean different
        // items in each.
        QCOMPARE(menu->Items()->Items(1)->Caption(), QString("&Settings"));
    }

    // The separator keeps the caption the description gives it, but its line stands alone:
    // the menu looks as one with a plain separator does, pixel for pixel.
    void separatorKeepsItsCaptionAndDrawsNoText()
    {
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        auto* file = new TMenuItem(&form);
        file->SetCaption("&File");
        menu->Items()->Add(file);
        for (const char* caption : {"&Copy", "-", "&Exit"}) {
            auto* item = new TMenuItem(&form);
            item->SetCaption(caption);
            file->Add(item);
        }
        QCOMPARE(file->Items(1)->Caption(), QString("-"));
        QVERIFY(file->Items(1)->Action()->isSeparator());

        // Built with Qt alone, as the pattern to compare with.
        QMenu plain;
        plain.addAction("&Copy");
        plain.addSeparator();
        plain.addAction("&Exit");
        QMenu* shown = file->Action()->menu();
        // Polishing applies the style and its font, on which the size hints depend.
        shown->ensurePolished();
        plain.ensurePolished();
        QCOMPARE(shown->sizeHint(), plain.sizeHint());
        shown->resize(shown->sizeHint());
        plain.resize(plain.sizeHint());
        const QRect line = shown->actionGeometry(file->Items(1)->Action());
        // A separator without height would leave nothing to compare in the images.
        QVERIFY(line.height() > 0);
        QCOMPARE(shown->grab(line).toImage(), plain.grab(line).toImage());
    }

    // Like its menus and every other program's bar, not in the window's own font.
    void barIsInTheDesktopsMenuFont()
    {
        TForm form(nullptr);
        // The height -24 means a font of 24 pixels, clearly unlike the desktop's.
        form.SetFontHeight(-24);
        auto* menu = new TMainMenu(&form);
        form.SetMenu(menu);
        QCOMPARE(menu->MenuBar()->font(), QApplication::font(menu->MenuBar()));
        // Makes sure the match above isn't due to the desktop's menu font having the form's size.
        QVERIFY(menu->MenuBar()->font().pixelSize() != 24);
    }
};

QX_TEST_MAIN(TestMenu)
#include "tst_menu.moc"

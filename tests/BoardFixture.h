#pragma once

#include "platform/ControlParent.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "platform/TMainMenu.h"
#include "setupctrls/SetupCtrls.h"
#include "setupctrls/TPopupForm.h"
#include "tests/PictureFixture.h"

#include <QtTest>

// A main window, 400 by 300 inside, with "&File" and "&Help" menus and a board image at
// (20, 30), 200 by 200, that stays where it is; highlights and radio panels are added as a
// description would. Popups placed right of x = 400 do not overlap it, which the offscreen
// platform needs to tell which window the cursor is in.
struct BoardFixture {
    TForm form{nullptr};
    TMainMenu* menu = new TMainMenu(&form);
    TBoardImage* image = new TBoardImage(&form);

    explicit BoardFixture(bool withHelpMenu = true)
    {
        form.SetName("MainForm");
        form.SetCaption("Setup");
        menu->SetName("MainMenu1");
        AddMenu("&File", "File1");
        if (withHelpMenu)
            AddMenu("&Help", "Help1");
        form.SetMenu(menu);
        image->SetName("BoardImage1");
        image->SetAutoSize(false);
        image->SetCenterOnForm(false);
        image->SetStretch(true);
        image->setGeometry(20, 30, 200, 200);
        image->SetPicture(FlatPicture(60, 60, Qt::darkGreen));
        image->SetMenu(menu);
        SetParentControl(image, &form);
        form.SetClientSize(400, 300);
        Application()->SetMainForm(&form);
    }

    ~BoardFixture() { Application()->SetMainForm(nullptr); }

    TMenuItem* AddMenu(const QString& caption, const QString& name)
    {
        auto* item = new TMenuItem(&form);
        item->SetName(name);
        item->SetCaption(caption);
        menu->Items()->Add(item);
        return item;
    }

    TRadioPanel* Panel(const QString& name, QRect bounds)
    {
        auto* panel = new TRadioPanel(&form);
        panel->SetName(name);
        panel->setGeometry(bounds);
        SetParentControl(panel, &form);
        return panel;
    }

    TBoardHighlight* Add(const QString& name, QRect bounds, const QString& title, THighlightType type = htSettings,
                         TRadioPanel* panel = nullptr)
    {
        auto* highlight = new TBoardHighlight(&form);
        highlight->SetName(name);
        highlight->setGeometry(bounds);
        highlight->SetTitle(title);
        highlight->SetHighlightType(type);
        highlight->SetRadioPanel(panel);
        SetParentControl(highlight, image);
        return highlight;
    }

    // Shows the window and waits until every highlight has been painted once.
    bool Show()
    {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        return QTest::qWaitFor([this] {
            for (QObject* child : image->children())
                if (auto* highlight = dynamic_cast<TBoardHighlight*>(child); highlight && !highlight->Prepared())
                    return false;
            return true;
        });
    }

    QStringList MenuBar() const
    {
        QStringList captions;
        for (int i = 0; i < menu->Items()->Count(); ++i)
            captions << menu->Items()->Items(i)->Caption();
        return captions;
    }

    TMenuItem* TopMenu(const QString& caption) const
    {
        for (int i = 0; i < menu->Items()->Count(); ++i)
            if (menu->Items()->Items(i)->Caption() == caption)
                return menu->Items()->Items(i);
        return nullptr;
    }

    static int PopupCount()
    {
        int count = 0;
        for (const TForm* form : TForm::Forms())
            count += dynamic_cast<const TPopupForm*>(form) != nullptr;
        return count;
    }
};

inline QPoint CentreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

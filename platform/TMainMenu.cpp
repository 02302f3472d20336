#include "platform/TMainMenu.h"

#include "platform/MenuKeysEverywhere.h"

#include <QApplication>
#include <QMenuBar>

// The bar is drawn in the desktop's menu font, as its menus and every other program's bar
// are, not in the font of the window it sits on.
TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner)
    , bar_(new QMenuBar)
    , root_(nullptr)
{
    root_.bar_ = bar_.data();
    QFont desktopMenuFont = QApplication::font(bar_.data());
    desktopMenuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar_->setFont(desktopMenuFont);
    AnswerMenuKeysEverywhere(bar_);
}

// The bar may already have gone with the form that showed it.
TMainMenu::~TMainMenu()
{
    delete bar_;
}

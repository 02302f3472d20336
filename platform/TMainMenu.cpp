#include "TMainMenu.h"

#include <QMenuBar>

TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner)
    , bar_(new QMenuBar)
    , root_(nullptr)
{
    root_.bar_ = bar_.data();
}

// The bar may already have gone with the form that showed it.
TMainMenu::~TMainMenu()
{
    delete bar_;
}

#include "TForm.h"

#include "ExceptionGuard.h"
#include "TApplication.h"
#include "TMainMenu.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

TForm::TForm(TComponent* owner)
    : TComponent(owner)
    , client_(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    SetColor(color_);
}

// The components go while this is still a whole widget, so none of them outlives the
// window it sits in.
TForm::~TForm()
{
    DestroyComponents();
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    client_->setPalette(palette);
}

void TForm::SetMenu(TMainMenu* menu)
{
    menu_ = menu;
    layout()->setMenuBar(menu ? menu->MenuBar() : nullptr);
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    bool handled = true;
    Guarded([&] { handled = QWidget::event(event); });
    return handled;
}

void TForm::closeEvent(QCloseEvent* event)
{
    TCloseAction action = caHide;
    Fire(OnClose, this, action);
    if (action == caNone) {
        event->ignore();
        return;
    }
    event->accept();
    if (Application() && Application()->MainForm() == this)
        Application()->quit();
}

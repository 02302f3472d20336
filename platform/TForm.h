#pragma once

#include "Events.h"
#include "TColor.h"
#include "TComponent.h"

#include <QWidget>

class TMainMenu;

enum TCloseAction { caNone, caHide };

// A top-level window. Its controls live in the client area, the widget below the menu bar,
// so that control coordinates are client coordinates as the descriptions give them.
class TForm : public QWidget, public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    QWidget* ClientArea() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // The outer size, frame included; only a shown window under a window manager has a frame.
    int OuterWidth() const { return frameGeometry().width(); }
    int OuterHeight() const { return frameGeometry().height(); }

    // Makes the window visible and brings it to the front.
    void Show();
    // Runs OnClose, which may keep the window open by setting the action to caNone.
    void Close() { close(); }

    std::function<void(TComponent* sender, TCloseAction& action)> OnClose;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    TMainMenu* menu_ = nullptr;
    TColor color_ = clBtnFace;
};

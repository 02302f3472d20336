#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A window given the focus as the window that had it hides (Start in the help window) can lose
// it at once to the window manager, which hands the focus on from the hidden window only after
// it granted the request (xfwm4 does so on a busy machine). Until the person next presses a key
// or a mouse button, or the window hides, the focus going from it to another window of the
// program is taken back, once.
class FocusClaim : public QObject {
public:
    explicit FocusClaim(QWidget* window);
    ~FocusClaim() override;

    // Asks for the focus, and holds the claim.
    void Claim();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusMoved(QWindow* to);
    void Drop();

    QPointer<QWidget> window_;
    bool held_ = false;
};

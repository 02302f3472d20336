#pragma once

#include "platform/Events.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"

#include <QWidget>
#include <functional>
#include <optional>

class FocusClaim;
class TMainMenu;

enum TCloseAction { caNone, caHide };
enum TFormStyle { fsNormal, fsStayOnTop };
// bsSizeToolWin: a sizeable tool window with a small caption and only a close box, kept
// above the main window.
enum TFormBorderStyle { bsSizeable, bsSizeToolWin };
// Where a form is shown the first time: where Left and Top say, centred over the main
// window or the screen, or where the window manager puts it.
enum TPosition { poDesigned, poMainFormCenter, poScreenCenter, poDefaultPosOnly };

// A top-level window. Its controls live in the client area, the widget below the menu bar,
// so that control coordinates are client coordinates as the descriptions give them.
// Left, Top and the outer size include the window manager's frame; every form made, shown
// or hidden, is in Forms() until it is destroyed.
class TForm : public QWidget, public TComponent {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/TMainMenu.h")
    // A form's bounds are its outer ones, frame included.
    Q_PROPERTY(QRect Bounds READ OuterRect WRITE SetBounds)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)

public:
    // A form without a description (the class library's CreateNew), at the class library's
    // size for a new window until something sizes it, in its default font: "MS Sans Serif",
    // 11 pixels high, as the description's main window gives it too.
    explicit TForm(TComponent* owner);
    static constexpr int InitialWidth = 320;
    static constexpr int InitialHeight = 240;
    static constexpr const char* DefaultFontName = "MS Sans Serif";
    static constexpr int DefaultFontHeight = -11;
    ~TForm() override;

    static const std::vector<TForm*>& Forms();

    QWidget* ClientArea() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The family the window's font was given, which an installed face of about its widths
    // draws; until it is given one, the family drawn.
    QString FontName() const { return fontName_.isEmpty() ? font().family() : fontName_; }
    void SetFontName(const QString& name);
    // A negative height is the character height in pixels.
    int FontHeight() const { return -font().pixelSize(); }
    void SetFontHeight(int height);

    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* menu);

    void SetFormStyle(TFormStyle style);
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    int Left() const { return FramePosition().x(); }
    int Top() const { return FramePosition().y(); }
    // Places the frame's top-left corner, also before the window manager has framed the window.
    void SetLeftTop(QPoint frameTopLeft) { MoveFrame(frameTopLeft); }
    int OuterWidth() const;
    int OuterHeight() const;
    void SetOuterSize(int width, int height);
    // Left, top and outer size at once.
    void SetBounds(const QRect& outer);
    QRect OuterRect() const { return QRect(Left(), Top(), OuterWidth(), OuterHeight()); }
    // Whether the mouse cursor is over the window, frame included, where the window really
    // stands (see PointerOnWindow.h).
    bool ContainsCursor() const;

    int ClientWidth() const { return client_->width(); }
    int ClientHeight() const { return client_->height(); }
    void SetClientSize(int width, int height);

    // The class library's automatic size, switched on and at once off again: the controls
    // move together so that their bounding box starts at the client area's corner, and the
    // client area takes the box's size. Only visible controls count.
    void FitToControls();

    // The smallest outer size the user can give the window.
    void SetMinOuterSize(int width, int height);

    // Makes the window visible and brings it to the front.
    void Show();
    // Runs OnClose, which may keep the window open by setting the action to caNone.
    void Close() { close(); }
    // Makes a shown window the active window, its active control taking the focus, and keeps
    // it so against the window manager's handing the focus on (FocusClaim.h).
    void SetFocus();
    // Makes control the window's active control: the focus goes to it, or to the first
    // control inside it that takes the focus, and the window becomes the active one.
    void FocusControl(QWidget* control);

    std::function<void(TComponent* sender, TCloseAction& action)> OnClose;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

protected:
    // The window became the active window, or stopped being it.
    virtual void WMActivate(bool active);
    // The window was sized and placed, before it was first shown, for a frame other than the
    // one the window manager then gave it (assumed): it stands where it was meant to, frame
    // included, keeping its client size. A form that worked out its size from its outer one
    // works it out again.
    virtual void FitToFrame(QMargins assumed);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QMargins Frame() const;
    QMargins FrameUnknownToQt() const;
    QPoint FramePosition() const;
    void MoveFrame(QPoint topLeft);
    int MenuHeight(int width) const;
    void PlaceClientArea();
    void PlaceForFirstShow();
    void StayOnTopUnlessBlocked(bool blocked);
    void FitToFrameOnce();

    QWidget* client_;
    FocusClaim* focusClaim_;
    TComponentRef<TMainMenu> menu_;
    QString fontName_;
    TColor color_ = clBtnFace;
    TPosition position_ = poDesigned;
    bool placed_ = false;
    QMargins placedInFrame_;
    bool fittedToFrame_ = false;
    // Where the client area stood when the program last hid the window, while the program has
    // not moved it since: some window managers (mutter) leave a hidden window at its frame's
    // corner instead.
    std::optional<QPoint> hiddenAt_;
};

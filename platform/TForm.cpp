#include "platform/TForm.h"

#include "platform/ExceptionGuard.h"
#include "platform/FocusClaim.h"
#include "platform/FollowPalette.h"
#include "platform/FrameExtents.h"
#include "platform/InstalledFace.h"
#include "platform/PointerOnWindow.h"
#include "platform/TAnchors.h"
#include "platform/TApplication.h"
#include "platform/TControl.h"
#include "platform/TMainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

std::vector<TForm*>& AllForms()
{
    static std::vector<TForm*> forms;
    return forms;
}

} // namespace

TForm::TForm(TComponent* owner)
    : TComponent(owner)
    , client_(new QWidget(this))
    , focusClaim_(new FocusClaim(this))
{
    AllForms().push_back(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    // Before the fonts are looked up, which takes the window manager time enough to answer.
    AskForFrameExtents(this);
    FollowPalette(client_, [this] { SetPaletteColor(client_, QPalette::Window, ToQColor(color_)); });
    IgnoreStyleSheetBackground(client_);
    SetFontName(QString::fromLatin1(DefaultFontName));
    SetFontHeight(DefaultFontHeight);
    resize(InitialWidth, InitialHeight);
}

// The components go while this is still a whole widget, so none of them outlives the
// window it sits in.
TForm::~TForm()
{
    DestroyComponents();
    std::erase(AllForms(), this);
}

const std::vector<TForm*>& TForm::Forms()
{
    return AllForms();
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    SetPaletteColor(client_, QPalette::Window, ToQColor(color));
}

void TForm::SetFontName(const QString& name)
{
    fontName_ = name;
    QFont font = this->font();
    SetFamily(font, name);
    setFont(font);
}

void TForm::SetFontHeight(int height)
{
    QFont font = this->font();
    font.setPixelSize(-height);
    setFont(font);
}

TMainMenu* TForm::Menu() const
{
    return menu_;
}

void TForm::SetMenu(TMainMenu* menu)
{
    menu_ = menu;
    layout()->setMenuBar(menu ? menu->MenuBar() : nullptr);
    PlaceClientArea();
}

void TForm::SetFormStyle(TFormStyle style)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
}

// A tool window is transient for the main window, which keeps it above that window.
void TForm::SetBorderStyle(TFormBorderStyle style)
{
    const Qt::WindowFlags kept = windowFlags() & Qt::WindowStaysOnTopHint;
    if (style == bsSizeToolWin) {
        QWidget* main = Application() ? Application()->MainForm() : nullptr;
        setParent(main != this ? main : nullptr,
                  Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | kept);
    } else {
        setParent(nullptr, Qt::Window | kept);
    }
}

// Before the window manager has framed the window, Qt knows no frame; it is asked for then.
QMargins TForm::Frame() const
{
    return FrameExtents(const_cast<TForm*>(this));
}

// Qt places a window by its frame only as far as its platform knows the frame; until the
// window manager has framed a window, the rest of the frame is allowed for here.
QMargins TForm::FrameUnknownToQt() const
{
    const QMargins frame = Frame();
    return frame - windowHandle()->frameMargins();
}

QPoint TForm::FramePosition() const
{
    const QMargins unknown = FrameUnknownToQt();
    return pos() - QPoint(unknown.left(), unknown.top());
}

void TForm::MoveFrame(QPoint topLeft)
{
    const QMargins unknown = FrameUnknownToQt();
    move(topLeft + QPoint(unknown.left(), unknown.top()));
}

int TForm::OuterWidth() const
{
    const QMargins frame = Frame();
    return width() + frame.left() + frame.right();
}

int TForm::OuterHeight() const
{
    const QMargins frame = Frame();
    return height() + frame.top() + frame.bottom();
}

bool TForm::ContainsCursor() const
{
    return ReadPointerOn(const_cast<TForm*>(this)).overWindow;
}

void TForm::SetOuterSize(int width, int height)
{
    const QMargins frame = Frame();
    resize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
    PlaceClientArea();
}

void TForm::SetBounds(const QRect& outer)
{
    MoveFrame(outer.topLeft());
    SetOuterSize(outer.width(), outer.height());
}

void TForm::SetClientSize(int width, int height)
{
    resize(width, height + MenuHeight(width));
    PlaceClientArea();
}

void TForm::FitToControls()
{
    QRect box;
    std::vector<QWidget*> controls;
    for (QObject* child : client_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        controls.push_back(control);
        if (control->isVisibleTo(client_))
            box |= control->geometry();
    }
    if (box.isEmpty())
        return;
    // Anchored anew where they now lie, so that the new client size keeps them there.
    for (QWidget* control : controls) {
        control->move(control->pos() - box.topLeft());
        if (Anchors(control) != (akLeft | akTop))
            SetAnchors(control, Anchors(control));
    }
    SetClientSize(box.width(), box.height());
}

void TForm::SetMinOuterSize(int width, int height)
{
    const QMargins frame = Frame();
    setMinimumSize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
}

int TForm::MenuHeight(int width) const
{
    const QMenuBar* bar = menu_ ? menu_->MenuBar() : nullptr;
    if (!bar)
        return 0;
    return bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
}

// The layout places the client area only when the window is shown; a hidden window's
// controls are laid out against its client area before that, so it is placed at once, and
// its anchored controls follow at once (Qt tells a hidden widget its size only at showing).
void TForm::PlaceClientArea()
{
    const QSize oldSize = client_->size();
    const int menuHeight = MenuHeight(width());
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
    if (!client_->isVisible() && client_->size() != oldSize) {
        QResizeEvent resized(client_->size(), oldSize);
        QCoreApplication::sendEvent(client_, &resized);
    }
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::SetFocus()
{
    if (isVisible())
        focusClaim_->Claim();
}

void TForm::FocusControl(QWidget* control)
{
    QWidget* target = control;
    for (QWidget* next = control->nextInFocusChain(); next != control && control->isAncestorOf(next); next = next->nextInFocusChain()) {
        if (next->isEnabled() && next->isVisibleTo(this) && (next->focusPolicy() & Qt::TabFocus)) {
            target = next;
            break;
        }
    }
    target->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void TForm::WMActivate(bool) { }

bool TForm::event(QEvent* event)
{
    bool handled = true;
    // A move of the program's own (Qt's move, or MoveFrame) is where the window is to show.
    if (event->type() == QEvent::Move && !event->spontaneous())
        hiddenAt_.reset();
    Guarded([&] {
        handled = QWidget::event(event);
        if (event->type() == QEvent::WindowActivate) {
            WMActivate(true);
            Fire(OnActivate, this);
        } else if (event->type() == QEvent::WindowDeactivate) {
            WMActivate(false);
            Fire(OnDeactivate, this);
        } else if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
            StayOnTopUnlessBlocked(event->type() == QEvent::WindowBlocked);
        }
    });
    return handled;
}

// A dialog or message box is transient for the window that opened it and stands in the window
// manager's normal layer, where a form that stays on top would cover it (a file dialog of the
// desktop's own cannot be made to stay on top). So while a modal window blocks the form, the
// form stands in the normal layer too, still above whatever it is transient for, and the
// window manager puts the modal window, newer, above it.
void TForm::StayOnTopUnlessBlocked(bool blocked)
{
    QWindow* window = windowHandle();
    if (window && windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setFlag(Qt::WindowStaysOnTopHint, !blocked);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        PlaceForFirstShow();
        placedInFrame_ = Frame();
        windowHandle()->installEventFilter(this);
    } else if (hiddenAt_ && !event->spontaneous() && geometry().topLeft() != *hiddenAt_) {
        setGeometry(QRect(*hiddenAt_, size()));
    }
    QWidget::showEvent(event);
}

// Qt shows a window again where it last heard it was, and asks for static gravity, by which
// the client area stands there: mutter moved it to where its frame's corner stood.
void TForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        hiddenAt_ = geometry().topLeft();
    fittedToFrame_ = true;
    QWidget::hideEvent(event);
}

// A window is painted whole right after its first exposure, in the frame it got. Controls
// that show later take their steps as they are painted.
bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        FitToFrameOnce();
        PrepareFirstPaints(this);
    }
    return QWidget::eventFilter(watched, event);
}

// Some window managers (KWin) tell the frame only after the window's first exposure.
bool TForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (placed_ && FrameExtentsChanged(eventType, message))
        FitToFrameOnce();
    return QWidget::nativeEvent(eventType, message, result);
}

// Once, while the window is first shown: mutter writes the frame it forecast and only later
// the one it drew. A frame changed after that (a window maximised and back) is the window
// manager's business.
void TForm::FitToFrameOnce()
{
    const QMargins frame = Frame();
    if (fittedToFrame_ || frame.isNull() || frame == placedInFrame_ || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    fittedToFrame_ = true;
    FitToFrame(placedInFrame_);
}

void TForm::FitToFrame(QMargins assumed)
{
    if (position_ == poMainFormCenter || position_ == poScreenCenter)
        PlaceForFirstShow();
    else
        MoveFrame(geometry().topLeft() - QPoint(assumed.left(), assumed.top()));
}

// A show event comes before the window is mapped, so the window appears in its place.
void TForm::PlaceForFirstShow()
{
    const TForm* main = Application() ? Application()->MainForm() : nullptr;
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect around;
    if (position_ == poMainFormCenter && main && main != this)
        around = main->OuterRect();
    else if (position_ == poScreenCenter || position_ == poMainFormCenter)
        around = screen ? screen->availableGeometry() : QRect();
    if (around.isValid())
        MoveFrame(QPoint(around.x() + (around.width() - OuterWidth()) / 2, around.y() + (around.height() - OuterHeight()) / 2));
}

// The form hides itself and leaves the event unaccepted: Qt would go on to destroy the
// native window of an accepted close, the next Show would build it again, and Qt 6.4 leaves
// a connection to the destroyed window behind each time, so every later change of focus in
// the form would cost a little more.
// The main form's close ends the program whatever else is open. Qt's quit() would first close
// every window and give up at the first that refuses, and every form refuses (it hides
// instead), so it is exit() that ends the loop; the windows go with the main form that owns
// them, once the loop has returned.
void TForm::closeEvent(QCloseEvent* event)
{
    TCloseAction action = caHide;
    Fire(OnClose, this, action);
    event->ignore();
    if (action == caNone)
        return;
    hide();
    if (Application() && Application()->MainForm() == this)
        QCoreApplication::exit(0);
}

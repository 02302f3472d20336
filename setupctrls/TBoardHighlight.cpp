#include "TBoardHighlight.h"

#include "BlendHighlight.h"
#include "ControlParent.h"
#include "HeadingFor.h"
#include "TBoardImage.h"
#include "TPopupForm.h"

#include <QCursor>

#include <algorithm>
#include <iterator>

namespace {

// A pointer that rests on its way to a popup has stopped heading there.
constexpr std::chrono::milliseconds kLongestPauseOnTheWay{500};

} // namespace

TBoardHighlight::TBoardHighlight(TComponent* owner)
    : TGraphicControl(owner)
{
    resize(65, 65);
}

// The popup, the one component a highlight owns, goes first, while this is still a whole
// highlight: a window that goes is hidden and deactivated, and its close and activation are
// reported here.
TBoardHighlight::~TBoardHighlight()
{
    DestroyComponents();
}

void TBoardHighlight::SetHighlightType(THighlightType type)
{
    if (type == highlightType_)
        return;
    highlightType_ = type;
    if (type < std::size(kHighlightStyles))
        style_ = kHighlightStyles[type];
    Invalidate();
}

const QImage& TBoardHighlight::Look() const
{
    if (!entered_ && !popupActive_)
        return idle_;
    BuildActiveLooks();
    return entered_ && popupActive_ ? bright_ : lit_;
}

// The step the first paint waits for: the looks, from what lies under the highlight then,
// and the menu item. A form designer builds the looks at every paint instead, so that a
// change of kind shows at once, and adds no menu item.
void TBoardHighlight::BeforeFirstPaint()
{
    if (IsDesigning())
        return;
    Prepare();
    prepared_ = true;
}

void TBoardHighlight::Paint()
{
    if (IsDesigning())
        BuildLooks();
    Canvas().Draw(0, 0, Look());
    // Queued, so that it runs once the frame being painted is on the screen.
    if (!under_.isNull())
        QMetaObject::invokeMethod(this, [this] { BuildActiveLooks(); }, Qt::QueuedConnection);
}

// A highlight resized after its looks were made would show them cut off or short of its
// edges; a change of kind keeps the looks already made.
void TBoardHighlight::resizeEvent(QResizeEvent* event)
{
    TGraphicControl::resizeEvent(event);
    if (prepared_)
        BuildLooks();
}

// The menu item is made before the first paint, so items stand in the order in which the
// highlights are first painted.
void TBoardHighlight::Prepare()
{
    BuildLooks();
    menu_ = OnBoardImage() ? static_cast<const TBoardImage*>(ParentControl(this))->Menu() : nullptr;
    AddMenuItems();
}

// Each look is the ring blended over what the board image drew under this highlight,
// after its scaling, and over any highlight painted earlier that overlaps this one, pixel
// by pixel of the screen: a high-density screen gets a finer ring, not an enlarged one.
void TBoardHighlight::BuildLooks()
{
    QImage under;
    if (const auto* image = dynamic_cast<const TBoardImage*>(ParentControl(this))) {
        under = image->PaintedUnder(this);
    } else {
        under = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        under.setDevicePixelRatio(devicePixelRatioF());
        under.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::white);
    }
    BlendIdleLook(under, style_, idle_);
    under_ = under;
}

void TBoardHighlight::BuildActiveLooks() const
{
    if (under_.isNull())
        return;
    BlendActiveLooks(under_, style_, lit_, bright_);
    under_ = QImage();
}

// wParam 1 marks an enter relayed by a twin, which is not relayed again.
void TBoardHighlight::CMMouseEnter(int wParam)
{
    if (entered_)
        return;
    entered_ = true;
    Invalidate();
    if (createPopup_)
        ShowPopup();
    if (wParam == 1)
        return;
    for (TBoardHighlight* twin : Twins())
        twin->CMMouseEnter(1);
}

// The twin that owns the group's popup decides: a cursor that went into the popup pins it
// (and leaving the popup later closes it); one on its way to the popup is followed until it
// arrives or turns away; anywhere else, the unpinned popup closes.
void TBoardHighlight::CMMouseLeave(int wParam)
{
    if (!entered_)
        return;
    if (popup_ && !pinned_) {
        const QPoint origin = CentreOfRingLeft();
        if (popup_->ContainsCursor())
            PinOnArrival();
        else if (popup_->isVisible() && HeadingFor(origin, popup_->OuterRect(), QCursor::pos()))
            FollowToPopup(origin);
        else
            popup_->Close();
    }
    if (wParam == 1)
        return;
    for (TBoardHighlight* twin : Twins())
        twin->CMMouseLeave(1);
}

void TBoardHighlight::PinOnArrival()
{
    popup_->SetCloseOnLeave(true);
    PinPopup();
}

// A popup stands well away from its ring, so a pointer on its way there leaves the ring long
// before it arrives. It is followed while it keeps heading for the popup and keeps moving;
// arriving pins the popup as a jump straight into it would, back on a ring of the group the
// ring decides again when it is left, and anything else closes the popup.
void TBoardHighlight::FollowToPopup(QPoint origin)
{
    approach_.Start([this, origin](QPoint cursor, std::chrono::milliseconds still) {
        if (!popup_ || !popup_->isVisible()) {
            approach_.Stop();
        } else if (popup_->ContainsCursor()) {
            approach_.Stop();
            PinOnArrival();
        } else if (OnGroupRing(cursor)) {
            approach_.Stop();
        } else if (still > kLongestPauseOnTheWay || !HeadingFor(origin, popup_->OuterRect(), cursor)) {
            approach_.Stop();
            popup_->Close();
        }
    });
}

// A leave relayed by a twin comes from the twin's ring: of the group's rings, the one the
// pointer is nearest to.
QPoint TBoardHighlight::CentreOfRingLeft() const
{
    const QPoint cursor = QCursor::pos();
    const TBoardHighlight* nearest = this;
    int nearestDistance = (mapToGlobal(rect().center()) - cursor).manhattanLength();
    for (const TBoardHighlight* twin : Twins()) {
        const int distance = (twin->mapToGlobal(twin->rect().center()) - cursor).manhattanLength();
        if (distance < nearestDistance) {
            nearest = twin;
            nearestDistance = distance;
        }
    }
    return nearest->mapToGlobal(nearest->rect().center());
}

bool TBoardHighlight::OnGroupRing(QPoint cursor) const
{
    const auto under = [cursor](const TBoardHighlight* ring) { return ring->rect().contains(ring->mapFromGlobal(cursor)); };
    const std::vector<TBoardHighlight*> twins = Twins();
    return under(this) || std::ranges::any_of(twins, under);
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    PinPopup();
}

void TBoardHighlight::PinPopup()
{
    if (popup_) {
        pinned_ = true;
        CheckMenuItem(true);
    }
    for (TBoardHighlight* twin : Twins())
        twin->PinAndFocus();
}

void TBoardHighlight::PinAndFocus()
{
    if (!popup_)
        return;
    pinned_ = true;
    CheckMenuItem(true);
    popup_->SetFocus();
}

// Bringing a highlight to the front moves it to the end of its parent's child list, so the
// walk over the twins stays at the same index after each one it moves.
void TBoardHighlight::ApplyPopupActive(bool active, bool includeTwins)
{
    popupActive_ = active;
    raise();
    Invalidate();
    if (!includeTwins || !OnBoardImage())
        return;
    const QObjectList& children = ParentControl(this)->children();
    qsizetype count = children.size();
    qsizetype index = 0;
    while (index < count) {
        auto* twin = dynamic_cast<TBoardHighlight*>(children.at(index));
        if (twin != this && IsTwinOf(twin)) {
            twin->ApplyPopupActive(active, false);
            --count;
        } else {
            ++index;
        }
    }
}

bool TBoardHighlight::IsTwinOf(const QObject* other) const
{
    const auto* highlight = dynamic_cast<const TBoardHighlight*>(other);
    return IsExactly<TBoardHighlight>(highlight) && highlight->title_ == title_ && highlight->highlightType_ == highlightType_;
}

bool TBoardHighlight::OnBoardImage() const
{
    return IsExactly<TBoardImage>(ParentControl(this));
}

std::vector<TBoardHighlight*> TBoardHighlight::Twins() const
{
    std::vector<TBoardHighlight*> twins;
    if (!OnBoardImage())
        return twins;
    for (QObject* child : ParentControl(this)->children())
        if (IsTwinOf(child))
            twins.push_back(static_cast<TBoardHighlight*>(child));
    return twins;
}

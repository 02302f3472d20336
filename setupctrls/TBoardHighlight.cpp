#include "TBoardHighlight.h"

#include "BlendHighlight.h"
#include "ControlParent.h"
#include "TBoardImage.h"

#include <iterator>

TBoardHighlight::TBoardHighlight(TComponent* owner)
    : TGraphicControl(owner)
{
    resize(65, 65);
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
    if (entered_ && popupActive_)
        return bright_;
    if (entered_ || popupActive_)
        return lit_;
    return idle_;
}

// At run time the looks are made once and every later paint is a single copy; a form
// designer rebuilds them at every paint so that a change of kind shows at once.
void TBoardHighlight::Paint()
{
    if (IsDesigning()) {
        BuildLooks();
    } else if (!prepared_) {
        Prepare();
        prepared_ = true;
    }
    Canvas().Draw(0, 0, Look());
}

void TBoardHighlight::Prepare()
{
    BuildLooks();
    const auto* image = dynamic_cast<const TBoardImage*>(ParentControl(this));
    menu_ = IsExactly<TBoardImage>(image) ? image->Menu() : nullptr;
}

// Each look is the ring blended over what the board image drew under this highlight,
// after its scaling, and over any highlight painted earlier that overlaps this one.
void TBoardHighlight::BuildLooks()
{
    QImage under;
    if (const auto* image = dynamic_cast<const TBoardImage*>(ParentControl(this))) {
        under = image->PaintedUnder(this);
    } else {
        under = QImage(size(), QImage::Format_RGB32);
        under.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::white);
    }
    BlendHighlightLooks(under, style_, idle_, lit_, bright_);
}

void TBoardHighlight::CMMouseEnter(int wParam)
{
    if (entered_)
        return;
    entered_ = true;
    Invalidate();
    if (wParam == 1)
        return;
    for (TBoardHighlight* twin : Twins())
        twin->CMMouseEnter(1);
}

// Bringing a highlight to the front moves it to the end of its parent's child list, so the
// walk over the twins stays at the same index after each one it moves.
void TBoardHighlight::ApplyPopupActive(bool active, bool includeTwins)
{
    popupActive_ = active;
    raise();
    Invalidate();
    const QWidget* parent = ParentControl(this);
    if (!includeTwins || !IsExactly<TBoardImage>(parent))
        return;
    const QObjectList& children = parent->children();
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

std::vector<TBoardHighlight*> TBoardHighlight::Twins() const
{
    std::vector<TBoardHighlight*> twins;
    const QWidget* parent = ParentControl(this);
    if (!IsExactly<TBoardImage>(parent))
        return twins;
    for (QObject* child : parent->children())
        if (IsTwinOf(child))
            twins.push_back(static_cast<TBoardHighlight*>(child));
    return twins;
}

#include "setupctrls/TBoardImage.h"

#include "platform/ControlParent.h"
#include "platform/TForm.h"
#include "setupctrls/TBoardHighlight.h"

#include <QPainter>
#include <cmath>

TBoardImage::TBoardImage(TComponent* owner)
    : TCustomPanel(owner)
{
    resize(105, 105);
    picture_.OnChange = [this] { PictureUpdated(); };
}

void TBoardImage::SetPictureFile(const QString& fileName)
{
    picture_.LoadFromFile(fileName);
    pictureFile_ = fileName;
    doubleSize_.Follow(fileName, picture_);
}

void TBoardImage::SetScale(bool scale) { SetDrawingOption(scale_, scale); }
void TBoardImage::SetAutoSize(bool autoSize) { SetDrawingOption(autoSize_, autoSize); }
void TBoardImage::SetCenter(bool center) { SetDrawingOption(center_, center); }
void TBoardImage::SetStretch(bool stretch) { SetDrawingOption(stretch_, stretch); }
void TBoardImage::SetTransparent(bool transparent) { SetDrawingOption(transparent_, transparent); }

void TBoardImage::SetDrawingOption(bool& option, bool value)
{
    if (value == option)
        return;
    option = value;
    PictureUpdated();
}

QRect TBoardImage::DrawRect() const
{
    if (stretch_)
        return rect();
    const QSize size(picture_.Width(), picture_.Height());
    if (center_)
        return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    return QRect(QPoint(0, 0), size);
}

void TBoardImage::PictureUpdated()
{
    // The graphic takes the image's Transparent; its change notice brings us back here.
    if (picture_.HasGraphic() && picture_.Transparent() != transparent_) {
        picture_.SetTransparent(transparent_);
        return;
    }
    const int w = picture_.Width();
    const int h = picture_.Height();
    if (w > 0 && h > 0) {
        aspectRatio_ = double(h) / double(w);
        if (autoSize_)
            setGeometry(x(), y(), w, h);
        KeepAspectInDesigner();
    }
    if (picture_.HasGraphic()) {
        const bool covers = stretch_ || (w >= width() && h >= height());
        setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && covers);
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    if (!drawing_)
        Invalidate();
}

// Where the image stood as loaded is recorded before anything centres it; the first centring
// is queued (see CenterInParent), later ones follow the parent's and the image's resizing.
void TBoardImage::BeforeFirstPaint()
{
    SaveDesignPos();
    if (KeepsCentred())
        CenterInParent();
}

void TBoardImage::Paint()
{
    if (IsDesigning()) {
        Canvas().Pen = {clBlack, psDash};
        Canvas().Brush.Style = bsClear;
        Canvas().Rectangle(0, 0, width(), height());
    }
    const bool wasDrawing = drawing_;
    drawing_ = true;
    if (picture_.HasGraphic())
        Canvas().Draw(DrawRect().x(), DrawRect().y(), DrawnPicture());
    drawing_ = wasDrawing;
}

void TBoardImage::resizeEvent(QResizeEvent* event)
{
    TCustomPanel::resizeEvent(event);
    KeepAspectInDesigner();
    if (KeepsCentred() && designPosSaved_)
        move(CentredPos());
}

// In a form designer the height follows the picture's aspect ratio, within the constraints.
void TBoardImage::KeepAspectInDesigner()
{
    if (IsDesigning() && scale_)
        resize(width(), int(std::nearbyint(width() * aspectRatio_)));
}

bool TBoardImage::KeepsCentred() const
{
    return centerOnForm_ && !IsDesigning();
}

// The position as loaded is the one before the first centring, whether a paint or the
// parent's resizing comes first.
void TBoardImage::SaveDesignPos()
{
    if (designPosSaved_)
        return;
    designLeft_ = x();
    designTop_ = y();
    designPosSaved_ = true;
}

// The parent's outer size counts: for a form, its frame, caption and menu bar too.
QPoint TBoardImage::CentredPos() const
{
    const QWidget* parent = ParentControl(this);
    if (!parent)
        return pos();
    const auto* form = dynamic_cast<const TForm*>(parent);
    const int parentWidth = form ? form->OuterWidth() : parent->width();
    const int parentHeight = form ? form->OuterHeight() : parent->height();
    return QPoint((parentWidth - width()) / 2, (parentHeight - height()) / 2);
}

// Centring when the parent is resized puts the image in place before its first paint, so
// this finds nothing to move unless something else did (an image placed on a parent that
// was not resized since). Moved during the first paint of its window, the image showed
// half drawn: Qt dropped what the move invalidated. So the move comes right after this
// paint, and the paint it causes draws the image in its new place.
void TBoardImage::CenterInParent()
{
    const QPoint centred = CentredPos();
    if (centred != pos())
        QMetaObject::invokeMethod(this, [this, centred] { move(centred); }, Qt::QueuedConnection);
}

bool TBoardImage::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        WatchParent();
    return TCustomPanel::event(event);
}

void TBoardImage::WatchParent()
{
    if (watchedParent_)
        watchedParent_->removeEventFilter(this);
    watchedParent_ = ParentControl(this);
    if (watchedParent_)
        watchedParent_->installEventFilter(this);
}

bool TBoardImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedParent_ && event->type() == QEvent::Resize && KeepsCentred()) {
        SaveDesignPos();
        move(CentredPos());
    }
    return TCustomPanel::eventFilter(watched, event);
}

// On a high-density screen the photograph is scaled from its own pixels, or from those of its
// double-size drawing where there is one, straight to the screen's device pixels, so it is as
// sharp as the screen and the photograph allow. Once the scaled copy exists, the full-size
// bitmaps it was made from are let go: only a change of size or screen needs them again.
const QImage& TBoardImage::DrawnPicture() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = DrawRect().size() * ratio;
    if (size == QSize(picture_.Width(), picture_.Height()) && ratio == 1)
        return picture_.Graphic();
    if (drawn_.size() != size || drawn_.devicePixelRatio() != ratio || drawnFrom_ != picture_.GraphicKey()) {
        const QImage& source = ratio > 1 ? doubleSize_.Of(picture_) : picture_.Graphic();
        drawn_ = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawn_.setDevicePixelRatio(ratio);
        drawnFrom_ = picture_.GraphicKey();
        picture_.ReleaseBitmap();
        doubleSize_.ReleaseBitmap();
    }
    return drawn_;
}

// In device pixels, as the screen shows them.
QImage TBoardImage::PaintedUnder(const QWidget* child) const
{
    const QRect area = child->geometry();
    const qreal ratio = devicePixelRatioF();
    QImage under(area.size() * ratio, QImage::Format_RGB32);
    under.setDevicePixelRatio(ratio);
    // Where the picture does not reach, the parent's background shows through.
    under.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : ToQColor(Color()));
    QPainter painter(&under);
    painter.translate(-area.topLeft());
    if (picture_.HasGraphic())
        painter.drawImage(DrawRect().topLeft(), DrawnPicture());
    // Each highlight walks its earlier siblings, so the walk stays cheap: a sibling is
    // asked what it is only when it overlaps.
    for (const QObject* sibling : children()) {
        if (sibling == child)
            break;
        if (!sibling->isWidgetType())
            continue;
        const auto* widget = static_cast<const QWidget*>(sibling);
        if (!widget->isVisible() || !widget->geometry().intersects(area))
            continue;
        const auto* highlight = dynamic_cast<const TBoardHighlight*>(widget);
        if (highlight && highlight->Prepared())
            painter.drawImage(highlight->pos(), highlight->Look());
    }
    return under;
}

void TBoardImage::customEvent(QEvent* event)
{
    if (event->type() == WM_OPENFIRSTHIGHLIGHT)
        WMOpenFirstHighlight();
}

// As a click on the first highlight: its popup opens pinned, and the group lights as it
// would for a real enter.
void TBoardImage::WMOpenFirstHighlight()
{
    if (first_)
        first_->Click();
}

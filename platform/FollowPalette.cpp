#include "platform/FollowPalette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class PaletteFollower : public QObject {
public:
    // Not a child of the widget, whose children are its controls to whoever walks them; it
    // goes with the widget all the same.
    PaletteFollower(QWidget* widget, std::function<void()> apply)
        : widget_(widget)
        , apply_(std::move(apply))
    {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this] { delete this; });
        apply_();
    }

protected:
    // Applying sets the palette, which is a palette change of its own; the colours are then
    // what they should be, and nothing is set again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == widget_ && !applying_ && (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange)) {
            applying_ = true;
            apply_();
            applying_ = false;
        }
        return false;
    }

private:
    QObject* widget_;
    std::function<void()> apply_;
    bool applying_ = false;
};

// Qt marks a widget that a style sheet gives a background, and stops it filling its own, as it
// polishes the widget, at its first polish and when the style changes: the widget takes the
// event first, and is put back after as it was when it was made.
class StyleSheetBackgroundRemover : public QObject {
public:
    explicit StyleSheetBackgroundRemover(QWidget* widget)
        : widget_(widget)
        , filled_(widget->autoFillBackground())
    {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this] { delete this; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != widget_ || passing_ || (type != QEvent::Polish && type != QEvent::StyleChange))
            return false;
        passing_ = true;
        QCoreApplication::sendEvent(widget_, event);
        passing_ = false;
        widget_->setAttribute(Qt::WA_StyledBackground, false);
        widget_->setAutoFillBackground(filled_);
        return true;
    }

private:
    QWidget* widget_;
    const bool filled_;
    bool passing_ = false;
};

} // namespace

void IgnoreStyleSheetBackground(QWidget* widget)
{
    new StyleSheetBackgroundRemover(widget);
}

void FollowPalette(QWidget* widget, std::function<void()> apply)
{
    new PaletteFollower(widget, std::move(apply));
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    const bool same = palette.isBrushSet(QPalette::Active, role) && palette.color(QPalette::Active, role) == color
        && palette.color(QPalette::Inactive, role) == color && palette.color(QPalette::Disabled, role) == color;
    if (same)
        return;
    palette.setColor(role, color);
    widget->setPalette(palette);
}

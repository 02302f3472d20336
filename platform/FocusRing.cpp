#include "platform/FocusRing.h"

#include "platform/Contrast.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace {

constexpr double kMarkContrast = 3.0;

// Qt's focus frame follows its widget as it moves, resizes and changes parent, and stands above
// it, outside its edge by the style's focus margins; Qt's styles but one draw nothing in it.
class FocusRing : public QFocusFrame {
public:
    FocusRing() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QWidget* around = parentWidget();
        if (!around)
            return;
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(RingColor(around->palette().color(around->backgroundRole())));
        const QRegion ring = QRegion(rect()) - QRegion(rect().marginsRemoved(QMargins(2, 2, 2, 2)));
        painter.setClipRegion(ring);
        painter.drawRect(rect());
    }

private:
    // The theme's highlight where it stands out enough, the text's colour where it does not.
    QColor RingColor(const QColor& background) const
    {
        const QColor highlight = palette().color(QPalette::Highlight);
        if (ContrastRatio(highlight, background) >= kMarkContrast)
            return highlight;
        return ReadableOn(palette().color(QPalette::WindowText), background);
    }
};

// A drop-down list or a menu shows its current item itself; a panel handed the focus for want
// of a control on it that takes it is no control to be used.
bool WantsRing(const QWidget* widget)
{
    return widget && !widget->isWindow() && widget->focusPolicy() != Qt::NoFocus
        && widget->window()->windowType() != Qt::Popup && !widget->property("DrawsOwnFocus").toBool();
}

} // namespace

void ShowKeyboardFocus()
{
    static QPointer<FocusRing> ring;
    if (ring)
        return;
    ring = new FocusRing;
    // It lives in whichever window has the focus; the one it is in when the program ends goes
    // with that window, and one that never had a window goes here.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete ring.data(); });
    QObject::connect(qApp, &QApplication::focusChanged, ring, [](QWidget*, QWidget* now) {
        if (ring)
            ring->setWidget(WantsRing(now) ? now : nullptr);
    });
}

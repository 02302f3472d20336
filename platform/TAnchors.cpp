#include "platform/TAnchors.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <vector>

namespace {

const char* const kAnchorsProperty = "qxAnchors";

// One parent's anchored children, each with its place and the parent's size when it was
// anchored; every later place is worked out from those, so no rounding piles up.
class AnchorKeeper : public QObject {
    Q_OBJECT

public:
    explicit AnchorKeeper(QWidget* parent)
        : QObject(parent)
        , parent_(parent)
    {
        parent->installEventFilter(this);
    }

    static AnchorKeeper* Of(QWidget* parent)
    {
        if (auto* keeper = parent->findChild<AnchorKeeper*>(QString(), Qt::FindDirectChildrenOnly))
            return keeper;
        return new AnchorKeeper(parent);
    }

    void Keep(QWidget* control, TAnchors anchors)
    {
        std::erase_if(rules_, [control](const Rule& rule) { return !rule.control || rule.control == control; });
        if (anchors != (akLeft | akTop))
            rules_.push_back({control, anchors, control->geometry(), parent_->size()});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent_ && event->type() == QEvent::Resize)
            Apply();
        return false;
    }

private:
    struct Rule {
        QPointer<QWidget> control;
        TAnchors anchors;
        QRect place;
        QSize parentSize;
    };

    // Along one axis: the new start and length of a control from its anchored ones.
    static std::pair<int, int> Span(int start, int length, int oldSpan, int newSpan, bool nearEdge, bool farEdge)
    {
        const int growth = newSpan - oldSpan;
        if (nearEdge && farEdge)
            return {start, length + growth};
        if (farEdge)
            return {start + growth, length};
        if (nearEdge || oldSpan <= 0)
            return {start, length};
        const double centre = (start + length / 2.0) * newSpan / oldSpan;
        return {int(std::lround(centre - length / 2.0)), length};
    }

    void Apply()
    {
        const QSize size = parent_->size();
        for (const Rule& rule : rules_) {
            if (!rule.control || rule.control->parentWidget() != parent_)
                continue;
            const auto [left, width] = Span(rule.place.x(), rule.place.width(), rule.parentSize.width(), size.width(),
                                            rule.anchors & akLeft, rule.anchors & akRight);
            const auto [top, height] = Span(rule.place.y(), rule.place.height(), rule.parentSize.height(), size.height(),
                                            rule.anchors & akTop, rule.anchors & akBottom);
            rule.control->setGeometry(left, top, width, height);
        }
    }

    QWidget* parent_;
    std::vector<Rule> rules_;
};

} // namespace

void SetAnchors(QWidget* control, TAnchors anchors)
{
    control->setProperty(kAnchorsProperty, anchors);
    if (QWidget* parent = control->parentWidget())
        AnchorKeeper::Of(parent)->Keep(control, anchors);
}

TAnchors Anchors(const QWidget* control)
{
    const QVariant anchors = control->property(kAnchorsProperty);
    return anchors.isValid() ? anchors.toUInt() : TAnchors(akLeft | akTop);
}

#include "TAnchors.moc"

#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// Counts the paints of one widget and, when given one, calls a function just before its first.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget, std::function<void()> beforeFirstPaint = {})
        : beforeFirstPaint_(std::move(beforeFirstPaint))
    {
        widget->installEventFilter(this);
    }

    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ++paints == 1 && beforeFirstPaint_)
            beforeFirstPaint_();
        return false;
    }

private:
    std::function<void()> beforeFirstPaint_;
};

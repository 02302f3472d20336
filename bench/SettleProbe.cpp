#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGenericPlugin>
#include <QSet>
#include <QWidget>

#include <unistd.h>

namespace {

// Ends the process the first time its event loop is about to wait with the main window
// settled: shown, and every visible widget in it painted at least once. Pending repaints
// are posted events, and a loop never waits while any is queued, so a window that a first
// frame leaves to be drawn again is only settled after that second frame. The process ends
// at once, without tearing down: what is measured is the way to a settled window.
class SettleProbe : public QObject {
public:
    SettleProbe()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &SettleProbe::Check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_.insert(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static QWidget* MainWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowType() == Qt::Window)
                return widget;
        return nullptr;
    }

    bool Painted(QWidget* widget) const
    {
        return !widget->isVisible() || widget->visibleRegion().isEmpty() || painted_.contains(widget);
    }

    void Check()
    {
        QWidget* window = MainWindow();
        if (!window || !Painted(window))
            return;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (!Painted(child))
                return;
        _exit(0);
    }

    QSet<QWidget*> painted_;
};

class SettleProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "settleprobe.json")

public:
    QObject* create(const QString&, const QString&) override { return new SettleProbe; }
};

} // namespace

#include "SettleProbe.moc"

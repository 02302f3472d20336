#include "bench/FirstFrameNote.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGenericPlugin>
#include <QSet>
#include <QWidget>

#include <cstdlib>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Ends the process once its main window is settled: shown, every visible widget in it painted
// at least once, and nothing left to do. Qt's GLib event loop says it is about to wait before
// every pass, even with repaints or other posted events queued, so that alone does not mean
// idle: the probe then posts itself an event of the lowest priority, which comes after every
// event already queued, and the window is settled when nothing else came before it. A window
// that a first frame leaves to be drawn again is so only settled after that second frame.
// The process ends at once, without tearing down: what is measured is the way to a settled
// window.
// Given a descriptor in QX_FIRST_FRAME_FD, it also writes there the moment its main window's
// first frame was drawn and handed to the platform, and the peak memory until then.
class SettleProbe : public QObject {
public:
    SettleProbe()
        : firstFrameFd_(FirstFrameFd())
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &SettleProbe::Check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != this)
            ++delivered_;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            painted_.insert(widget);
            if (firstFrameFd_ >= 0 && widget == MainWindow())
                AfterThisFrame();
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != IdleMark())
            return QObject::event(event);
        marked_ = false;
        if (delivered_ == deliveredAtMark_ && Settled())
            _exit(0);
        return true;
    }

private:
    static int FirstFrameFd()
    {
        const char* fd = std::getenv("QX_FIRST_FRAME_FD");
        return fd ? std::atoi(fd) : -1;
    }

    // A frame is painted and flushed to the platform in one go; a posted call runs only after.
    void AfterThisFrame()
    {
        const int fd = firstFrameFd_;
        firstFrameFd_ = -1;
        QMetaObject::invokeMethod(this, [fd] { NoteFirstFrame(fd); }, Qt::QueuedConnection);
    }

    // Out of line, by name, so that a profiler can cut its counts here.
    [[gnu::noinline]] static void NoteFirstFrame(int fd)
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const FirstFrameNote note{now.tv_sec * 1000000000LL + now.tv_nsec, usage.ru_maxrss};
        if (write(fd, &note, sizeof note) != sizeof note)
            _exit(2);
    }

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

    bool Settled() const
    {
        QWidget* window = MainWindow();
        if (!window || !Painted(window))
            return false;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (!Painted(child))
                return false;
        return true;
    }

    static QEvent::Type IdleMark()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void Check()
    {
        if (marked_ || !Settled())
            return;
        marked_ = true;
        deliveredAtMark_ = delivered_;
        QCoreApplication::postEvent(this, new QEvent(IdleMark()), Qt::LowEventPriority);
    }

    QSet<QWidget*> painted_;
    quint64 delivered_ = 0;
    quint64 deliveredAtMark_ = 0;
    bool marked_ = false;
    int firstFrameFd_;
};

class SettleProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "settleprobe.json")

public:
    QObject* create(const QString&, const QString&) override { return new SettleProbe; }
};

} // namespace

#include "SettleProbe.moc"

#include "platform/FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto cookie = xcb_get_property(connection, false, window, property, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// Whether the window manager says it answers frame-extent requests (_NET_SUPPORTED on the
// root window); without a window manager nobody would answer.
bool WindowManagerAnswers(xcb_connection_t* connection, xcb_atom_t request)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const auto cookie = xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, request) != atoms + count;
}

struct X11 {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

// Each atom is a round trip to the X server: looked up once for the connection.
std::optional<X11> Connect()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    static X11 x;
    if (x.connection != x11->connection()) {
        x.connection = x11->connection();
        x.request = Atom(x.connection, "_NET_REQUEST_FRAME_EXTENTS");
        x.extents = Atom(x.connection, "_NET_FRAME_EXTENTS");
    }
    if (x.request == XCB_ATOM_NONE || x.extents == XCB_ATOM_NONE)
        return std::nullopt;
    return x;
}

// The kind each window of ours was of when its frame was asked for: a tool window starts as a
// normal one, and an answer given before it changed is the other kind's.
QHash<xcb_window_t, int>& KindAsked()
{
    static QHash<xcb_window_t, int> asked;
    return asked;
}

// _NET_REQUEST_FRAME_EXTENTS: the window manager writes the frame it would give this window,
// not yet mapped, into the window's _NET_FRAME_EXTENTS.
bool SendRequest(const X11& x, xcb_window_t window, int kind)
{
    if (!WindowManagerAnswers(x.connection, x.request))
        return false;
    KindAsked()[window] = kind;
    xcb_delete_property(x.connection, window, x.extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x.request;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data->root;
    xcb_send_event(x.connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.connection);
    return true;
}

// One that does not answer within a moment gives no answer.
std::optional<QMargins> AskWindowManager(const X11& x, xcb_window_t window, int kind)
{
    if (!SendRequest(x, window, kind))
        return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) {
        if (const auto answer = ReadFrameExtents(x.connection, window, x.extents))
            return answer;
        QThread::usleep(250);
    }
    return std::nullopt;
}

QHash<int, QMargins>& Learnt()
{
    static QHash<int, QMargins> learnt;
    return learnt;
}

// The frame of the window framed last, of whatever kind or state.
QMargins& LastFramed()
{
    static QMargins last;
    return last;
}

// A window manager's answer to a request is a forecast, not always kept (mutter gives a tool
// window a lower title bar than it says): the frame of a window it has framed is its kind's,
// unless the window is maximised or full screen, which takes the borders away.
QMargins Framed(QWidget* window, QMargins frame)
{
    LastFramed() = frame;
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        Learnt()[int(window->windowType())] = frame;
    return frame;
}

} // namespace

QMargins FrameExtents(QWidget* window)
{
    const auto id = xcb_window_t(window->winId());
    const QMargins knownToQt = window->windowHandle()->frameMargins();
    const auto x = QGuiApplication::platformName() == QLatin1String("xcb") ? Connect() : std::nullopt;
    if (!x)
        return knownToQt.isNull() ? QMargins() : Framed(window, knownToQt);
    // A mapped window has the frame the window manager has given it; Qt keeps the first it
    // read, which may be the forecast. (A widget being shown is visible before its window is
    // mapped.)
    if (window->windowHandle()->isVisible()) {
        const std::optional<QMargins> framed = ReadFrameExtents(x->connection, id, x->extents);
        return framed ? Framed(window, *framed) : knownToQt;
    }
    const int kind = int(window->windowType());
    const auto known = Learnt().constFind(kind);
    if (known != Learnt().cend())
        return *known;
    if (KindAsked().value(id, kind) == kind)
        if (const std::optional<QMargins> given = ReadFrameExtents(x->connection, id, x->extents))
            return Learnt()[kind] = *given;
    if (const std::optional<QMargins> answer = AskWindowManager(*x, id, kind))
        return Learnt()[kind] = *answer;
    // A window manager that answers no requests (KWin): the frame it gave the last window is
    // the best guess until one of this kind is framed.
    return LastFramed();
}

void AskForFrameExtents(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window->isVisible()
        || Learnt().contains(int(window->windowType())))
        return;
    if (const auto x = Connect())
        SendRequest(*x, xcb_window_t(window->winId()), int(window->windowType()));
}

bool FrameExtentsChanged(const QByteArray& eventType, void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto x = Connect();
    return x && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == x->extents;
}

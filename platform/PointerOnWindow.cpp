#include "platform/PointerOnWindow.h"

#include "platform/FrameExtents.h"
#include "platform/NativeWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <memory>
#include <optional>

namespace {

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&free)>;

// The window manager's frame: the window's ancestor that is a child of the root window.
xcb_window_t FrameWindow(xcb_connection_t* connection, xcb_window_t window)
{
    for (;;) {
        const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// A child of the root window, in root coordinates.
QRect RootChildGeometry(xcb_connection_t* connection, xcb_window_t window)
{
    const XReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

// The bands outside the visible frame where a window is resized are the frame's too: mutter
// makes its frame window larger than the frame it draws; KWin lays an input-only window of its
// own around the frame, somewhat larger than it.
bool OnFrameOrItsBands(xcb_connection_t* connection, xcb_window_t client, QPoint onRoot)
{
    constexpr int kWidestBand = 32;
    const xcb_window_t frame = FrameWindow(connection, client);
    const QRect frameRect = RootChildGeometry(connection, frame);
    if (frameRect.contains(onRoot))
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const XReply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &free);
    if (!pointer || pointer->child == XCB_WINDOW_NONE)
        return false;
    // The pointer went on moving since it was read: it has come onto the frame by now.
    if (pointer->child == frame)
        return true;
    const XReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, pointer->child), nullptr), &free);
    if (!attributes || attributes->_class != XCB_WINDOW_CLASS_INPUT_ONLY)
        return false;
    const QRect bands = RootChildGeometry(connection, pointer->child);
    return bands.contains(frameRect) && frameRect.marginsAdded(QMargins(kWidestBand, kWidestBand, kWidestBand, kWidestBand)).contains(bands);
}

std::optional<PointerOnWindow> AskTheXServer(QWidget* window, QRect outerAroundClient)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(NativeWindow(window));
    const auto cookie = xcb_query_pointer(connection, id);
    const XReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(connection, cookie, nullptr), &free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    constexpr uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    // The window's place follows from the pointer seen from the screen and from the window.
    const QPoint inWindow(reply->win_x, reply->win_y);
    PointerOnWindow pointer;
    pointer.pos = QPoint(reply->root_x, reply->root_y);
    pointer.inClientArea = window->rect().contains(inWindow);
    pointer.overWindow = outerAroundClient.contains(inWindow) || OnFrameOrItsBands(connection, id, pointer.pos);
    pointer.buttonHeld = (reply->mask & kButtons) != 0;
    return pointer;
}

} // namespace

PointerOnWindow ReadPointerOn(QWidget* window)
{
    const QMargins frame = FrameExtents(window);
    const QRect outerAroundClient = window->rect().marginsAdded(frame);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const auto pointer = AskTheXServer(window, outerAroundClient))
            return *pointer;
    PointerOnWindow pointer;
    pointer.pos = QCursor::pos();
    const QPoint inWindow = window->mapFromGlobal(pointer.pos);
    pointer.inClientArea = window->rect().contains(inWindow);
    pointer.overWindow = outerAroundClient.contains(inWindow);
    pointer.buttonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    return pointer;
}

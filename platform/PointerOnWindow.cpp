#include "PointerOnWindow.h"

#include "FrameExtents.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <memory>
#include <optional>

namespace {

std::optional<PointerOnWindow> AskTheXServer(QWidget* window, QRect outerAroundClient)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto cookie = xcb_query_pointer(connection, xcb_window_t(window->winId()));
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(xcb_query_pointer_reply(connection, cookie, nullptr), &free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    constexpr uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    // The window's place follows from the pointer seen from the screen and from the window.
    const QPoint inWindow(reply->win_x, reply->win_y);
    PointerOnWindow pointer;
    pointer.pos = QPoint(reply->root_x, reply->root_y);
    pointer.inClientArea = window->rect().contains(inWindow);
    pointer.overWindow = outerAroundClient.contains(inWindow);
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

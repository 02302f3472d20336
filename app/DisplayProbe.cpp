#include "cli/DisplayProbe.h"

#include <QDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

namespace {

// As libxcb reads the name, with the X authority of the session, over whatever transport it names.
bool XServerAnswers(const QString& name)
{
    const QByteArray display = name.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// As libwayland-client finds the socket: an absolute WAYLAND_DISPLAY is the socket itself, a
// relative one lies in XDG_RUNTIME_DIR. A socket handed over in WAYLAND_SOCKET is taken as it is:
// trying it would use it up. A socket file whose compositor has gone refuses the connection.
bool CompositorAnswers(const QProcessEnvironment& session)
{
    if (!session.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty())
        return true;
    const QString name = session.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    const QString runtime = session.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (QDir::isRelativePath(name) && runtime.isEmpty())
        return false;
    const QByteArray path = QDir(runtime).filePath(name).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
}

} // namespace

DisplayProbe ThisMachinesDisplays()
{
    return {XServerAnswers, CompositorAnswers};
}

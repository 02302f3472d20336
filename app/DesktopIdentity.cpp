#include "app/DesktopIdentity.h"

#include "app/IconPixels.h"

#include <QApplication>

QIcon ProgramIcon()
{
    QIcon icon;
    for (const IconPixels& size : ProgramIconPixels())
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(size.pixels), size.size, size.size,
                                                 QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QX_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
}

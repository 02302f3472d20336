#include "DesktopIdentity.h"

#include <QApplication>
#include <QDirIterator>

QIcon ProgramIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext())
        icon.addFile(sizes.next() + QStringLiteral("/" QX_APP_ID ".png"));
    return icon;
}

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QX_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
}

#include "bench/Photograph.h"

#include <QFile>

QByteArray PhotographBytes()
{
    QFile file(QStringLiteral(":/qx7700/board.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The photograph is not built in");
    return file.readAll();
}

#include "setupctrls/SupportWindowParts.h"

#include "platform/InstalledFace.h"

namespace SupportWindow {

QFont Font(const char* family, int points, bool bold)
{
    QFont font;
    SetFamily(font, QString::fromLatin1(family));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace SupportWindow

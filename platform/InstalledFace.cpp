#include "platform/InstalledFace.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace {

struct StandIn {
    const char* family;
    const char* face;
    int stretch;
};

// Each family's stand-ins, closest in width first. Advance widths at 11 pixels of the
// description's "Actual: 2A8", which its 65-pixel label must hold: DejaVu Sans 63.1,
// DejaVu Sans Condensed 56.8, Liberation Sans 56.2, DejaVu Sans scaled to 87 per cent 56.8.
// "MS Sans Serif" is a narrow face and "Tahoma" a narrower cousin of "Verdana", so both take
// the narrow faces; DejaVu Sans, scaled, still fits where only it is installed. "Verdana" is
// as wide as DejaVu Sans, and any narrower face fits where it did.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::AnyStretch},
    {"MS Sans Serif", "DejaVu Sans Condensed", QFont::AnyStretch},
    {"MS Sans Serif", "DejaVu Sans", QFont::SemiCondensed},
    {"Tahoma", "Liberation Sans", QFont::AnyStretch},
    {"Tahoma", "DejaVu Sans Condensed", QFont::AnyStretch},
    {"Tahoma", "DejaVu Sans", QFont::SemiCondensed},
    {"Verdana", "DejaVu Sans", QFont::AnyStretch},
    {"Verdana", "Liberation Sans", QFont::AnyStretch},
};

} // namespace

InstalledFace ChooseFace(const QString& family, const QStringList& installed)
{
    for (const StandIn& standIn : kStandIns) {
        if (family.compare(QLatin1StringView(standIn.family), Qt::CaseInsensitive) == 0
            && installed.contains(QLatin1StringView(standIn.face), Qt::CaseInsensitive))
            return {QString::fromLatin1(standIn.face), standIn.stretch};
    }
    return {family};
}

InstalledFace FaceFor(const QString& family)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {family};
    static const QHash<QString, InstalledFace> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        QHash<QString, InstalledFace> faces;
        for (const StandIn& standIn : kStandIns)
            faces.insert(QString::fromLatin1(standIn.family).toCaseFolded(), ChooseFace(QString::fromLatin1(standIn.family), installed));
        return faces;
    }();
    return chosen.value(family.toCaseFolded(), InstalledFace{family});
}

void SetFamily(QFont& font, const QString& family)
{
    const InstalledFace face = FaceFor(family);
    font.setFamily(face.family);
    font.setStretch(face.stretch);
}

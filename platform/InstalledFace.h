#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The class library names Windows' fonts ("MS Sans Serif", "Tahoma", "Verdana"), which a
// Linux machine does not have, and the layouts were drawn to their widths. Each is drawn in an
// installed face of about its widths, asked for by the face's own name: a family fontconfig
// does not know costs a search through its fallbacks at every first use.
struct InstalledFace {
    QString family;
    // Qt scales the face's widths to this per cent; QFont::AnyStretch leaves them as drawn.
    int stretch = QFont::AnyStretch;

    friend bool operator==(const InstalledFace&, const InstalledFace&) = default;
};

// The face that draws family where the families installed are those given: the first of its
// stand-ins, closest in width first, that is installed; family itself, as drawn, when none is
// or when family is not one of the class library's.
InstalledFace ChooseFace(const QString& family, const QStringList& installed);

// The same on this machine, chosen once for each family. Without a GUI application there is
// no font database, and nothing is drawn: family stays as named.
InstalledFace FaceFor(const QString& family);

// font, drawn in the face that stands in for family.
void SetFamily(QFont& font, const QString& family);

#pragma once

#include <QString>

// A palette file of qt6ct's, and its light and dark schemes as Debian ships them.
inline QString Qt6ctConfig(bool dark)
{
    return QString("[Appearance]\ncustom_palette=true\nstyle=Fusion\ncolor_scheme_path=/usr/share/qt6ct/colors/%1.conf\n")
        .arg(dark ? "darker" : "simple");
}

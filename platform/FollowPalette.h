#pragma once

#include <QPalette>
#include <functional>

class QWidget;

// The colours a widget sets in its own palette, which the desktop's palette would otherwise
// not give it as they are meant: a system colour, which is the desktop's colour now, or a fixed
// colour the desktop must not replace. Apply sets them, at once and again after every palette
// change the widget sees, however the desktop delivers it: a new application palette, which
// leaves the roles a widget set itself at their old values, or a new palette set on every
// widget, which replaces them.
void FollowPalette(QWidget* widget, std::function<void()> apply);

// Sets one role in every colour group of the widget's palette, when it is not that already.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

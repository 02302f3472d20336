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

// The widget shows its own colour where a style sheet gives plain widgets a background: Qt
// would draw the sheet's background under the widget's own painting, or over its neighbours
// where the widget is meant to be transparent. The widget fills its background from its
// palette, or not, as it does when this is set.
void IgnoreStyleSheetBackground(QWidget* widget);

// Sets one role in every colour group of the widget's palette, when it is not that already.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

#pragma once

#include <QString>
#include <QWidget>

// Sets a control's tool tip and accessible description to the same text.
inline void SetHint(QWidget& widget, const QString& text)
{
    widget.setToolTip(text);
    widget.setAccessibleDescription(text);
}

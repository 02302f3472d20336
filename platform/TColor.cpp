#include "platform/TColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color)
{
    switch (color) {
    case clWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::WindowText);
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Button);
    default:
        return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    }
}

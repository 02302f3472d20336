#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TGraphicControl.h"

#include <QImage>

// Registered with Qt's meta-object, so that a description names them (otRight).
namespace JumperEnums {
Q_NAMESPACE

enum TOrientationType { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)
enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

} // namespace JumperEnums

using JumperEnums::TOrientationType;
using JumperEnums::TBorderStyle;
using enum JumperEnums::TOrientationType;
using enum JumperEnums::TBorderStyle;

// A picture of one two-pin jumper of the card: bare pins when open, a cap over both when
// closed. Clicking it toggles the cap, as the user would fit or pull it; so does Space while
// it has the keyboard's focus, which Tab gives it (a click does not take the focus), and the
// arrow keys pass the focus on to its sisters.
class TTwoJumper : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)
    Q_PROPERTY(TColor BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(TColor PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(TColor JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    explicit TTwoJumper(TComponent* owner);

    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    TColor BaseColor() const { return baseColor_; }
    void SetBaseColor(TColor color);
    TColor PinColor() const { return pinColor_; }
    void SetPinColor(TColor color);
    TColor JumperColor() const { return jumperColor_; }
    void SetJumperColor(TColor color);
    TOrientationType Orientation() const { return orientation_; }
    void SetOrientation(TOrientationType orientation);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    void Click() override;

signals:
    // Whatever changed it: a click, the panel's one-of-many rule or a handler.
    void ClosedChanged(bool closed);
    // A click has toggled it, and OnClick is still to come: the panel it sits on hears of the
    // click here, as a button group hears of its buttons', and may set it again.
    void Clicked(TTwoJumper* jumper);

protected:
    void Paint() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool IsVertical(TOrientationType orientation) { return orientation == otLeft || orientation == otRight; }
    QImage DrawHorizontal(int width, int height) const;
    void DrawFocusMark(TCanvas& canvas, int w, int h) const;
    QImage Turned(const QImage& drawing) const;
    TColor BackgroundColor() const;
    template <class T>
    void Update(T& member, T value);

    bool closed_ = false;
    TColor baseColor_ = clGray;
    TColor pinColor_ = clYellow;
    TColor jumperColor_ = clMaroon;
    TOrientationType orientation_ = otUp;
    TBorderStyle borderStyle_ = bsSingle;
};

QX_REGISTER_COMPONENT_CLASS(TTwoJumper)

#pragma once

class QWidget;

// Which edges of its parent a control keeps its distance to when the parent is resized.
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

inline constexpr TAnchors akAll = akLeft | akTop | akRight | akBottom;

// Anchors a control to its present parent, as it lies now: when the parent's size changes,
// the control keeps its distance to each anchored edge, and is stretched when anchored to
// both opposite edges. Anchored to neither of two opposite edges, its centre keeps its
// relative place between them. Left and top is the default and changes nothing.
void SetAnchors(QWidget* control, TAnchors anchors);
TAnchors Anchors(const QWidget* control);

#pragma once

#include <QList>

class QWidget;
class TTwoJumper;

// The jumpers that sit on one parent, in the order of their labels (A3 before A9, CH2 before
// CH10); a jumper without a label comes after the named ones. The keyboard walks them in this
// order: Tab, and the arrow keys between sisters.
QList<TTwoJumper*> JumperRow(const QWidget* parent);

// Puts the parent's jumpers into its window's tab order right after the last other control of
// the parent that takes the focus (the box or list they belong to), in the row's order.
void OrderJumpersForKeys(QWidget* parent);

#pragma once

#include <QList>

class TTwoJumper;

// Each jumper picture says in words what it shows, as its tool tip and accessible description
// ("A4: fit a jumper cap", "A4: leave open"), and keeps saying it as its state changes. A jumper
// takes its name from the label beside it; one without a label is left without words.
void DescribeJumpers(const QList<TTwoJumper*>& jumpers);

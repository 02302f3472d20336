#pragma once

#include <QByteArray>

// The card's photograph as the program carries it: JPEG bytes.
QByteArray PhotographBytes();

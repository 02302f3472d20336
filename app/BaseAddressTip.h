#pragma once

#include "IoportsFile.h"

#include <QString>

// What the window says about the ports of the card's block at base: which known ranges it
// overlaps and, when it does, the nearest free addresses below and above; then, whatever the
// address, why the machine's own ports could not be checked, if they could not. Empty when there
// is nothing to say.
QString BaseAddressTip(quint32 base, const MachinePortClaims& machine);

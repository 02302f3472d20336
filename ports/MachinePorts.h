#pragma once

#include "ports/IoportsFile.h"

// The ports the window and what leaves it check addresses against: this machine's, read from
// /proc/ioports the first time they are asked for and kept (start-up reads nothing), or another
// machine's listing, read already, while that is checked instead; both at the program's card's
// ports.
const MachinePortClaims& CheckedPortClaims();

// Stands another file in for /proc/ioports; the next CheckedPortClaims() reads it.
void ReadMachinePortClaimsFrom(const QString& path);
// Checks against claims read already, from another machine's listing.
void CheckPortClaims(const MachinePortClaims& claims);
// Goes back to this machine's own /proc/ioports, read afresh.
void CheckThisMachinesPorts();

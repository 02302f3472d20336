#pragma once

#include "IoportsFile.h"

// The ports claimed on the machine the window runs on, read from /proc/ioports the first time
// they are asked for and kept: start-up reads nothing.
const MachinePortClaims& ThisMachinesPortClaims();

// Stands another file in for /proc/ioports; the next ThisMachinesPortClaims() reads it.
void ReadMachinePortClaimsFrom(const QString& path);
// The file ThisMachinesPortClaims() reads: /proc/ioports, or the one standing in for it.
QString MachinePortClaimsPath();

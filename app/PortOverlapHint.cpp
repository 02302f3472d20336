#include "PortOverlapHint.h"

#include "BaseAddressTip.h"
#include "MachinePorts.h"
#include "TEdit.h"

void ShowPortOverlap(TEdit& baseEdit, const std::optional<DecodedBaseAddress>& decoded)
{
    if (!decoded)
        return;
    const QString tip = BaseAddressTip(decoded->address, ThisMachinesPortClaims());
    baseEdit.setToolTip(tip);
    baseEdit.setAccessibleDescription(tip);
}

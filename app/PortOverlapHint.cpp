#include "PortOverlapHint.h"

#include "PortRanges.h"
#include "TEdit.h"

void ShowPortOverlap(TEdit& baseEdit, const std::optional<DecodedBaseAddress>& decoded)
{
    if (!decoded)
        return;
    const QString sentence = PortOverlapSentence(decoded->address, OverlappingPortRanges(decoded->address));
    baseEdit.setToolTip(sentence);
    baseEdit.setAccessibleDescription(sentence);
}

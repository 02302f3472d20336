#include "setupctrls/Accessibility.h"

#include "setupctrls/HighlightAccessible.h"
#include "setupctrls/JumperAccessible.h"
#include "setupctrls/TBoardHighlight.h"
#include "setupctrls/TTwoJumper.h"

namespace {

// Qt asks once for each class of the object's chain, most derived first; the answer goes by
// the object itself, so the kit's classes need no meta-object of their own.
QAccessibleInterface* KitInterface(const QString&, QObject* object)
{
    if (auto* jumper = dynamic_cast<TTwoJumper*>(object))
        return new JumperAccessible(jumper);
    if (auto* highlight = dynamic_cast<TBoardHighlight*>(object))
        return new HighlightAccessible(highlight);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(KitInterface);
}

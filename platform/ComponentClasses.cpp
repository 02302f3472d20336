#include "platform/ComponentClasses.h"

#include <QMetaObject>
#include <utility>
#include <vector>

namespace {

// Filled while the program starts, so it must exist before any registration asks for it.
std::vector<std::pair<const QMetaObject*, TComponentFactory>>& Classes()
{
    static std::vector<std::pair<const QMetaObject*, TComponentFactory>> classes;
    return classes;
}

} // namespace

bool RegisterComponentClass(const QMetaObject& metaObject, TComponentFactory create)
{
    Classes().emplace_back(&metaObject, create);
    return true;
}

TComponent* CreateComponent(QStringView className, TComponent* owner)
{
    for (const auto& [metaObject, create] : Classes())
        if (className == QLatin1String(metaObject->className()))
            return create(owner);
    return nullptr;
}

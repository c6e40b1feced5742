/*
 * Forwards each factory call to one registry of item creators held inside a function, so all
 * callers share its table and lock.
 */
#include "layout/items/layoutitemfactory.h"

#include "layout/items/layoutitem.h"
#include "layout/items/layouttyperegistry.h"

namespace {

// Constructed on the first call, without a table until init. The texts are only marked for
// translation here; the registry translates them when it builds a message.
LayoutTypeRegistry<LayoutItem> &itemRegistry()
{
    static LayoutTypeRegistry<LayoutItem> registry(QT_TRANSLATE_NOOP("LayoutTypeRegistry", "layout item"),
                                                   QT_TRANSLATE_NOOP("LayoutTypeRegistry", "Layout item type "));
    return registry;
}

} // namespace

void LayoutItemFactory::init()
{
    itemRegistry().init();
}

void LayoutItemFactory::release()
{
    itemRegistry().release();
}

void LayoutItemFactory::registerCreator(const QString &typeName, Creator creator)
{
    itemRegistry().registerCreator(typeName, creator);
}

LayoutItem *LayoutItemFactory::create(const QString &typeName)
{
    return itemRegistry().create(typeName);
}

bool LayoutItemFactory::isRegistered(const QString &typeName)
{
    return itemRegistry().contains(typeName);
}

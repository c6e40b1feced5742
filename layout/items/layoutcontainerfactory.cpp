/*
 * Forwards each static call to one registry object, built at the first call whichever that is, so
 * even a call before init() has an object to answer it.
 */
#include "layout/items/layoutcontainerfactory.h"

#include "layout/items/layoutitemcontainer.h"
#include "layout/items/layouttyperegistry.h"

namespace {

LayoutTypeRegistry<LayoutItemContainer> &containerRegistry()
{
    // The macros only mark the texts for translation, under the registry's context rather than
    // this class's, so a lookup must use LayoutTypeRegistry.
    static LayoutTypeRegistry<LayoutItemContainer> registry(
        QT_TRANSLATE_NOOP("LayoutTypeRegistry", "layout container"),
        QT_TRANSLATE_NOOP("LayoutTypeRegistry", "Layout container type "));
    return registry;
}

} // namespace

void LayoutContainerFactory::init()
{
    containerRegistry().init();
}

void LayoutContainerFactory::release()
{
    containerRegistry().release();
}

void LayoutContainerFactory::registerCreator(const QString &typeName, Creator creator)
{
    containerRegistry().registerCreator(typeName, creator);
}

bool LayoutContainerFactory::isRegistered(const QString &typeName)
{
    return containerRegistry().contains(typeName);
}

LayoutItemContainer *LayoutContainerFactory::create(const QString &typeName)
{
    return containerRegistry().create(typeName);
}

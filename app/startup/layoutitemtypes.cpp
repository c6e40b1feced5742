/*
 * Keeps one table that pairs type names with creator functions, and enters its rows in the item or
 * the container registry.
 */
#include "app/startup/layoutitemtypes.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/layoutitemmeasurement.h"

#include "layout/items/layoutitemcontainer.h"
#include "layout/summary/layoutitemsummary.h"
#include "layout/viewframe/hviewframe.h"

#include <QString>

namespace {

// Gives each item class a plain function whose address fits the table. Each call makes a new
// object on the heap, which passes to the caller.
template <class Item>
LayoutItem *makeItem()
{
    return new Item;
}

template <class Container>
LayoutItemContainer *makeContainer()
{
    return new Container;
}

} // namespace

const std::vector<LayoutItemTypeRow> &layoutItemTypeRows()
{
    // A row sets one creator and leaves the other null. The registration tests the item creator
    // first, so a row with both would be registered as an item type and its container creator
    // ignored.
    static const std::vector<LayoutItemTypeRow> rows{
        {"HViewFrame", makeItem<HViewFrame>, nullptr},
        {"LayoutItemMeasurement", makeItem<LayoutItemMeasurement>, nullptr},
        {"LayoutItemSummary", makeItem<LayoutItemSummary>, nullptr},
        {"LayoutItemDefault", makeItem<LayoutItemDefault>, nullptr},
        // The container of every item that names no other.
        {"LayoutContainer", nullptr, makeContainer<LayoutItemContainer>},
        {"LayoutFrame", nullptr, makeContainer<LayoutFrame>},
        {"LayoutContainerViewData2D", nullptr, makeContainer<LayoutContainerViewData2D>},
    };
    return rows;
}

void registerLayoutItemTypes()
{
    for (const LayoutItemTypeRow &row : layoutItemTypeRows()) {
        const QString name = QString::fromLatin1(row.typeName);
        if (row.itemCreator)
            LayoutItemFactory::registerCreator(name, row.itemCreator);
        else
            LayoutContainerFactory::registerCreator(name, row.containerCreator);
    }
}

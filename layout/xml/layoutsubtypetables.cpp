/*
 * Gives TreeReader::readItem the table for an item's subtype text; on null it skips the lookup and
 * any warning.
 */
#include "layout/xml/layoutsubtypetables.h"

#include "layout/xml/layoutnametable.h"

#include <QString>

const LayoutNameTable *itemSubtypeTable(const QString &itemType)
{
    if (itemType == QLatin1String("HViewFrame"))
        return &LayoutNameTable::viewTypeNames();
    if (itemType == QLatin1String("LayoutItemModel3D"))
        return &LayoutNameTable::model3DKindNames();
    return nullptr;
}

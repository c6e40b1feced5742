#pragma once

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include <vector>

// One type that layout files, sessions and drops name: an item type when it
// has an item creator, else a container type.
struct LayoutItemTypeRow
{
    const char *typeName;
    LayoutItemFactory::Creator itemCreator;
    LayoutContainerFactory::Creator containerCreator;
};

// The rows in the order of their registration: the item types, then the
// container types.
const std::vector<LayoutItemTypeRow> &layoutItemTypeRows();

// Registers every row into its registry; both registries must be open. A
// name registered already throws HException code 3 and ends the
// registration there: the rows before it stay registered, the rest are not.
void registerLayoutItemTypes();

#pragma once

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/hviewframe.h"

// The item and container types that the panes of a main window's sheets are
// made of, registered for the object's life as start-up registers them; a
// 2-D view's container is left to the tests that show one, so that the
// others see what a missing type does.
class PaneTypes
{
public:
    PaneTypes()
    {
        LayoutItemFactory::init();
        HViewFrame::registerItemType();
        LayoutItemDefault::registerItemType();
        LayoutContainerFactory::init();
        LayoutFrame::registerContainerType();
    }
    ~PaneTypes()
    {
        LayoutContainerFactory::release();
        LayoutItemFactory::release();
    }
    PaneTypes(const PaneTypes &) = delete;
    PaneTypes &operator=(const PaneTypes &) = delete;
};

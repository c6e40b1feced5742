#include "layout/sheet/layouttreebase.h"

#include "layout/items/layoutitem.h"

void LayoutTreeBase::setCurrentItem(LayoutItem *item, unsigned int paneId)
{
    Q_UNUSED(paneId);
    if (m_ptrCurrentItem)
        m_ptrCurrentItem->setActive(false);
    m_ptrCurrentItem = item;
    if (item)
        item->setActive(true);
}

LayoutItem *LayoutTreeBase::currentItem() const
{
    return m_ptrCurrentItem;
}

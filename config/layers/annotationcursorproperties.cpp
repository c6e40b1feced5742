#include "config/layers/annotationcursorproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/stringleaf.h"

using hmi::param::ParamLocker;

const char *const AnnotationCursorProperties::firstItemName = "item";
const char *const AnnotationCursorProperties::itemNameFormat = "item%1";

AnnotationCursorProperties::AnnotationCursorProperties(hmi::param::ParamList *parent, const QString &name, int id,
                                                       int kind, const AxisPair &axes, const QString &viewKey)
    : RegionCursorProperties(parent, name, id, kind, axes, viewKey)
{
    ParamLocker locker;
    for (int number = 1; number <= itemCount; ++number) {
        const QString itemKey =
            number == 1 ? QLatin1String(firstItemName) : QString::fromLatin1(itemNameFormat).arg(number);
        m_items.append(new StringLeaf(this, itemKey));
    }
    // The structure tells its observers of a change of any of its members.
    const int children = childCount();
    for (int i = 0; i < children; ++i)
        watch(childAt(i));
}

AnnotationCursorProperties::~AnnotationCursorProperties()
{
    ParamLocker locker;
    for (StringLeaf *item : m_items)
        delete item;
    m_items.clear();
}

const StringLeaf *AnnotationCursorProperties::itemOrFirst(int index) const
{
    return m_items.at(index >= 0 && index < m_items.size() ? index : 0);
}

QString AnnotationCursorProperties::itemText(int index) const
{
    ParamLocker locker;
    return itemOrFirst(index)->value();
}

QString AnnotationCursorProperties::itemName(int index) const
{
    ParamLocker locker;
    return itemOrFirst(index)->valueText();
}

void AnnotationCursorProperties::setItem(int index, const QString &value)
{
    if (index < 0 || index >= m_items.size())
        return;
    ParamLocker locker;
    m_items.at(index)->setValue(value);
}

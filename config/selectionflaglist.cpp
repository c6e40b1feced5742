/*
 * Builds and owns an ordered list of flag children. The constructor and later callers all grow it
 * through appendItems, which picks key, number and starting value from the current length; the
 * destructor deletes the entries under the parameter lock.
 */
#include "config/selectionflaglist.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

const char *const SelectionFlagList::extraKey = "annotationItemFlagExtra";

QString SelectionFlagList::numberedKey(int number)
{
    return QStringLiteral("annotationItemFlag%1").arg(number);
}

SelectionFlagList::SelectionFlagList(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    appendItems(initialCount);
}

SelectionFlagList::~SelectionFlagList()
{
    hmi::param::ParamLocker locker;
    qDeleteAll(m_items);
    m_items.clear();
}

DefaultTrueBoolParam *SelectionFlagList::itemAt(int index) const
{
    // first() below is evaluated as the fallback even for a valid index, and it needs a non-empty
    // list.
    if (m_items.isEmpty())
        return nullptr;
    return m_items.value(index, m_items.first());
}

void SelectionFlagList::appendItems(int count)
{
    hmi::param::ParamLocker locker;
    for (int i = 0; i < count; ++i) {
        // Read anew on each pass, so numbering continues across calls: after the initial four,
        // appendItems(2) makes entries numbered 5 and 6, both under extraKey.
        const int n = m_items.size();
        m_items.append(n < initialCount ? new Entry(this, numberedKey(n + 1), n + 1)
                                        : new Entry(this, QLatin1String(extraKey), n + 1, false));
    }
}

SelectionFlagList::Entry::Entry(SelectionFlagList *list, const QString &key, int number)
    : DefaultTrueBoolParam(list, key)
    , m_number(number)
{
}

SelectionFlagList::Entry::Entry(SelectionFlagList *list, const QString &key, int number, bool value)
    : DefaultTrueBoolParam(list, key, value)
    , m_number(number)
{
}

QString SelectionFlagList::Entry::displayName() const
{
    return QCoreApplication::translate("SelectionFlagList", "Text %1").arg(m_number);
}

QString SelectionFlagList::Entry::descriptionText() const
{
    return QCoreApplication::translate("SelectionFlagList", "Free text %1 of the annotation").arg(m_number);
}

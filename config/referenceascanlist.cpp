/*
 * Sets up the list with its maximum and adds references to it. Automatic labelling picks a free
 * number and hands over to the plain add while still holding the lock, which nests.
 */
#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

ReferenceAScanList::ReferenceAScanList(hmi::param::Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, kMaximumCount)
{
}

ReferenceAScanList::~ReferenceAScanList() = default;

QString addReferenceAScan(ReferenceAScanList *list, const QString &label, const ReferenceAScan::Samples &samples)
{
    hmi::param::ParamLocker locker;
    auto *reference = static_cast<ReferenceAScan *>(list->append(QString()));
    reference->setLabel(label);
    reference->setValue(samples);
    return reference->objectName();
}

QString addReferenceAScanAutoLabel(ReferenceAScanList *list, const ReferenceAScan::Samples &samples)
{
    hmi::param::ParamLocker locker;
    QStringList labels;
    for (const ReferenceAScan *reference : list->childListOf())
        labels.append(reference->label());
    // The search starts after the count: with "Reference 1" and "Reference 3" in the list it
    // starts at 3, finds that taken and gives "Reference 4".
    int number = list->count() + 1;
    const auto labelOf = [](int n) { return QCoreApplication::translate("ReferenceAScanList", "Reference %1").arg(n); };
    while (labels.contains(labelOf(number)))
        ++number;
    return addReferenceAScan(list, labelOf(number), samples);
}

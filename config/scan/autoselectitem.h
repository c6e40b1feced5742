#pragma once

#include <QList>
#include <QString>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// What an item of a list offers to a reference that chooses among the items
// by a value of its scan's probe: the range of values the item suits, its
// centre, and whether it may be chosen by range (eligible) or by distance
// (not excluded, and enabled as a node).
class AutoSelectItem
{
public:
    virtual ~AutoSelectItem();

    virtual double lowerBound() const = 0;
    virtual double upperBound() const = 0;
    virtual double centre() const = 0;
    virtual bool isEligible() const = 0;
    virtual bool isExcluded() const = 0;
};

// The node above a list of such items, which may keep its reference out of
// the stored file.
class AutoSelectOwner
{
public:
    virtual ~AutoSelectOwner();

    // Read under the parameter lock.
    virtual bool suppressesReferenceWriting() const = 0;
};

// The name of the item chosen for the value: the first eligible item whose
// range holds it (the upper bound within a small tolerance), else the
// enabled item not excluded nearest to it by its centre (the earlier one on
// a tie; an item over the whole real range comes last), else the first item.
// Items named `marker` are chosen neither by range nor by distance. Empty
// without items. The caller holds the lock.
QString chooseAutoSelectItem(const QList<hmi::param::Param *> &items, double value, const QString &marker);

#include "param/catalogue/cursorentries.h"

#include "param/catalogue/measurementgroup.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace cursorentries {

namespace {

// The owner's member that says whether its readings hold.
constexpr int kOwnerFlagMember = 11;

const MeasurementGroup &ownerGroup(const hmi::param::Param &node)
{
    const hmi::param::Param *owner = parentOrThrow(&node);
    const auto *group = dynamic_cast<const MeasurementGroup *>(owner);
    if (!group)
        throw HException(QStringLiteral("%1 is no measurement group").arg(owner->path()), HException::MissingElement);
    return *group;
}

} // namespace

const hmi::param::Param &ownerMember(const hmi::param::Param &node, int position)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *member = ownerGroup(node).memberAt(position);
    if (!member)
        throw HException(QStringLiteral("%1 has no member %2").arg(node.parentParam()->path()).arg(position),
                         HException::MissingElement);
    return *member;
}

const hmi::param::Param &ownerCoordinateReading(const hmi::param::Param &node, int axis, int index)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *reading = ownerGroup(node).coordinateReading(axis, index);
    if (!reading)
        throw HException(
            QStringLiteral("%1 has no reading %2 of axis %3").arg(node.parentParam()->path()).arg(index).arg(axis),
            HException::MissingElement);
    return *reading;
}

bool ownerFlag(const hmi::param::Param &node)
{
    hmi::param::ParamLocker locker;
    const auto *flag = dynamic_cast<const hmi::param::BoolValueLeaf *>(&ownerMember(node, kOwnerFlagMember));
    if (!flag)
        throw HException(QStringLiteral("%1 has no flag member").arg(node.parentParam()->path()),
                         HException::MissingElement);
    return flag->value();
}

QString ownerMemberValueText(const hmi::param::Param &node, int position)
{
    const auto *leaf = qobject_cast<const hmi::param::Leaf *>(&ownerMember(node, position));
    return leaf ? leaf->valueText() : QString();
}

QString suffixedLayerLabel(const hmi::param::Param &node, const QString &ownText, const QString &label)
{
    return EnclosingLayer::kindLabel(parentOrThrow(&node), ownText) + QStringLiteral(", ") + label;
}

} // namespace cursorentries

QUILLON_CATALOGUE_GLOBAL_ENTRIES_CURSOR(QUILLON_CATALOGUE_CLASS_DEFINITION)

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_CURSOR(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

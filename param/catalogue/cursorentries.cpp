#include "param/catalogue/cursorentries.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace cursorentries {

namespace {

// The owner's member that says whether its readings hold.
constexpr int kOwnerFlagMember = 11;

} // namespace

const hmi::param::Param &ownerMember(const hmi::param::Param &node, int position)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *owner = parentOrThrow(&node);
    if (position < 1 || owner->children().size() < position)
        throw HException(QStringLiteral("%1 has no member %2").arg(owner->path()).arg(position),
                         HException::MissingElement);
    return *owner->children().at(position - 1);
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

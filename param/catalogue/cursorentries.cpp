#include "param/catalogue/cursorentries.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace cursorentries {

namespace {

// The owner's member that says whether its readings hold.
constexpr int kOwnerFlagMember = 10;

} // namespace

bool ownerFlag(const hmi::param::Param &node)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *owner = node.parentParam();
    if (!owner)
        throw HException(QStringLiteral("%1 has no owner").arg(node.path()), HException::MissingElement);
    const auto *flag = owner->children().size() > kOwnerFlagMember
        ? dynamic_cast<const hmi::param::BoolValueLeaf *>(owner->children().at(kOwnerFlagMember))
        : nullptr;
    if (!flag)
        throw HException(QStringLiteral("%1 has no flag member").arg(owner->path()), HException::MissingElement);
    return flag->value();
}

} // namespace cursorentries

QUILLON_CATALOGUE_GLOBAL_ENTRIES_CURSOR(QUILLON_CATALOGUE_CLASS_DEFINITION)

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_CURSOR(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

/*
 * Defines the destructors of the published readings and builds the length leaf, whose optional
 * display holder is installed at construction and later found again through the leaf's traits.
 */
#include "param/values/derivedleaf.h"

namespace hmi {
namespace param {

DerivedStringLeaf::~DerivedStringLeaf() = default;
DerivedPhiLeaf::~DerivedPhiLeaf() = default;
ComputedLeafDeltaSource::~ComputedLeafDeltaSource() = default;
DerivedReadingLeaf::~DerivedReadingLeaf() = default;

DerivedDoubleLeaf::DerivedDoubleLeaf(Param *parent, const QString &name, Param *source, const QString &ownLabel,
                                     bool readOnly, bool removeWithSource, bool withHolder)
    : ComputedLeafParam(parent, name, source, ownLabel, readOnly, removeWithSource)
{
    if (!withHolder)
        return;
    ParamLocker locker;
    setTraits(new Holder(this));
    // The holder comes before the trigger, as members are stored in order.
    moveChildToEnd(trigger());
}

DerivedDoubleLeaf::~DerivedDoubleLeaf() = default;

DerivedDoubleLeaf::Holder *DerivedDoubleLeaf::holder() const
{
    // A leaf without a holder is its own traits, so the cast below is reached only with a separate
    // traits object.
    Leaf *traits = Leaf::traits();
    return traits == this ? nullptr : static_cast<Holder *>(traits);
}

} // namespace param
} // namespace hmi

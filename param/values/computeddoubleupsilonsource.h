#pragma once

#include "param/values/computedleafparam.h"    // base template
#include "param/values/leafcompanion.h"        // the unit-display child
#include "param/values/realvalueleaves.h"      // the signed length it shows
#include "param/values/unitsystemconversion.h" // the unit-display child's conversion

#include <QPointer> // the owner is held by a guarded pointer
#include <QString>

// A linked signed length whose source is a node's member: the owner itself
// for an empty key, else the owner's member of that name, looked up when the
// owner is set. The owner can be exchanged at any time; the leaf then
// follows the new one's member. Built to go with its owner it leaves its
// list when the member is suspended, as it is when the owner leaves the
// tree. Built with unitDisplay it owns a unit-display child that shows the
// value in the user's units (mm or in) and converts what is written to it
// back. Construct, retarget and delete under the global lock.
class ComputedDoubleUpsilonSource : public hmi::param::ComputedLeafParam<hmi::param::ValueLeaf<hmi::param::RealKindS>>
{
    HMI_PARAM_TYPE(ComputedDoubleUpsilonSource,
                   hmi::param::ComputedLeafParam<hmi::param::ValueLeaf<hmi::param::RealKindS>>)

public:
    using Companion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>,
                                                hmi::param::KeptLengthUnitConversion>;

    ComputedDoubleUpsilonSource(hmi::param::Param *parent, const QString &name, hmi::param::Param *owner,
                                const QString &key, const QString &ownLabel, bool readOnly, bool removeWithOwner,
                                bool unitDisplay = false);
    ~ComputedDoubleUpsilonSource() override;

    // Null once the owner is destroyed.
    hmi::param::Param *owner() const { return m_owner; }
    const QString &key() const { return m_key; }
    // Null when built without one.
    Companion *companion() const;

    // Shows the other node's member from now on; the current owner changes
    // nothing.
    void setOwner(hmi::param::Param *owner);

private:
    // The owner itself for an empty key, else its member of that name; null
    // when there is none.
    hmi::param::Param *memberOf(hmi::param::Param *owner) const;

    QPointer<hmi::param::Param> m_owner;
    const QString m_key;
};

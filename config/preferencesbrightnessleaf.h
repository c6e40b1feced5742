#pragma once

#include "param/core/typepath.h"
#include "param/values/computedleaf.h"    // base class
#include "param/values/realvalueleaves.h" // its value class

#include <QPointer>

// The display brightness among the preferences, in percent: it presents the
// first entry of the local device's value list, the device's own setting,
// and writes an edit back to it. Bound when the preferences are built; a
// device that lists no value yet leaves it unbound, showing 0 and refusing
// edits.
class PreferencesBrightnessLeaf : public hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindP>>
{
    HMI_PARAM_TYPE(PreferencesBrightnessLeaf, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindP>>)

public:
    PreferencesBrightnessLeaf(hmi::param::Param *parent, const QString &name);
    ~PreferencesBrightnessLeaf() override;

    // The device's entry presented; null while unbound.
    hmi::param::Leaf *owner() const { return m_owner.data(); }

    bool setValue(const double &shown) override;

protected:
    bool recompute() override;

private:
    QPointer<hmi::param::Leaf> m_owner;
};

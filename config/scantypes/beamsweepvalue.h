#pragma once

#include "param/values/computedleaf.h"    // base class
#include "param/values/realvalueleaves.h" // the angle leaf

class BeamScanParams;

// One computed value of a beam scan's angular sweep, in degrees: the stop
// rounded to whole steps, the effective first and last beam, the current
// beam's angle and the range of the beams from it. Each recomputes when an
// input changes; a value that rests on no beam is reported as not computed
// and computed again at the next read. The current beam
// and the range can be set: they choose the beam index, respectively the
// beam count, which the value then follows; the others refuse a write.
class BeamSweepValue : public hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>
{
    HMI_PARAM_TYPE(BeamSweepValue, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>)

public:
    enum class Quantity {
        RoundedStop,
        EffectiveStart,
        EffectiveStop,
        CurrentBeam,
        BeamRange
    };

    BeamSweepValue(hmi::param::Param *parent, const QString &name, BeamScanParams *scan, Quantity quantity);
    ~BeamSweepValue() override;

    // The current beam and the range; every other value refuses, with an
    // error line. True when the index or count changed.
    bool setValue(const double &value) override;
    double minimum() const override;
    double maximum() const override;

    Quantity quantity() const { return m_quantity; }
    // Whether the last computation found a beam to rest on; the caller
    // holds the lock and has read the value.
    bool restsOnBeam() const { return m_restsOnBeam; }

protected:
    bool recompute() override;

private:
    BeamScanParams *m_scan;
    const Quantity m_quantity;
    bool m_restsOnBeam = false;
};

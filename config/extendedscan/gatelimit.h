#pragma once

#include "config/extendedscan/gatemode.h"

#include "param/catalogue/catalogueparents.h" // base class

#include <QPointer>

class ExtendedScanContext;

// The lower or upper limit of a calibration gate in its coordinate: in sound
// path the scan's start and stop path, in depth the depths the beams of the
// scan's geometry table reach, all of them or any one by the beam policy.
// The limit follows its mode source: what it watches changes with the mode.
// With no beam in the table the limit is 0 and has no value.
class GateLimit : public ComputedDoubleLeafUpsilon
{
    HMI_PARAM_TYPE(GateLimit, ComputedDoubleLeafUpsilon)

public:
    enum class Bound {
        Minimum = 0,
        Maximum = 1
    };

    GateLimit(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan, Bound bound,
              GateBeamPolicy policy, hmi::param::Leaf *modeSource);
    ~GateLimit() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

    int beamPolicy() const { return int(m_policy); }
    // Whether the limit could be worked out from its inputs as they stand.
    bool hasValue();

protected:
    bool recompute() override;

private:
    void followMode();

    const ExtendedScanContext *m_scan;
    const Bound m_bound;
    const GateBeamPolicy m_policy;
    QPointer<hmi::param::Leaf> m_modeSource;
    QPointer<hmi::param::Param> m_followed;
};

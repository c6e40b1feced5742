#pragma once

#include "param/core/typepath.h"
#include "param/values/valueleaf.h" // base class

class ScanConfig;

namespace hmi {
namespace param {
class BoolValueLeaf;
class ParamRef;
} // namespace param
} // namespace hmi

// The last active element of one side of a scan. Its maximum follows the
// side's probe, the scan's kind and the instrument's element limits; while
// it follows the maximum, a change of the probe or its element count moves
// it there. On the receiving side without a separate receiver it copies the
// transmitting side's last element.
class LastElementParam : public hmi::param::ValueLeaf<hmi::param::IntKindA>
{
    HMI_PARAM_TYPE(LastElementParam, hmi::param::ValueLeaf<hmi::param::IntKindA>)

public:
    // The transmitter's member is given to the receiver's; firstElement is
    // the side's first active element, which watches this member in turn.
    LastElementParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, bool isReceiverSide,
                     hmi::param::ParamRef *probeRef, hmi::param::Leaf *firstElement,
                     LastElementParam *transmitterLast = nullptr);
    ~LastElementParam() override;

    QString elementTypeName() const override { return typeName(); }

    // The side's first active element.
    int minimum() const override;
    int maximum() const override;

    // A value written from outside below the maximum stops following it;
    // the maximum itself resumes.
    bool setValue(const int &value) override;
    bool followsMaximum() const { return m_followsMaximum; }
    // An imported sequence fixes both ends; without a receiver of its own
    // the receiving side follows the transmitting one.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    void watchedParamChanged(hmi::param::Param *source) override;

private:
    bool isProbeChange(hmi::param::Param *source) const;
    bool store(int value);

    bool m_isReceiverSide;
    bool m_followsMaximum = true;
    bool m_reacting = false;
    hmi::param::ParamRef *m_probeRef;
    hmi::param::Leaf *m_firstElement;
    LastElementParam *m_transmitterLast;
    ScanConfig *m_scan;
};

#pragma once

#include "config/scan/scancomputedmember.h"   // base template
#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafCharlie

class ScanConfig;

// The scan's own share of its pulse time (its computedValueP), shown in
// the unit of its traits child: it follows the delays, the start, the
// samples and their rate, the velocity, the kind and the sub-sampling
// flag; a full-matrix-capture scan also its window in depth, taken at the
// first change under that kind. The pulse timing it computes is not part of
// the schema yet, so it stays dirty.
class ScanInputsComputedDouble : public ScanComputedMember<ComputedDoubleLeafCharlie>
{
    HMI_PARAM_TYPE(ScanInputsComputedDouble, ScanComputedMember<ComputedDoubleLeafCharlie>)

public:
    ScanInputsComputedDouble(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanInputsComputedDouble() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
};

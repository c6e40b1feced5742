#pragma once

#include "config/scan/scancomputedmember.h"   // base template
#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafCharlie

#include <QStringList>

class ScanConfig;

// The instrument's share of a scan's pulse time (its computedValueO),
// shown in the unit of its traits child. It follows the transmitting
// probe's pulse and the inspection member the scan links; the pulse timing
// it computes is not part of the schema yet, so it stays dirty.
class InspectionBoundComputedDouble : public ScanComputedMember<ComputedDoubleLeafCharlie>
{
    HMI_PARAM_TYPE(InspectionBoundComputedDouble, ScanComputedMember<ComputedDoubleLeafCharlie>)

public:
    InspectionBoundComputedDouble(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~InspectionBoundComputedDouble() override;

    QString elementTypeName() const override { return typeName(); }

    // The transmitting probe's member it watches.
    static const QList<QStringList> &probePaths();

private:
    ScanConfig *m_scan;
};

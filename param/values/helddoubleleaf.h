#pragma once

#include "param/values/notavailablereading.h" // the reading's flag
#include "param/values/realvalueleaves.h"     // the percent reading's base
#include "param/values/unitlinkedlength.h"    // base class

#include <QString>

// A length that a cursor publishes in its file's list of readings: a plain
// value (nothing computes it), shown by its display holder in the units of
// the unit system, and found by the panels under its key.
class HeldDoubleLeaf : public NotAvailableReading<UnitLinkedLength>
{
    HMI_PARAM_TYPE(HeldDoubleLeaf, UnitLinkedLength)

public:
    HeldDoubleLeaf(hmi::param::Param *parent, const QString &name, const QString &key);
    ~HeldDoubleLeaf() override;
};

// A published ratio in percent, which no unit system changes.
class HeldPercentLeaf : public NotAvailableReading<hmi::param::ValueLeaf<hmi::param::RealKindP>>
{
    HMI_PARAM_TYPE(HeldPercentLeaf, hmi::param::ValueLeaf<hmi::param::RealKindP>)

public:
    HeldPercentLeaf(hmi::param::Param *parent, const QString &name, const QString &key);
    ~HeldPercentLeaf() override;
};

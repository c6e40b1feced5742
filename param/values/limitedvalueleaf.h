#pragma once

#include "param/values/computeddoubleupsilonsource.h" // base class

#include <QString>

// A published reading that shows one member of a source node (or the node
// itself for an empty source name), as ComputedDoubleUpsilonSource does,
// with the decimals of its text held between two limits: a position that
// panels show to a tenth of a millimetre whatever its source keeps. It is
// shown under its own label, is read-only, and leaves its list when the
// source goes. Built linked it owns a unit-display child. Construct and
// delete under the global lock.
class LimitedValueLeaf : public ComputedDoubleUpsilonSource
{
    HMI_PARAM_TYPE(LimitedValueLeaf, ComputedDoubleUpsilonSource)

public:
    LimitedValueLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *source,
                     const QString &sourceName, const QString &ownLabel, int lowerDecimals, int upperDecimals,
                     bool linked);
    ~LimitedValueLeaf() override;

    int lowerDecimals() const { return m_lowerDecimals; }
    int upperDecimals() const { return m_upperDecimals; }
    // The source class's decimals, brought within the limits; the lower
    // limit wins when the two cross.
    int decimals() const override;

private:
    const int m_lowerDecimals;
    const int m_upperDecimals;
};

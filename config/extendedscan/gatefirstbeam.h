#pragma once

#include "param/values/intvalueleafbravo.h" // base class

class ExtendedScanContext;

// The first beam of a calibration gate. It leaves at least two beams of
// the scan from itself on, and moves back when the scan's beam count
// shrinks below that. The move waits for the end of the transaction that
// changed the count: counting the beams computes the scan's beam records,
// which must not be made from inputs that are still being set. Until then a
// read gives the first beam already moved back.
class GateFirstBeam : public hmi::param::IntValueLeafBravo
{
    HMI_PARAM_TYPE(GateFirstBeam, hmi::param::IntValueLeafBravo)

public:
    GateFirstBeam(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan);
    ~GateFirstBeam() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned int value() const override;
    unsigned int maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    // Stores the moved first beam; a transaction that only looked at it
    // tells nobody.
    void commit() override;
    void reject() override;

private:
    const ExtendedScanContext *m_scan;
    // The beam count changed in the open transaction.
    bool m_countChanged = false;
};

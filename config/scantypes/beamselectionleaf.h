#pragma once

#include "param/values/valueleaf.h" // base class

class BeamScanParams;

// The beams a beam scan shows: the index of the current beam, or the count
// of beams from it. Either stays within the scan's beams: an index from 0 to
// the last beam, a count from 1 to the beams left from the current one; a
// value beyond fails the transaction.
class BeamSelectionLeaf : public hmi::param::ValueLeaf<hmi::param::IntKindA>
{
    HMI_PARAM_TYPE(BeamSelectionLeaf, hmi::param::ValueLeaf<hmi::param::IntKindA>)

public:
    enum class Selection {
        Index,
        Count
    };

    BeamSelectionLeaf(hmi::param::Param *parent, const QString &name, BeamScanParams *scan, Selection selection);
    ~BeamSelectionLeaf() override;

    int defaultValue() const override;
    int minimum() const override;
    int maximum() const override;

private:
    BeamScanParams *m_scan;
    const Selection m_selection;
};

#pragma once

#include "param/values/fileboundleaf.h" // base template
#include "param/values/valueleaf.h"

class ScanConfig;

// How many elements a scan fires at once: at most the smaller usable count
// of its two sides (the transmitting side's for kinds other than 1 and 6
// when it is the larger), never more than the instrument's limit A. Scans
// of kinds 1 and 6 only come down to a lower maximum; the others follow it.
class ActivatedElementsParam : public hmi::param::FileBoundLeaf<hmi::param::ValueLeaf<hmi::param::IntKindA>>
{
    HMI_PARAM_TYPE(ActivatedElementsParam, hmi::param::FileBoundLeaf<hmi::param::ValueLeaf<hmi::param::IntKindA>>)

public:
    ActivatedElementsParam(hmi::param::Param *parent, const QString &name, int initial, ScanConfig *scan,
                           hmi::param::Leaf *usableTx, hmi::param::Leaf *usableRx);
    ~ActivatedElementsParam() override;

    QString elementTypeName() const override { return typeName(); }
    int maximum() const override;
    // One element for the single-element kinds 2 and 3, else 8.
    int defaultValue() const override;
    // Follows the maximum (kinds 1 and 6: only while above it), once both
    // usable counts are valid.
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_usableTx;
    hmi::param::Leaf *m_usableRx;
};

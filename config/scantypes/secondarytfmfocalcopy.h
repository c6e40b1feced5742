#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafAlpha
#include "param/core/typepath.h"

class ExtendedScanConfig;

// The secondary TFM scan's copy of its focal distance, a length computed on
// read. It is computed again
// after a change of the focal distance, of the part's thickness or of the
// scan's second secondary switch.
class SecondaryTfmFocalCopy : public ComputedDoubleLeafAlpha
{
    HMI_PARAM_TYPE(SecondaryTfmFocalCopy, ComputedDoubleLeafAlpha)

public:
    SecondaryTfmFocalCopy(hmi::param::Param *parent, const QString &name, ExtendedScanConfig *scan);
    ~SecondaryTfmFocalCopy() override;

protected:
    bool recompute() override;

private:
    ExtendedScanConfig *m_scan;
};

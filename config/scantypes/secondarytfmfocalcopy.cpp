#include "config/scantypes/secondarytfmfocalcopy.h"

#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"

SecondaryTfmFocalCopy::SecondaryTfmFocalCopy(hmi::param::Param *parent, const QString &name,
                                             ExtendedScanConfig *scan)
    : ComputedDoubleLeafAlpha(parent, name, true)
    , m_scan(scan)
{
}

SecondaryTfmFocalCopy::~SecondaryTfmFocalCopy() = default;

bool SecondaryTfmFocalCopy::recompute()
{
    setComputedValue(m_scan->focalDistance()->value());
    return true;
}

#include "config/scantypes/secondarytfmfocalcopy.h"

#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"

SecondaryTfmFocalCopy::SecondaryTfmFocalCopy(hmi::param::Param *parent, const QString &name, ExtendedScanConfig *scan)
    // Unlinked: a companion would need the preferences' unit system in every
    // tree that builds a scan.
    : ComputedDoubleLeafAlpha(parent, name, false)
    , m_scan(scan)
{
}

SecondaryTfmFocalCopy::~SecondaryTfmFocalCopy() = default;

bool SecondaryTfmFocalCopy::recompute()
{
    setComputedValue(m_scan->focalDistance()->value());
    return true;
}

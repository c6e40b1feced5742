#include "layout/xml/viewtypescankind.h"

#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

namespace {

struct Need
{
    int viewType;
    int scanKind;
};

// Every view type not listed takes any scan.
constexpr Need kNeeds[] = {
    // The scan-over-depth views follow the lateral wave of a TOFD scan.
    {FixedScaleDepthViewType, TofdScanKind},
    {DepthScanViewType, TofdScanKind},
    // The focal-law graph views show the laws of a beam scan.
    {FocalLawGraphViewType, BeamScanKind},
    {SampledFocalLawGraphViewType, BeamScanKind},
};

constexpr int kLastViewType = ContentSceneViewType;

} // namespace

bool scanKindForViewType(int viewType, int &scanKind)
{
    if (viewType < 0 || viewType > kLastViewType)
        return false;
    for (const Need &need : kNeeds) {
        if (need.viewType == viewType) {
            scanKind = need.scanKind;
            return true;
        }
    }
    return false;
}

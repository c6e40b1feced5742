#include "views/cursors/kinds/boxcursor.h"

#include "views/framework/hview.h"

#include "config/layers/regioncursorproperties.h"

#include "param/core/paramlocker.h"

namespace {

// The domains of an annotation's two sides by the type of its view; false
// for a view type that leaves them as they are.
bool annotationDomains(int viewTypeId, int &first, int &second)
{
    switch (viewTypeId) {
    case 2:
    case 7:
    case 10:
    case 24:
        first = 0;
        second = 2;
        return true;
    case 0:
    case 8:
        first = 1;
        second = 2;
        return true;
    default:
        return false;
    }
}

} // namespace

BoxCursor::BoxCursor(int layerId, HView *view, const AxisPair &axes, int kind, bool isAnnotation)
    : HViewCursor(layerId, view, axes, kind, cornerCount, isAnnotation,
                  isAnnotation ? LayerClass::annotation : LayerClass::region, true)
{
    if (!isAnnotation)
        return;
    hmi::param::ParamLocker locker;
    auto *box = dynamic_cast<RegionCursorProperties *>(layer());
    int first = 0;
    int second = 0;
    if (box && annotationDomains(view->viewTypeId(), first, second)) {
        box->firstDomain = first;
        box->secondDomain = second;
    }
}

#include "views/cursors/kinds/boxcursor.h"

BoxCursor::BoxCursor(int layerId, HView *view, const AxisPair &axes, int kind)
    : HViewCursor(layerId, view, axes, kind, cornerCount, false, LayerClass::region, true)
{
}

/*
 * Turns shares of a scan's samples into depths and back, and places a point on the picture by its
 * scan step and depth. The depth map is set anew from the view's file and scan on each call, so
 * nothing is kept that could go stale. pointPixel lets go of the parameter lock before it sets the
 * map and takes the view lock, so its own two locks do not overlap.
 */
#include "views/types/scandepthmap.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewlayoutmode.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/views/valuetransform.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>
#include <exception>
#include <limits>

namespace scandepthmapdetail {

QString tr(const char *text)
{
    return QCoreApplication::translate("HView", text);
}

// A pixel of a double, kept inside the int range: a depth far off the scan
// is far off the picture.
int pixelOf(double value)
{
    constexpr double bound = double(std::numeric_limits<int>::max() / 2);
    // The value is clamped before the cast because converting a double beyond the int range is
    // undefined; a NaN or an infinity gives -1.
    return std::isfinite(value) ? int(std::trunc(std::fmax(-bound, std::fmin(bound, value)))) : -1;
}

bool depthMapOf(const HView &view, ValueTransform &depth)
{
    try {
        depth.setFromScanGeometry(view.fileKey(), view.scanKey(), 0);
        return true;
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 has no depth map: %3")
                     .arg(view.viewKey(), view.fileKey(), QString::fromLocal8Bit(error.what())));
        return false;
    }
}

} // namespace scandepthmapdetail

namespace scandepthmap {

void depthRange(const HView &view, double span, float &start, float &end)
{
    ValueTransform depth;
    if (!scandepthmapdetail::depthMapOf(view, depth))
        return;
    start = float(depth.forward(0.0));
    end = float(depth.forward(span));
}

void pointPixel(HView &view, CursorMeasurements *point, double firstFrame, double pixelsPerFrame, int &x, int &y)
{
    // Set before the first return, so a point that cannot be placed reads -1, -1.
    x = -1;
    y = -1;
    // As an unsigned number a negative mode is large, so one comparison turns away both ends.
    if (quint32(view.layoutMode()) > VerticalMirroredLayout)
        return;
    int frame = 0;
    double z = 0.0;
    {
        hmi::param::ParamLocker locker;
        // The reads bring the readings up to date.
        frame = point->scanStep()->variantValue().toInt();
        z = static_cast<hmi::param::Leaf *>(point->dataCoordinates()->third())->variantValue().toDouble();
    }
    ValueTransform depth;
    if (!scandepthmapdetail::depthMapOf(view, depth))
        return;
    HViewLock lock(&view);
    const ViewGeometry &shape = view.geometry();
    // With firstFrame 10 and 4 pixels per frame, frame 12 gives 0.5 + 4 x 2.5 = 10.5 and so pixel
    // 10, within its pixels 8 to 11.
    const double along = frameCentre + pixelsPerFrame * (double(frame) - firstFrame + frameCentre);
    const double share = depth.inverse(z);
    if (view.isHorizontalLayout()) {
        x = scandepthmapdetail::pixelOf(along);
        y = scandepthmapdetail::pixelOf(share * shape.height);
    } else {
        x = scandepthmapdetail::pixelOf(share * shape.width);
        y = scandepthmapdetail::pixelOf(along);
    }
    // Mirroring comes last, as the pixel above is reckoned for the unmirrored layout.
    view.mirrorPixel(x, y);
}

} // namespace scandepthmap

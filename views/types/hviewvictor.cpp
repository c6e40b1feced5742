/*
 * Lays a beam top view out over the width that the scan's beam profile covers, moved by the index
 * axis. profileRange works that width out from the configuration under the parameter lock and
 * turns an exception into a log entry and false. Both the range query of the base class and the
 * layout after a resize go through it, so the two agree. The remaining overrides lean on inherited
 * helpers for points and scales and switch interface culling on.
 */
#include "views/types/hviewvictor.h"

#include "views/framework/hviewlock.h"
#include "views/framework/layerpointplace.h"
#include "views/types/interfaceculling.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/profileextent.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace hviewvictordetail {

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewvictordetail

HViewVictor::HViewVictor(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewGateLineView(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewVictor::~HViewVictor()
{
    shutdown();
}

QList<DataDimension> HViewVictor::dataDimensions() const
{
    return {};
}

void HViewVictor::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    mirroredPixelOfPoint(point, x, y, [this](const LayerPointPlace &place, int *px, int *py) {
        dataMapping().geometryValueToPixel(place, geometry(), px, py);
    });
}

bool HViewVictor::profileRange(float &start, float &end)
{
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = fileNode();
        const BeamProfile profile =
            SourceScan(*file->configRoot()->scans()->typedChild(scanKey())).geometryTableProfile();
        const EncoderAxisConfig *index = file->configRoot()->encoders()->indexAxis();
        // With a start value of 10, a first position of 110 and a profile from -20 to 20, the
        // range runs from -10 to 130.
        start = float(index->startValue() + profileMinExtent(profile));
        end = float(index->firstPositionValue() + profileMaxExtent(profile));
        return true;
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 has no extent across its beams: %3")
                     .arg(viewKey(), fileKey(), hviewvictordetail::whatOf(error)));
        return false;
    }
}

void HViewVictor::acrossScanRange(float &start, float &end)
{
    // The result is dropped, so the caller cannot tell a failed read from a good one and has to
    // pass in values it can go on with.
    profileRange(start, end);
}

void HViewVictor::refreshDisplaySettings()
{
    // The base class goes first, so that nothing it sets can undo the culling switched on below.
    HViewGateLineView::refreshDisplaySettings();
    try {
        hmi::param::ParamLocker locker;
        switchOnInterfaceCulling(*viewParams()->options());
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 kept its interface culling: %3")
                     .arg(viewKey(), fileKey(), hviewvictordetail::whatOf(error)));
    }
}

void HViewVictor::updateRenderScales()
{
    updateOneSampleAcrossScales();
}

void HViewVictor::resizeContentHook()
{
    // Unlike acrossScanRange, this passes the success of the read on to the layout.
    layOutAcross([this](float &start, float &end) { return profileRange(start, end); });
}

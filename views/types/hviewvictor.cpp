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
    profileRange(start, end);
}

void HViewVictor::refreshDisplaySettings()
{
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
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    PixelScale &scale = renderSettings().pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = shape.lineCount;
    scale.lineExtent = qint32(mapping.frameCount);
    scale.sampleOrigin = 0;
    DataMapping::setScales(shape);
    // One sample across: each line is one value of its frame.
    DataMapping::setLineScale(shape, 1.0f);
    scale.cellTotal = mapping.cellCount();
}

void HViewVictor::resizeContentHook()
{
    HViewLock lock(this);
    refreshShownFrames();
    float start = 0.0f;
    float end = 0.0f;
    if (profileRange(start, end)) {
        const ViewGeometry &shape = geometry();
        const int across = isHorizontalLayout() ? shape.height : shape.width;
        setLineStep(std::fabs(double(end) - double(start)) / std::max(1, across), 0);
        updateLineCount();
    }
    allocateSampleImage();
    rebuildBuffers();
    applyDisplaySettings();
}

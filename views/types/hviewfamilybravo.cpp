#include "views/types/hviewfamilybravo.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/mappingconstants.h"
#include "views/types/sampleimage.h"

#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <limits>

HViewFamilyBravo::HViewFamilyBravo(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                                   bool cursorOption, const Axis &firstAxis, const Axis &secondAxis,
                                   const QString &dataSourceName, const StageList &stages)
    : HViewFamilyGolf(viewTypeId, fileKey, scanKey, contentValue, cursorOption, firstAxis, secondAxis, dataSourceName,
                      stages)
{
}

HViewFamilyBravo::~HViewFamilyBravo()
{
    shutdown();
}

bool HViewFamilyBravo::allocateSampleImage()
{
    HViewLock lock(this);
    const DataMapping &mapping = dataMapping();
    QVector<qint16> &image = renderSettings().frameBuffer.buffer;
    // Both counts come from the file and the view's options: their product
    // may pass 32 bits, and a file may claim any number of them.
    const qint64 entries = qint64(mapping.sampleCount) * qint64(mapping.frameCount);
    if (entries > maxLineBufferEntries) {
        image = QVector<qint16>();
        logLineBufferLimit(
            LineBufferUse::sampleImage,
            tr("View %1 of file %2 shows no data: a sample image of %3 samples is beyond the limit of %4")
                .arg(viewKey(), fileKey())
                .arg(entries)
                .arg(maxLineBufferEntries));
        return false;
    }
    withinLineBufferLimit(LineBufferUse::sampleImage);
    image.fill(0, int(entries));
    return true;
}

void HViewFamilyBravo::rebuildFrameTables()
{
    HViewLock lock(this);
    geometry().levelTable.fill(0, int(dataMapping().frameCount));
    rebuildLineTables();
}

void HViewFamilyBravo::updateWholePixelScale()
{
    HViewLock lock(this);
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    mapping.setCellZoom(shape);
    // Without a shown frame every width would be whole pixels for an
    // infinite quotient: the narrow frames then.
    if (mapping.frameCount != 0)
        return;
    PixelScale &scale = renderSettings().pixelScale;
    const int along = isHorizontalLayout() ? shape.width : shape.height;
    scale.pixelsPerLine = float(mappingconstants::fixedCellPixels);
    scale.linesPerPixel = mappingconstants::fixedCellLinesPerPixel;
    scale.visibleCells = std::max(along, 0) / mappingconstants::fixedCellPixels;
}

void HViewFamilyBravo::updateFrameSampleScale()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    mapping.setFrameScales(shape);
    PixelScale &scale = renderSettings().pixelScale;
    const int across = isHorizontalLayout() ? shape.height : shape.width;
    if (across > 0)
        scale.samplesPerPixel = float(qint64(shape.endIndex) - shape.startIndex) / float(across);
    scale.cellTotal = mapping.cellCount();
}

void HViewFamilyBravo::scanSideRange(float &start, float &end)
{
    const DataMapping &mapping = dataMapping();
    if (isDefaultScale())
        mapping.axisRange(&start, &end, geometry());
    else if (mapping.encodedAxisCount == 2 && mapping.axisFlag == 0)
        mapping.sampleRangeToTime(&start, &end, geometry());
    else
        mapping.valueRange(&start, &end);
}

void HViewFamilyBravo::clearAndRedraw(int)
{
    HViewLock lock(this);
    if (DrawingCanvas *canvas = geometry().canvas)
        canvas->clear();
    requestRenderOnOwnThread();
}

void HViewFamilyBravo::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    selection.keys.clear();
    const DataMapping &mapping = dataMapping();
    hmi::param::ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    CursorMeasurements *first = layer ? layer->point(0) : nullptr;
    if (!first)
        return;
    // The reads bring the reading up to date.
    const qint64 line = first->indexStep()->variantValue().toInt();
    const qint64 start = line * mapping.positionCount + mapping.firstFrameIndex;
    selection.keys.reserve(int(mapping.frameCount));
    for (qint64 key = std::max<qint64>(start, 0); key < start + qint64(mapping.frameCount); ++key) {
        if (key > std::numeric_limits<quint32>::max())
            break;
        selection.keys.append(quint32(key));
    }
}

void HViewFamilyBravo::fillReaderRequestB(GridSettings &request)
{
    request.skipCount = 0;
    request.capacity = std::max(1, int(dataMapping().frameCount));
}

void HViewFamilyBravo::buildSampleTables(LineTableCount count)
{
    HViewLock lock(this);
    ViewGeometry &shape = geometry();
    if (isDefaultScale()) {
        const PixelScale &scale = renderSettings().pixelScale;
        sampleimage::buildWholePixelTable(&shape, samplesPerFrame(), int(scale.pixelsPerLine), scale.visibleCells);
        return;
    }
    buildLineTables(dataMapping(), shape, count);
}

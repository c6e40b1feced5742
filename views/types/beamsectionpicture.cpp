#include "views/types/beamsectionpicture.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imageconstants.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewfamilydelta.h"
#include "views/types/linetables.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/store/framestore.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace beamsectionpicture {

namespace {

QVariant readingValue(hmi::param::Param *reading)
{
    // A computed reading is brought up to date by its read.
    return static_cast<hmi::param::Leaf *>(reading)->variantValue();
}

qint32 clampedCount(quint32 count)
{
    return qint32(std::min<quint32>(count, quint32(std::numeric_limits<qint32>::max())));
}

} // namespace

CursorMeasurements *masterPoint(const HView &view)
{
    auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
    return layer ? layer->point(0) : nullptr;
}

QVector<quint32> frameKeys(const CursorMeasurements *point, const DataMapping &mapping, const FrameSelection &selection)
{
    if (!point || !selection.store || !selection.store->isOpen())
        return {};
    return HViewBravo::frameKeys(readingValue(point->indexStep()).toLongLong(), mapping.positionCount,
                                 readingValue(point->scanStep()).toLongLong(), HViewBravo::framesPerSection,
                                 selection.store->frameCount());
}

void takeMasterBeam(const CursorMeasurements *point, FrameDecoder &decoder)
{
    if (point && readingValue(point->onData()).toBool())
        decoder.beamIndex = readingValue(point->beamIndex()).toInt();
}

void scalePicture(const DataMapping &mapping, ViewGeometry &shape, PixelScale &scale)
{
    scale.lineOrigin = 0;
    scale.lineExtent = clampedCount(mapping.beamCount);
    scale.sampleOrigin = 0;
    scale.sampleExtent = clampedCount(mapping.sampleCount);
    shape.lineCount = scale.sampleExtent;
    shape.startIndex = 0;
    shape.endIndex = scale.sampleExtent;
    DataMapping::setScales(shape);
}

void pixelOfPoint(HView &view, CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(&view);
    x = -1;
    y = -1;
    if (quint32(view.layoutMode()) > 3)
        return;
    QPoint pixel(-1, -1);
    DataMapping::valueToPixelByMode(&pixel, view.geometry(), place.beamIndex, place.sampleOrZero());
    x = pixel.x();
    y = pixel.y();
    view.mirrorPixel(x, y);
}

bool placePointAtPixel(HView &view, CursorMeasurements &point, int x, int y)
{
    qint32 offset = imageconstants::noData;
    qint32 samplesPerBeam = 0;
    SampleBlock held;
    {
        HViewLock lock(&view);
        const ViewGeometry &shape = view.geometry();
        if (quint32(view.layoutMode()) > 3 || !shape.canvas || shape.lineCount <= 0)
            return false;
        int columns = 0;
        {
            std::lock_guard<DrawingCanvas> guard(*shape.canvas);
            columns = shape.canvas->image()->width();
        }
        const QVector<qint32> &table = shape.sampleTable;
        const int rows = columns > 0 ? table.size() / columns : 0;
        if (rows <= 0)
            return false;
        // The frame's offset that the picture's pixel table draws there.
        offset = table.at(std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1));
        samplesPerBeam = shape.lineCount;
        const RenderInput &drawn = view.renderData();
        if (drawn.kind == RenderInput::Frame)
            held = drawn.frame.keepable();
    }
    if (offset < 0 || offset == imageconstants::noData)
        return false;
    {
        hmi::param::ParamLocker locker;
        point.setIndexes(offset % samplesPerBeam, offset / samplesPerBeam);
        // Placed by hand, as a move along the axes leaves it: the cursor
        // reads its data there and keeps the place on the next layout.
        LayerProperties::setLinkFlag(&point, true);
    }
    // The view holds its frame and a cursor's move renders nothing again:
    // the cursors read the frame drawn under the new place.
    if (!held.isNull())
        view.cursorManager().dispatchToCursors({held}, view.renderMode(), view.lastStageKind());
    return true;
}

void layOut(HViewFamilyDelta &view)
{
    HViewLock lock(&view);
    scalePicture(view.dataMapping(), view.geometry(), view.renderSettings().pixelScale);
    view.clearPixelIndexBuffer();
    buildLineTables(view.dataMapping(), view.geometry(), LineTableCount::ValuesPerLine);
}

void appendImageStep(RenderState *state, bool image)
{
    state->renderList.append([image](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (!shape.canvas)
            return;
        shape.canvas->clear();
        if (!image || input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const void *output = nullptr;
        int count = int(input.frame.count());
        colourSamplesToImageStep(mapping, &shape, input.frame.samples(), count, &output, &count);
    });
}

} // namespace beamsectionpicture

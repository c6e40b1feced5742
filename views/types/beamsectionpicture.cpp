#include "views/types/beamsectionpicture.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewfamilydelta.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/store/framestore.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/leaf.h"

#include <algorithm>
#include <limits>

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

void layOut(HViewFamilyDelta &view)
{
    HViewLock lock(&view);
    DataMapping &mapping = view.dataMapping();
    ViewGeometry &shape = view.geometry();
    PixelScale &scale = view.renderSettings().pixelScale;
    scale.lineOrigin = 0;
    scale.lineExtent = clampedCount(mapping.beamCount);
    scale.sampleOrigin = 0;
    scale.sampleExtent = clampedCount(mapping.sampleCount);
    shape.lineCount = scale.sampleExtent;
    shape.startIndex = 0;
    shape.endIndex = scale.sampleExtent;
    DataMapping::setScales(shape);
    view.clearPixelIndexBuffer();
    switch (view.layoutMode()) {
    case 0:
    case 1:
        ImageBuffer::buildPixelTableSkips(mapping, &shape);
        break;
    case 2:
    case 3:
        ImageBuffer::buildRowTableSkips(mapping, &shape);
        break;
    default:
        break;
    }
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

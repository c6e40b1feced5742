#include "views/types/beamsectionpicture.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imageconstants.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"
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

#include <QSize>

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

// The frame offsets that the picture draws, a pixel after the other row by
// row; an offset is the beam times the samples per beam plus the sample.
struct PictureTable
{
    const QVector<qint32> &entries;
    int columns;
    int rows;
    qint32 samplesPerBeam;

    qint32 at(int x, int y) const { return entries.at(y * columns + x); }
    // A pixel without data counts past every beam and sample.
    qint32 beamAt(int x, int y) const
    {
        const qint32 offset = at(x, y);
        return offset < 0 || offset == imageconstants::noData ? std::numeric_limits<qint32>::max()
                                                              : offset / samplesPerBeam;
    }
    qint32 sampleAt(int x, int y) const
    {
        const qint32 offset = at(x, y);
        return offset < 0 || offset == imageconstants::noData ? std::numeric_limits<qint32>::max()
                                                              : offset % samplesPerBeam;
    }
};

// The middle of the pixels 0 to extent - 1 whose value is the wanted one,
// the values rising along the extent. A value drawn nowhere (more values
// than pixels) stands at the first pixel past it, or at the last pixel.
template <class ValueAt>
int bandMiddle(int extent, qint32 wanted, ValueAt valueAt)
{
    int first = 0;
    int end = extent;
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (valueAt(middle) < wanted)
            first = middle + 1;
        else
            end = middle;
    }
    int last = first;
    end = extent;
    while (last < end) {
        const int middle = last + (end - last) / 2;
        if (valueAt(middle) <= wanted)
            last = middle + 1;
        else
            end = middle;
    }
    if (last > first)
        return first + (last - 1 - first) / 2;
    return std::min(first, extent - 1);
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
    const ViewGeometry &shape = view.geometry();
    if (quint32(view.layoutMode()) > VerticalMirroredLayout || !shape.canvas || shape.lineCount <= 0)
        return;
    QSize size;
    bool acrossMirrored = false;
    bool downMirrored = false;
    {
        std::lock_guard<DrawingCanvas> guard(*shape.canvas);
        size = shape.canvas->image()->size();
        acrossMirrored = shape.canvas->horizontalMirror();
        downMirrored = shape.canvas->verticalMirror();
    }
    const PictureTable table{shape.sampleTable, size.width(), size.height(), shape.lineCount};
    if (size.isEmpty() || table.entries.size() < size.width() * size.height())
        return;
    // The pixel table is the one truth of where the picture draws a beam
    // and a sample: the crosshair stands in the middle of the band that
    // shows them. A scale of (samples - 1) over the extent would put the
    // last sample one pixel past the picture.
    const bool beamsAcross = view.layoutMode() < VerticalLayout;
    const int beamExtent = beamsAcross ? size.width() : size.height();
    const int sampleExtent = beamsAcross ? size.height() : size.width();
    const int beamPixel = bandMiddle(beamExtent, place.beamIndex,
                                     [&](int p) { return table.beamAt(beamsAcross ? p : 0, beamsAcross ? 0 : p); });
    const int samplePixel = bandMiddle(sampleExtent, place.sampleOrZero(), [&](int p) {
        return table.sampleAt(beamsAcross ? beamPixel : p, beamsAcross ? p : beamPixel);
    });
    x = beamsAcross ? beamPixel : samplePixel;
    y = beamsAcross ? samplePixel : beamPixel;
    // Shown as the canvas shows its picture: pixel p of a mirrored extent
    // stands at extent - 1 - p.
    if (acrossMirrored)
        x = size.width() - 1 - x;
    if (downMirrored)
        y = size.height() - 1 - y;
}

bool placePointAtPixel(HView &view, CursorMeasurements &point, int x, int y)
{
    qint32 offset = imageconstants::noData;
    qint32 samplesPerBeam = 0;
    SampleBlock held;
    {
        HViewLock lock(&view);
        const ViewGeometry &shape = view.geometry();
        if (quint32(view.layoutMode()) > VerticalMirroredLayout || !shape.canvas || shape.lineCount <= 0)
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

/*
 * Chooses the frames of one scan line, maps each pixel to a value in them and queues the step that
 * colours the picture. The mapping gives each frame one pixel along the scan axis, in the order of
 * the selected keys. The queued step reads the values per frame when it runs, and that count has
 * to match the one the last rebuild used, or the offsets land in the wrong frames. A change of
 * layout, picture size, line count or sample count therefore calls for a rebuild.
 */
#include "views/types/scanlinepicture.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "document/stages/frameselection.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scanlinepicturedetail {

// The per-pixel offset of frame f's value v: beyond the frames gathered it
// names no frame of the list, which the image step shows as no data.
qint32 offsetOf(qint64 frame, qint64 valuesPerFrame, qint32 value)
{
    // Frame 2 of 100 values per frame and value 7 give 207; the sum is 64-bit so that the overflow
    // can be seen before narrowing.
    const qint64 offset = frame * valuesPerFrame + value;
    return offset > std::numeric_limits<qint32>::max() ? -1 : qint32(offset);
}

} // namespace scanlinepicturedetail

int ScanLinePicture::valuesPerFrame(HView &view) const
{
    // The image step makes the same choice for its samples per beam, so the two have to be changed
    // together.
    return m_values == FrameValues::lines ? view.geometry().lineCount : int(view.dataMapping().sampleCount);
}

void ScanLinePicture::rebuild(HView &view)
{
    HViewLock lock(&view);
    ViewGeometry &shape = view.geometry();
    // Unsigned, so that a negative mode counts as one beyond the mirrored layouts and gets empty
    // tables.
    const quint32 mode = quint32(shape.layoutMode);
    const int width = std::max(0, shape.width);
    const int height = std::max(0, shape.height);
    const int across = mode > VerticalMirroredLayout ? 0 : (mode < VerticalLayout ? height : width);
    const int values = valuesPerFrame(view);
    m_acrossTable.fill(0, across);
    // For 100 values on 400 pixels the step is 0.25: pixels 0 to 3 name value 0 and pixel 399
    // names value 99. With more values than pixels, some values are passed over.
    const double step = across > 0 ? double(std::max(0, values)) / double(across) : 0.0;
    for (int i = 0; i < across; ++i)
        m_acrossTable[i] = qint32(std::trunc(double(i) * step));

    QVector<qint32> &table = shape.sampleTable;
    // The table is resized even when there are no values, so a picture without data has -1 at each
    // pixel and no old offsets.
    table.fill(-1, mode > VerticalMirroredLayout ? 0 : width * height);
    if (mode > VerticalMirroredLayout || values <= 0)
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool framesAcross = mode < VerticalLayout;
            const int frame = framesAcross ? x : y;
            const qint32 value = m_acrossTable.at(framesAcross ? y : x);
            table[y * width + x] = scanlinepicturedetail::offsetOf(frame, values, value);
        }
    }
}

void ScanLinePicture::selectLineFrames(HView &view, FrameSelection &selection)
{
    // Cleared before the lookups, so a return without a point leaves no keys of an earlier
    // selection.
    selection.keys.clear();
    const DataMapping &mapping = view.dataMapping();
    hmi::param::ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
    CursorMeasurements *first = layer ? layer->point(0) : nullptr;
    if (!first)
        return;
    // The read brings the point's scan line up to date.
    const qint64 line = first->indexStep()->variantValue().toInt();
    const qint64 firstFrame = line * mapping.positionCount + mapping.firstFrameIndex;
    selection.keys.reserve(int(mapping.frameCount));
    // Only the start is raised to 0, not the end: a first frame of -2 with a count of 5 gives the
    // keys 0, 1 and 2.
    for (qint64 key = std::max<qint64>(firstFrame, 0); key < firstFrame + qint64(mapping.frameCount); ++key) {
        if (key > std::numeric_limits<quint32>::max())
            break;
        selection.keys.append(quint32(key));
    }
}

void ScanLinePicture::appendImageStep(RenderState *state) const
{
    // Copied to a local so that the queued step captures the value and not this object, which it
    // then does not need when it runs.
    const FrameValues values = m_values;
    state->renderList.append([values](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::FrameList)
            return;
        ImageStepRecord record;
        record.samplesPerBeam = values == FrameValues::lines ? shape.lineCount : int(mapping.sampleCount);
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(mapping, &shape, &input.frames, input.frames.size(), &output, &outputCount, record);
    });
}

/*
 * Works out the shape of a whole file's table and passes it on to the decoder, the image stage and
 * the picture. The layout is read once by of(), and the other members only compute from it, so it
 * must be read again when encoders, profile or frame count change. The view and its export share
 * everything but the number of rows.
 */
#include "views/types/hviewtangolayout.h"

#include "views/framework/datamapping.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewtangoimage.h"
#include "views/types/linetables.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/gridsettings.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/profileextent.h"

#include "param/enums/scankind.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int clampedInt(qint64 value)
{
    // Counts beyond the range of int are held at its ends instead of wrapping to negative numbers.
    return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

HViewTangoLayout HViewTangoLayout::of(FileNode &file, KindTaggedNode &scan)
{
    HViewTangoLayout layout;
    layout.scanKind = scan.scanKind();
    const FrameStore *store = file.frameStore();
    // A missing or closed store counts as no frames, not as an error.
    layout.frameCount = store && store->isOpen() ? qint64(store->frameCount()) : 0;
    const BeamProfile profile = SourceScan(scan).geometryTableProfile();
    layout.beams = profile.size();
    layout.profileMinimum = profileMinExtent(profile);
    layout.profileMaximum = profileMaxExtent(profile);
    EncodersConfig *encoders = file.configRoot()->encoders();
    // Without encoders each frame is its own scan position: 500 frames make one line of 500 at
    // step 1. The index axis stays at 0, and an empty file still gets one position, so that no
    // extent is 0.
    if (!encoders->isEncoded()) {
        layout.framesPerLine = std::max(clampedInt(layout.frameCount), 1);
        layout.scanStep = 1.0;
        return layout;
    }
    const EncoderAxisConfig *scanAxis = encoders->scanAxis();
    layout.framesPerLine = std::max(scanAxis->positionCountValue(), 1);
    layout.scanStart = scanAxis->startValue();
    layout.scanStep = scanAxis->stepValue();
    // With a scan axis alone, lines stays 1 and span 0, so the beams' extent by itself fills the
    // index side.
    if (encoders->encodedAxisCount() > 1) {
        const EncoderAxisConfig *indexAxis = encoders->indexAxis();
        layout.lines = std::max(indexAxis->positionCountValue(), 1);
        layout.indexStart = indexAxis->startValue();
        layout.indexStep = indexAxis->stepValue();
        layout.span = indexAxis->stopValue() - indexAxis->startValue();
    }
    return layout;
}

QVector<quint32> HViewTangoLayout::allFrames(const FrameStore *store)
{
    QVector<quint32> keys;
    if (!store || !store->isOpen())
        return keys;
    const quint32 frames = quint32(store->frameCount());
    keys.reserve(int(std::min<quint32>(frames, quint32(std::numeric_limits<int>::max()))));
    // Stops at the largest int, as the keys are counted with an int.
    for (quint32 key = 0; key < frames && keys.size() < std::numeric_limits<int>::max(); ++key)
        keys.append(key);
    return keys;
}

bool HViewTangoLayout::isSingleBeam() const
{
    return scanKind == PlainScanKind || scanKind == TofdScanKind;
}

// An index axis from 100 to 150 with a profile from -10 to 20 gives 90 to 170.
void HViewTangoLayout::indexRange(float &start, float &end) const
{
    start = float(indexStart + profileMinimum);
    end = float(indexStart + span + profileMaximum);
}

int HViewTangoLayout::profileRows(int pixels) const
{
    if (isSingleBeam())
        return 1;
    // With an extent of 30, a span of 50 and 400 pixels, 30 / 80 x 400 gives 150 rows.
    const double denominator = span + profileExtent();
    const double rows = std::floor(profileExtent() / denominator * pixels);
    // Checked after the division, which in floating point yields infinity or NaN for 0 rather than
    // stopping. Neither may reach the conversion to int.
    if (!(denominator > 0.0) || !std::isfinite(rows))
        return 1;
    // The upper bound is raised to at least 1, since std::clamp needs bounds in order even for a
    // view without height.
    return int(std::clamp(rows, 1.0, double(std::max(pixels, 1))));
}

double HViewTangoLayout::tableRows(int pixels) const
{
    return isSingleBeam() ? double(lines) : double(std::max(pixels, 0));
}

double HViewTangoLayout::exportTableRows() const
{
    // Multiplied as double, so many beams times many lines cannot overflow an int; 64 beams on 10
    // lines make 640 rows.
    return isSingleBeam() ? double(lines) : double(beams) * lines;
}

void HViewTangoLayout::fillImageSettings(GridSettings &settings, int pixels) const
{
    settings.capacity = clampedInt(frameCount);
    settings.maxRow = framesPerLine;
    settings.scanStart = scanStart;
    settings.scanStep = scanStep;
    settings.rowWidth = tableRows(pixels);
    settings.indexStart = indexStart;
    settings.indexStep = indexStep;
    settings.indexOffsetA = profileExtent();
    settings.indexOffsetB = span;
    settings.active = !isSingleBeam();
}

void HViewTangoLayout::fillExportImageSettings(GridSettings &settings) const
{
    // The 0 pixels only fill in a row count that the next line replaces, so the export does not
    // depend on the view's size. The overrides must come after this call.
    fillImageSettings(settings, 0);
    settings.rowWidth = exportTableRows();
    settings.active = false;
}

void HViewTangoLayout::fillDecoder(FrameDecoder &decoder, int pixels) const
{
    decoder.resampleGateLine = true;
    decoder.gateLineLength = profileRows(pixels);
}

void HViewTangoLayout::fillExportDecoder(FrameDecoder &decoder) const
{
    decoder.resampleGateLine = true;
    // An empty profile still gives a band of one row.
    decoder.gateLineLength = isSingleBeam() ? 1 : std::max(beams, 1);
}

void HViewTangoLayout::layoutPicture(const DataMapping &mapping, ViewGeometry &geometry, PixelScale &scale,
                                     int rows) const
{
    scale.lineOrigin = 0;
    scale.lineExtent = framesPerLine;
    scale.sampleOrigin = 0;
    scale.sampleExtent = rows;
    // The picture's row count travels in lineCount: both steps of imageStep read it back from
    // there, and colourTableDepths divides the pixel offsets by it.
    geometry.lineCount = rows;
    geometry.startIndex = 0;
    geometry.endIndex = rows;
    DataMapping::setScales(geometry);
    // Sized to one entry a pixel before the line tables are built; a negative width or height
    // counts as 0.
    geometry.sampleTable.fill(0, std::max(0, geometry.width) * std::max(0, geometry.height));
    buildLineTables(mapping, geometry, LineTableCount::ValuesPerLine);
}

RenderStep HViewTangoLayout::imageStep(bool depth)
{
    // The choice is made when the step is created, so a change of the depth flag needs a new step.
    // Neither step captures anything: what they need comes with the call.
    if (depth) {
        return [](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
            if (input.kind == RenderInput::FrameList)
                colourTableDepths(shape, input.frames, shape.lineCount, int(mapping.sampleCount));
        };
    }
    return [](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::FrameList)
            return;
        ImageStepRecord record;
        record.samplesPerBeam = shape.lineCount;
        // The call asks for places to put its output; this step makes no use of what comes back in
        // them.
        const void *output = nullptr;
        int outputCount = 0;
        blocksToImageStep(mapping, &shape, &input.frames, input.frames.size(), &output, &outputCount, record);
    };
}

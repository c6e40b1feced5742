/*
 * Colours the line buffer and the canvas image by gate positions, as differences of two chains or
 * as depths. A step first lets passNull deal with a null input; the image steps then lock the
 * canvas. readScan copies the sample count, and for depths the beam profile, into a ScanFacts, so
 * the drawing loops run after the parameter lock is released. The line steps write entries through
 * bufferWrite and hand their input on, while the image steps share colourBlockPixels, which finds
 * the block and sample of a pixel and asks a lambda for its colour.
 */
#include "views/framework/renderstepdifference.h"

#include "views/framework/colourindex.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/linebuffer.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewgeometry.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <exception>
#include <mutex>

using namespace imageconstants;

namespace {

// The kinds whose gate lines carry the positions of both chains: the line
// step takes every scan of a single beam set, the image step those whose
// beams come from the scan's own probes.
bool differenceLineKind(int kind)
{
    return kind == BeamScanKind || kind == SecondaryTfmScanKind || kind == PlainScanKind || kind == TofdScanKind;
}

bool differenceImageKind(int kind)
{
    return kind == BeamScanKind || kind == PlainScanKind || kind == TofdScanKind;
}

bool anyKind(int)
{
    return true;
}

// What the steps read of the view's scan.
struct ScanFacts
{
    // Above 0 whenever readScan returned true, which is what lets differenceColour and depthColour
    // divide by it without a test of their own.
    int samplesPerBeam = 0;
    BeamProfile profile;
};

QString stepText(const char *text)
{
    return QCoreApplication::translate("RenderStep", text);
}

// Reads the facts of the mapping's scan under the parameter lock; false,
// with the reason logged, when the scan is missing, of a kind the step does
// not draw, without beams (needProfile) or without samples per beam, or
// when a look-up throws.
bool readScan(const DataMapping &mapping, const char *step, bool (*accepts)(int), bool needProfile, ScanFacts *facts)
{
    const QString where = stepText("%1: scan %2 of file %3").arg(QLatin1String(step), mapping.scanKey, mapping.fileKey);
    try {
        // The lock lasts to the end of the try block: the look-ups and the copies into facts
        // happen under it, and it is released before the handler or the check after the block logs
        // anything.
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        if (!files || !files->hasChild(mapping.fileKey)) {
            logError(stepText("%1: the file is not open").arg(where));
            return false;
        }
        ScanList *scans = files->typedChild(mapping.fileKey)->configRoot()->scans();
        auto *scan =
            scans->hasChild(mapping.scanKey) ? dynamic_cast<KindTaggedNode *>(scans->child(mapping.scanKey)) : nullptr;
        if (!scan) {
            logError(stepText("%1: the file has no such scan").arg(where));
            return false;
        }
        if (!accepts(scan->scanKind())) {
            logError(stepText("%1: the step does not draw scans of kind %2").arg(where).arg(scan->scanKind()));
            return false;
        }
        SourceScan source(*scan);
        facts->samplesPerBeam = source.sampleCount();
        if (needProfile) {
            facts->profile = source.profile();
            if (facts->profile.isEmpty()) {
                logError(stepText("%1: the scan has no beams").arg(where));
                return false;
            }
        }
    } catch (const std::exception &e) {
        logError(stepText("%1: the scan cannot be read: %2").arg(where, QString::fromLocal8Bit(e.what())));
        return false;
    }
    if (facts->samplesPerBeam <= 0) {
        logError(stepText("%1: the scan has no samples per beam").arg(where));
        return false;
    }
    return true;
}

bool underThreshold(int v, const ViewGeometry &geometry)
{
    // Both sides are taken as magnitudes, so negative samples count by their size. The test is
    // strict: with a threshold of 200, -150 is under it and -200 is not.
    return std::abs(v) < std::abs(int(geometry.amplitudeThreshold));
}

// The colour of |a - b| over the samples per beam.
QRgb differenceColour(const ViewPaletteState &palette, qint32 a, qint32 b, int samplesPerBeam)
{
    // Widened to 64 bits before subtracting, as two qint32 positions can lie further apart than a
    // qint32 holds. Positions 120 and 70 with 200 samples per beam give 50 / 200 = 0.25.
    return tableColour(palette, fractionIndex(double(std::abs(qint64(a) - qint64(b))) / double(samplesPerBeam)));
}

// The depth pair of a segment, in part coordinates.
void depthsOf(const ProfileSegment &segment, DepthPair pair, double *from, double *to)
{
    if (pair == DepthPair::SamplePath) {
        *from = segment.nearPoint.z();
        *to = segment.farPoint.z();
    } else {
        *from = segment.startPoint.z();
        *to = segment.endPoint.z();
    }
}

// The colour of time index h (a sample offset over beams of samplesPerBeam
// samples) as a fraction of the depth range; no data outside the beams.
QRgb depthColour(const ViewGeometry &geometry, const ScanFacts &facts, qint64 h, DepthPair pair)
{
    const ViewPaletteState &palette = geometry.palette;
    // The sign is tested first, as -5 / 100 would truncate to beam 0. The beam number is compared
    // in 64 bits before the cast to int; 3 beams of 100 samples accept h from 0 to 299.
    if (h < 0 || h / facts.samplesPerBeam >= facts.profile.size())
        return tableColour(palette, noDataColour);
    double from = 0.0;
    double to = 0.0;
    depthsOf(facts.profile.at(int(h / facts.samplesPerBeam)), pair, &from, &to);
    // With 100 samples per beam, h = 250 is sample 50 of beam 2; a pair from 10 to 30 gives depth
    // 20, and a range origin of 10 with an extent of 40 turns that into the fraction 0.25.
    const double depth = from + (to - from) * double(h % facts.samplesPerBeam) / double(facts.samplesPerBeam);
    return tableColour(palette, fractionIndex((depth - geometry.rangeOrigin) / geometry.rangeExtent));
}

// Runs colour(block, sample) for every pixel whose sample table entry F
// names sample F mod n of block F / n; the rest show no data.
template <typename Colour>
void colourBlockPixels(ViewGeometry *geometry, const QList<SampleBlock> &blocks, qint64 perBeam, Colour colour)
{
    DrawingCanvas *canvas = geometry->canvas;
    const QImage *image = canvas->image();
    // The shorter of image and table decides, so pixels beyond a short table keep their old
    // colour. The table is indexed by pixel number, counted row by row.
    const qint64 pixelCount = std::min<qint64>(qint64(image->width()) * image->height(), geometry->sampleTable.size());
    quint32 *pixels = canvas->pixels();
    const QRgb noDataRgb = tableColour(geometry->palette, noDataColour);
    for (qint64 p = 0; p < pixelCount; ++p) {
        const qint64 offset = geometry->sampleTable.at(int(p));
        // perBeam must not be 0 here, which both image steps check beforehand. An offset of 250
        // with 100 per beam names sample 50 of block 2.
        const qint64 beam = offset / perBeam;
        const qint64 sample = offset % perBeam;
        // The order matters: sign and beam number are tested before the block is looked up, and
        // the block for null before its count is read. colour is thus called with a sample inside
        // the block.
        const bool present = offset >= 0 && beam < blocks.size() && !blocks.at(int(beam)).isNull()
            && sample < blocks.at(int(beam)).count();
        pixels[p] = present ? colour(blocks.at(int(beam)), int(sample)) : noDataRgb;
    }
}

} // namespace

void differenceToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                          const void **output, int *outputCount, const QVector<int> &first, const QVector<int> &second,
                          const ImageStepRecord &record)
{
    if (passNull(input, output, outputCount))
        return;
    ScanFacts facts;
    if (!readScan(mapping, "differenceToLineStep", differenceLineKind, false, &facts))
        return;
    ViewPaletteState &palette = geometry->palette;
    const int lines = std::min(first.size(), second.size());
    for (int i = 0; i < lines; ++i) {
        const qint64 g = record.lineOffset + i;
        QRgb colour = tableColour(palette, noDataColour);
        if (g >= 0 && g < count) {
            const int v = input[g];
            colour = underThreshold(v, *geometry) || v == thirdCode
                ? tableColour(palette, belowThresholdColour)
                : differenceColour(palette, first.at(i), second.at(i), facts.samplesPerBeam);
        }
        bufferWrite(&palette, g, colour);
    }
    passThrough(input, count, output, outputCount);
}

void differenceToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const QList<SampleBlock> *input, int,
                           const void **output, int *outputCount, const ImageStepRecord &record)
{
    if (passNull(input, output, outputCount) || !geometry->canvas)
        return;
    // Held to the end of the step, and taken before readScan takes the parameter lock.
    // depthToImageStep uses the same order; code that takes both locks the other way round could
    // deadlock with them.
    std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
    ScanFacts facts;
    if (!readScan(mapping, "differenceToImageStep", differenceImageKind, false, &facts))
        return;
    // Two counts are in play: the record's splits the sample table into blocks, the scan's scales
    // the difference. readScan has checked just the latter.
    if (record.samplesPerBeam <= 0) {
        logError(stepText("differenceToImageStep: the view of scan %1 of file %2 has no samples per beam")
                     .arg(mapping.scanKey, mapping.fileKey));
        return;
    }
    const ViewPaletteState &palette = geometry->palette;
    colourBlockPixels(geometry, *input, record.samplesPerBeam, [&](const SampleBlock &block, int b) {
        if (block.sample(quint32(b)) == thirdCode)
            return tableColour(palette, secondCodeColour);
        const QVector<qint32> &a = block.gateAIndices();
        const QVector<qint32> &c = block.gateBIndices();
        if (b >= a.size() || b >= c.size())
            return tableColour(palette, noDataColour);
        return differenceColour(palette, a.at(b), c.at(b), facts.samplesPerBeam);
    });
    *output = geometry->canvas->pixels();
}

void depthToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const QList<SampleBlock> *input, int,
                      const void **output, int *outputCount, const ImageStepRecord &record, DepthPair pair)
{
    if (passNull(input, output, outputCount) || !geometry->canvas)
        return;
    std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
    ScanFacts facts;
    if (!readScan(mapping, "depthToImageStep", anyKind, true, &facts))
        return;
    if (record.samplesPerBeam <= 0) {
        logError(stepText("depthToImageStep: the view of scan %1 of file %2 has no samples per beam")
                     .arg(mapping.scanKey, mapping.fileKey));
        return;
    }
    const ViewPaletteState &palette = geometry->palette;
    colourBlockPixels(geometry, *input, record.samplesPerBeam, [&](const SampleBlock &block, int b) {
        // A weak sample takes the threshold colour before its time is looked up, so it does so
        // even without a time index.
        if (underThreshold(block.sample(quint32(b)), *geometry))
            return tableColour(palette, belowThresholdColour);
        const QVector<qint32> &times = block.gateBIndices();
        if (b >= times.size())
            return tableColour(palette, noDataColour);
        return depthColour(*geometry, facts, times.at(b), pair);
    });
    *output = geometry->canvas->pixels();
}

void depthToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                     const void **output, int *outputCount, const QVector<int> &timeIndexes,
                     const ImageStepRecord &record, DepthPair pair)
{
    if (passNull(input, output, outputCount))
        return;
    ScanFacts facts;
    if (!readScan(mapping, "depthToLineStep", anyKind, true, &facts))
        return;
    ViewPaletteState &palette = geometry->palette;
    for (int i = 0; i < geometry->lineCount; ++i) {
        const qint64 g = record.lineOffset + i;
        QRgb colour = tableColour(palette, noDataColour);
        // The missing time index is tested first, so it outranks a line outside the input, which
        // otherwise keeps the no-data colour set above.
        if (i >= timeIndexes.size() || (g >= 0 && g < count && underThreshold(input[g], *geometry)))
            colour = tableColour(palette, belowThresholdColour);
        else if (g >= 0 && g < count)
            colour = depthColour(*geometry, facts, timeIndexes.at(i), pair);
        bufferWrite(&palette, g, colour);
    }
    passThrough(input, count, output, outputCount);
}

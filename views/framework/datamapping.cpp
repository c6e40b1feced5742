/*
 * Converts between data places (beams, samples, frames, axis positions) and view pixels, and
 * stores incoming frames in a line buffer. The set...Scales methods and setCellZoom() fill the
 * pixel scale held by the geometry's scale record; the valueToPixel methods read it, so a scale
 * must be set up before they give useful pixels. A mapping is const in most of these calls because
 * the results go into that shared record. Conversions work in 64-bit or floating point and narrow
 * to int only after a range check, with noPixel as the answer when no int exists. Layout modes 0
 * and 1 run frames along the width, 2 and 3 along the height.
 */
#include "views/framework/datamapping.h"

#include "views/framework/datamappinglookups.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/rectificationmode.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace datamapping {

using namespace mappingconstants;

// The scan member that holds the beam profile.
const char *const kBeamGeometryTableKey = "beamGeometryTable";

// Truncation toward zero into the int range. A value beyond it (a scale
// that was never set up, a step of 0) has no int: converting it would be
// undefined.
bool truncated(double value, int *result)
{
    // The test is written as a negation so that a NaN, which fails every comparison, is refused
    // too. The bounds lie one beyond the int range because truncation brings 2147483647.9 back to
    // 2147483647. On refusal the result keeps its old value.
    if (!(value > double(std::numeric_limits<int>::min()) - 1.0
          && value < double(std::numeric_limits<int>::max()) + 1.0))
        return false;
    *result = int(value);
    return true;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The layout mode as the conversions compare it: a negative one is a
// special layout.
quint32 modeOf(const ViewGeometry &geometry)
{
    // The conversion turns -1 into 4294967295, so a special layout fails both the "mode <= 1" and
    // the "mode > 3" style of test on the expected side.
    return quint32(geometry.layoutMode);
}

// Modes 0 and 1 lay the frame direction along the width.
int frameExtentOf(const ViewGeometry &geometry)
{
    return modeOf(geometry) <= 1 ? geometry.width : geometry.height;
}

int sampleExtentOf(const ViewGeometry &geometry)
{
    return modeOf(geometry) <= 1 ? geometry.height : geometry.width;
}

PixelScale *pixelScaleOf(const ViewGeometry &geometry)
{
    // Null before the view has a scale record; the callers test for it and leave early.
    return geometry.scale ? &geometry.scale->pixelScale : nullptr;
}

// The sample result of a pair conversion: samples over the float scale,
// rounded in double.
bool sampleResult(const PixelScale &scale, qint64 samples, int *result)
{
    // The difference is taken in 64 bits by the callers and divided as float. A scale of 0 gives
    // an infinity or a NaN, which truncated() refuses.
    return truncated(double(float(samples) / scale.samplesPerPixel) + roundingAddend, result);
}

// The line result: lines over the float scale, rounded in double, and moved
// to the middle of the line's pixels.
bool lineResult(const PixelScale &scale, qint64 lines, int *result)
{
    return truncated(roundingAddend + double(float(lines) / scale.linesPerPixel)
                         + double(scale.pixelsPerLine) * roundingAddend,
                     result);
}

int markLengthOf(int frameExtent)
{
    return int(markLengthShare * double(frameExtent));
}

[[noreturn]] void fail(const QString &reason)
{
    // The function never returns, so code after a failed check may rely on the object being there.
    throw HException(reason, HException::MissingObject);
}

// The beam profile of the scan of the file, brought up to date; throws
// HException with the reason when there is none. The caller holds the lock.
BeamProfile profileOf(const QString &fileKey, const QString &scanKey)
{
    // The path is walked from the file list to the file, its scan and the profile table, and each
    // stage is checked before the next one is used, so the message names the first stage that is
    // absent.
    FileList *files = fileList();
    if (!files)
        fail(QCoreApplication::translate("DataMapping", "there is no list of open files"));
    if (!files->hasChild(fileKey))
        fail(QCoreApplication::translate("DataMapping", "the file is not open"));
    ScanList *scans = files->typedChild(fileKey)->configRoot()->scans();
    if (!scans->hasChild(scanKey))
        fail(QCoreApplication::translate("DataMapping", "the file has no such scan"));
    // Only a scan element holds a beam profile.
    const QString tableKey = QLatin1String(kBeamGeometryTableKey);
    auto *scan = dynamic_cast<KindTaggedNode *>(scans->child(scanKey));
    auto *table =
        scan && scan->hasChild(tableKey) ? dynamic_cast<ProbeDependentArrayParam *>(scan->child(tableKey)) : nullptr;
    if (!table)
        fail(QCoreApplication::translate("DataMapping", "the scan has no beam profile"));
    // The table is brought up to date first; if it is still dirty afterwards, the computation
    // failed and errorText() tells why. The profile is returned by value, so the caller keeps no
    // reference into the tree.
    table->updateIfNeeded();
    if (table->isDirty())
        fail(QCoreApplication::translate("DataMapping", "its beam profile cannot be computed: %1")
                 .arg(table->errorText()));
    return table->profile();
}

} // namespace datamapping

// The assignment of a fresh mapping comes first, so members not listed below fall back to their
// own initial values. The keys are references read after it, so they must not refer to this
// mapping's own members.
void DataMapping::resetToDefaults(const QString &file, const QString &scan, const QString &view)
{
    *this = DataMapping();
    sampleEnd = 1.0f;
    indexAxisDivisor = mappingconstants::indexAxisDefault;
    // Counts start at 1, not 0: beamSampleToPixel() divides by the sample count.
    beamCount = 1;
    sampleCount = 1;
    indexAxisCount = 1;
    positionCount = 1;
    frameCount = 1;
    rectified = FirstRectifiedMode;
    // The levels 0 to the highest level of rectified samples.
    levelFullScale = ViewGeometry::fullScaleLevel + 1;
    scanDisplayOption = 2;
    // Not 0, so cellCount() follows the scan axis after a reset.
    axisFlag = -1;
    scanAxisEnd = mappingconstants::indexAxisDefault;
    indexAxisEnd = mappingconstants::indexAxisDefault;
    scanAxisStep = mappingconstants::indexAxisDefault;
    indexAxisStep = mappingconstants::indexAxisDefault;
    indexAxisPosition = mappingconstants::indexPositionDefault;
    scanAxisPosition = mappingconstants::scanPositionDefault;
    thirdPosition = mappingconstants::thirdPositionDefault;
    fileKey = file;
    scanKey = scan;
    viewKey = view;
}

// Like the accessors after it, this treats every id other than ScanAxis as the index axis.
double DataMapping::axisStart(int axis) const
{
    return axis == ScanAxis ? scanAxisStart : indexAxisStart;
}

double DataMapping::axisEnd(int axis) const
{
    return axis == ScanAxis ? scanAxisEnd : indexAxisEnd;
}

double DataMapping::axisStep(int axis) const
{
    return axis == ScanAxis ? scanAxisStep : indexAxisStep;
}

double DataMapping::axisPosition(int axis) const
{
    return axis == ScanAxis ? scanAxisPosition : indexAxisPosition;
}

quint32 DataMapping::extent(int axis) const
{
    return axis == ScanAxis ? frameCount : indexAxisCount;
}

int DataMapping::cellCount() const
{
    // The index axis is counted only with two encoded axes and a flag of 0; every other
    // combination counts the scan axis. A range from 0 to 100 with a step of 0.5 gives 200
    // intervals, to which the addend is added before truncation. A step of 0 has no finite
    // quotient and gives 0 cells.
    const int axis = encodedAxisCount == 2 && axisFlag == 0 ? IndexAxis : ScanAxis;
    int count = 0;
    // A range that runs against its step has no cells rather than a
    // negative number of them.
    return datamapping::truncated(
               mappingconstants::cellCountAddend + (axisEnd(axis) - axisStart(axis)) / axisStep(axis), &count)
            && count > 0
        ? count
        : 0;
}

bool isWithinAxis(double p, double start, double end, double step)
{
    // The axis is widened by the same share of a step at both ends. The lower edge belongs to it
    // and the upper edge does not.
    return p >= start - mappingconstants::cellMarginShare * step && p < end + mappingconstants::cellMarginShare * step;
}

int cellIndexOf(double p, double start, double step)
{
    int cell = -1;
    // Counts from the widened lower edge that isWithinAxis() uses, so a position on that edge
    // falls in cell 0. Truncation goes toward zero, so a position up to one step below the edge
    // also gives 0; a caller that must exclude it has to ask isWithinAxis() as well. A step of 0
    // gives -1.
    return datamapping::truncated((p - (start - mappingconstants::cellMarginShare * step)) / step, &cell) ? cell : -1;
}

void DataMapping::valueToPixel(QPoint *pixel, const ViewGeometry &geometry, int q, int r) const
{
    const PixelScale *scale = datamapping::pixelScaleOf(geometry);
    const quint32 mode = datamapping::modeOf(geometry);
    // An unsupported layout or an absent scale leaves the caller's pixel untouched, while a failed
    // conversion below overwrites it with noPixel.
    if (mode > 3 || !scale)
        return;
    int s = 0;
    int l = 0;
    // The frame offset is added in pixels, after the scaling.
    if (!datamapping::sampleResult(*scale, qint64(r) - scale->sampleOrigin, &s)
        || !datamapping::lineResult(*scale, qint64(q) - scale->lineOrigin, &l)
        || !datamapping::fitsInt(qint64(l) + firstFrameIndex)) {
        *pixel = mappingconstants::noPixel;
        return;
    }
    // The sum was checked in 64 bits above, so it cannot overflow. With 0.5 lines per pixel, a
    // first frame index of 10 shifts the pixel by +10 here, whereas valueToPixelMirrored() takes
    // off 10 lines, which are 20 pixels.
    l += firstFrameIndex;
    *pixel = mode <= 1 ? QPoint(s, l) : QPoint(l, s);
}

void DataMapping::valueToPixelMirrored(QPoint *pixel, const ViewGeometry &geometry, int q, int r) const
{
    const PixelScale *scale = datamapping::pixelScaleOf(geometry);
    const quint32 mode = datamapping::modeOf(geometry);
    if (mode > 3 || !scale)
        return;
    int s = 0;
    int l = 0;
    // Here the frame offset is removed before the scaling.
    if (!datamapping::sampleResult(*scale, qint64(r) - scale->sampleOrigin, &s)
        || !datamapping::lineResult(*scale, qint64(q) - scale->lineOrigin - firstFrameIndex, &l)) {
        *pixel = mappingconstants::noPixel;
        return;
    }
    const qint64 w = geometry.width;
    const qint64 h = geometry.height;
    // One row per layout mode, which the test above limits to 0 to 3. For a 100 x 50 view with l =
    // 30 and s = 10 the rows give (30, 10), (70, 40), (90, 20) and (10, 30). The subtractions are
    // done in 64 bits because w - l can leave the int range for a far-off line.
    const qint64 mirrored[4][2] = {{l, s}, {w - l, h - s}, {w - s, h - l}, {s, l}};
    const qint64 x = mirrored[mode][0];
    const qint64 y = mirrored[mode][1];
    *pixel = datamapping::fitsInt(x) && datamapping::fitsInt(y) ? QPoint(int(x), int(y)) : mappingconstants::noPixel;
}

void DataMapping::valueToPixelByMode(QPoint *pixel, const ViewGeometry &geometry, int q, int r)
{
    const PixelScale *scale = datamapping::pixelScaleOf(geometry);
    // Unlike the two conversions above, this one accepts every layout mode; a negative or larger
    // one is handled like modes 2 and 3.
    if (!scale)
        return;
    int s = 0;
    int l = 0;
    // Both results rounded by the addend alone, the samples counted from the
    // geometry's start index.
    if (!datamapping::sampleResult(*scale, qint64(r) - geometry.startIndex + scale->sampleOrigin, &s)
        || !datamapping::truncated(double(float(qint64(q) - scale->lineOrigin) / scale->linesPerPixel)
                                       + mappingconstants::roundingAddend,
                                   &l)) {
        *pixel = mappingconstants::noPixel;
        return;
    }
    *pixel = datamapping::modeOf(geometry) <= 1 ? QPoint(l, s) : QPoint(s, l);
}

void DataMapping::indexToPixel(QPoint *pixel, const ViewGeometry &geometry, int k)
{
    *pixel = mappingconstants::noPixel;
    // A range of two indexes or fewer has no interval to divide.
    const qint64 intervals = qint64(geometry.lastIndex) - geometry.firstIndex - 1;
    // Leaves noPixel in place and also keeps the division below from meeting a zero.
    if (intervals <= 0)
        return;
    const quint32 mode = datamapping::modeOf(geometry);
    if (mode > 3)
        return;
    // Along the width in modes 0 and 1, the height in 2 and 3; from the far
    // end in modes 1 and 3.
    const float f = float(qint64(k) - geometry.firstIndex) / float(intervals);
    const int extent = mode <= 1 ? geometry.width : geometry.height;
    const bool fromFarEnd = mode == 1 || mode == 3;
    // lastIndex is one past the last index shown: with indexes 0 to 10 (lastIndex 11) there are 10
    // intervals, and index 2 on a width of 200 lies at 40 in mode 0. An index outside the range is
    // not clamped and lands outside the image.
    const double place = fromFarEnd ? (mappingconstants::fullFraction - double(f)) * extent : double(f * float(extent));
    int coordinate = 0;
    if (!datamapping::truncated(place + mappingconstants::roundingAddend, &coordinate))
        return;
    // Only the coordinate along the index direction is set; the other keeps its noPixel value, so
    // the caller must not use the result as a full point.
    if (mode <= 1)
        pixel->setX(coordinate);
    else
        pixel->setY(coordinate);
}

void DataMapping::beamSampleToPixel(QPoint *pixel, const ViewGeometry &geometry, int k, int i) const
{
    *pixel = mappingconstants::noPixel;
    // A negative beam becomes a huge unsigned number and is turned away by the same test, without
    // an error line.
    if (quint32(k) >= beamCount)
        return;
    QString failure;
    try {
        // profileOf() needs the lock held. It is released at the end of the try block, before any
        // error line is written.
        hmi::param::ParamLocker locker;
        const BeamProfile profile = datamapping::profileOf(fileKey, scanKey);
        // Together with the test on k above, this equality guarantees that profile.at(k) is within
        // the profile.
        if (quint32(profile.size()) != beamCount) {
            failure = QCoreApplication::translate("DataMapping", "its beam profile holds %1 beams instead of %2")
                          .arg(profile.size())
                          .arg(beamCount);
        } else {
            // The place along the beam's sample path, from its start to its
            // end point, in the (x, z) plane of the part.
            const ProfileSegment &segment = profile.at(k);
            // Sample 0 lies on the near point, and the far point would be reached only at i =
            // sampleCount. With 500 samples, a depth from 0 to 50 and i = 100, g is 0.2 and the
            // depth 10. At 0.1 units per pixel and a vertical offset of 20, that is 100 - 20 = 80
            // before rounding; the offsets are thus in pixels.
            const double g = double(i) / double(sampleCount);
            const double partX = segment.nearPoint.x() + g * (segment.farPoint.x() - segment.nearPoint.x());
            const double partZ = segment.nearPoint.z() + g * (segment.farPoint.z() - segment.nearPoint.z());
            int x = 0;
            int y = 0;
            if (datamapping::truncated(
                    partX / geometry.unitsPerPixelX - geometry.horizontalOffset + mappingconstants::roundingAddend, &x)
                && datamapping::truncated(
                    partZ / geometry.unitsPerPixelY - geometry.verticalOffset + mappingconstants::roundingAddend, &y))
                *pixel = QPoint(x, y);
            else
                failure = QCoreApplication::translate("DataMapping", "the place lies outside every pixel");
        }
    } catch (const HException &e) {
        // Failures end as text for the error line, so callers of this method see noPixel rather
        // than an exception from the lookup.
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!failure.isEmpty())
        logError(
            QCoreApplication::translate("DataMapping", "No pixel for sample %1 of beam %2 of scan %3 in file %4: %5")
                .arg(i)
                .arg(k)
                .arg(scanKey, fileKey, failure));
}

// Reads the extents already stored in the scale, so callers fill sampleExtent and lineExtent
// first.
void DataMapping::setScales(const ViewGeometry &geometry)
{
    PixelScale *scale = datamapping::pixelScaleOf(geometry);
    if (!scale)
        return;
    const int frameExtent = datamapping::frameExtentOf(geometry);
    const int sampleExtent = datamapping::sampleExtentOf(geometry);
    // Each pair of reciprocal scales is left as it was when one of its
    // divisors is not positive: an infinite scale would make every pixel
    // undefined.
    const qint64 sampleIntervals = qint64(scale->sampleExtent) - 1;
    if (sampleExtent > 0 && sampleIntervals > 0) {
        // Samples are points, so the intervals between them are spread over the pixels: 501
        // samples on 250 pixels give 2 samples per pixel and 0.5 pixels per sample.
        scale->samplesPerPixel = float(sampleIntervals) / sampleExtent;
        scale->pixelsPerSample = sampleExtent / float(sampleIntervals);
    }
    if (frameExtent > 0 && scale->lineExtent > 0) {
        // Lines have a width of their own, so their full number is used: 50 lines on 200 pixels
        // give 0.25 lines per pixel and 4 pixels per line.
        scale->linesPerPixel = float(scale->lineExtent) / frameExtent;
        scale->pixelsPerLine = frameExtent / float(scale->lineExtent);
    }
}

// Sets the mark fields and replaces samplesPerPixel with x spread over the sample direction;
// pixelsPerSample and both line scales are not touched.
void DataMapping::setLineScale(const ViewGeometry &geometry, float x)
{
    PixelScale *scale = datamapping::pixelScaleOf(geometry);
    if (!scale)
        return;
    const int sampleExtent = datamapping::sampleExtentOf(geometry);
    scale->markFirst = mappingconstants::markFirst;
    scale->markCount = mappingconstants::markCount;
    if (sampleExtent > 0)
        scale->samplesPerPixel = x / sampleExtent;
    scale->markLength = datamapping::markLengthOf(datamapping::frameExtentOf(geometry));
}

void DataMapping::setFrameScales(const ViewGeometry &geometry) const
{
    PixelScale *scale = datamapping::pixelScaleOf(geometry);
    if (!scale)
        return;
    // Zero origins and full extents make the whole data set span the view. These have to be in
    // place before setScales(), which divides by them.
    scale->cellTotal = qint32(frameCount);
    scale->lineExtent = qint32(frameCount);
    scale->sampleExtent = qint32(sampleCount);
    scale->lineOrigin = 0;
    scale->sampleOrigin = 0;
    setScales(geometry);
}

void DataMapping::setCellScales(const ViewGeometry &geometry) const
{
    PixelScale *scale = datamapping::pixelScaleOf(geometry);
    if (!scale)
        return;
    scale->cellTotal = qint32(frameCount);
    scale->lineExtent = qint32(frameCount);
    scale->lineOrigin = 0;
    // A single sample has no interval, so setScales() skips the sample pair and sets the line pair
    // only. samplesPerPixel then comes from setLineScale(), based on the geometry's line count.
    scale->sampleExtent = 1;
    scale->sampleOrigin = 0;
    setScales(geometry);
    setLineScale(geometry, float(geometry.lineCount));
    // The cells of the axis range, which can differ from the number of frames and are 0 when the
    // range has none.
    scale->cellTotal = cellCount();
}

void DataMapping::setCellZoom(const ViewGeometry &geometry) const
{
    PixelScale *scale = datamapping::pixelScaleOf(geometry);
    if (!scale)
        return;
    const int frameExtent = datamapping::frameExtentOf(geometry);
    const int sampleExtent = datamapping::sampleExtentOf(geometry);
    scale->markFirst = mappingconstants::markFirst;
    scale->markCount = mappingconstants::markCount;
    scale->markLength = datamapping::markLengthOf(frameExtent);
    if (sampleExtent > 0)
        scale->samplesPerPixel = float(qint64(geometry.endIndex) - geometry.startIndex) / sampleExtent;
    // Without frames, or before the view has a size, the cells keep their
    // width.
    if (frameExtent < 0 || frameCount == 0)
        return;
    // The first branch fits the cells to the view while each frame can have more than the smallest
    // cell width; otherwise the cells get a fixed width.
    if (double(frameExtent) / mappingconstants::smallestCellPixels > double(frameCount)) {
        // Rounding up keeps cells on whole pixels at the cost of the last ones: 30 frames on 1000
        // pixels give 34-pixel cells, of which 29 fit completely.
        const int cell = int(std::ceil(double(frameExtent) / double(frameCount)));
        scale->pixelsPerLine = float(cell);
        scale->visibleCells = int(float(quint32(frameExtent)) / float(cell));
        scale->linesPerPixel = mappingconstants::unitLine / float(cell);
    } else {
        scale->pixelsPerLine = float(mappingconstants::fixedCellPixels);
        scale->linesPerPixel = mappingconstants::fixedCellLinesPerPixel;
        // A cell cut off at the edge is not counted. The extent is not negative here, so the
        // unsigned conversion keeps its value.
        scale->visibleCells = qint32(quint32(frameExtent) / quint32(mappingconstants::fixedCellPixels));
    }
}

void DataMapping::storeFrameLine(const ViewGeometry &geometry, const qint16 *samples, int count,
                                 const qint16 **outBuffer, int *outLength) const
{
    // The two public variants differ only in how long a line of the buffer is: the geometry's line
    // count here, the mapping's sample count in the next.
    storeFrame(geometry, geometry.lineCount, samples, count, outBuffer, outLength);
}

void DataMapping::storeFrameSamples(const ViewGeometry &geometry, const qint16 *samples, int count,
                                    const qint16 **outBuffer, int *outLength) const
{
    storeFrame(geometry, sampleCount, samples, count, outBuffer, outLength);
}

void DataMapping::storeFrame(const ViewGeometry &geometry, qint64 lineLength, const qint16 *samples, int count,
                             const qint16 **outBuffer, int *outLength) const
{
    if (!geometry.scale) {
        *outBuffer = nullptr;
        *outLength = 0;
        return;
    }
    FrameLineBuffer &record = geometry.scale->frameBuffer;
    const qint64 frames = frameCount;
    const int cell = cellIndexOf(scanAxisPosition, scanAxisStart, scanAxisStep);
    const int indexCell = cellIndexOf(indexAxisPosition, indexAxisStart, indexAxisStep);
    if (indexCell != record.bufferIndexCell)
        record.buffer.fill(0);
    // The axis admits a margin beyond its last frame, and a damaged frame
    // may hold more samples than a line: the frame is stored only where it
    // fits the buffer, and the length handed out covers no more than it.
    const qint64 offset = qint64(cell) * lineLength;
    const qint64 size = record.buffer.size();
    // A cell of -1 from cellIndexOf() is refused here, and a null sample pointer is accepted only
    // with a count of 0. Both the frame's own end and the end of all frames must lie inside the
    // buffer, since the length handed out covers all frames.
    const bool fits = cell >= 0 && cell < frames && lineLength >= 0 && count >= 0 && (samples || count == 0)
        && offset + count <= size && frames * lineLength <= size;
    // Both tests are needed: just below the axis cellIndexOf() still answers 0, which would put
    // the frame in the first line.
    if (!isWithinAxis(scanAxisPosition, scanAxisStart, scanAxisEnd, scanAxisStep) || !fits) {
        clearFrameBufferOutput(outBuffer, outLength, &record);
        return;
    }
    setFrameBufferLine(&record, cell, int(offset), int(lineLength - 1));
    // Copying through begin() may detach a shared buffer, so the pointer handed out is taken
    // afterwards. It points into the record's buffer, which keeps ownership, and covers all
    // frames, not just the new line.
    std::copy(samples, samples + count, record.buffer.begin() + offset);
    *outBuffer = record.buffer.constData();
    *outLength = int(frames * lineLength);
}

void setFrameBufferLine(FrameLineBuffer *record, int firstLine, int offset, int lastIndex)
{
    // The three first-line members always receive the same value here, and the offset must be that
    // line's first sample in the buffer.
    record->bufferFirstLine = firstLine;
    record->bufferFirstLineCopy = firstLine;
    record->bufferFirstLineCopy2 = firstLine;
    record->bufferOffset = offset;
    record->bufferZero = 0;
    record->bufferLastIndex = lastIndex;
}

void clearFrameBufferOutput(const qint16 **outBuffer, int *outLength, FrameLineBuffer *record)
{
    *outBuffer = nullptr;
    *outLength = 0;
    // The value -1 marks that no line is current. The samples in the buffer and the other members
    // of the record stay as they were.
    record->bufferFirstLine = -1;
    record->bufferOffset = -1;
}

/*
 * Converts one layer point into a window pixel, with one method for each way a view can lay out
 * its axes. Most methods form a position along the lines and one across them, then assign the pair
 * to x and y by layout mode: modes 0 and 1 run the lines along x, modes 2 and 3 along y. An
 * undefined intermediate result is carried as NaN to writePair, which then reports the no-pixel
 * pair. An unusable mode or missing scale record instead returns with x and y untouched, so
 * callers must initialise them. Mirrored modes are treated like their plain counterparts here.
 */
#include "views/framework/datamapping.h"

#include "views/framework/datamappinglookups.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/profileextent.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <algorithm>
#include <cmath>

using namespace mappingconstants;

namespace datamappingstrategies {

// Added to pixel values before they are truncated; also serves as the share of a line's width or
// of an axis step.
constexpr double K = roundingAddend;

// Which coordinate of the triple a strategy reads.
enum class Coordinate {
    First,
    Third
};

// First pairs with x and Third with z of the layer points read in layerRange, so the value and its
// range must use the same choice.
double coordinateOf(const LayerPointPlace &point, Coordinate c)
{
    return c == Coordinate::First ? point.first : point.third;
}

// The coordinate of points 0 and 3 of the view's data-source layer. The
// caller holds the parameter lock.
void layerRange(const QString &fileKey, const QString &viewKey, Coordinate c, double *low, double *high)
{
    LayerProperties *layer = datamapping::dataSourceLayerOf(fileKey, viewKey);
    // childAt() raises the parameter system's exception for a missing point.
    const auto *first = static_cast<CursorMeasurements *>(layer->points()->childAt(0));
    // The layer needs at least four points. Both are fetched before the outputs are written.
    const auto *last = static_cast<CursorMeasurements *>(layer->points()->childAt(3));
    *low = c == Coordinate::First ? first->record().x : first->record().z;
    *high = c == Coordinate::First ? last->record().x : last->record().z;
}

// Both results, or the no-pixel pair when one has no int.
void writePair(int *x, int *y, double xValue, double yValue)
{
    int xi = 0;
    int yi = 0;
    // One failed coordinate discards both, so a caller never gets a half-valid pixel. The NaN
    // results of the helpers below count on truncated() refusing them.
    if (datamapping::truncated(xValue, &xi) && datamapping::truncated(yValue, &yi)) {
        *x = xi;
        *y = yi;
    } else {
        *x = noPixel.x();
        *y = noPixel.y();
    }
}

// writePair truncates, so 3.6 would become 3; rounding first gives 4.
double rounded(double v)
{
    // qRound of a value that has an int; others stay beyond the int range.
    return std::isfinite(v) && std::abs(v) < 2147483647.0 ? double(qRound(v)) : v;
}

// (v - lo) / (hi - lo); not finite for an empty range.
double fractionOf(double v, double lo, double hi)
{
    // Not clamped: a value outside the range gives a fraction below 0 or above 1, and thus a pixel
    // outside the window. For 15 in 10 to 30 the fraction is 0.25, pixel 100 of 400.
    return hi == lo ? std::nan("") : (v - lo) / (hi - lo);
}

const PixelScale *strategyScaleOf(const ViewGeometry &geometry)
{
    return geometry.scale ? &geometry.scale->pixelScale : nullptr;
}

// The pixel of frame f: whole lines from the first frame, a share K of one line's width, then K
// for the truncation. Frame 12 with first frame 10 and 4 pixels per line starts from 2 * 4 = 8.
double linePixel(const PixelScale &scale, qint32 firstFrameIndex, qint64 f)
{
    return double(float(f - firstFrameIndex) * scale.pixelsPerLine) + double(scale.pixelsPerLine) * K + K;
}

// The line pixel through the lines per pixel, lines counted from first.
double linePixelPerPixel(const PixelScale &scale, qint64 lines)
{
    // NaN makes writePair report no pixel instead of dividing by zero.
    if (scale.linesPerPixel == 0.0f)
        return std::nan("");
    return K + (double(scale.pixelsPerLine) * K + double(lines) / scale.linesPerPixel);
}

// 300 samples at 3 samples per pixel give 100, plus K.
double samplePixel(const PixelScale &scale, qint64 samples)
{
    if (scale.samplesPerPixel == 0.0f)
        return std::nan("");
    return double(samples) / scale.samplesPerPixel + K;
}

// The level-view lookups: the sample table entry of j, or the bound past its
// end and 0 before it; the level table entry of the point's level, or the
// caller's value.
int sampleEntry(const ViewGeometry &geometry, qint64 j, int bound)
{
    if (j < 0)
        return 0;
    // Comparing in 64 bits first means the cast to int cannot lose anything.
    return j < geometry.sampleTable.size() ? geometry.sampleTable.at(int(j)) : bound;
}

int levelEntry(const ViewGeometry &geometry, const LayerPointPlace &point, int incoming)
{
    const double scaled = point.level * levelsPerUnit * unitsPerPercent;
    // Written as a negated comparison so that NaN also returns the incoming value; qRound needs a
    // value that fits an int.
    if (!(std::abs(scaled) < 2147483647.0))
        return incoming;
    // Only the low 16 bits select the entry, so -1 looks up 65535. An index past the table's end
    // falls back to the incoming value.
    const quint16 lv = quint16(qRound(scaled) & 0xFFFF);
    return lv < geometry.levelTable.size() ? geometry.levelTable.at(lv) : incoming;
}

// The counterpart of indexRangeToValues, which subtracts the offsets added here; excludeLeading
// must match in both. Callers check the scale record first, since it is dereferenced here.
qint64 levelViewSample(const ViewGeometry &geometry, const LayerPointPlace &point, bool excludeLeading)
{
    const LevelViewScale &scale = geometry.scale->levelViewScale;
    return qint64(scale.firstSample) + point.sampleOrZero() + (excludeLeading ? 0 : scale.leadingSamples);
}

} // namespace datamappingstrategies

using namespace datamappingstrategies;

namespace datamappingstrategies {

// The layer-range strategies: line pixel across the frame direction, the
// coordinate over the layer's range along the sample direction.
void layerRangeToPixel(const DataMapping &mapping, const LayerPointPlace &point, const ViewGeometry &geometry, int *x,
                       int *y, Coordinate c, bool scaledLine)
{
    hmi::param::ParamLocker locker;
    double lo = 0.0;
    double hi = 0.0;
    // Runs before the mode and scale are tested, so a missing layer or point raises an exception
    // even where nothing would be drawn.
    layerRange(mapping.fileKey, mapping.viewKey, c, &lo, &hi);
    const PixelScale *scale = strategyScaleOf(geometry);
    const quint32 mode = quint32(geometry.layoutMode);
    if (mode > 3 || !scale)
        return;
    // Without scaling, the line index itself serves as the pixel.
    const double line = scaledLine ? linePixel(*scale, mapping.firstFrameIndex, point.lineIndex) : point.lineIndex;
    const double g = fractionOf(coordinateOf(point, c), lo, hi);
    if (mode <= 1)
        writePair(x, y, line, g * geometry.height);
    else
        writePair(x, y, g * geometry.width, line);
}

// The index axis of the file from its start to its end, widened by the
// beam profile: by its outer boundaries, or by the near and far points of
// its first and last beams. The caller holds the parameter lock.
void scanLineRange(const DataMapping &mapping, bool nearAndFar, double *low, double *high)
{
    FileList *files = fileList();
    if (!files)
        throw HException(QStringLiteral("there is no list of open files"), HException::MissingObject);
    // child() raises the parameter system's exception for a missing key.
    const EncoderAxisConfig *axis =
        static_cast<FileNode *>(files->child(mapping.fileKey))->configRoot()->encoders()->indexAxis();
    const BeamProfile profile = datamapping::profileOf(mapping.fileKey, mapping.scanKey);
    double lowExtent = 0.0;
    double highExtent = 0.0;
    // An axis from 0 to 100 with extents -5 and 7 gives the range -5 to 107.
    if (!nearAndFar) {
        lowExtent = profileMinExtent(profile);
        highExtent = profileMaxExtent(profile);
    } else if (!profile.isEmpty()) {
        const ProfileSegment &a = profile.first();
        const ProfileSegment &b = profile.last();
        // All four points are compared, so the result does not depend on the beams' order or tilt.
        // An empty profile skips this and leaves the plain axis range.
        lowExtent = std::min({a.nearPoint.x(), a.farPoint.x(), b.nearPoint.x(), b.farPoint.x()});
        highExtent = std::max({a.nearPoint.x(), a.farPoint.x(), b.nearPoint.x(), b.farPoint.x()});
    }
    *low = axis->startValue() + lowExtent;
    *high = axis->stopValue() + highExtent;
}

void scanLineToPixel(const DataMapping &mapping, const LayerPointPlace &point, const ViewGeometry &geometry, int *x,
                     int *y, bool nearAndFar)
{
    hmi::param::ParamLocker locker;
    double lo = 0.0;
    double hi = 0.0;
    scanLineRange(mapping, nearAndFar, &lo, &hi);
    const PixelScale *scale = strategyScaleOf(geometry);
    const quint32 mode = quint32(geometry.layoutMode);
    if (mode > 3 || !scale)
        return;
    const double line = linePixel(*scale, mapping.firstFrameIndex, point.lineIndex);
    // The point's offset and first coordinate add up to its position on the index axis. With the
    // range -5 to 107, offset 40 and coordinate 11 give (51 + 5) / 112 = 0.5, the middle of the
    // window.
    const double g = fractionOf(point.offset + point.first, lo, hi);
    if (mode <= 1)
        writePair(x, y, line, g * geometry.height);
    else
        writePair(x, y, g * geometry.width, line);
}

} // namespace datamappingstrategies

void DataMapping::scanGeometryValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x,
                                           int *y) const
{
    // Uses the outer boundaries of the whole profile, while valueToPixelTango looks only at the
    // first and last beams.
    scanLineToPixel(*this, point, geometry, x, y, false);
}

void DataMapping::valueToPixelTango(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    scanLineToPixel(*this, point, geometry, x, y, true);
}

void DataMapping::scanValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    layerRangeToPixel(*this, point, geometry, x, y, Coordinate::Third, true);
}

void DataMapping::geometryValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    layerRangeToPixel(*this, point, geometry, x, y, Coordinate::First, true);
}

void DataMapping::valueToPixelKilo(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    // The line index is already a pixel here, unlike in scanValueToPixel, which scales it.
    layerRangeToPixel(*this, point, geometry, x, y, Coordinate::Third, false);
}

void DataMapping::valueToPixelLima(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    layerRangeToPixel(*this, point, geometry, x, y, Coordinate::First, false);
}

void DataMapping::valueToPixelJuliett(const LayerPointPlace &point, ViewGeometry *geometry, int *x, int *y) const
{
    const quint32 mode = quint32(geometry->layoutMode);
    if (mode > 3)
        return;
    hmi::param::ParamLocker locker;
    float lo = 0.0f;
    float hi = 0.0f;
    // May clamp the caller's beam indices. On failure it logs and leaves lo and hi at 0, so the
    // empty range gives NaN and the point gets no pixel.
    beamGeometryRange(&lo, &hi, geometry);
    const double g = fractionOf(point.first, lo, hi);
    if (mode <= 1)
        writePair(x, y, point.lineIndex, rounded(g * geometry->height));
    else
        writePair(x, y, rounded(g * geometry->width), point.lineIndex);
}

void DataMapping::leafPairValueToPixel(const LayerPointPlace &point, ViewGeometry *geometry, int *x, int *y) const
{
    const quint32 mode = quint32(geometry->layoutMode);
    if (mode > 3)
        return;
    hmi::param::ParamLocker locker;
    float lo = 0.0f;
    float hi = 0.0f;
    beamGeometryRange(&lo, &hi, geometry);
    const double g1 = fractionOf(point.first, lo, hi);
    // The scan axis is widened by a share of a step at each end. Both directions are fractions of
    // the window, so no scale record is needed.
    const double hs = scanAxisStep * K;
    const double g2 = fractionOf(point.scanPosition, scanAxisStart - hs, hs + scanAxisEnd);
    if (mode <= 1)
        writePair(x, y, rounded(g2 * geometry->width), rounded(g1 * geometry->height));
    else
        writePair(x, y, rounded(g1 * geometry->width), rounded(g2 * geometry->height));
}

void DataMapping::leafIntValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                                      bool alternateScale, double alternateDivisor) const
{
    const PixelScale *scale = strategyScaleOf(geometry);
    const quint32 mode = quint32(geometry.layoutMode);
    if (mode > 3 || !scale)
        return;
    hmi::param::ParamLocker locker;
    // Counts lines from the first frame only; leafValueToPixel also subtracts the window's line
    // origin.
    const double line = linePixelPerPixel(*scale, qint64(point.lineIndex) - firstFrameIndex);
    double across = 0.0;
    if (alternateScale) {
        // The alternate scale takes the third coordinate as a share of the divisor: 30 of 120 in a
        // height of 400 gives 100. A zero divisor gives no pixel.
        const double g = alternateDivisor == 0.0 ? std::nan("") : point.third / alternateDivisor;
        across = g * (mode <= 1 ? geometry.height : geometry.width);
    } else {
        // Samples count from the scale's sample origin, the first one shown at pixel 0.
        across = samplePixel(*scale, qint64(point.sampleOrZero()) - scale->sampleOrigin);
    }
    if (mode <= 1)
        writePair(x, y, line, across);
    else
        writePair(x, y, across, line);
}

void DataMapping::leafValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    const PixelScale *scale = strategyScaleOf(geometry);
    const quint32 mode = quint32(geometry.layoutMode);
    if (mode > 3 || !scale)
        return;
    hmi::param::ParamLocker locker;
    // A nonzero source kind or a single beam uses the first angle, whatever beam the point names.
    const bool firstAngle = sourceKind != 0 || beamCount < 2;
    const qint64 k = firstAngle ? 0 : point.beamIndex;
    if (k < 0 || k >= beamAngles.size()) {
        *x = noPixel.x();
        *y = noPixel.y();
        return;
    }
    const double cosine = std::cos(double(beamAngles.at(int(k))));
    // Dividing by the cosine turns the third coordinate into a length along the tilted beam: 50 at
    // a cosine of 0.5 is 100.
    const double path = cosine == 0.0 ? std::nan("") : point.third / cosine;
    int sample = 0;
    // Truncated to a whole sample before the pixel is computed. A path of 100 in a range of 0 to
    // 200 with 400 samples is sample 200; with sample origin 20 and 2 samples per pixel it lands
    // at 90, plus K.
    if (!datamapping::truncated(fractionOf(path, sampleStart, sampleEnd) * double(sampleCount), &sample)) {
        *x = noPixel.x();
        *y = noPixel.y();
        return;
    }
    const double across = samplePixel(*scale, qint64(sample) - scale->sampleOrigin);
    // The line origin is the one axisRange stored, so the point follows the window only after that
    // has run for the same scale record.
    const double line = linePixelPerPixel(*scale, qint64(point.lineIndex) - firstFrameIndex - scale->lineOrigin);
    if (mode <= 1)
        writePair(x, y, line, across);
    else
        writePair(x, y, across, line);
}

void DataMapping::sourceValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const
{
    const PixelScale *scale = strategyScaleOf(geometry);
    if (!scale)
        return;
    hmi::param::ParamLocker locker;
    // Adding the origin turns the sample into a block index, the reverse of blockRangeToValues,
    // and startIndex is the index at pixel 0. Sample 50 with origin 10 and start 20 gives 40.
    const double across = samplePixel(*scale, qint64(point.sampleOrZero()) + scale->sampleOrigin - geometry.startIndex);
    if (quint32(geometry.layoutMode) <= HorizontalMirroredLayout)
        writePair(x, y, point.lineIndex, across);
    else
        writePair(x, y, across, point.lineIndex);
}

// Both coordinates come from the geometry's lookup tables. y is an input too: it is kept, within
// the window, when the point's level has no table entry, so the caller must set it beforehand.
void DataMapping::beamValueToPixelAlpha(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                                        bool excludeLeading)
{
    if (!geometry.scale || quint32(geometry.layoutMode) > VerticalMirroredLayout)
        return;
    hmi::param::ParamLocker locker;
    *x = sampleEntry(geometry, levelViewSample(geometry, point, excludeLeading), geometry.width - 1);
    *y = qBound(0, levelEntry(geometry, point, *y), geometry.height - 1);
}

// The transposed form of beamValueToPixelAlpha: samples run along y, and x carries the incoming
// level position.
void DataMapping::beamValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                                   bool excludeLeading)
{
    if (!geometry.scale || quint32(geometry.layoutMode) > VerticalMirroredLayout)
        return;
    hmi::param::ParamLocker locker;
    *y = sampleEntry(geometry, levelViewSample(geometry, point, excludeLeading), geometry.height - 1);
    *x = qBound(0, levelEntry(geometry, point, *x), geometry.width - 1);
}

void DataMapping::worldValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y)
{
    hmi::param::ParamLocker locker;
    // Reverses worldRangeX: 75 at 0.5 units per pixel is pixel 150, and a horizontal offset of 100
    // leaves 50, plus K. A zero scale on either axis yields no pixel for both.
    const double xValue = geometry.unitsPerPixelX == 0.0
        ? std::nan("")
        : point.first / geometry.unitsPerPixelX - geometry.horizontalOffset + K;
    const double yValue = geometry.unitsPerPixelY == 0.0
        ? std::nan("")
        : K + (point.third / geometry.unitsPerPixelY - geometry.verticalOffset);
    writePair(x, y, xValue, yValue);
}

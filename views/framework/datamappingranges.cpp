/*
 * Computes the value range, as a low and a high float, that a view's window or a whole axis
 * covers. Most methods map indices or pixels linearly, using the mapping's axis fields and the
 * scale record that the geometry points to. When an input they need is missing they leave both
 * outputs as passed, so callers must initialise them. axisRange also stores the window's first
 * line in the scale record, where visibleIndexRange reads it, so it has to run first for the two
 * to describe the same window.
 */
#include "views/framework/datamapping.h"

#include "views/framework/datamappinglookups.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/profileextent.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>

using namespace mappingconstants;

namespace datamappingranges {

void write(float *low, float *high, double lowValue, double highValue)
{
    *low = float(lowValue);
    *high = float(highValue);
}

// The extent along the frame direction: W in modes 0 and 1, else H.
int windowExtentOf(const ViewGeometry &geometry)
{
    // The unsigned cast turns a negative mode into a large number, which selects the height.
    return quint32(geometry.layoutMode) <= HorizontalMirroredLayout ? geometry.width : geometry.height;
}

// The third coordinate of point i of the layer.
double thirdCoordinateOf(LayerProperties *layer, int i)
{
    // childAt() raises the parameter system's exception for a missing point.
    auto *point = static_cast<CursorMeasurements *>(layer->points()->childAt(i));
    return point->record().z;
}

} // namespace datamappingranges

using namespace datamappingranges;

void DataMapping::indexRangeToValues(float *low, float *high, const ViewGeometry &geometry, bool excludeLeading) const
{
    // With no scale record the outputs keep the caller's values.
    if (!geometry.scale)
        return;
    const LevelViewScale &scale = geometry.scale->levelViewScale;
    const float step = (sampleEnd - sampleStart) / float(sampleCount);
    // The origin is the index that maps to sampleStart. With samples 0 to 100 in 200 steps,
    // firstSample 10 and leadingSamples 4, index 30 gives (30 - 14) * 0.5 = 8, or 10 when the
    // leading samples are excluded.
    const qint64 origin = qint64(scale.firstSample) + (excludeLeading ? 0 : scale.leadingSamples);
    *low = float(geometry.startIndex - origin) * step + sampleStart;
    *high = float(geometry.endIndex - origin) * step + sampleStart;
}

void DataMapping::blockRangeToValues(float *low, float *high, const ViewGeometry &geometry) const
{
    if (!geometry.scale)
        return;
    // Same mapping as indexRangeToValues, but indices count from the sample origin of the pixel
    // scale.
    const qint64 origin = geometry.scale->pixelScale.sampleOrigin;
    const float n = float(sampleCount);
    const float span = sampleEnd - sampleStart;
    *low = float(geometry.startIndex - origin) / n * span + sampleStart;
    *high = span * (float(geometry.endIndex - origin) / n) + sampleStart;
}

void DataMapping::fullRange(float *low, float *high) const
{
    // For a nonzero count the two fractions are 0 and 1, so the range runs from sampleStart to
    // sampleEnd, within float rounding.
    const float n = float(sampleCount);
    const float span = sampleEnd - sampleStart;
    *low = 0.0f / n * span + sampleStart;
    *high = span * (float(qint32(sampleCount)) / n) + sampleStart;
}

void DataMapping::axisRange(float *low, float *high, const ViewGeometry &geometry) const
{
    PixelScale *scale = geometry.scale ? &geometry.scale->pixelScale : nullptr;
    // Without a cell size or a line scale the window has no extent, and
    // without a step no first line.
    if (quint32(geometry.layoutMode) > VerticalMirroredLayout || !scale || frameCount == 0
        || scale->pixelsPerLine == 0.0f || scanAxisStep == 0.0)
        return;
    const double start = scanAxisStart;
    const double end = scanAxisEnd;
    const double step = scanAxisStep;
    const double current = scanAxisPosition;
    // Both axis ends are positions of frames, hence the added step: 0 to 99 by 1 over 100 frames
    // gives a cell of 1, not 0.99.
    const double cell = (end - start + step) / double(frameCount);
    // The window's extent in axis units: 200 pixels at 4 pixels per line show 50 lines, so a cell
    // of 1 gives a span of 50.
    const double span = cell * double(float(windowExtentOf(geometry)) / scale->pixelsPerLine);
    const double lead = windowLeadShare * span;
    // The window stays at the axis start until the current position is more than the lead past it,
    // then follows, and finally stops at the axis end. On an axis from 0 to 99 with span 50 and a
    // lead of 40, position 30 keeps start 0, position 60 gives 20, and position 95 gives 99 - 50 =
    // 49.
    double windowStart = start;
    if (current - start > lead) {
        if (span - lead + current < end - windowEndMargin)
            windowStart = current - lead;
        else
            windowStart = end - span > 0.0 ? end - span : 0.0;
    }
    const float lowValue = float(windowStart);
    // Measured from the rounded low value, so the width belongs to the number actually returned.
    const float highValue = float(span + lowValue);
    int origin = 0;
    // A line number outside the int range leaves both the outputs and the stored origin unchanged.
    if (!datamapping::truncated((lowValue - start) / step, &origin))
        return;
    // The geometry is const but the scale record behind its pointer is not: this write is visible
    // to every user of that record, among them visibleIndexRange and leafValueToPixel.
    scale->lineOrigin = origin;
    write(low, high, lowValue - cellCentreShare * step, highValue - cellCentreShare * step);
}

void DataMapping::scanAxisRange(float *low, float *high) const
{
    // For a positive step the range grows outwards at both ends, whereas axisRange moves both ends
    // down by the same amount.
    write(low, high, scanAxisStart - cellCentreShare * scanAxisStep, cellCentreShare * scanAxisStep + scanAxisEnd);
}

void DataMapping::valueRange(float *low, float *high) const
{
    scanAxisRange(low, high);
}

void DataMapping::visibleIndexRange(float *low, float *high, const ViewGeometry &geometry) const
{
    // Dividing step and start by d rescales the index axis. With start 10, step 2 and d 4, line
    // origin 6 gives 6 * 0.5 + 2.5 = 5.5, and a line extent of 20 puts the high end at 15.5.
    const double d = cellCentreShare * indexAxisDivisor;
    if (!geometry.scale || d == 0.0)
        return;
    const PixelScale &scale = geometry.scale->pixelScale;
    const double lowValue = scale.lineOrigin * (indexAxisStep / d) + indexAxisStart / d;
    write(low, high, lowValue, lowValue + (indexAxisStep / d) * scale.lineExtent);
}

void DataMapping::encodedAxisRange(float *low, float *high, const ViewGeometry &geometry) const
{
    // Any other combination of count and flag leaves the outputs unchanged.
    if (encodedAxisCount == 2 && axisFlag == 0)
        visibleIndexRange(low, high, geometry);
    else if (encodedAxisCount == 1 && axisFlag != 0)
        scanAxisRange(low, high);
}

void DataMapping::sampleRangeToTime(float *low, float *high, const ViewGeometry &geometry) const
{
    const double d = cellCentreShare * indexAxisDivisor;
    if (d == 0.0)
        return;
    // The rescaling of visibleIndexRange applied to the geometry's own indices, so no scale record
    // is needed. The indices pass through float, which is exact only up to 16777216.
    write(low, high, double(float(geometry.firstIndex)) * (indexAxisStep / d) + indexAxisStart / d,
          double(float(geometry.lastIndex)) * (indexAxisStep / d) + indexAxisStart / d);
}

void DataMapping::lineIndexRange(float *low, float *high, const ViewGeometry &geometry) const
{
    write(low, high, geometry.firstIndex, geometry.lastIndex);
}

void DataMapping::beamGeometryRange(float *low, float *high, ViewGeometry *geometry) const
{
    // Stays empty on success; the text is logged after the try block, once this method's own
    // locker is gone.
    QString failure;
    try {
        // valueToPixelJuliett and leafPairValueToPixel already hold the lock here, so this relies
        // on a thread being able to take it again.
        hmi::param::ParamLocker locker;
        const BeamProfile profile = datamapping::profileOf(fileKey, scanKey);
        // The angles are tested for emptiness because first() and last() below need an element.
        if (profile.isEmpty() || quint32(profile.size()) != beamCount || beamAngles.isEmpty()) {
            failure = QCoreApplication::translate("DataMapping", "its beam profile holds %1 beams instead of %2")
                          .arg(profile.size())
                          .arg(beamCount);
        } else {
            // The caller's indices are clamped to the beams that exist, which is why the geometry
            // is passed by pointer. A failed check above leaves them alone.
            geometry->firstIndex = std::max(geometry->firstIndex, 0);
            geometry->lastIndex = std::min(geometry->lastIndex, profile.size() - 1);
            write(low, high, std::sin(beamAngles.first()) * sampleStart + profileMinExtent(profile),
                  std::sin(beamAngles.last()) * sampleStart + profileMaxExtent(profile));
        }
    } catch (const HException &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!failure.isEmpty())
        logError(QCoreApplication::translate("DataMapping", "No beam range of scan %1 in file %2: %3")
                     .arg(scanKey, fileKey, failure));
}

void DataMapping::sourceItemRange(float *low, float *high) const
{
    hmi::param::ParamLocker locker;
    LayerProperties *layer = datamapping::dataSourceLayerOf(fileKey, viewKey);
    // Both points are read before anything is written, so an exception for a missing point leaves
    // the outputs unchanged. Unlike in beamGeometryRange, it reaches the caller.
    const double lowValue = thirdCoordinateOf(layer, 0);
    write(low, high, lowValue, thirdCoordinateOf(layer, 1));
}

// The high level is inclusive: adding 1 takes its upper edge, so equal low and high levels still
// span one level.
void DataMapping::levelRange(float *low, float *high, const ViewGeometry &geometry) const
{
    *low = float(geometry.valueLow) / float(levelFullScale) * amplitudeDisplayScale;
    *high = float(geometry.valueHigh + 1) / float(levelFullScale) * amplitudeDisplayScale;
}

void DataMapping::beamRange(float *low, float *high) const
{
    // A nonzero source kind is labelled by beam number from 1, otherwise by the first and last
    // angle values.
    if (sourceKind != 0) {
        write(low, high, 1.0, beamCount);
        return;
    }
    if (beamAngleValues.isEmpty())
        return;
    write(low, high, beamAngleValues.first(), beamAngleValues.last());
}

void DataMapping::beamRangeReversed(float *low, float *high) const
{
    // Swapping the pointers puts the first beam at the high end.
    beamRange(high, low);
}

void DataMapping::presetRange(float *low, float *high, const ViewGeometry &geometry)
{
    if (!geometry.scale)
        return;
    const RangePreset &preset = geometry.scale->rangePreset;
    const QPair<double, double> &pair = preset.selector == 1 ? preset.firstPair : preset.secondPair;
    write(low, high, pair.first, pair.second);
}

void DataMapping::worldRangeX(float *low, float *high, const ViewGeometry &geometry)
{
    const float units = float(geometry.unitsPerPixelX);
    *low = float(geometry.horizontalOffset) * units;
    *high = float(geometry.horizontalOffset + geometry.width) * units;
}

// Multiplies in double and rounds last, unlike worldRangeX, which rounds the units first. The high
// end builds on the rounded low one, so the order of the two lines matters.
void DataMapping::worldRangeXPrecise(float *low, float *high, const ViewGeometry &geometry)
{
    *low = float(double(geometry.horizontalOffset) * geometry.unitsPerPixelX);
    *high = float(geometry.unitsPerPixelX * geometry.width + *low);
}

void DataMapping::worldRangeY(float *low, float *high, const ViewGeometry &geometry)
{
    const float units = float(geometry.unitsPerPixelY);
    *low = float(geometry.verticalOffset) * units;
    *high = float(geometry.verticalOffset + geometry.height) * units;
}

void DataMapping::worldRangeXShifted(float *low, float *high, const ViewGeometry &geometry) const
{
    const double d = cellCentreShare * indexAxisDivisor;
    // Tested before worldRangeX writes, so a zero divisor leaves the outputs unchanged.
    if (d == 0.0)
        return;
    const float shift = float(indexAxisPosition / d);
    worldRangeX(low, high, geometry);
    *low += shift;
    *high += shift;
}

void DataMapping::worldRangeXOffset(float *low, float *high, const ViewGeometry &geometry) const
{
    const float shift = float(indexAxisPosition);
    worldRangeXPrecise(low, high, geometry);
    *low += shift;
    *high += shift;
}

#pragma once

#include "support/extentrect.h" // the inputs carry extents
#include "support/pointtypes.h" // the point cursors' positions

#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class SampleBlock;

// What a box cursor measures over the samples inside it, as functions of
// plain inputs: the rendered rows, the scan's per-beam table, the box's
// extents and the inspection's annotation settings. The cursor gathers the
// inputs under the parameter lock and calls these without it. Nothing here
// reads outside the rows, and every number returned is finite.
namespace boxregion {

// Bounds are widened by toleranceScale * 10^-exponent on each side: the
// amplitude bounds (percent) by 1e-6 %, the depth bounds (millimetres) by
// 1e-9 mm.
constexpr double toleranceScale = 1.0;
constexpr int amplitudeToleranceExponent = 6;
constexpr int depthToleranceExponent = 9;
// A box area below this is no area.
constexpr double nearZero = 1e-12;
// The zone threshold relative to the maximum is maximum * attenuation /
// attenuationScale: the default attenuation of 6 keeps the samples of at
// least half the maximum.
constexpr double attenuationScale = 12.0;
// An amplitude at or above this is taken as it is by the decibel reading.
constexpr double signThreshold = 0.0;
constexpr double percentScale = 100.0;
// A beam's segment is clipped this share of a step inside its two ends.
constexpr double segmentInset = 1e-3;
// Rows and samples count as inside when their centre lies within half a
// step of the box.
constexpr double rowMargin = 0.5;
constexpr double cellCentre = 0.5;
// Added to the index extent's sizes to count its cells; at least 1, so that
// the zone area never divides by 0.
constexpr double cellCountExtra = 1.0;

// The annotation settings of the inspection that select the defect zone.
struct AnnotationCriteria
{
    enum DetectionMode : int {
        relativeToMaximum = 0,
        amplitudeRange = 1
    };
    int detectionMode = relativeToMaximum;
    double minAmplitude = 0.0;
    double maxAmplitude = 100.0;
    bool absolute = false;
    double attenuation = 6.0;
    bool inverted = false;
    double minDepth = 0.0;
    double maxDepth = 100.0;
};

// One beam of the per-beam table: its start and end point in the view's
// plane and its start and end depth.
struct BeamSpan
{
    std::array<double, 2> start{};
    std::array<double, 2> end{};
    double startDepth = 0.0;
    double endDepth = 0.0;
};

struct RegionStatistics
{
    std::array<int, 2> minIndex{};
    std::array<int, 2> maxIndex{};
    std::array<double, 2> maxPosition{};
    double minValue = 0.0;
    double maxValue = 0.0;
    double meanPercent = 0.0;
    double stdDevPercent = 0.0;
    double zonePercent = 0.0;
    int count = 0;
};

struct ZoneResult
{
    double zoneArea = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// What the grid measurement needs besides the rows: the box's data extent
// (in the coordinates of the rows and samples) and reading extent, the box
// in the view's data coordinates, its area, the view's depth options and
// the scan's axis step. divisor is the scan's samples per beam.
struct GridRegionInput
{
    ExtentRect dataExtent;
    ExtentRect readingExtent;
    QRectF dataRect;
    double boxArea = 0.0;
    bool depthView = false;
    bool depthOrigin = false;
    double scanAxisStep = 0.0;
    int dataKind = 0;
    int divisor = 0;
    QVector<BeamSpan> beams;
    AnnotationCriteria criteria;
};

// What the beam measurement needs besides the first row, which holds
// samplesPerBeam samples of every beam one after the other: the box in the
// beams' plane, the beams, the box area, and for the zone's corners the
// reading extent, box point 0's first and third coordinate and the box's
// lengths along its two sides.
struct BeamRegionInput
{
    ExtentRect box;
    QVector<BeamSpan> beams;
    int samplesPerBeam = 0;
    double boxArea = 0.0;
    ExtentRect readingExtent;
    double corner1 = 0.0;
    double corner3 = 0.0;
    double spanX = 0.0;
    double spanY = 0.0;
    AnnotationCriteria criteria;
};

// The point cursors that a box on a point-group view gathers: the ids at
// the hull's corners in hull order, the zone area and the first and third
// extent pairs.
struct PointGroupResult
{
    QStringList memberIds;
    double zoneArea = 0.0;
    std::array<double, 2> firstExtent{};
    std::array<double, 2> thirdExtent{};
};

bool withinTolerance(double v, double low, double high, double t);
// 0 when whole is near zero, else part * percentScale / whole.
double percentOf(double part, double whole);
double samplePercent(double sample);
bool inAmplitudeRange(double sample, double low, double high, bool absolute);
bool passesRelativeThreshold(double sample, double factor, double maximum, bool inverted);
// The largest amplitude in dB of the reference amplitude (a sample value)
// less the gain; false, and nothing written, when the reference is not
// above 0, the amplitude is 0 or the result is not finite.
bool amplitudeDb(double sample, double reference, double gain, double &db);
// a + b, modulo the position count on an encoded acquisition; a count of 0
// leaves a + b.
quint32 scanPositionIndex(qint64 a, qint64 b, bool encoded, qint64 positionCount);
// For data kind 4 the span of the sample's end and start index, else its
// first index modulo divisor; 0 for an index outside the tables or a divisor
// not above 0.
qint64 cellValue(const SampleBlock &row, int sample, int divisor, int dataKind);

// Each returns false, with the statistics' count 0, when no valid sample
// lies inside the box.
bool gridRegionStatistics(const QList<SampleBlock> &rows, const GridRegionInput &input, RegionStatistics &statistics,
                          ZoneResult &zone);
bool beamRegionStatistics(const QList<SampleBlock> &rows, const BeamRegionInput &input, RegionStatistics &statistics,
                          ZoneResult &zone);
// pointCursors in the view's order; those inside readingExtent, edges
// included, make the region.
PointGroupResult pointGroupRegion(const QVector<QPair<QString, Point2D>> &pointCursors, const ExtentRect &readingExtent,
                                  double boxArea);

} // namespace boxregion

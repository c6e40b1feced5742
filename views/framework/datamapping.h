#pragma once

#include "views/framework/rectificationmode.h" // the default of the mode

#include <QString>
#include <QVector>

class QPoint;
struct FrameLineBuffer;
struct LayerPointPlace;
struct ViewGeometry;

// What a data view knows about the data it shows: the counts of beams,
// samples and frames, the sample-axis values, the scan and index axes with
// the current position, the beam angles and the keys of the file, scan and
// view. With the view geometry and the view type's pixel-scale record it
// converts data indexes to pixel pairs (x along the width, y along the
// height) and sets the standard pixel scale up. Callers hold the view lock;
// the conversions allocate nothing. An input that has no pixel of the int
// range gives the no-pixel pair; a set-up leaves a scale whose divisor is
// not positive as it was.
struct DataMapping
{
    // Axis selectors of the accessors: any value other than the scan axis
    // selects the index axis.
    enum Axis {
        ScanAxis = 0,
        IndexAxis = 1
    };

    // One angle per beam in radians.
    QVector<float> beamAngles;
    // One value per beam as the scan's beam records give it; the first and
    // last are the beam range shown.
    QVector<float> beamAngleValues;
    float sampleStart = 0.0f;
    float sampleEnd = 0.0f;
    double indexAxisDivisor = 0.0;
    quint32 beamCount = 0;
    // Samples per beam, or the line count of the views that pack lines.
    quint32 sampleCount = 0;
    quint32 indexAxisCount = 0;
    quint32 positionCount = 0;
    quint32 frameCount = 0;
    // A RectificationMode: any but the signed one has levels from 0.
    qint32 rectified = SignedRectification;
    qint32 levelFullScale = 0;
    qint32 globalDisplayOption = 0;
    qint32 scanDisplayOption = 0;
    // Encoded axes of the file: 0, 1 or 2.
    quint32 encodedAxisCount = 0;
    // With encodedAxisCount selects the axis that cellCount counts.
    qint16 axisFlag = 0;
    // Removed from frame indexes before they are scaled.
    qint32 firstFrameIndex = 0;
    double scanAxisStart = 0.0;
    double indexAxisStart = 0.0;
    double scanAxisEnd = 0.0;
    double indexAxisEnd = 0.0;
    double scanAxisStep = 0.0;
    double indexAxisStep = 0.0;
    double indexAxisPosition = 0.0;
    double scanAxisPosition = 0.0;
    double thirdPosition = 0.0;
    // The scan element's kind value; 0 selects the angle forms of the
    // beam ranges.
    qint32 sourceKind = 0;
    QString fileKey;
    QString scanKey;
    QString viewKey;

    // The values of a view's display reset, with the view's keys.
    void resetToDefaults(const QString &file, const QString &scan, const QString &view);

    double axisStart(int axis) const;
    double axisEnd(int axis) const;
    double axisStep(int axis) const;
    double axisPosition(int axis) const;
    // frameCount for the scan axis, indexAxisCount for the index axis.
    quint32 extent(int axis) const;
    // Cells of the index axis when both axes are encoded and axisFlag is
    // 0, otherwise of the scan axis: the whole part of cellCountAddend plus
    // the steps from start to end. 0 when the step gives no count: a step
    // of 0, a non-finite quotient, a range against the step or a count
    // beyond the int range.
    int cellCount() const;

    // Frame (or line) q and sample r to a pixel: the sample result s and
    // the frame result l, the frame offset added in pixels, (s, l) in modes
    // 0 and 1, (l, s) in modes 2 and 3; nothing written in other modes.
    void valueToPixel(QPoint *pixel, const ViewGeometry &geometry, int q, int r) const;
    // As valueToPixel with the frame offset removed before scaling, and
    // mirrored by mode: (l, s), (W - l, H - s), (W - s, H - l), (s, l).
    void valueToPixelMirrored(QPoint *pixel, const ViewGeometry &geometry, int q, int r) const;
    // The sample counted from the geometry's start index: (l, s) in modes 0
    // and 1, (s, l) in every other mode.
    static void valueToPixelByMode(QPoint *pixel, const ViewGeometry &geometry, int q, int r);
    // Beam or line k of the geometry's frame-direction range to x (modes 0
    // and 1) or y (modes 2 and 3), mirrored in modes 1 and 3; the other
    // coordinate is -1. The no-pixel pair in other modes and for a range
    // of fewer than three indexes.
    static void indexToPixel(QPoint *pixel, const ViewGeometry &geometry, int k);
    // Sample i of beam k to the pixel of its place in the part, from the
    // scan's beam profile. Takes the parameter lock; logs an error line
    // and gives the no-pixel pair when the file, the scan or a profile of
    // beamCount beams is missing. A beam outside beamCount gives the
    // no-pixel pair without an error.
    void beamSampleToPixel(QPoint *pixel, const ViewGeometry &geometry, int k, int i) const;

    // Sample and line scales of the standard form from its extents and the
    // geometry's size.
    static void setScales(const ViewGeometry &geometry);
    // The sample scale from x values over the sample-direction extent, and
    // the frame-direction marks.
    static void setLineScale(const ViewGeometry &geometry, float x);
    // One line per frame, one sample-direction value per sample.
    void setFrameScales(const ViewGeometry &geometry) const;
    // One line per frame, the geometry's line count along the sample
    // direction, the cell count of cellCount.
    void setCellScales(const ViewGeometry &geometry) const;
    // Whole pixels per cell: stretched to the extent while cells are wider
    // than the smallest cell, else the fixed cell width.
    void setCellZoom(const ViewGeometry &geometry) const;

    // Stores one frame's count samples as the line of the current scan
    // position's cell, a line of the geometry's line count: clears the
    // buffer first when the index-axis cell changed, and hands out the
    // buffer and its used length. A position outside the scan axis, a cell
    // beyond the frame count or samples that do not fit the buffer store
    // nothing and hand out no buffer.
    void storeFrameLine(const ViewGeometry &geometry, const qint16 *samples, int count, const qint16 **outBuffer,
                        int *outLength) const;
    // As storeFrameLine with lines of sampleCount values.
    void storeFrameSamples(const ViewGeometry &geometry, const qint16 *samples, int count, const qint16 **outBuffer,
                           int *outLength) const;

    // The value ranges of the view's sides and rulers, each written through
    // (low, high); an operation that has no range for its input (a mode
    // above 3, a divisor of 0, a missing profile) writes nothing.

    // Sample-axis values of the geometry's sample range in a level view,
    // counted from its first (and, unless excluded, leading) samples.
    void indexRangeToValues(float *low, float *high, const ViewGeometry &geometry, bool excludeLeading) const;
    // Sample-axis values of the geometry's sample range from the sample
    // origin.
    void blockRangeToValues(float *low, float *high, const ViewGeometry &geometry) const;
    // The whole sample axis.
    void fullRange(float *low, float *high) const;
    // The scan-axis window that follows the current position, and the first
    // line it shows (written to the pixel scale).
    void axisRange(float *low, float *high, const ViewGeometry &geometry) const;
    // The scan axis from half a step before its start to half a step past
    // its end.
    void scanAxisRange(float *low, float *high) const;
    void valueRange(float *low, float *high) const;
    // Index-axis values of the lines shown, from the pixel scale's line
    // origin over its line extent.
    void visibleIndexRange(float *low, float *high, const ViewGeometry &geometry) const;
    // The visible index range of two encoded axes counting the index axis,
    // the scan-axis range of one encoded axis counting the scan axis.
    void encodedAxisRange(float *low, float *high, const ViewGeometry &geometry) const;
    // Index-axis values of the geometry's frame-direction range.
    void sampleRangeToTime(float *low, float *high, const ViewGeometry &geometry) const;
    void lineIndexRange(float *low, float *high, const ViewGeometry &geometry) const;
    // The extent of the beam fan in the part, from the scan's beam profile;
    // clamps the geometry's frame-direction range into the profile. Takes
    // the parameter lock; logs an error line when the file, the scan or a
    // profile of beamCount beams is missing.
    void beamGeometryRange(float *low, float *high, ViewGeometry *geometry) const;
    // The third coordinates of points 0 and 1 of the view's data-source
    // layer. Takes the parameter lock; raises the parameter system's
    // exception when the view, its link or a point is missing.
    void sourceItemRange(float *low, float *high) const;
    // The geometry's levels on the display's amplitude scale.
    void levelRange(float *low, float *high, const ViewGeometry &geometry) const;
    // Beam numbers 1 to beamCount for numbered beams, else the first and
    // last beam values.
    void beamRange(float *low, float *high) const;
    void beamRangeReversed(float *low, float *high) const;
    // The pair the view type's range preset selects.
    static void presetRange(float *low, float *high, const ViewGeometry &geometry);
    // World extent of the picture: in float, and in double precision.
    static void worldRangeX(float *low, float *high, const ViewGeometry &geometry);
    static void worldRangeXPrecise(float *low, float *high, const ViewGeometry &geometry);
    static void worldRangeY(float *low, float *high, const ViewGeometry &geometry);
    // The float x range moved by the index-axis position in shown units.
    void worldRangeXShifted(float *low, float *high, const ViewGeometry &geometry) const;
    // The precise x range moved by the raw index-axis position.
    void worldRangeXOffset(float *low, float *high, const ViewGeometry &geometry) const;

    // Position-to-pixel strategies of the view families: a layer point to
    // the pixel pair (x, y) in layout modes 0 to 3, before mirroring. A mode
    // above 3 writes nothing; a division by 0, a result beyond the int range
    // or a beam outside the beam angles writes the no-pixel pair. The
    // layer-range strategies take the parameter lock and read the range from
    // points 0 and 3 of the view's data-source layer; a missing view, link
    // or point raises the parameter system's exception after the lock is
    // given back.

    // The scaled line pixel of the point's line, the third coordinate over
    // the layer's third coordinates.
    void scanValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // As scanValueToPixel with the first coordinates.
    void geometryValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // As scanValueToPixel with the line index itself as the line pixel.
    void valueToPixelKilo(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // As valueToPixelKilo with the first coordinates.
    void valueToPixelLima(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // The scaled line pixel, the point's offset plus first coordinate over
    // the scan-line range: the index axis from its start to its end widened
    // by the outer boundaries of the beam profile. Takes the parameter lock;
    // a missing file, scan or profile raises HException.
    void scanGeometryValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // As scanGeometryValueToPixel, the range widened by the beams' near and
    // far points instead.
    void valueToPixelTango(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // The line index itself, the first coordinate rounded over the beam fan
    // (beamGeometryRange, which clamps the geometry's beam range).
    void valueToPixelJuliett(const LayerPointPlace &point, ViewGeometry *geometry, int *x, int *y) const;
    // The scan position over the scan axis and the first coordinate over the
    // beam fan, both rounded.
    void leafPairValueToPixel(const LayerPointPlace &point, ViewGeometry *geometry, int *x, int *y) const;
    // The line through the lines per pixel; the sample pixel, or, with the
    // alternate scale, the third coordinate over the divisor the view reads
    // from the point's file.
    void leafIntValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                             bool alternateScale, double alternateDivisor) const;
    // The sound path of the third coordinate along the point's beam angle
    // (the first angle for numbered or single beams) as a sample pixel.
    void leafValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // The line index itself and the sample pixel; (sample, line) in every
    // mode but 0 and 1.
    void sourceValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y) const;
    // Level views: the sample table entry of the point's sample along x
    // (along y for beamValueToPixel), the level table entry of its
    // amplitude across, clamped into the image; the caller's value stays
    // for a level beyond the level table.
    static void beamValueToPixelAlpha(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                                      bool excludeLeading);
    static void beamValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y,
                                 bool excludeLeading);
    // World units of the first and third coordinates.
    static void worldValueToPixel(const LayerPointPlace &point, const ViewGeometry &geometry, int *x, int *y);

private:
    void storeFrame(const ViewGeometry &geometry, qint64 lineLength, const qint16 *samples, int count,
                    const qint16 **outBuffer, int *outLength) const;
};

// Whether p lies on the axis from start to end, a cell margin beyond either
// end.
bool isWithinAxis(double p, double start, double end, double step);
// The cell of p counted from the cell margin before start; -1 when the
// step gives no cell.
int cellIndexOf(double p, double start, double step);

// Sets where the frame stored last went.
void setFrameBufferLine(FrameLineBuffer *record, int firstLine, int offset, int lastIndex);
// No buffer handed out, and no frame stored.
void clearFrameBufferOutput(const qint16 **outBuffer, int *outLength, FrameLineBuffer *record);

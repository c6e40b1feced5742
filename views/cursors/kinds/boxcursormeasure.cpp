// What a box measures: after every rendering the samples inside it, from
// inputs gathered under the parameter lock, and the readings it publishes.
#include "views/cursors/kinds/boxcursor.h"

#include "views/cursors/cursorfailuretext.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/renderreadout.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"
#include "param/enums/viewtype.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <cmath>
#include <limits>

using hmi::param::ParamLocker;
using namespace boxregion;

namespace {

// How a view type lays a box over its data: the axis kind whose presence
// as the box's first axis means the rows run along the view's second side
// (-1 for none), and which corner values make the data and the reading
// extents (0 for none; see boxExtents).
struct BoxLayout
{
    int swapKind;
    int variant;
};

constexpr int noSwap = -1;
// The table below is sized from this number, so a new view type needs its row there and this
// raised in the same change.
constexpr int lastLaidOutViewType = 26;

// By view type id 0 to 26: the beam views lay the box in the beams' plane
// (4); the views along the scan by the scan position and the depth (2), the
// index position (3) or the sound path (1).
constexpr BoxLayout boxLayouts[lastLaidOutViewType + 1] = {
    {ZAxisKind, 4},         // 0 beam scene
    {noSwap, 0},            // 1 A-scan
    {ZAxisKind, 2},         // 2
    {ZAxisKind, 2},         // 3 B-scan
    {ZAxisKind, 2},         // 4 beam profile image
    {ZAxisKind, 2},         // 5 beam profile
    {XAxisKind, 3},         // 6 C-scan
    {MetalPathAxisKind, 1}, // 7 D-scan
    {ZAxisKind, 4},         // 8 beam scene
    {XAxisKind, 3},         // 9 top view
    {ZAxisKind, 2},         // 10 end view
    {MetalPathAxisKind, 1}, // 11 beam D-scan
    {XAxisKind, 3},         // 12 extracted region
    {ZAxisKind, 4},         // 13 master region end view
    {XAxisKind, 3},         // 14 master region top view
    {noSwap, 0},            // 15 scene request
    {ZAxisKind, 2},         // 16 geometric depth
    {noSwap, 0},            // 17
    {XAxisKind, 3},         // 18 beam profile extract
    {ZAxisKind, 2},         // 19 plain beam section
    {ZAxisKind, 2},         // 20 fixed-scale depth
    {XAxisKind, 3},         // 21 thickness map
    {ZAxisKind, 4},         // 22 position chart
    {noSwap, 0},            // 23 scene request
    {ZAxisKind, 2},         // 24 depth scan
    {XAxisKind, 3},         // 25 encoded view
    {XAxisKind, 3},         // 26 extraction view
};

// Ids outside the table get the answer of a view without a layout, so callers need no range check
// of their own: id 27 or -1 gives variant 0, and boxExtents then leaves both rectangles empty.
BoxLayout layoutOf(int viewTypeId)
{
    if (viewTypeId < 0 || viewTypeId > lastLaidOutViewType)
        return {noSwap, 0};
    return boxLayouts[viewTypeId];
}

// The data kinds by render mode: the decoder's A-scan samples, the lines
// of a top view, the gate detections with their start and end indexes.
constexpr int aScanData = DecoderStageKind;
constexpr int lineData = LineStageKind;
constexpr int gateData = GateStageKind;

// The scan's reference amplitude and its gain above the reference.
const char *const referenceAmplitudeKey = "valueSettingC";
const char *const gainAboveReferenceKey = "computedValueD";

// Two failures are kept apart. A child that is missing or is not a Leaf throws and ends the
// caller's work, while text that is not a number comes back as NaN for the caller to drop.
double leafNumber(hmi::param::Param &scan, const char *key)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(scan.child(QLatin1String(key)));
    if (!leaf)
        throw HException(QStringLiteral("scan %1 has no %2").arg(scan.objectName(), QLatin1String(key)),
                         HException::MissingObject);
    bool ok = false;
    const double value = leaf->plainValueText().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// Turns a missing corner into an exception, so that callers can use the reference without a null
// check. The catch blocks of onViewEvent and publishReadings log it.
CursorMeasurements &cornerOf(RegionCursorProperties &box, int index)
{
    CursorMeasurements *point = box.point(index);
    if (!point)
        throw HException(QStringLiteral("box %1 has no corner %2").arg(box.objectName()).arg(index),
                         HException::MissingObject);
    return *point;
}

// Copies the settings out of their parameter leaves into plain numbers, so the statistics
// functions get values and not nodes. It reads the leaves directly and has to run under the
// parameter lock.
AnnotationCriteria criteriaOf(const InspectionConfig &inspection)
{
    AnnotationCriteria criteria;
    criteria.detectionMode = int(inspection.annotationAmplDetectionMode()->value());
    criteria.minAmplitude = inspection.annotationMinAmpl()->value();
    criteria.maxAmplitude = inspection.annotationMaxAmpl()->value();
    criteria.absolute = inspection.annotationAmplAbsolute()->value();
    criteria.attenuation = inspection.annotationdbAtt()->value();
    criteria.inverted = inspection.annotationDbInverted()->value();
    criteria.minDepth = inspection.annotationMinDepth()->value();
    criteria.maxDepth = inspection.annotationMaxDepth()->value();
    return criteria;
}

// The per-beam table: each beam's entry and end point in the plane of x
// and z, and their depths.
QVector<BeamSpan> beamSpansOf(KindTaggedNode &scan)
{
    QVector<BeamSpan> spans;
    auto *table = dynamic_cast<BeamRecordTable *>(SourceScan(scan).config().beamRecords());
    if (!table)
        throw HException(QStringLiteral("scan %1 has no beam records").arg(scan.objectName()),
                         HException::MissingObject);
    // The table has to be brought up to date before its records are read; publishPointRecords does
    // the same before it looks up a beam.
    table->updateIfNeeded();
    for (const BeamRecord &record : table->records()) {
        // This is the same half of the record that publishPointRecords takes its beam from. The
        // two have to stay on one column, or the measured region and the published point would
        // refer to different ends.
        const BeamRecordHalf &side = record.column(1);
        BeamSpan span;
        // Elements 0 and 2 are x and z; y is left out because the box lies in the plane of these
        // two. The z values are stored a second time below as the depths.
        span.start = {side.startPoint[0], side.startPoint[2]};
        span.end = {side.endPoint[0], side.endPoint[2]};
        span.startDepth = side.startPoint[2];
        span.endDepth = side.endPoint[2];
        spans.append(span);
    }
    return spans;
}

// True for an empty list. One NaN or infinity makes the whole group false, which is how callers
// avoid storing half of a range.
bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

// Chooses the statistics function in onViewEvent and also how maxIndex and minIndex are read
// afterwards. It is narrower than variant 4 of the layout table: that variant stands in four rows,
// while at most two types pass here, so the others are measured as grids.
bool BoxCursor::isBeamView() const
{
    const int type = view()->viewTypeId();
    return type == SceneViewType || type == SceneRequestAViewType;
}

// These views skip the sample statistics: onViewEvent hands them to measurePointGroup and returns.
bool BoxCursor::isPointGroupView() const
{
    const int type = view()->viewTypeId();
    return type == GeometricDepthViewType || type == FixedScaleDepthViewType || type == DepthScanViewType;
}

// The answer travels through publishReadings to recordAt, where it decides whether a sample number
// is first translated by the row's auxIndices table.
bool BoxCursor::isWholeFrameView() const
{
    const int type = view()->viewTypeId();
    return type == BeamTopTableViewType || type == BeamTopViewType;
}

void BoxCursor::keepViewRanges()
{
    float low1 = 0.0f;
    float high1 = 0.0f;
    float low2 = 0.0f;
    float high2 = 0.0f;
    horizontalRange(low1, high1);
    verticalRange(low2, high2);
    // QRectF does not put its corners in order: a range running from 10 down to 2 is kept as left
    // 10 and width -8, so dataRect gets both ends back in the direction the view gave them.
    m_viewRanges = QRectF(QPointF(low1, low2), QPointF(high1, high2));
    m_hasViewRanges = true;
}

QRectF BoxCursor::dataRect(RegionCursorProperties &box)
{
    if (!m_hasViewRanges)
        return QRectF();
    double a0 = m_viewRanges.left();
    double a1 = m_viewRanges.right();
    double b0 = m_viewRanges.top();
    double b1 = m_viewRanges.bottom();
    CursorMeasurements &first = cornerOf(box, 0);
    // Each call takes one value of side 1 and one of side 2, first the low ends and then the high
    // ends. This has to come before the exchange below, while a still belongs to side 1 and b to
    // side 2.
    applyViewValueOffsets(&first, a0, b0);
    applyViewValueOffsets(&first, a1, b1);
    const LayerAxis *axis = box.axes().first();
    // With side 1 from 0 to 100 and side 2 from 0 to 40, a C-scan box whose first axis is
    // XAxisKind gets a rectangle 40 wide and 100 high; with another first axis, or none, it stays
    // 100 by 40.
    if (axis && axis->kind() == layoutOf(view()->viewTypeId()).swapKind) {
        std::swap(a0, b0);
        std::swap(a1, b1);
    }
    return QRectF(a0, b0, a1 - a0, b1 - b0);
}

void BoxCursor::boxExtents(RegionCursorProperties &box, ExtentRect &data, ExtentRect &reading)
{
    // Both results are reset before the first return, so a view of variant 0 hands back empty
    // rectangles and not what the caller had in them.
    data = ExtentRect();
    reading = ExtentRect();
    const int variant = layoutOf(view()->viewTypeId()).variant;
    if (variant == 0)
        return;
    FileNode *file = view()->fileNode();
    if (!file)
        throw HException(QStringLiteral("view %1 has no file").arg(view()->viewKey()), HException::MissingObject);
    const EncoderAxisConfig *scanAxis = file->configRoot()->encoders()->scanAxis();
    const double step = scanAxis->step()->value();
    const double start = scanAxis->start()->value();
    // Two corners are enough to span the box, since both rectangles are built up by including one
    // point per corner.
    for (int index : {RegionCursorProperties::firstCorner, RegionCursorProperties::lastCorner}) {
        CursorMeasurements &corner = cornerOf(box, index);
        // The data side rebuilds the scan position from the step index: step 40 with a step size
        // of 0.5 and a start of 10 gives 40 * 0.5 + 10 = 30. The reading side uses the position
        // stored in the corner (w) instead, so the two rectangles may differ.
        const double s = corner.scanStep()->integerValue() * step + start;
        const double v = corner.ultrasoundPosition()->value();
        const double w = corner.scanPosition()->value();
        const TripleParam &c = *corner.dataCoordinates();
        const TripleParam &d = *corner.referenceCoordinates();
        switch (variant) {
        case 1:
            data.include(s, v);
            reading.include(w, v);
            break;
        case 2:
            data.include(s, c.thirdValue());
            reading.include(w, d.thirdValue());
            break;
        case 3:
            data.include(s, c.firstValue());
            reading.include(w, d.firstValue());
            break;
        // Only variant 4 arrives here, since 0 has returned above. The scan position plays no
        // part: both directions come from the corner's coordinates. A new variant needs its own
        // case or it would be treated as this one.
        default:
            data.include(c.firstValue(), c.thirdValue());
            reading.include(d.firstValue(), d.thirdValue());
            break;
        }
    }
}

void BoxCursor::onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int)
{
    if (blocks.isEmpty())
        return;
    // These live outside the try block because publishReadings runs after a failure too. When
    // gathering the inputs throws, they are still in their initial state, and publishing clears
    // the readings left from the rendering before.
    RegionStatistics statistics;
    ZoneResult zone;
    int scanCount = 0;
    try {
        // Tested before the lock is taken, because measurePointGroup takes it itself. That method
        // also clears and writes the readings on its own, hence the return past publishReadings.
        if (isPointGroupView()) {
            measurePointGroup();
            return;
        }
        // Held to the end of the try block, so the statistics run under it as well. It is released
        // before publishReadings takes its own, which is why that method looks up the layer again.
        ParamLocker locker;
        auto *box = dynamic_cast<RegionCursorProperties *>(layer());
        if (!box)
            return;
        KindTaggedNode *scan = LayerProperties::sourceFileOf(box);
        if (!scan)
            throw HException(QStringLiteral("box %1 has no scan").arg(id()), HException::MissingObject);
        const SourceScan source(*scan);
        scanCount = source.sampleCount();
        FileNode *file = view()->fileNode();
        if (!file)
            throw HException(QStringLiteral("view %1 has no file").arg(view()->viewKey()), HException::MissingObject);
        const AnnotationCriteria criteria = criteriaOf(*file->configRoot()->inspection());
        ExtentRect dataExtent;
        ExtentRect readingExtent;
        boxExtents(*box, dataExtent, readingExtent);
        const double boxArea = box->area()->value();
        if (isBeamView()) {
            BeamRegionInput input;
            input.box = dataExtent;
            input.beams = beamSpansOf(*scan);
            input.samplesPerBeam = scanCount;
            input.boxArea = boxArea;
            input.readingExtent = readingExtent;
            // Both values belong to corner 0: the 1 and the 3 stand for its first and third data
            // coordinate, not for corner numbers.
            input.corner1 = cornerOf(*box, 0).dataCoordinates()->firstValue();
            input.corner3 = cornerOf(*box, 0).dataCoordinates()->thirdValue();
            input.spanX = box->extentB()->value();
            input.spanY = box->extentC()->value();
            input.criteria = criteria;
            beamRegionStatistics(blocks, input, statistics, zone);
        } else {
            GridRegionInput input;
            input.dataExtent = dataExtent;
            input.readingExtent = readingExtent;
            input.dataRect = dataRect(*box);
            input.boxArea = boxArea;
            // The same mode flag decides in publishReadings whether amplitudes are stored and in
            // publishPointRecords whether a minimum is published, so the three places have to
            // agree on it.
            input.depthView = view()->modeFlag();
            input.depthOrigin = view()->viewParams()->absoluteSampleIndex()->value();
            input.scanAxisStep = file->configRoot()->encoders()->scanAxis()->step()->value();
            input.dataKind = renderMode;
            input.divisor = scanCount;
            // Beam spans are gathered for depth views only. beamSpansOf throws when the scan has
            // no beam records, and asking for them here without need would cost the other grid
            // views all their readings.
            if (input.depthView)
                input.beams = beamSpansOf(*scan);
            input.criteria = criteria;
            gridRegionStatistics(blocks, input, statistics, zone);
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Box %1 of view %2 measures nothing: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    // Reached after success and after a logged failure alike, with the parameter lock no longer
    // held by this method.
    publishReadings(blocks, renderMode, statistics, zone, isWholeFrameView(), scanCount);
}

// Has no catch of its own: a missing corner or file is thrown through to onViewEvent, which logs
// it.
void BoxCursor::measurePointGroup()
{
    ParamLocker locker;
    auto *box = dynamic_cast<RegionCursorProperties *>(layer());
    if (!box)
        return;
    ExtentRect dataExtent;
    ExtentRect readingExtent;
    boxExtents(*box, dataExtent, readingExtent);
    // Cleared before the point cursors are gathered, so a result that is not finite and is skipped
    // below leaves its reading not available and not at an old value.
    box->invalidateReadings();
    QVector<QPair<QString, Point2D>> pointCursors;
    HViewCursorManager &manager = view()->cursorManager();
    for (int i = 0; i < manager.count(); ++i) {
        HViewCursor *cursor = manager.cursorAt(i);
        // Empty places and cursors of other kinds are passed over. So is a cursor without a layer
        // or without a point 0 below: it simply does not join the group and is no error.
        if (!cursor || cursor->kind() != HyperbolicLayerKind)
            continue;
        LayerProperties *own = cursor->layer();
        CursorMeasurements *point = own ? own->point(0) : nullptr;
        if (!point)
            continue;
        // The pair is scan position and third reference coordinate, the same two that layout
        // variant 2 puts into the reading extent. That is why the group is tested against
        // readingExtent and not against dataExtent.
        pointCursors.append(qMakePair(
            cursor->id(), Point2D(point->scanPosition()->value(), point->referenceCoordinates()->thirdValue())));
    }
    const PointGroupResult group = pointGroupRegion(pointCursors, readingExtent, box->area()->value());
    box->memberIds = group.memberIds;
    if (std::isfinite(group.zoneArea))
        box->peakValueA()->setIfDifferent(group.zoneArea);
    // A range is written only when both of its ends are finite. The last argument, 0 here and 2
    // below, goes with the first and the third extent.
    if (allFinite({group.firstExtent[0], group.firstExtent[1]}))
        box->setRange(group.firstExtent[0], group.firstExtent[1], 0);
    if (allFinite({group.thirdExtent[0], group.thirdExtent[1]}))
        box->setRange(group.thirdExtent[0], group.thirdExtent[1], 2);
}

void BoxCursor::publishReadings(const QList<SampleBlock> &blocks, int dataKind, const RegionStatistics &statistics,
                                const ZoneResult &zone, bool wholeFrame, int scanCount)
{
    try {
        ParamLocker locker;
        auto *box = dynamic_cast<RegionCursorProperties *>(layer());
        if (!box)
            return;
        box->invalidateReadings();
        // Nothing was measured, or the measurement failed: the readings cleared just above stay
        // not available.
        if (statistics.count <= 0)
            return;
        // The beam views' extremes are (beam, sample) of their one row.
        const int r = isBeamView() ? 0 : statistics.maxIndex[0];
        const int sample = statistics.maxIndex[1];
        if (r < 0 || r >= blocks.size())
            return;
        const SampleBlock &row = blocks.at(r);
        const double maxPercent = samplePercent(statistics.maxValue);
        // Skipping a value that is not finite is enough to leave its reading not available, since
        // all were invalidated at the start of this method.
        auto store = [](auto *reading, double value) {
            if (std::isfinite(value))
                reading->setIfDifferent(value);
        };
        KindTaggedNode *scan = LayerProperties::sourceFileOf(box);
        // On depth views the amplitude readings below are left in their cleared state.
        if (!view()->modeFlag()) {
            store(box->peakAmplitude(), maxPercent);
            store(box->secondAmplitude(), samplePercent(statistics.minValue));
            store(box->peakValueB(), statistics.meanPercent);
            store(box->peakValueC(), statistics.stdDevPercent);
            double db = 0.0;
            // The scan is tested first because leafNumber needs it. If the scan lacks one of the
            // two keys, leafNumber throws, and then everything further down stays not available
            // while the percentages already stored remain.
            if (scan
                && amplitudeDb(statistics.maxValue, leafNumber(*scan, referenceAmplitudeKey),
                               leafNumber(*scan, gainAboveReferenceKey), db))
                store(box->peakAmplitudeDb(), db);
        }
        store(box->boxValue(), statistics.zonePercent);
        store(box->peakValueA(), zone.zoneArea);
        // The extents are stored only for a zone with a size in both directions: x from 5 to 5
        // stores none, even if y runs from 0 to 8.
        if (zone.x1 != zone.x2 && zone.y1 != zone.y2 && allFinite({zone.x1, zone.x2, zone.y1, zone.y2})) {
            const double starts[2] = {zone.x1, zone.y1};
            const double ends[2] = {zone.x2, zone.y2};
            box->setExtents(starts, ends);
        }

        // A missing file is tolerated here, unlike in onViewEvent: the position index is then
        // worked out as for a scan that is not encoded, with a position count of 0.
        FileNode *file = view()->fileNode();
        const EncodersConfig *encoders = file ? file->configRoot()->encoders() : nullptr;
        const quint32 scanIndex =
            scanPositionIndex(r, view()->lastRenderReadout().firstScanStep, encoders && encoders->isEncoded(),
                              encoders ? encoders->positionCountValue() : 0);
        CursorMeasurements &corner = cornerOf(*box, 0);
        const int indexStep = corner.indexStep()->integerValue();
        const int scanStep = corner.scanStep()->integerValue();
        if (dataKind == aScanData) {
            const int length = int(row.count());
            // Rescales the position in the row to the scan's own sample count: sample 128 of a row
            // of 256 in a scan of 500 samples gives 500 * 128 / 256 = 250, rounded down. The
            // product is formed in 64 bits because a large count times a large index could
            // overflow an int. An empty row gives 0.
            const int i = length > 0 ? int(qint64(scanCount) * sample / length) : 0;
            reportFoundIndexes(false, true, box->peakPoint(), i, corner.beamIndex()->integerValue(), sample,
                               int(scanIndex), maxPercent, 0.0);
        } else if (dataKind == lineData || dataKind == gateData) {
            publishPointRecords(*box, blocks, dataKind, statistics, wholeFrame, scanCount, scanIndex);
        } else {
            // For the remaining data kinds the maximum is reported by its coordinates, along with
            // the steps of corner 0, and not by a sample index.
            reportFoundCoordinates(false, true, box->peakPoint(), statistics.maxPosition[0], 0.0,
                                   statistics.maxPosition[1], indexStep, scanStep, maxPercent, 0.0);
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Box %1 of view %2 publishes no readings: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

namespace {

// The record of the sample at (row, sample) of the statistics: its sample
// field, scan position index and amplitude; the caller fills the values.
PointRecord recordAt(const SampleBlock &row, int sample, double value, bool wholeFrame, quint32 scanIndex)
{
    PointRecord record;
    record.valid = true;
    const QVector<qint32> &source = row.auxIndices();
    // On a whole-frame view the place in the row is looked up in auxIndices: with a table of 10,
    // 12, 14, sample 2 becomes 14. Other views, and samples past the end of the table, keep the
    // number 2.
    record.sampleField = wholeFrame && sample < source.size() ? source.at(sample) : sample;
    record.scanPositionIndex = scanIndex;
    // The value is cut to a 16-bit integer before it becomes a percentage, so 120.7 counts as 120.
    // It has to lie within the range of qint16.
    record.amplitude = samplePercent(double(qint16(value)));
    return record;
}

// The entry of the table at the index; false for a table that ends before
// it, as the rows of views that keep no such table do.
bool tableAt(const QVector<qint32> &table, int index, qint64 &value)
{
    // When this returns false, the value passed in is left as it was.
    if (index < 0 || index >= table.size())
        return false;
    value = table.at(index);
    return true;
}

} // namespace

void BoxCursor::publishPointRecords(RegionCursorProperties &box, const QList<SampleBlock> &blocks, int dataKind,
                                    const RegionStatistics &statistics, bool wholeFrame, int scanCount,
                                    quint32 scanIndex)
{
    // The sample count is the divisor of every calculation below, so a count of 0 must not get
    // past this point.
    if (scanCount <= 0)
        return;
    auto recordOf = [&](const std::array<int, 2> &at, double value) {
        const int r = isBeamView() ? 0 : at[0];
        if (r < 0 || r >= blocks.size())
            return PointRecord();
        const SampleBlock &row = blocks.at(r);
        const int sample = at[1];
        PointRecord record = recordAt(row, sample, value, wholeFrame, scanIndex);
        qint64 v = 0;
        qint64 start = 0;
        qint64 end = 0;
        // Line data need only the source index; gate detections also need their start and end. The
        // lookups stop at the first table that is too short, and the values read so far are not
        // used then.
        record.valid = tableAt(row.sourceIndices(), sample, v)
            && (dataKind == lineData
                || (tableAt(row.gateAIndices(), sample, start) && tableAt(row.gateBIndices(), sample, end)));
        if (!record.valid)
            return record;
        if (dataKind == lineData) {
            // The index counts samples through one beam after the other: 1234 with 500 samples per
            // beam gives sample 234 of beam 2, stored in that order.
            record.values = {int(v % scanCount), int(v / scanCount)};
            return record;
        }
        const qint64 span = end - start;
        // Without a reference the record carries the plain indexes, the signed sample span first
        // and the beam second, and the beam table is not needed at all.
        if (isReferenceLeafUnset(*view()->viewParams()->referenceCursor())) {
            record.values = {int(span), int(v)};
            return record;
        }
        KindTaggedNode *scan = LayerProperties::sourceFileOf(&box);
        auto *table = scan ? dynamic_cast<BeamRecordTable *>(SourceScan(*scan).config().beamRecords()) : nullptr;
        if (!table)
            throw HException(QStringLiteral("box %1 finds no beam records").arg(id()), HException::MissingObject);
        table->updateIfNeeded();
        // The beam number comes from the data, so it is checked against the table before it is
        // used as an index.
        if (v < 0 || v >= table->records().size())
            throw HException(QStringLiteral("beam %1 is not in the scan's beam records").arg(v),
                             HException::MissingObject);
        const BeamRecordHalf &beam = table->records().at(int(v)).column(1);
        // The span as a share of the beam's length, without its sign: 100 of 500 samples is 0.2.
        // On a beam whose depths run from 5 to 55 this gives 5 + 0.2 * 50 = 15.
        const double share = std::abs(double(span)) / scanCount;
        // Marks the record as holding a position and a depth, so that it is not taken for one with
        // the index pair in values.
        record.kind = PointRecord::positionAndDepth;
        record.position = {beam.startPoint[0], beam.startPoint[1]};
        record.depth = beam.startPoint[2] + share * (beam.endPoint[2] - beam.startPoint[2]);
        return record;
    };
    // A row without the tables gives no point: it stays unplaced.
    const PointRecord maximum = recordOf(statistics.maxIndex, statistics.maxValue);
    // Line data on a depth view fill two points, each placed only if its own record is valid. In
    // all other cases the maximum alone goes to peakPoint.
    if (dataKind == lineData && view()->modeFlag()) {
        const PointRecord minimum = recordOf(statistics.minIndex, statistics.minValue);
        if (maximum.valid)
            setPointRecord(true, box.firstPeakPoint(), maximum);
        if (minimum.valid)
            setPointRecord(true, box.secondPeakPoint(), minimum);
    } else if (maximum.valid) {
        setPointRecord(false, box.peakPoint(), maximum);
    }
}

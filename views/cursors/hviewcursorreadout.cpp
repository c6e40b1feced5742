// The base readout: after every rendering of its view a placed one-point
// cursor reads the sample under its point in the rendered blocks and
// reports it as its first found point.
#include "views/cursors/hviewcursor.h"

#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/renderreadout.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using hmi::param::ParamLocker;

// Percent of full scale per sample unit: a sample of kFullScale reads as 100, one of half that
// size as 50.
const double HViewCursor::sampleToAmplitude = 100.0 / GateSettings::kFullScale;

namespace {

// The last stage kinds that choose the block of the point's scan step; a
// held last stage gives the first block.
bool readsBlockOfScanStep(int lastStageKind)
{
    return lastStageKind == DecoderStageKind || lastStageKind == LineStageKind || lastStageKind == GateStageKind;
}

// The view types that interpolate along their data source, and the one
// whose beams lie across its frames.
constexpr int lawBoxView = 9;
constexpr int depthBoxView = 10;
constexpr int indexFramesView = 26;
constexpr int beamFramesView = BeamTopTableViewType;

// A linear scan's shape, and the angle at which its beams run straight down.
constexpr int linearScanShape = 1;
// In degrees, because ReadoutScan::shapeAngle is converted from radians before it is compared.
constexpr double straightAngleTolerance = 1e-6;
// Two range values within this share of the range's size are one.
constexpr double rangeTolerance = 1e-9;

// The tolerance grows with the larger bound but never falls below that of a bound of 1: a range of
// 0 to 500 allows 5e-7, a range of 0 to 0.1 still allows 1e-9.
bool nearlyEqual(double a, double b, double lo, double hi)
{
    return std::fabs(a - b) <= rangeTolerance * std::fmax(1.0, std::fmax(std::fabs(lo), std::fabs(hi)));
}

// The index is tested before the sample is fetched, so a negative or too large j never reaches
// block.sample. A sample whose size exceeds highestSample counts as no reading, and the callers
// report such a point as not found.
bool usable(const SampleBlock &block, qint64 j)
{
    return j >= 0 && j < qint64(block.count()) && std::abs(int(block.sample(quint32(j)))) <= HViewCursor::highestSample;
}

// One beam of a scan's geometry: where it enters and where it ends.
struct ReadoutBeam
{
    double start[3];
    double end[3];
};

// Copies the geometry out of the scan's table, one entry per record in stored order, so that a
// position in the result is a beam index. It throws without a table. readByBeam catches that for
// its order test; elsewhere the exception ends the reading in onViewEvent.
QVector<ReadoutBeam> beamGeometry(KindTaggedNode &scan)
{
    QVector<ReadoutBeam> beams;
    auto *table = dynamic_cast<BeamRecordTable *>(SourceScan(scan).config().beamRecords());
    if (!table)
        throw HException(QStringLiteral("scan %1 has no beam records").arg(scan.objectName()),
                         HException::MissingObject);
    // Must come before records() is read, or the loop could copy geometry that is out of date.
    table->updateIfNeeded();
    for (const BeamRecord &record : table->records()) {
        const BeamRecordHalf &side = record.column(1);
        ReadoutBeam beam;
        // std::copy is bounded by the source alone: the record's points may hold no more than the
        // three values that ReadoutBeam has room for.
        std::copy(std::begin(side.startPoint), std::end(side.startPoint), std::begin(beam.start));
        std::copy(std::begin(side.endPoint), std::end(side.endPoint), std::begin(beam.end));
        beams.append(beam);
    }
    return beams;
}

// The values of the data source's scan that the readout scales by.
struct ReadoutScan
{
    // Samples per row of the data source: one beam's samples.
    int rowLength = 0;
    // The depth that a beam's samples span.
    double depthScale = 0.0;
    int scanShape = 0;
    // The angle of a linear scan's beams, in degrees.
    double shapeAngle = 0.0;
    // In stored order and possibly empty, so a beam index is checked against its size before use.
    QVector<ReadoutBeam> beams;
};

// Reads the layer's source scan afresh on each call, geometry included. A scan without beam
// records therefore throws even for a caller that needs only the row length, and the cursor then
// keeps its last reading.
ReadoutScan readoutScanOf(const LayerProperties &layer)
{
    KindTaggedNode *node = LayerProperties::sourceFileOf(&layer);
    const SourceScan scan(*node);
    ReadoutScan values;
    values.rowLength = scan.sampleCount();
    values.depthScale = scan.rangeValue();
    values.scanShape = scan.scanKind();
    const QVector<SourceScan::Beam> angles = scan.beams();
    // The first beam's angle stands for the whole scan; a scan without beams counts as running
    // straight down.
    values.shapeAngle = angles.isEmpty() ? 0.0 : qRadiansToDegrees(angles.first().angle);
    values.beams = beamGeometry(*node);
    return values;
}

CursorMeasurements &firstPointOf(LayerProperties &layer)
{
    CursorMeasurements *point = layer.point(0);
    if (!point)
        throw HException(QStringLiteral("layer %1 has no point").arg(layer.objectName()), HException::MissingObject);
    return *point;
}

// The data source's point of the index, for the views whose range it gives.
CursorMeasurements &sourcePoint(HView &view, int index)
{
    // A view whose data source is no layer and a layer without that point end alike: the exception
    // reaches onViewEvent and the last reading stays.
    auto *source = dynamic_cast<LayerProperties *>(view.dataSourceNode());
    CursorMeasurements *point = source ? source->point(index) : nullptr;
    if (!point)
        throw HException(QStringLiteral("view %1 has no data-source point %2").arg(view.viewKey()).arg(index),
                         HException::MissingObject);
    return *point;
}

} // namespace

// The two stage kinds do separate jobs: lastStageKind picks the block, renderMode picks the way it
// is read. Leaving without a report keeps the last reading, while reportNotFound replaces it, so
// the two exits are not interchangeable.
void HViewCursor::onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind)
{
    if (m_pointCount != 1 || blocks.isEmpty())
        return;
    try {
        // Held until the result is reported, so that the point, the scan and the view parameters
        // are read as one consistent set. keepFrameInRecordedRange takes the lock again within it.
        ParamLocker locker;
        LayerProperties *own = layer();
        // An unplaced cursor keeps its last found point.
        if (!own || !own->movedLeaf()->value())
            return;
        const RenderReadout &render = m_ptrView->lastRenderReadout();
        const SampleBlock *block = nullptr;
        if (lastStageKind == HeldStageKind) {
            block = &blocks.first();
        } else if (readsBlockOfScanStep(lastStageKind)) {
            // The blocks follow each other by scan step from firstScanStep: with a first step of
            // 10, a point at step 12 reads block 2. With three blocks, step 13 gives 3 and is not
            // found. Widening first keeps the subtraction from overflowing.
            const qint64 i = qint64(firstPointOf(*own).scanStep()->integerValue()) - render.firstScanStep;
            if (i < 0 || i >= blocks.size()) {
                reportNotFound();
                return;
            }
            block = &blocks.at(int(i));
        } else {
            return;
        }
        // The order of the tests matters: the gate mode of beamFramesView has to be picked out
        // before the general gate branch, which would otherwise take it. A mode that matches no
        // branch reports nothing.
        if (renderMode >= 0 && renderMode <= HeldStageKind)
            readAtPoint(*own, *block, renderMode, render);
        else if (renderMode == LineStageKind)
            readByInterpolation(*own, *block, render);
        else if (renderMode == GateStageKind && m_ptrView->viewTypeId() == beamFramesView)
            readByBeamAcrossFrames(*own, *block, render);
        else if (renderMode == GateStageKind)
            readByBeam(*own, *block, render);
    } catch (const HException &) {
        // A layer or a scan that cannot be read gives no reading: the last
        // one stays.
    }
}

void HViewCursor::reportNotFound()
{
    // The second argument says whether a point was found; the zeros after it only fill the
    // remaining parameters.
    reportFoundIndexes(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
}

// Looks the sample up directly by the point's own index and reports the coordinates already held
// in its record. Only the depth may be replaced, for a held block that carries its own scale.
void HViewCursor::readAtPoint(LayerProperties &own, const SampleBlock &block, int renderMode,
                              const RenderReadout &render)
{
    CursorMeasurements &p = firstPointOf(own);
    // The on-data flag and the coordinates mirror the point's record: read
    // there, without bringing their readings up to date.
    const CursorPointRecord &record = p.record();
    if (!record.onData) {
        reportNotFound();
        return;
    }
    // Without a decoder first the point's index within its beam; a decoder's
    // or a held block holds a frame's beams one after the other: the index
    // over them.
    qint64 j = renderMode < DecoderStageKind ? p.sampleIndex()->integerValue() : p.dataIndex()->integerValue();
    // Unless the view counts absolutely, the point's index is shifted to the block's numbering:
    // index 100 with an offset of 5 reads sample 105. A shift out of the block is caught by usable
    // below.
    if (!viewParams()->absoluteSampleIndex()->value())
        j += render.sampleIndexOffset;
    if (block.isNull() || !usable(block, j)) {
        reportNotFound();
        return;
    }
    double depth = record.z;
    if (renderMode == HeldStageKind && render.blockScaledDepth) {
        // The block's span over the beam's samples, of the depth they span.
        const std::array<qint32, 6> scale = block.decodeInfo();
        const qint32 numerator = scale[3];
        const qint32 denominator = scale[5];
        // A zero denominator would divide by zero. A numerator of zero is accepted and gives a
        // depth of 0.
        if (denominator <= 0 || numerator < 0) {
            reportNotFound();
            return;
        }
        // The cast keeps the division from being done in integers: 50 over 200 of a depth span of
        // 40 gives 10, where an integer quotient would give 0.
        depth = double(numerator) / denominator * readoutScanOf(own).depthScale;
    }
    reportFoundCoordinates(false, true, nullptr, record.x, record.y, depth, p.indexStep()->integerValue(),
                           p.scanStep()->integerValue(), block.sample(quint32(j)) * sampleToAmplitude, 0.0);
}

// Gives the view's range along whichever cursor axis is the X axis; the second axis is asked first
// and stands for the vertical range. On false, low and high are left untouched, so callers set
// them beforehand and must check the result.
bool HViewCursor::rangeAlongX(float &low, float &high)
{
    const AxisPair axes = cursorAxes();
    if (axes.second() && axes.second()->kind() == XAxisKind)
        verticalRange(low, high);
    else if (axes.first() && axes.first()->kind() == XAxisKind)
        horizontalRange(low, high);
    else
        return false;
    return true;
}

// Turns the point's place within the view's range into a rendered sample index, then uses the
// block's source indices to find which sample and beam of the data source that sample came from.
void HViewCursor::readByInterpolation(LayerProperties &own, const SampleBlock &block, const RenderReadout &render)
{
    const int viewType = m_ptrView->viewTypeId();
    if (viewType != lawBoxView && viewType != depthBoxView && viewType != indexFramesView)
        return;
    CursorMeasurements &p = firstPointOf(own);
    double lo = 0.0;
    double hi = 0.0;
    // v is the point's own coordinate; u is the place that is turned into an index. They differ
    // only for a straight linear scan in lawBoxView, where u becomes the beam's start.
    double v = 0.0;
    double u = 0.0;
    if (viewType == depthBoxView) {
        lo = sourcePoint(*m_ptrView, 0).dataCoordinates()->thirdValue();
        hi = sourcePoint(*m_ptrView, 1).dataCoordinates()->thirdValue();
        u = v = p.dataCoordinates()->thirdValue();
    } else if (viewType == lawBoxView) {
        lo = sourcePoint(*m_ptrView, 0).dataCoordinates()->firstValue();
        // This view takes its upper end from source point 2, whereas depthBoxView takes it from
        // point 1.
        hi = sourcePoint(*m_ptrView, 2).dataCoordinates()->firstValue();
        u = v = p.dataCoordinates()->firstValue();
        const int law = p.beamIndex()->integerValue();
        const ReadoutScan scan = readoutScanOf(own);
        // A straight linear scan reads the beam's own place; a law past the
        // geometry has none.
        if (scan.scanShape == linearScanShape && std::fabs(scan.shapeAngle) <= straightAngleTolerance && law != -1) {
            // An index of -1 was let through above and keeps the point's own coordinate; other
            // indexes outside the geometry are not found.
            if (law < 0 || law >= scan.beams.size()) {
                reportNotFound();
                return;
            }
            u = scan.beams.at(law).start[0];
        }
    } else {
        // Has to run before the coordinate is read below, since it may change both that coordinate
        // and the point's index step.
        keepFrameInRecordedRange(&p);
        float low = 0.0f;
        float high = 0.0f;
        if (!rangeAlongX(low, high)) {
            reportNotFound();
            return;
        }
        lo = low;
        hi = high;
        u = v = p.dataCoordinates()->firstValue() + p.probeIndexOffset()->value();
    }
    // The upper end is excluded in every case, as it would map to one past the last rendered
    // sample. Outside indexFramesView a value within the tolerance of hi also counts as hi: over 0
    // to 50, anything less than 5e-8 below 50 is outside.
    const bool inside =
        viewType == indexFramesView ? lo <= u && u < hi : lo <= v && v < hi && !nearlyEqual(v, hi, lo, hi);
    if (hi - lo == 0.0 || !inside) {
        reportNotFound();
        return;
    }
    // With 400 rendered samples over 10 to 50, a place of 20 gives 400 * 10 / 40 = 100. For a
    // straight linear scan only v was tested against the range, so u may still lead out of the
    // block; the next test catches that.
    const qint64 j = qint64(std::trunc(double(render.renderedSampleCount) * (u - lo) / (hi - lo)));
    if (j < 0 || j >= qint64(block.count())) {
        reportNotFound();
        return;
    }
    const QVector<qint32> &linear = block.sourceIndices();
    if (linear.isEmpty()) {
        logError(QStringLiteral("Cursor %1 of view %2 reads a block without its data indexes")
                     .arg(m_id, m_ptrView->viewKey()));
        reportNotFound();
        return;
    }
    const int n = readoutScanOf(own).rowLength;
    // usable rules out a bad j before linear.at(j) is evaluated, and the test of n protects the
    // division and remainder below. A negative source index marks a rendered sample without a
    // source.
    if ((viewType == indexFramesView && block.auxIndices().isEmpty()) || !usable(block, j) || j >= linear.size()
        || linear.at(int(j)) < 0 || n <= 0) {
        reportNotFound();
        return;
    }
    const qint32 l = linear.at(int(j));
    // The source index runs through one beam's samples after another: with 500 samples per beam,
    // index 1030 is sample 30 of beam 2.
    reportFoundIndexes(false, true, nullptr, l % n, l / n, p.indexStep()->integerValue(), p.scanStep()->integerValue(),
                       block.sample(quint32(j)) * sampleToAmplitude, 0.0);
}

// The block holds one sample per beam, so the beam index alone selects the amplitude and the span.
// The span is reported either as a sample count or, when a readout form is set, as lengths along
// the beam.
void HViewCursor::readByBeam(LayerProperties &own, const SampleBlock &block, const RenderReadout &)
{
    CursorMeasurements &p = firstPointOf(own);
    const int b = p.beamIndex()->integerValue();
    if (b == -1) {
        reportNotFound();
        return;
    }
    // Beams stored in reverse are read at the mirrored index.
    int j = b;
    // The geometry serves only to detect the reversed order here. Failing to get it is logged and
    // the beam is read in stored order, instead of losing the reading to the outer catch.
    try {
        const QString &key = m_ptrView->dataMapping().scanKey;
        auto *scan = dynamic_cast<KindTaggedNode *>(viewFile()->configRoot()->scans()->child(key));
        if (!scan)
            throw HException(QStringLiteral("%1 is no scan").arg(key), HException::MissingObject);
        const QVector<ReadoutBeam> beams = beamGeometry(*scan);
        // Of 64 reversed beams, beam 0 is read at 63 and beam 63 at 0. An index beyond the
        // geometry gives a negative j, which usable rejects.
        if (!beams.isEmpty() && beams.first().start[0] > beams.last().start[0])
            j = beams.size() - b - 1;
    } catch (const HException &error) {
        logError(QStringLiteral("Cursor %1 of view %2 reads beam %3 in the stored order: %4")
                     .arg(m_id, m_ptrView->viewKey())
                     .arg(b)
                     .arg(error.message()));
    }
    const QVector<qint32> &starts = block.gateAIndices();
    const QVector<qint32> &ends = block.gateBIndices();
    if (starts.isEmpty() || ends.isEmpty()) {
        logError(QStringLiteral("Cursor %1 of view %2 reads a block without its span indexes")
                     .arg(m_id, m_ptrView->viewKey()));
        reportNotFound();
        return;
    }
    if (!usable(block, j) || j >= starts.size() || j >= ends.size()) {
        reportNotFound();
        return;
    }
    // The sign is kept: a start of 120 and an end of 90 give -30. Only the share computed for
    // coordinates uses the absolute size.
    const qint64 span = qint64(ends.at(j)) - starts.at(j);
    const double amplitude = block.sample(quint32(j)) * sampleToAmplitude;
    const int indexStep = p.indexStep()->integerValue();
    const int scanStep = p.scanStep()->integerValue();
    if (viewParams()->readoutFormText()->value().isEmpty()) {
        reportFoundIndexes(false, true, nullptr, int(span), b, indexStep, scanStep, amplitude, 0.0);
        return;
    }
    const ReadoutScan scan = readoutScanOf(own);
    // The geometry is indexed by b and not by the mirrored j, which applies to the block alone.
    if (scan.rowLength <= 0 || b < 0 || b >= scan.beams.size()) {
        reportNotFound();
        return;
    }
    const double f = std::fabs(double(span)) / scan.rowLength;
    const ReadoutBeam &beam = scan.beams.at(b);
    // These are extents, not a position, as the beam's start is not added: a span of 50 out of 200
    // samples on a beam from depth 0 to 40 reports a depth of 10.
    reportFoundCoordinates(false, true, nullptr, f * (beam.end[0] - beam.start[0]), f * (beam.end[1] - beam.start[1]),
                           f * (beam.end[2] - beam.start[2]), indexStep, scanStep, amplitude, 0.0);
}

// Here the sample is chosen by the point's place along X, not by its beam. The beam index goes
// into the report and selects the geometry for the coordinate form.
void HViewCursor::readByBeamAcrossFrames(LayerProperties &own, const SampleBlock &block, const RenderReadout &render)
{
    CursorMeasurements &p = firstPointOf(own);
    // Comes first because u below is built from the coordinate that this call may move.
    keepFrameInRecordedRange(&p);
    const QVector<qint32> &starts = block.gateAIndices();
    const QVector<qint32> &ends = block.gateBIndices();
    if (starts.isEmpty() || ends.isEmpty() || block.sourceIndices().isEmpty()) {
        logError(QStringLiteral("Cursor %1 of view %2 reads a block without its span indexes")
                     .arg(m_id, m_ptrView->viewKey()));
        reportNotFound();
        return;
    }
    float low = 0.0f;
    float high = 0.0f;
    // A range of no width is refused before it becomes a divisor.
    if (block.auxIndices().isEmpty() || !rangeAlongX(low, high) || high - low == 0.0f) {
        reportNotFound();
        return;
    }
    const double u = p.dataCoordinates()->firstValue() + p.probeIndexOffset()->value();
    const int b = p.beamIndex()->integerValue();
    if (!(low <= u && u < high) || b == -1) {
        reportNotFound();
        return;
    }
    // Since high is excluded, j normally stays below the rendered sample count, but the block and
    // its span lists may be shorter, hence the size tests that follow.
    const qint64 j = qint64(std::trunc((u - low) / (double(high) - low) * render.renderedSampleCount));
    if (!usable(block, j) || j >= starts.size() || j >= ends.size()) {
        reportNotFound();
        return;
    }
    const qint64 span = qint64(ends.at(int(j))) - starts.at(int(j));
    const double amplitude = block.sample(quint32(j)) * sampleToAmplitude;
    const int indexStep = p.indexStep()->integerValue();
    const int scanStep = p.scanStep()->integerValue();
    if (viewParams()->readoutFormText()->value().isEmpty()) {
        reportFoundIndexes(false, true, nullptr, int(span), b, indexStep, scanStep, amplitude, 0.0);
        return;
    }
    const ReadoutScan scan = readoutScanOf(own);
    if (scan.rowLength <= 0 || b < 0 || b >= scan.beams.size()) {
        reportNotFound();
        return;
    }
    const double f = std::fabs(double(span)) / scan.rowLength;
    // The beam's place on the surface, and its depth at the span's share.
    const ReadoutBeam &beam = scan.beams.at(b);
    // Unlike in readByBeam, the start is included: a beam from depth 5 to 45 with a share of 0.25
    // reports 5 + 10 = 15.
    reportFoundCoordinates(false, true, nullptr, beam.start[0], beam.start[1],
                           beam.start[2] + f * (beam.end[2] - beam.start[2]), indexStep, scanStep, amplitude, 0.0);
}

// Changes the point's index step when it lies outside the frames that the recorded positions
// allow, and shifts its first coordinate to match, so that the coordinate plus step times frame
// stays the same. A failure is logged and not passed on, so the callers go on with the point as it
// was.
void HViewCursor::keepFrameInRecordedRange(CursorMeasurements *point)
{
    try {
        ParamLocker locker;
        const LayerProperties *own = LayerProperties::enclosing(point);
        if (!own->movedLeaf()->value())
            return;
        const QString &key = m_ptrView->dataMapping().scanKey;
        ConfigRoot *config = m_ptrView->fileNode()->configRoot();
        auto *scan = dynamic_cast<KindTaggedNode *>(config->scans()->child(key));
        if (!scan)
            throw HException(QStringLiteral("%1 is no scan").arg(key), HException::MissingObject);
        auto *table = dynamic_cast<BeamRecordTable *>(SourceScan(*scan).config().beamRecords());
        if (!table)
            throw HException(QStringLiteral("scan %1 has no beam records").arg(key), HException::MissingObject);
        table->updateIfNeeded();
        const BeamRecords &records = table->records();
        const double s = config->encoders()->indexAxis()->stepValue();
        // Without records or a step of a size there are no frames to keep.
        if (records.isEmpty() || !(s > 0.0) || !std::isfinite(s))
            return;
        // The extremes of the first and last record, over both columns, are taken as the recorded
        // range, so it does not matter in which direction the scan ran.
        const BeamRecord &first = records.first();
        const BeamRecord &last = records.last();
        const double positions[] = {first.column(0).position(), first.column(1).position(), last.column(0).position(),
                                    last.column(1).position()};
        const double lo = *std::min_element(std::begin(positions), std::end(positions));
        const double hi = *std::max_element(std::begin(positions), std::end(positions));
        const double x = point->dataCoordinates()->firstValue();
        const int f = point->indexStep()->integerValue();
        // The place independent of the frame: coordinate 100 at frame 0 and coordinate 40 at frame
        // 30 with a step of 2 are both 100.
        const double a = x + f * s;
        // The frame at which the remaining coordinate would equal lo, hence the upper limit: for a
        // place of 100, a step of 2 and lo at 0 it is 50. g is the matching lower limit from hi,
        // and c is the frame to move to.
        const double e = (a - lo) / s;
        const double g = (a - hi) / s + frameRangeK1;
        const double c = (a - (lo + (hi - lo) * frameRangeK2)) / s + frameRangeK2;
        // Frames beyond the int range are none a point can take.
        for (double frames : {e, g, c}) {
            // Converting such a value to int would be undefined, so this test has to precede the
            // casts. The point is then left unchanged.
            if (!std::isfinite(frames) || std::fabs(frames) >= double(std::numeric_limits<int>::max()))
                return;
        }
        const int framesE = int(e);
        const int framesF = int(c);
        const int framesG = int(g);
        // A frame within the limits is left alone, unless all three values fall on the same frame,
        // which is then set in any case.
        if ((framesE == framesF && framesF == framesG) || f < framesG || f > framesE) {
            // Makes up for the new frame: coordinate 100 at frame 0 with a step of 2 becomes 100 -
            // 2 * 30 = 40 at frame 30. Writing only one of the two values would move the point.
            Axis(XAxisKind).setValue(*point, x - s * (framesF - f));
            point->indexStep()->setValue(framesF);
        }
    } catch (const HException &error) {
        logError(QStringLiteral("Cursor %1 of view %2 keeps its point's frame: %3")
                     .arg(m_id, m_ptrView->viewKey(), error.message()));
    }
}

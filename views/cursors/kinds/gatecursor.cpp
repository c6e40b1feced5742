/*
 * Places, measures, draws and hit-tests a measurement gate, a window with a level on an A-scan. An
 * axes or display change gives a gate that has not been moved a default place, worked out from the
 * gates listed before it. A decoder-stage event first lines the gate up with its trigger gate,
 * then reads the window under the parameter lock, searches the first block after releasing it, and
 * reports peak and crossing; a tracking gate then recentres for later events. prepare() turns the
 * layer into the pixels and hit areas that drawing and dragging use. Where locks are combined, the
 * order is view lock, parameter lock, cursor mutex.
 */
#include "views/cursors/kinds/gatecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "param/enums/scankind.h"
#include "views/cursors/foundpointreport.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatereadinglabel.h"
#include "views/cursors/kinds/subcurvecursor.h"
#include "views/framework/datamapping.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/rectificationmode.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewalpha.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/extendedscan/extendedscancontext.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/gatetrigger.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

namespace gatedetail {

// The scan's members the gate reads by name: its sample axis, the samples
// of an A-scan, the samples per millimetre and the interface tracking.
const char startKey[] = "startPath";
const char rangeKey[] = "rangePath";
const char sampleCountKey[] = "computedIntH";
const char samplesPerLengthKey[] = "samplesPerMm";
const char interfaceTrackingKey[] = "iftActive";

// A number of the node's member, brought up to date first.
double memberNumber(hmi::param::Param *node, const char *name)
{
    // The child may be missing. Both casts below then give null, so a missing member and one that
    // holds no number end in the same exception.
    hmi::param::Param *member = node->child(QLatin1String(name));
    if (auto *computed = dynamic_cast<hmi::param::ComputedParam *>(member))
        computed->updateIfNeeded();
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(member);
    if (!leaf)
        throw HException(QStringLiteral("%1 has no number %2").arg(node->path(), QLatin1String(name)),
                         HException::MissingObject);
    return leaf->variantValue().toDouble();
}

double leafNumber(hmi::param::Leaf *leaf)
{
    // A null leaf throws instead of counting as 0, so a gate is not placed on an axis that was
    // never given.
    if (!leaf)
        throw HException(QStringLiteral("the scan has no extended sample axis"), HException::MissingObject);
    return leaf->variantValue().toDouble();
}

// A count the configuration gives: 0 for what is not a positive finite
// number, and never beyond what an int holds.
int wholeCount(double value)
{
    // The finite test has to come first, because converting a NaN or an infinity to int is
    // undefined. A fraction is cut off below, so 2.7 gives 2.
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return int(std::min(value, double(std::numeric_limits<int>::max())));
}

// The level in sample units, halves away from zero, held to 16 bits; false
// for a level that is not a number.
bool sampleUnits(double level, qint16 *units)
{
    const double value = std::round(level * GateCursor::sampleFullScale * GateCursor::levelFraction);
    // NaN has to be caught before the clamp, whose comparisons would give it an arbitrary bound.
    // An infinite level passes and is held to the nearest limit. On failure *units stays as the
    // caller set it.
    if (std::isnan(value))
        return false;
    *units = qint16(std::max(-32768.0, std::min(32767.0, value)));
    return true;
}

// The rectangle between the corners, as the polygon of its four corners.
QPolygon rectangleOf(const QPoint &low, const QPoint &high)
{
    // The corners go round the outline, so the polygon does not cross itself. The caller passes
    // the corner with the smaller coordinates as low if it wants to grow the box by a margin.
    return QPolygon({low, QPoint(high.x(), low.y()), high, QPoint(low.x(), high.y())});
}

// The square reaches g pixels to each side of the centre: with g = 3 around (50, 30) its corners
// are (47, 27) and (53, 33).
QPolygon squareOf(const QPoint &centre, int g)
{
    return rectangleOf(centre - QPoint(g, g), centre + QPoint(g, g));
}

// Tells which way the gate runs in the view: with the amplitude on the first axis the window lies
// along the second. A layer without a first axis counts as level on the second.
bool firstAxisIsLevel(const LayerProperties &layer)
{
    return layer.axes().first() && layer.axes().first()->kind() == AmplitudeAxisKind;
}

// The peak's amplitude relative to the view's DAC or DGS curve, the last
// of its curve cursors. Without one the plain relative amplitude would
// take the scan's amplitude divisor, which no scan of the configuration
// keeps: it is unavailable, not 0.
double relativeAmplitude(HView &view, const SampleBlock &samples, int index, int offset)
{
    // The loop does not stop at the first match, so the last curve cursor in the manager's order
    // decides. If that one is of a curve kind but not a SubCurveCursor, the cast gives null and
    // the value is unavailable.
    SubCurveCursor *curve = nullptr;
    const HViewCursorManager &cursors = view.cursorManager();
    for (int i = 0; i < cursors.count(); ++i) {
        HViewCursor *cursor = cursors.cursorAt(i);
        if (cursor && (cursor->kind() == HViewAlpha::dacLayerKind || cursor->kind() == HViewAlpha::dgsLayerKind))
            curve = dynamic_cast<SubCurveCursor *>(cursor);
    }
    return curve ? curve->amplitudeRelativeToCurve(samples, index, offset) : FoundPointReport::unavailableSecondValue;
}

} // namespace gatedetail

// A layer that is missing or of the wrong type does not stop construction. The failure is logged,
// and the marker style and target size after the try are set in either case.
GateCursor::GateCursor(int layerId, HView *view, const AxisPair &axes, int kind)
    : FreehandCursor(layerId, view, axes, kind)
{
    try {
        ParamLocker locker;
        auto *own = dynamic_cast<TwoPointCursorProperties *>(layer());
        if (!own)
            throw HException(QStringLiteral("its layer %1 is not a layer of two points").arg(id()),
                             HException::MissingObject);
        // The colour is written only when it differs and no other transaction holds it, so opening
        // a view neither makes a needless change nor interferes with an edit in progress.
        own->followSource()->setValue(true);
        hmi::param::Leaf *colour = own->color();
        if (!colour->isLockedByOtherTransaction() && colour->integerValue() != gateColourIndex)
            colour->setValueFromVariant(uint(gateColourIndex));
        // A new reading mode moves the echo marker, a new detection the
        // echoes found: the view renders again.
        own->triggeredBy()->connectAffected(view, SLOT(redraw()));
        own->absoluteDetection()->connectAffected(view, SLOT(redraw()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] Gate %2 of view %3 keeps its layer's settings: %4")
                       .arg(QThread::currentThread()->objectName(), id(), view->viewKey(), cursorFailureText(error)));
    }
    setMarkerStyle(tickMarker);
    m_targetPixelSize = viewAppearance().targetPixelSize;
}

// The readings are withdrawn here, while the gate's own list of them still exists; members are
// destroyed after this body.
GateCursor::~GateCursor()
{
    removeLinkedReadings();
}

void GateCursor::registerKind()
{
    // The creator leaves the kind argument at its default, so a cursor made through this entry is
    // of gateKind. The tests for the interface gate's kind concern cursors constructed with a kind
    // of their own.
    HViewCursorManager::registerKind(
        gateKind, [](HView *view, int layerId, const AxisPair &axes) { return new GateCursor(layerId, view, axes); });
}

// Both points are checked here so that callers can use point(0) and point(1) without testing them.
// The caller holds the parameter lock and must expect the exception; the methods here call it
// inside a try.
TwoPointCursorProperties *GateCursor::gateLayer() const
{
    auto *own = dynamic_cast<TwoPointCursorProperties *>(layer());
    if (!own || !own->point(0) || !own->point(1))
        throw HException(QStringLiteral("the layer %1 is not a gate of two points").arg(id()),
                         HException::MissingObject);
    return own;
}

KindTaggedNode *GateCursor::scanElement() const
{
    auto *scan = dynamic_cast<KindTaggedNode *>(view()->fileNode()->configRoot()->scans()->child(view()->scanKey()));
    if (!scan)
        throw HException(QStringLiteral("view %1 shows no scan").arg(view()->viewKey()), HException::MissingObject);
    return scan;
}

int GateCursor::scanSampleCount() const
{
    return gatedetail::wholeCount(gatedetail::memberNumber(scanElement(), gatedetail::sampleCountKey));
}

int GateCursor::interfaceOffset() const
{
    // The search offset is 0 in a view that is not an A-scan, and for the interface gate itself,
    // which is measured without the interface shift.
    const auto *aScan = dynamic_cast<const HViewAlpha *>(view());
    if (!aScan || kind() == HViewAlpha::interfaceGateLayerKind)
        return 0;
    // With the culling option on, no offset is added either. Otherwise the interface's sample
    // index is used, with a negative index taken as 0.
    hmi::param::Param *culling = view()->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::iftCulling));
    if (culling->variantValue().toBool())
        return 0;
    return std::max(0, aScan->interfaceSampleIndex());
}

void GateCursor::attach(HViewCursorManager &manager)
{
    // The gate publishes readings of its own, not the segment's length.
    HViewCursor::attach(manager);
    // The link is made before the label and the readings, and its failure is only logged, so those
    // two are still created.
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        linkComputedDoubleParamValues(*own->point(1)->amplitude(), *own->point(0)->amplitude());
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] The end of gate %2 of view %3 does not follow its level: %4")
                       .arg(QThread::currentThread()->objectName(), id(), view()->viewKey(), cursorFailureText(error)));
    }
    createReadingLabel();
    createLinkedReadings();
}

void GateCursor::createReadingLabel()
{
    // The old label goes first. When the option is off or the layer cannot be read, the pointer
    // stays null and draw() shows no label.
    m_readingLabel.reset();
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        hmi::param::Param *shown =
            view()->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::viewGateIndication));
        if (shown->variantValue().toBool())
            m_readingLabel.reset(new GateReadingLabel(this, id(), own->point(0), CursorPositionLabel::besidePoint));
    } catch (const std::exception &error) {
        logError(QStringLiteral("Gate %1 of view %2 has no reading label: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void GateCursor::onAxesChanged()
{
    placeAtDefault();
}

void GateCursor::onDisplayChanged()
{
    placeAtDefault();
}

// Runs again on every axes or display change until the layer's moved leaf is set, so an untouched
// gate keeps fitting the scan's current range. Once the leaf is set, the gate's position is left
// alone.
void GateCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        if (own->movedLeaf()->value())
            return;
        // Counts the gates of this kind that stand before this layer in the view's list. The loop
        // ends at the gate's own layer, so later gates do not shift it.
        int before = 0;
        for (const LayerProperties *other : LayerProperties::findItemsById(layerList(), view()->viewKey())) {
            if (other == own)
                break;
            if (other->kindValue() == gateKind)
                ++before;
        }
        KindTaggedNode *scan = scanElement();
        double start0 = 0.0;
        double range = 0.0;
        // The extended scan gives a start and a stop instead of a start and a range, so the range
        // is their difference: start 10 and stop 60 give 50. An FMC scan without that context is
        // read like the other scans.
        const auto *extended = dynamic_cast<const ExtendedScanContext *>(scan->scanParameters());
        if (scan->scanKind() == FmcScanKind && extended) {
            start0 = gatedetail::leafNumber(extended->startPathLeaf());
            range = gatedetail::leafNumber(extended->stopPathLeaf()) - start0;
        } else {
            start0 = gatedetail::memberNumber(scan, gatedetail::startKey);
            range = gatedetail::memberNumber(scan, gatedetail::rangeKey);
        }
        start0 = std::trunc(start0);
        const bool tracking = gatedetail::memberNumber(scan, gatedetail::interfaceTrackingKey) != 0.0;
        // Integer division keeps three gates on one level. With 4 gates before, the raise is 10
        // and the level 35; while the interface is tracked the raise is halved to 5, giving 30.
        // With 18 before, a raise of 60 passes the limit and the level is 80.
        int raise = levelStep * (before / 3);
        if (tracking)
            raise /= 2;
        const int level = raise < raisedLimit ? raise + baseLevel : topLevel;
        // Without tracking, the three gates of a level stand side by side: for a scan from 0 with
        // range 100 and 4 gates before, the factor is 4 % 3 + 1 = 2, the start 40 and the end 55.
        // With tracking they all begin at the scan's start and differ only in level.
        const double start = tracking ? start0 : std::trunc(range * staggerShare * (before % 3 + 1) + start0);
        const double end = std::trunc(std::min(start0 + range, start + range * widthShare));
        // Checked before the first write, so a bad axis leaves both points as they were, with no
        // half-placed gate.
        if (!std::isfinite(start) || !std::isfinite(end))
            throw HException(QStringLiteral("the scan's sample axis is not a number"), HException::MissingObject);
        own->point(0)->amplitude()->setValue(double(level));
        own->point(1)->amplitude()->setValue(double(level));
        own->point(0)->ultrasoundPosition()->setValue(start);
        own->point(1)->ultrasoundPosition()->setValue(end);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Gate %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void GateCursor::prepare()
{
    HViewLock viewLock(view());
    // The base has to run first: it computes the pixels in m_pixelPos that the areas below are
    // built on, and the areas it sets are then replaced.
    FreehandCursor::prepare();
    auto *aScan = dynamic_cast<HViewAlpha *>(view());
    bool mirrorMoved = false;
    try {
        ParamLocker locker;
        const QMutexLocker guard = lockCursor(this);
        const LayerProperties *own = layer();
        if (!own || !own->movedLeaf()->value())
            return;
        try {
            const TwoPointCursorProperties *gate = gateLayer();
            qint16 level = 0;
            if (aScan && gatedetail::sampleUnits(gate->point(0)->amplitude()->value(), &level)) {
                // Negated as an int, since the lowest 16-bit level, -32768, has no positive
                // counterpart in 16 bits.
                const int mirrored = -level;
                const bool bypass = kind() == HViewAlpha::interfaceGateLayerKind;
                // Both pixels are computed before either member is written. If one of them throws,
                // the old mirror stays whole and is not reported as moved.
                const QPoint start = aScan->samplePixel(gate->point(0)->sampleIndex()->value(), mirrored, bypass);
                const QPoint end = aScan->samplePixel(gate->point(1)->sampleIndex()->value(), mirrored, bypass);
                mirrorMoved = start != m_mirrorStart || end != m_mirrorEnd;
                m_mirrorStart = start;
                m_mirrorEnd = end;
            }
        } catch (const std::exception &) {
            // The mirror keeps its last pixels; the areas follow the segment.
        }
        const QPoint &first = m_pixelPos[1];
        const QPoint &last = m_pixelPos[2];
        const int g = m_targetPixelSize;
        // A gate may run backwards in pixels. From (100, 50) to (40, 50) the ends are swapped, so
        // that with g = 3 the box spans (37, 47) to (103, 53); unswapped, the margin would be
        // taken off its length instead of added.
        const bool ordered = first.y() < last.y() || first.x() < last.x();
        const QPoint &low = ordered ? first : last;
        const QPoint &high = ordered ? last : first;
        const bool levelFirst = gatedetail::firstAxisIsLevel(*own);
        // The end squares take the handle that moves along the axis not used by the level, so
        // pulling an end changes the window's extent and not its height.
        m_hitAreas = {CursorHitArea{CursorHitArea::wholeCursor,
                                    gatedetail::rectangleOf(low - QPoint(g, g), high + QPoint(g, g)), 0},
                      CursorHitArea{levelFirst ? CursorHitArea::firstAlongSecond : CursorHitArea::firstAlongFirst,
                                    gatedetail::squareOf(first, g), 0},
                      CursorHitArea{levelFirst ? CursorHitArea::lastAlongSecond : CursorHitArea::lastAlongFirst,
                                    gatedetail::squareOf(last, g), 0}};
    } catch (const std::exception &) {
        // A layer that cannot be read leaves the last areas.
        return;
    }
    // Asked for after the parameter lock and the cursor's mutex have been released at the end of
    // the try; only the view lock is still held.
    if (mirrorMoved)
        view()->notifyRepaint();
}

void GateCursor::beginDrag(int x, int y, int part)
{
    HViewLock viewLock(view());
    FreehandCursor::beginDrag(x, y, part);
}

void GateCursor::dragTo(int &handle, int x, int y, int part)
{
    HViewLock viewLock(view());
    FreehandCursor::dragTo(handle, x, y, part);
}

CursorMeasurements *GateCursor::echoPoint(TwoPointCursorProperties &layer) const
{
    // The peak flag is tested for both reading modes, so the crossing gets a marker only while a
    // peak is found as well.
    if (!layer.peakFound()->value())
        return nullptr;
    switch (layer.triggeredByValue()) {
    case PeakTrigger:
        return layer.heldPeak();
    case CrossingTrigger:
        return layer.firstPoint();
    default:
        return nullptr;
    }
}

void GateCursor::draw(QPainter *painter)
{
    // The view lock comes before the parameter lock that the pixels are read
    // under.
    HViewLock viewLock(view());
    FreehandCursor::draw(painter);
    painter->save();
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        const QMutexLocker guard = lockCursor(this);
        const QColor colour = QColor::fromRgb(color());
        // The mirror needs all three: an A-scan view, signed data, and absolute detection.
        // Rectified data has no lower half for the mirrored level to lie in.
        if (dynamic_cast<HViewAlpha *>(view()) && view()->dataMapping().rectified == SignedRectification
            && own->absoluteDetection()->value()) {
            QColor translucent = colour;
            translucent.setAlpha(mirrorAlpha);
            painter->setPen(QPen(translucent, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            const bool levelFirst = gatedetail::firstAxisIsLevel(*own);
            // The tick lies across the gate: horizontal when the level is on the first axis,
            // vertical otherwise.
            const auto tick = [levelFirst](const QPoint &end) {
                return levelFirst ? QLine(end.x() - markHalf, end.y(), end.x() + markHalf, end.y())
                                  : QLine(end.x(), end.y() - markHalf, end.x(), end.y() + markHalf);
            };
            painter->drawLines(
                QVector<QLine>{QLine(m_mirrorStart, m_mirrorEnd), tick(m_mirrorStart), tick(m_mirrorEnd)});
        }
        if (CursorMeasurements *echo = echoPoint(*own)) {
            int x = 0;
            int y = 0;
            pointPixel(echo, x, y);
            const int d = markHalf;
            painter->setPen(QPen(colour, 2 * viewAppearance().cursorLineWidth, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            // Four lines join into a diamond around the echo: at (50, 30) with a half length of 2
            // its corners are (48, 30), (50, 28), (52, 30) and (50, 32).
            painter->drawLines(QVector<QLine>{QLine(x - d, y, x, y - d), QLine(x, y - d, x + d, y),
                                              QLine(x + d, y, x, y + d), QLine(x, y + d, x - d, y)});
        }
    } catch (const std::exception &) {
        // A layer that cannot be read has no decorations.
    }
    // Stands outside the try so that the save above is matched even when reading the layer throws.
    // The label is then drawn with the restored painter and without the parameter lock.
    painter->restore();
    if (m_readingLabel)
        m_readingLabel->draw(painter);
}

void GateCursor::onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int)
{
    if (renderMode != DecoderStageKind)
        return;
    // Comes before the window is read, so this event already searches at the position taken from
    // the trigger gate.
    followTriggerGate();
    const SampleBlock block = blocks.isEmpty() ? SampleBlock() : blocks.first();
    int mode = FreeGateSync;
    bool rectified = false;
    quint32 first = 0;
    quint32 last = 0;
    qint16 threshold = 0;
    int offset = 0;
    int beam = 0;
    int indexStep = 0;
    int scanStep = 0;
    bool measurable = false;
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        // A gate that is off the data, an empty block or a level that is NaN rules out a
        // measurement. The threshold is converted last and is used only when measurable ends up
        // true.
        measurable = own->point(0)->onData()->value() && block.count() > 0
            && gatedetail::sampleUnits(own->point(0)->amplitude()->value(), &threshold);
        mode = own->syncModeValue();
        rectified = own->absoluteDetection()->value();
        // A tracking gate without a valid first point searches from sample 0 to the scan's sample
        // count. In the other cases the ends come from the points, with negative indexes raised to
        // 0 first, as -1 would turn into a huge unsigned number.
        if (mode != TrackingGateSync || firstPointValid()) {
            first = quint32(std::max(0, own->point(0)->sampleIndex()->value()));
            last = quint32(std::max(0, own->point(1)->sampleIndex()->value()));
        } else {
            last = quint32(scanSampleCount());
        }
        offset = interfaceOffset();
        auto *source = dynamic_cast<LayerProperties *>(view()->dataSourceNode());
        if (CursorMeasurements *point = source ? source->point(0) : nullptr) {
            beam = point->beamIndex()->value();
            indexStep = point->indexStep()->value();
            scanStep = point->scanStep()->value();
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Gate %1 of view %2 measures nothing: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        measurable = false;
    }
    // The searches clamp a window's start to the last sample, which would
    // make a window wholly behind the A-scan gate that one sample: such a
    // window finds nothing.
    if (qint64(first) + offset >= qint64(block.count()))
        measurable = false;
    // Both results are reported as not found, so the peak and crossing of an earlier A-scan do not
    // stay in the layer.
    if (!measurable) {
        reportFoundIndexes(false, false, nullptr, 0, beam, indexStep, scanStep, 0.0, 0.0);
        reportFoundIndexes(true, false, nullptr, 0, beam, indexStep, scanStep, 0.0, 0.0);
        return;
    }
    // The searches give indexes after the offset, and clamp only their
    // window: a sample outside the block is never read.
    const auto percentAt = [&](qint32 index, double *percent) {
        // The sum is made in 64 bits so that it cannot overflow. A negative index means nothing
        // was found, and it is refused before the offset could lift it into the block.
        const qint64 at = qint64(index) + offset;
        if (index < 0 || at >= qint64(block.count()))
            return false;
        *percent = block.sample(quint32(at)) * percentScale / sampleFullScale;
        return true;
    };
    double peak = 0.0;
    const qint32 peakIndex = block.gatePeakIndex(rectified, first, last, threshold, quint32(offset));
    const bool peakFound = percentAt(peakIndex, &peak);
    if (peakFound)
        reportFoundIndexes(false, true, nullptr, peakIndex, beam, indexStep, scanStep, peak,
                           gatedetail::relativeAmplitude(*view(), block, peakIndex, offset));
    else
        reportFoundIndexes(false, false, nullptr, 0, beam, indexStep, scanStep, 0.0, 0.0);
    double crossing = 0.0;
    const qint32 crossingIndex = block.gateCrossingIndex(rectified, first, last, threshold, quint32(offset));
    if (percentAt(crossingIndex, &crossing))
        reportFoundIndexes(true, true, nullptr, crossingIndex, beam, indexStep, scanStep, crossing, 0.0);
    else
        reportFoundIndexes(true, false, nullptr, 0, beam, indexStep, scanStep, 0.0, 0.0);
    // Recentring waits until both searches are reported, so peak and crossing refer to the same
    // window. The peak's percentage is cut to a whole number, 62.9 to 62.
    if (peakFound && mode == TrackingGateSync)
        centreOnSample(peakIndex, int(peak));
}

void GateCursor::centreOnSample(int sampleIndex, int amplitude)
{
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        const int width = own->point(1)->sampleIndex()->value() - own->point(0)->sampleIndex()->value();
        const int count = scanSampleCount();
        // With 1000 samples, a width of 100 and an echo at 980, the start would be 930 and the end
        // 1030; the start is moved back to 899, which puts the end on the last sample, 999.
        int start = sampleIndex - width / 2;
        if (start + width >= count)
            start = count - width - 1;
        // A gate as wide as the A-scan stays at its first sample.
        start = std::max(0, start);
        own->point(0)->sampleIndex()->setValue(start);
        // The level goes half of the way to the echo: from 40 with an amplitude of 60 it becomes
        // 50. Repeated recentring closes in on a steady echo without jumping to a single outlier.
        if (own->levelFollowsPeak()->value()) {
            const double level = own->point(0)->amplitude()->value();
            own->point(0)->amplitude()->setValue((amplitude - level) * levelFollowShare + level);
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Gate %1 of view %2 does not follow its echo: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void GateCursor::followTriggerGate()
{
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        if (own->syncModeValue() != PartnerGateSync)
            return;
        TwoPointCursorProperties *partner = LayerProperties::findPartnerLayer(own);
        if (!partner) {
            // If another transaction holds the sync mode, the gate stays synchronised for now and
            // the next event tries again.
            if (!own->syncMode()->isLockedByOtherTransaction())
                own->syncMode()->setValue(FreeGateSync);
            return;
        }
        // Without a peak in the trigger gate, the end of its window serves as the reference; with
        // one, the trigger gate's own reading mode chooses between its crossing and its peak.
        CursorMeasurements *chosen = partner->point(1);
        if (partner->peakFound()->value())
            chosen = partner->triggeredByValue() == CrossingTrigger
                ? partner->firstPoint()
                : static_cast<CursorMeasurements *>(partner->heldPeak());
        if (!chosen)
            return;
        const double reference = chosen->ultrasoundPosition()->value();
        const double offset = own->syncOffset()->variantValue().toDouble();
        // Only the offset is snapped to the grid, not the reference. With 10 samples per
        // millimetre, an offset of 1.26 becomes 13 samples or 1.3, and after a reference of 20 the
        // gate starts at 21.3.
        const double perLength = gatedetail::memberNumber(scanElement(), gatedetail::samplesPerLengthKey);
        // Without a sample grid the offset is taken as it is set.
        const double start = perLength > 0.0 && std::isfinite(perLength)
            ? std::round(offset * perLength) / perLength + reference
            : offset + reference;
        // A start that is not a finite number is dropped, and the gate keeps its last position.
        if (std::isfinite(start))
            own->point(0)->ultrasoundPosition()->setValue(start);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Gate %1 of view %2 does not follow its trigger gate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

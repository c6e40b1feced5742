// The four axis rulers of a view frame: their ranges, directions, units and
// transforms from the view and its file, the position markers on them, and
// the view's grid lines taken from their ticks.
#include "config/layers/axiskindid.h"
#include "layout/viewframe/hviewframe.h"
#include "param/enums/scanpathmode.h"
#include "views/rulers/rulermode.h"

#include "layout/viewframe/pointframe.h"
#include "layout/viewframe/rulervalues.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/optionapplicability.h"
#include "views/rulers/ruler.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/devices/hardwareentry.h"
#include "param/enums/viewtype.h"
#include "param/units/unitsystem.h"

#include "hcl/hclobject.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"

#include <QGridLayout>
#include <QScopedValueRollback>
#include <QtMath>

#include <exception>
#include <functional>

using hmi::param::ParamLocker;
using namespace optionapplicability;

namespace hviewframerulers {

// The view types whose depth axis is not along the beam.
bool showsDepthUnconverted(int viewTypeId)
{
    // rulerRange skips convertDepth for these types, so their depth ends reach the ruler without
    // the beam angle applied. The search is linear, so the order of the entries does not matter.
    static const int types[] = {0, 8, 10, 13, 16, 20, 22, 24, 30, 31, 32};
    return std::find(std::begin(types), std::end(types), viewTypeId) != std::end(types);
}

// Kinds whose ends are lengths whatever the scan's settings. The sound path is missing because it
// can also be a time; rulerRange decides that case from the path mode.
bool isLengthKind(int kind)
{
    return kind == XAxisKind || kind == YAxisKind || kind == ZAxisKind || kind == SecondYAxisKind
        || kind == SecondXAxisKind;
}

// These two axes carry positions of the probe: their ends go through convertToProbePlace instead
// of the scan's chain, and their marker is read from the data or the hardware.
bool isLiveKind(int kind)
{
    return kind == SecondYAxisKind || kind == SecondXAxisKind;
}

// An HException hands over its message as a QString; the text of other exceptions is bytes in the
// local encoding and has to be decoded.
QString errorText(const std::exception &error)
{
    if (const auto *exception = dynamic_cast<const HException *>(&error))
        return exception->message();
    return QString::fromLocal8Bit(error.what());
}

// Throws instead of returning null, so the helpers below can chain through the result. Code that
// calls them has to run where a std::exception is caught.
FileNode *fileOf(const HView *view)
{
    FileNode *file = view->fileNode();
    if (!file)
        throw HException(QStringLiteral("file %1 is not open").arg(view->fileKey()), HException::MissingObject);
    return file;
}

double partThickness(const HView *view)
{
    return fileOf(view)->configRoot()->part()->thickness()->variantValue().toDouble();
}

// The strip charts whose depth axis is the scan's geometry, in lengths of
// the unit system.
bool showsScanGeometry(int viewTypeId)
{
    return viewtypes::hasTrait(viewTypeId, ScanGeometryDepthTrait);
}
constexpr int scanGeometryLengths = 1;

// The view type whose depth follows its beam through a curved part.
constexpr int alongBeamViewType = AScanViewType;

// A part without geometry counts as flat.
bool isCurvedPart(const HView *view)
{
    const PartConfig *part = fileOf(view)->configRoot()->part();
    return part->partGeometry() && isCurvedPartGeometry(*part->partGeometry());
}

// The first point of the view's data-source layer.
CursorMeasurements *firstPointOf(const HView *view)
{
    auto *layer = dynamic_cast<LayerProperties *>(view->viewParams()->masterCursor()->target());
    if (!layer)
        throw HException(QStringLiteral("view %1 has no data-source layer").arg(view->viewKey()),
                         HException::MissingObject);
    CursorMeasurements *point = layer->point(0);
    if (!point)
        throw HException(QStringLiteral("the data-source layer of view %1 has no point").arg(view->viewKey()),
                         HException::MissingObject);
    return point;
}

bool optionFlag(DataViewParams *params, const char *key)
{
    return params->options()->child(QLatin1String(key))->variantValue().toBool();
}

// The view types whose x axis starts at the data-source point's x offset.
bool showsXFromOffset(int viewTypeId)
{
    return viewTypeId >= 25 && viewTypeId <= 27;
}

// The marker sources of the inspection: the receiving probe's coordinates,
// or the part's (the scan's chain alone).
enum MarkerSource : int {
    // Compared with the inspection's stored integer, which may hold other values too. For those,
    // convertThroughScan leaves the ends as they are.
    probeSource = 0,
    partSource = 1,
};

// How the scan measures its sound paths (FourWayChoiceF).
const char kPathModeMember[] = "choiceSettingB";
// The sound velocity that turns a path length into a time.
const char kConversionMember[] = "soundVelocity";

KindTaggedNode *scanOf(const HView *view)
{
    auto *scan = dynamic_cast<KindTaggedNode *>(fileOf(view)->configRoot()->scans()->child(view->scanKey()));
    if (!scan)
        throw HException(QStringLiteral("%1 of file %2 is no scan").arg(view->scanKey(), view->fileKey()),
                         HException::MissingElement);
    return scan;
}

// The reference points into the parameter tree, so use it while the parameter lock is held.
const ProbeConfig &receivingProbeOf(KindTaggedNode *scan)
{
    const auto *probe = dynamic_cast<const ProbeConfig *>(scan->scanParameters()->probeNameRx()->target());
    if (!probe)
        throw HException(scan->path() + QStringLiteral(" has no receiving probe"), HException::MissingObject);
    return *probe;
}

int pathModeOf(KindTaggedNode *scan)
{
    const auto *mode = qobject_cast<const hmi::param::Leaf *>(scan->child(QLatin1String(kPathModeMember)));
    if (!mode)
        throw HException(scan->path() + QStringLiteral(" has no path mode"), HException::MissingElement);
    return mode->integerValue();
}

// The component of a point along the axis kind: x for the x and second x
// axes, y for the others.
float componentOf(int kind, const QVector3D &point)
{
    // Kinds other than the two x kinds fall to y, so depth and path axes must not be passed in.
    return kind == XAxisKind || kind == SecondXAxisKind ? point.x() : point.y();
}

// The counterpart of componentOf: the value goes on the component that componentOf reads back, and
// the other components are 0.
QVector3D pointOnAxis(int kind, float value)
{
    return kind == XAxisKind || kind == SecondXAxisKind ? QVector3D(value, 0.0f, 0.0f) : QVector3D(0.0f, value, 0.0f);
}

// A value of the second x or second y axis (a position of the probe) as
// where the receiving probe's origin stands in the part.
float probePlaceOf(int kind, double value, const ProbeConfig &probe)
{
    // The other coordinate is taken as 0: a value of 12 on the second x axis becomes the position
    // (12, 0), and the x of the probe origin found there is returned.
    PointFrame position(kind == SecondXAxisKind ? value : 0.0, kind == SecondXAxisKind ? 0.0 : value);
    return componentOf(kind, PointFrame::probeOriginAt(&position, probe));
}

} // namespace hviewframerulers

// Takes the larger of hint and minimum for width and height separately: an invalid hint of (-1,
// -1) with a minimum of (40, 0) gives (40, 0). Callers use the width of a vertical ruler and the
// height of a horizontal one.
QSize HViewFrame::rulerThickness(const Ruler *ruler)
{
    // A ruler without a layout of its own hints no size: its minimum holds
    // the thickness of its labels.
    return ruler->sizeHint().expandedTo(ruler->minimumSize());
}

using namespace hviewframerulers;

// Opposite rulers share an axis, the first for top and bottom and the second for left and right.
// They leave grid cell 3, 3 free between them and the outer ring to the palette bar.
void HViewFrame::buildRulers()
{
    struct Placement
    {
        // A pointer to the member lets the loop below store each new ruler in its own field of the
        // frame.
        Ruler *HViewFrame::*field;
        RulerMode mode;
        bool firstAxis;
        int row;
        int column;
    };
    static const Placement placements[] = {
        {&HViewFrame::m_ptrTopRuler, AboveViewRuler, true, 2, 3},
        {&HViewFrame::m_ptrBottomRuler, BelowViewRuler, true, 4, 3},
        {&HViewFrame::m_ptrLeftRuler, LeftOfViewRuler, false, 3, 2},
        {&HViewFrame::m_ptrRightRuler, RightOfViewRuler, false, 3, 4},
    };
    for (const Placement &placement : placements) {
        auto *ruler = new Ruler(this, placement.mode, placement.firstAxis ? m_view->firstAxis() : m_view->secondAxis());
        this->*placement.field = ruler;
        m_gridLayout->addWidget(ruler, placement.row, placement.column);
        // Only the size across the ruler is fixed; along its direction it stays free to stretch
        // with the layout.
        const QSize thickness = rulerThickness(ruler);
        if (ruler->isVertical())
            ruler->setFixedWidth(thickness.width());
        else
            ruler->setFixedHeight(thickness.height());
        connect(ruler, &Ruler::signalScaleChanged, this, &HViewFrame::slotUpdateGridFromRulers);
    }
}

void HViewFrame::showRulersBySwitches(int bits)
{
    // Testing one ruler is enough, since buildRulers creates the four together.
    if (!m_ptrTopRuler)
        return;
    m_ptrTopRuler->setVisible((bits & TopRulerSwitch) != 0);
    m_ptrBottomRuler->setVisible((bits & BottomRulerSwitch) != 0);
    m_ptrLeftRuler->setVisible((bits & LeftRulerSwitch) != 0);
    m_ptrRightRuler->setVisible((bits & RightRulerSwitch) != 0);
}

// The markers come last because their values are scaled by the unit code that the two range
// updates set on the rulers.
void HViewFrame::slotUpdateRulers()
{
    updateVerticalRulers();
    updateHorizontalRulers();
    slotUpdateRulerMarkers();
}

void HViewFrame::updateHorizontalRulers()
{
    updateRulerPair(true);
}

void HViewFrame::updateVerticalRulers()
{
    updateRulerPair(false);
}

// Takes the ends of one side from the view, lets rulerRange convert and order them, builds one
// value transform from the result and gives it to both rulers of the pair, so opposite rulers read
// alike.
void HViewFrame::updateRulerPair(bool horizontal)
{
    if (!m_ptrTopRuler || !m_view)
        return;
    Ruler *first = horizontal ? m_ptrTopRuler : m_ptrLeftRuler;
    Ruler *second = horizontal ? m_ptrBottomRuler : m_ptrRightRuler;
    ParamLocker locker;
    DataViewParams *params = viewParams();
    if (!params) {
        logCritical(QStringLiteral("View frame %1 finds no structure of view %2 of file %3 for its rulers")
                        .arg(m_frameNumber)
                        .arg(m_view->viewKey(), m_view->fileKey()));
        return;
    }
    float low = 0.0f;
    float high = 0.0f;
    if (horizontal)
        m_view->rangeOfSide1(low, high);
    else
        m_view->rangeOfSide2(low, high);
    const Axis axis = horizontal ? m_view->axisOfSide1() : m_view->axisOfSide2();
    const int kind = axis.kind();
    bool reversed = false;
    rulerRange(kind, low, high, reversed);
    const bool mirrored = horizontal ? m_view->isHorizontallyMirrored() : m_view->isVerticallyMirrored();
    // Mirroring and a reversed range cancel each other out: the flag is set when exactly one of
    // them holds. A mirrored view whose ends were also swapped therefore runs in the plain
    // direction.
    first->setFlag(mirrored != reversed);
    second->setFlag(mirrored != reversed);

    ValueTransform transform;
    double origin = 0.0;
    int unit = horizontal ? m_view->firstSideUnit() : m_view->secondSideUnit();
    try {
        // If a lookup in this block throws, the rulers still get their axis, unit and whatever the
        // transform holds so far. The origin stays 0 when the thickness itself cannot be read.
        origin = partThickness(m_view);
        const bool curved = isCurvedPart(m_view);
        // The order of the cases matters: scan geometry takes the depth axis first, then the
        // A-scan on a curved part. The straight line is what remains, and it alone rescales the
        // unit.
        if (showsScanGeometry(m_view->viewTypeId()) && kind == ZAxisKind) {
            // The depth below the surface of a diffraction scan's samples.
            transform.setFromScanGeometry(m_view->fileKey(), m_view->scanKey(), scanGeometryLengths);
        } else if (curved && m_view->viewTypeId() == alongBeamViewType && kind == ZAxisKind) {
            // The depth of the A-scan's beam through the curved wall.
            transform.setFromPartGeometry(Point2D(0.0, low), Point2D(rulervalues::linearEndPosition, high),
                                          m_view->fileKey(), m_view->scanKey(),
                                          firstPointOf(m_view)->beamIndex()->integerValue());
            // Replaces the thickness as origin with the start that the transform found, so it has
            // to follow setFromPartGeometry.
            origin = transform.partStart();
            transform.setFlag(optionFlag(params, dataviewoptionkeys::partOverlay));
        } else {
            // Ends, origin and unit go in together and before setLinear, so that the line is laid
            // through the ends as they stand after rescaling.
            rulervalues::rescaleRulerUnit(low, high, origin, unit);
            // Equal ends would give a line without slope, so the transform then stays as
            // constructed. With ends 10 and 60 the middle of the ruler reads 35.
            if (!fuzzyEqual(low, high, rulervalues::equalEndsTolerance))
                transform.setLinear(Point2D(0.0, low), Point2D(rulervalues::linearEndPosition, high));
            // The overlay option counts for depth axes, except on the vertical rulers of a scene
            // view with a curved part. A horizontal depth axis takes it in either case.
            const bool zTest = kind == ZAxisKind && (horizontal || !(curved && m_view->viewTypeId() == SceneViewType));
            if (zTest)
                transform.setFlag(optionFlag(params, dataviewoptionkeys::partOverlay));
        }
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("The rulers of view frame %1 are set up in part: ").arg(m_frameNumber)
                   + errorText(error));
    }
    // Set outside the try block so that the origin is applied after a failed setup as well.
    transform.setOffset(origin);
    for (Ruler *ruler : {first, second}) {
        ruler->setValueTransform(transform);
        ruler->setUnitCode(unit);
        // Keyboard focus given to a ruler goes to the view widget instead, so the view keeps
        // receiving the keys.
        ruler->setFocusProxy(m_viewWidget);
        ruler->setAxis(axis);
        ruler->update();
    }
}

// Converts the two ends in place, in a fixed order: axis position, sound path, imperial lengths,
// depth, and last the order of the ends. A step that throws is logged and the later ones still
// run.
void HViewFrame::rulerRange(int axisKind, float &first, float &second, bool &reversed) const
{
    if (!m_view)
        return;
    // Locks nest here: updateRulerPair already holds one when it calls, and positionMarkerMode
    // takes another further down. Holding it throughout lets the steps work on one state of the
    // parameters.
    ParamLocker locker;
    // A step whose lookups fail leaves the values as they are for the next.
    const auto step = [this](const std::function<void()> &action) {
        try {
            action();
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("The ruler range of view frame %1 is converted in part: ").arg(m_frameNumber)
                       + errorText(error));
        }
    };
    // Stays -1 for other axes and when convertPath throws, so that the imperial step does not take
    // such path ends for lengths.
    int pathMode = -1;
    step([&] {
        if (axisKind == XAxisKind || axisKind == YAxisKind)
            convertThroughScan(axisKind, first, second);
        else if (isLiveKind(axisKind))
            convertToProbePlace(axisKind, first, second);
    });
    if (axisKind == MetalPathAxisKind)
        step([&] { pathMode = convertPath(first, second); });
    step([&] {
        // A path counts as a length only in the two length modes; in the time modes the length
        // factor would distort a time.
        const bool lengths = isLengthKind(axisKind)
            || (axisKind == MetalPathAxisKind && (pathMode == HalfPathLength || pathMode == FullPathLength));
        if (lengths && hmi::param::isImperialDisplay()) {
            first = float(first * rulervalues::imperialFactor);
            second = float(second * rulervalues::imperialFactor);
        }
    });
    if (axisKind == ZAxisKind && !showsDepthUnconverted(m_view->viewTypeId()))
        step([&] { convertDepth(first, second); });
    // Has to come last, since a conversion can turn the ends around: a scan rotated by 180 degrees
    // makes 10 and 50 into -10 and -50.
    rulervalues::orderEnds(first, second, reversed);
}

// Carries both ends along the scan's chain and, for the probe source, back through the receiving
// probe's chain, then reads the same axis again. Other sources leave the ends untouched.
void HViewFrame::convertThroughScan(int axisKind, float &first, float &second) const
{
    const int source = positionMarkerMode();
    if (source != probeSource && source != partSource)
        return;
    CursorMeasurements *point = firstPointOf(m_view);
    KindTaggedNode *scan = scanOf(m_view);
    hmi::param::FrameChain scanChain = scan->frameChain();
    // The context ties the chain to the frame of the view's first point, so it must be set before
    // the chain is used for mapping or copied.
    scanChain.context = point->cursorFrame();
    const hmi::param::FrameChain probeChain =
        source == probeSource ? PointFrame::probeChain(receivingProbeOf(scan), point->cursorFrame()) : scanChain;
    const auto convert = [&](float value) {
        QVector3D mapped = hmi::param::CoordinateFrame::mapThroughChain(scanChain, pointOnAxis(axisKind, value));
        if (source == probeSource)
            mapped = hmi::param::CoordinateFrame::unmapThroughChain(probeChain, mapped);
        return componentOf(axisKind, mapped);
    };
    // Both results are kept aside until nothing more can throw, so a failure does not leave one
    // end converted and the other not.
    float low = convert(first);
    float high = convert(second);
    // For these types the scale counts from the point's offset: ends of 20 and 80 with an offset
    // of 5 become 15 and 75.
    if (axisKind == XAxisKind && showsXFromOffset(m_view->viewTypeId())) {
        const double offset = point->probeIndexOffset()->variantValue().toDouble();
        low = float(low - offset);
        high = float(high - offset);
    }
    first = low;
    second = high;
}

void HViewFrame::convertToProbePlace(int axisKind, float &first, float &second) const
{
    const ProbeConfig &probe = receivingProbeOf(scanOf(m_view));
    // Held back until the second end is converted, so that a lookup that throws changes neither
    // end.
    const float low = probePlaceOf(axisKind, first, probe);
    second = probePlaceOf(axisKind, second, probe);
    first = low;
}

// Returns the path mode because rulerRange needs it to tell lengths from times. In half path time,
// ends of 0 and 50 with a velocity of 5 are doubled to 0 and 100, then divided to 0 and 20.
int HViewFrame::convertPath(float &first, float &second) const
{
    KindTaggedNode *scan = scanOf(m_view);
    const int pathMode = pathModeOf(scan);
    // The half path is shown as the full path, there and back.
    if (pathMode == HalfPathLength || pathMode == HalfPathTime) {
        first *= 2.0f;
        second *= 2.0f;
    }
    if (pathMode == HalfPathTime || pathMode == FullPathTime) {
        // Zero, negative, infinite and NaN velocities are turned away below: dividing by zero
        // would give infinite or undefined ends, and an infinite velocity would collapse both ends
        // to 0.
        const double conversion = scan->child(QLatin1String(kConversionMember))->variantValue().toDouble();
        // Without a velocity the path has no time: the lengths stay.
        if (!(conversion > 0.0) || !std::isfinite(conversion)) {
            logWarning(QStringLiteral("View frame %1 shows the paths of scan %2 of file %3 as lengths: its sound "
                                      "velocity is %4")
                           .arg(m_frameNumber)
                           .arg(m_view->scanKey(), m_view->fileKey())
                           .arg(conversion));
            return pathMode;
        }
        first = float(first / conversion);
        second = float(second / conversion);
    }
    return pathMode;
}

// Turns distances along the beam into depths. On a flat part this is the cosine of the beam angle,
// so at 60 degrees an end of 100 becomes 50; a curved part needs its radius and wall thickness as
// well.
void HViewFrame::convertDepth(float &first, float &second) const
{
    CursorMeasurements *point = firstPointOf(m_view);
    // The angle is brought up to date before it is read; otherwise the depth could come from an
    // old value. The radius below is treated the same way.
    point->beamAngle()->updateIfNeeded();
    const double angle = float(qDegreesToRadians(point->beamAngle()->variantValue().toDouble()));
    PartConfig *part = fileOf(m_view)->configRoot()->part();
    if (!isCurvedPart(m_view)) {
        first = float(first * std::cos(angle));
        second = float(second * std::cos(angle));
        return;
    }
    part->radius()->updateIfNeeded();
    const double radius = part->radius()->variantValue().toDouble();
    const double thickness = part->thickness()->variantValue().toDouble();
    // Worked on as copies, because the first end may convert and the second fail. The ruler then
    // keeps both ends along the beam instead of a mixture.
    double low = first;
    double high = second;
    if (!rulervalues::curvedPartDepth(low, radius, thickness, angle)
        || !rulervalues::curvedPartDepth(high, radius, thickness, angle)) {
        logWarning(QStringLiteral("View frame %1 shows the depth of view %2 along the beam: the curved part of file "
                                  "%3 has radius %4 and wall %5")
                       .arg(m_frameNumber)
                       .arg(m_view->viewKey(), m_view->fileKey())
                       .arg(radius)
                       .arg(thickness));
        return;
    }
    first = float(low);
    second = float(high);
}

// Reads which marker source the inspection uses. The callers in these rulers have tested m_view
// beforehand, and an unopened file makes this throw.
int HViewFrame::positionMarkerMode() const
{
    if (!m_view) {
        logError(QStringLiteral("View frame %1 has no view whose position markers it could place").arg(m_frameNumber));
        return 0;
    }
    ParamLocker locker;
    return fileOf(m_view)->configRoot()->inspection()->encodedAxisReference()->integerValue();
}

// Sends the raw position through the same probe conversion as the ruler's ends, so that the marker
// and the scale share one coordinate.
double HViewFrame::livePosition(int axisKind)
{
    const double position = unconvertedLivePosition(axisKind);
    return probePlaceOf(axisKind, position, receivingProbeOf(scanOf(m_view)));
}

// Recorded data takes precedence over the hardware. The encoder path is used only when the view
// has no acquisition data.
double HViewFrame::unconvertedLivePosition(int axisKind)
{
    if (m_view->hasAcquisitionData())
        return m_view->dataMapping().axisPosition(axisKind == SecondXAxisKind ? DataMapping::IndexAxis
                                                                              : DataMapping::ScanAxis);
    FileNode *file = fileOf(m_view);
    hmi::param::Param *device = file->configRoot()->inspection()->hardwareProfile()->target();
    HclObject *entry = device ? hmi::param::findHclEntryByParamName(device) : nullptr;
    // Covers both a profile without a device and a device without an entry. The position is then 0
    // and the poll timer is not started.
    if (!entry)
        return 0.0;
    int count = 0;
    entry->axisPositions(&count, nullptr);
    double position = count / rulervalues::millimetresPerMetre;
    EncodersConfig *encoders = file->configRoot()->encoders();
    // With the reset option on, the position wraps at this length: 1250 on a length of 1000
    // becomes 250. fmod keeps the sign, so -1250 becomes -250.
    const double length = encoders->axis(false).countLengthValue();
    // A scan axis without length has no turn to wrap at.
    if (encoders->circumferentialReset()->variantValue().toBool() && length > 0.0)
        position = std::fmod(position, length);
    // Reached only for positions read from the hardware, which can change without a signal to this
    // frame. Starting a running timer begins its interval again, so several rulers read in a row
    // share one timeout.
    m_pollTimer.start(pollIntervalMs);
    return position;
}

// Returns true when the axis has a position marker, with colour and style filled in. The position
// goes in and out: for some sources it keeps what the caller passed.
bool HViewFrame::markerPosition(Ruler *ruler, int axisKind, double &position, QColor &colour, int &style)
{
    if (isLiveKind(axisKind)) {
        ParamLocker locker;
        position = livePosition(axisKind);
        colour = Qt::blue;
        style = 0;
        return true;
    }
    if (axisKind == XAxisKind) {
        // Without a marker source the marker stands at 0, with the scan at
        // the receiving probe's place; other sources keep the position of
        // the ruler before.
        const int source = positionMarkerMode();
        if (source == probeSource) {
            position = 0.0;
        } else if (source == partSource) {
            ParamLocker locker;
            CursorMeasurements *point = firstPointOf(m_view);
            position = PointFrame::probeOriginAt(point->cursorFrame(), receivingProbeOf(scanOf(m_view))).x();
        }
        colour = Qt::red;
        style = 1;
        return true;
    }
    // The ruler may still show a marker from an axis it had before, so it is hidden here and the
    // caller skips the rest.
    ruler->hideMarker(positionMarker);
    return false;
}

void HViewFrame::slotUpdateRulerMarkers()
{
    // Declared outside the loop on purpose, since markerPosition may leave it unchanged and so
    // pass on the value of the previous ruler in the order top, bottom, left, right.
    double position = 0.0;
    for (Ruler *ruler : {m_ptrTopRuler, m_ptrBottomRuler, m_ptrLeftRuler, m_ptrRightRuler}) {
        if (!ruler || ruler->isHidden() || !m_view)
            continue;
        const bool firstSide = ruler == m_ptrTopRuler || ruler == m_ptrBottomRuler;
        const int kind = (firstSide ? m_view->axisOfSide1() : m_view->axisOfSide2()).kind();
        // Each ruler has its own try block, so a failed lookup for one does not stop the markers
        // of the others.
        try {
            QColor colour;
            int style = 0;
            if (!markerPosition(ruler, kind, position, colour, style))
                continue;
            ruler->setMarkerColor(positionMarker, colour);
            ruler->setMarkerInt(positionMarker, style);
            // Scaled as a copy, so that the position handed on to the next ruler stays
            // unconverted. On a metric ruler in metres, 2500 millimetres are shown as 2.5.
            double shown = position;
            if (hmi::param::isImperialDisplay())
                shown *= rulervalues::imperialFactor;
            ruler->showMarker(positionMarker);
            if (ruler->unitCode() == Unit::Metre)
                shown /= rulervalues::millimetresPerMetre;
            ruler->setMarkerStartFromValue(positionMarker, shown);
        } catch (const std::exception &) {
            // A marker whose inputs are gone keeps its place until they come.
        }
    }
}

// Takes the tick positions from the visible rulers and passes them to the view as grid lines, but
// only for a direction whose positions changed, which spares the view needless updates.
void HViewFrame::slotUpdateGridFromRulers()
{
    // Reading a ruler's ticks may rebuild them, which tells this slot again.
    if (!m_view || !m_ptrTopRuler || m_updatingGrid)
        return;
    // Puts the flag back on every way out, including an exception; a flag left set would block
    // later grid updates.
    const QScopedValueRollback<bool> guard(m_updatingGrid, true);
    // Opposite rulers share their scale, so either can supply the ticks. With both hidden the list
    // is empty, and the grid lines of that direction go away.
    const auto ticksOf = [](Ruler *preferred, Ruler *other) {
        if (!preferred->isHidden())
            return preferred->tickPixelsRounded();
        if (!other->isHidden())
            return other->tickPixelsRounded();
        return QList<int>();
    };
    const QList<int> vertical = ticksOf(m_ptrLeftRuler, m_ptrRightRuler);
    const QList<int> horizontal = ticksOf(m_ptrTopRuler, m_ptrBottomRuler);
    QList<int> verticalBefore;
    QList<int> horizontalBefore;
    {
        // The view's lock is held just long enough to copy the old positions and is released
        // before setRulerTicks is called on the view.
        HViewLock lock(m_view);
        verticalBefore = m_view->geometry().gridYPositions;
        horizontalBefore = m_view->geometry().gridXPositions;
    }
    // Ticks of the left and right rulers are heights and become the grid's y positions, passed
    // with false; those of the top and bottom rulers become x positions, passed with true.
    if (vertical != verticalBefore)
        m_view->setRulerTicks(false, vertical);
    if (horizontal != horizontalBefore)
        m_view->setRulerTicks(true, horizontal);
}

/*
 * Turns mouse, wheel and gesture input into writes of two view options, the zoom and the first
 * shown frame. The handlers convert pixels to frames with pixelToFrame and end in zoomAt or
 * scrollFramesBy, which keep the values within bounds under the parameter lock. refreshShownFrames
 * then reads the options into the mapping and queues a new layout when the frame count differs.
 * Pixel conversion uses that mapping, while the writing methods read the option leaves. Where both
 * locks are needed the view lock comes first, so the parameter lock must be released before a view
 * update.
 */
#include "views/types/hviewfamilydelta.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/hviewworker.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/overlayicons.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/framework/viewlayoutmode.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/analysisstate.h"

#include "support/logging.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace {

// The annotation limits of the inspection section that the scan-axis views
// show their data within.
const char *const annotationKeys[] = {
    "annotationMinDepth",   "annotationMaxDepth",     "annotationMinAmpl",
    "annotationMaxAmpl",    "annotationAmplAbsolute", "annotationdbAtt",
    "annotationDbInverted", "annotationZoneLevel",    "annotationAmplDetectionMode",
};

// Zooms are doubles that pass through sums and quotients, so a change or a bound is judged with a
// tolerance instead of by equality.
bool sameZoom(double a, double b)
{
    return std::fabs(a - b) <= HViewFamilyDelta::zoomTolerance;
}

} // namespace

HViewFamilyDelta::HViewFamilyDelta(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                                   bool cursorOption, const Axis &firstAxis, const Axis &secondAxis,
                                   const QString &dataSourceName, const StageList &stages)
    : HView(viewTypeId, fileKey, scanKey, new ViewContentDescriptor(contentValue), cursorOption, firstAxis, secondAxis,
            dataSourceName, stages)
    , m_renderSettings(new ScaleRecord)
{
    setZoomModeCapable(true);
    PixelScale &scale = m_renderSettings->pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = 1024;
    scale.cellTotal = 1;
    scale.visibleCells = 0;
    scale.lineExtent = 0;
    scale.sampleOrigin = 0;
    scale.samplesPerPixel = initialScale;
    scale.linesPerPixel = initialScale;
    scale.pixelsPerLine = initialScale;
    scale.pixelsPerSample = initialScale;
    // The geometry gets a plain pointer while m_renderSettings keeps ownership, so replacing the
    // record means setting this pointer again.
    geometry().scale = m_renderSettings.get();
    ParamLocker locker;
    optionLeaf(keys::aspectRatioModeToggle)->connectAffected(this, SLOT(aspectRatioModeChanged()));
}

HViewFamilyDelta::~HViewFamilyDelta()
{
    // The shutdown has to come first, while the scale record still exists. The record dies with
    // this class's members, before HView's own destructor runs, so the geometry must not keep
    // pointing to it.
    shutdown();
    geometry().scale = nullptr;
}

// The cast is unchecked, so the key must name a leaf. Callers that need the zoom's own interface
// test the result with dynamic_cast.
Leaf *HViewFamilyDelta::optionLeaf(const char *key) const
{
    // child() throws the parameter tree's exception for a missing member.
    return static_cast<Leaf *>(viewParams()->options()->child(QLatin1String(key)));
}

int HViewFamilyDelta::visibleFrameCount() const
{
    // Callers such as zoomAt already hold this lock, so the code relies on it being re-entrant
    // within a thread.
    ParamLocker locker;
    return optionLeaf(keys::visibleFrameCount)->integerValue();
}

int HViewFamilyDelta::pixelToFrame(int x, int y) const
{
    // x and y are this method's own copies, so mirroring them leaves the caller's pixel as it was.
    mirrorPixel(x, y);
    const DataMapping &mapping = const_cast<HViewFamilyDelta *>(this)->dataMapping();
    const ViewGeometry &shape = const_cast<HViewFamilyDelta *>(this)->geometry();
    const int s = mapping.firstFrameIndex;
    const int n = int(mapping.frameCount);
    int along = 0;
    int pixel = 0;
    switch (layoutMode()) {
    case 0:
    case 1:
        along = shape.width;
        pixel = x;
        break;
    case 2:
    case 3:
        along = shape.height;
        pixel = y;
        break;
    default:
        return -1;
    }
    // Before the first resize the view has no pixels to divide by.
    if (along <= 0)
        return -1;
    // Adding 0.5 before the cut rounds to the nearest frame. With s = 100, n = 50 and 500 pixels,
    // pixel 250 gives 100 + int(25.5) = 125. Pixel 500 gives 150, which is s + n and so one past
    // the last shown frame.
    const int f = s + int(float(n) / float(along) * float(pixel) + 0.5f);
    return std::clamp(f, s, s + n);
}

void HViewFamilyDelta::scrollFramesBy(int delta)
{
    ParamLocker locker;
    Leaf *start = optionLeaf(keys::frameStart);
    const int lineFrames = int(viewParams()->frameCount());
    const int first = start->integerValue();
    // The sum is 64-bit so that a large delta cannot overflow. With 1000 frames, 200 shown and a
    // start of 700, a delta of 300 stops at 800. The outer max comes last, so a window wider than
    // the line starts at 0 and not below it.
    const qint64 target =
        std::max<qint64>(std::min<qint64>(lineFrames - visibleFrameCount(), qint64(first) + delta), 0);
    if (start->isLockedByOtherTransaction() || target == first)
        return;
    start->setVariant(int(target));
}

double HViewFamilyDelta::zoomUpperBound() const
{
    const double frames = double(viewParams()->frameCount());
    // With the present constants 500 frames allow a zoom of 50, 2000 frames stop at 100, and 5
    // frames would give 0.5, which is raised to 1. The result is therefore at least zoomMinimum,
    // as clampedZoom needs.
    return std::clamp(zoomMinimum * zoomFactor * frames / fewestShownFrames, zoomMinimum, zoomMaximum);
}

double HViewFamilyDelta::clampedZoom(double zoom) const
{
    const double upper = zoomUpperBound();
    // Values within the tolerance of a bound become exactly that bound, so repeated steps end on
    // one stored number.
    if (zoom <= zoomMinimum || sameZoom(zoom, zoomMinimum))
        return zoomMinimum;
    if (zoom >= upper || sameZoom(zoom, upper))
        return upper;
    return zoom;
}

void HViewFamilyDelta::storeZoom(double zoom)
{
    // The caller holds the parameter lock and has clamped the zoom, since no bounds are applied
    // here.
    Leaf *leaf = optionLeaf(keys::zoom);
    if (leaf->isLockedByOtherTransaction() || sameZoom(zoom, leaf->variantValue().toDouble()))
        return;
    leaf->setVariant(zoom);
}

void HViewFamilyDelta::zoomAt(int frame, double direction)
{
    ParamLocker locker;
    auto *zoom = dynamic_cast<Parameter::Zoom *>(optionLeaf(keys::zoom));
    // A line without frames has no zoom bounds: the zoom stays as it was.
    if (!zoom || !zoom->bothOptionFlags() || viewParams()->frameCount() == 0)
        return;
    const int c0 = visibleFrameCount();
    const int s0 = optionLeaf(keys::frameStart)->integerValue();
    // Only the side of the threshold counts, not the size of the direction: 2.0 and 50.0 both add
    // 0.5, while 1.0 and 0.5 both take 0.5 away.
    const double increment = zoomIncrement * (direction > zoomThreshold ? zoomThreshold : zoomOutDirection);
    storeZoom(clampedZoom(zoom->value() + increment));
    // The check follows the write because it judges the stored value. Returning here also keeps
    // the scroll below from being applied to a zoom that was rolled back.
    if (!zoom->isValid()) {
        hmi::param::ParamSys::rejectPendingChanges();
        return;
    }
    // This has to be read after the zoom is stored, as the share below is scaled from the old
    // frame count to the new one.
    const int c1 = visibleFrameCount();
    // The frame keeps its share of the frames shown; no frames shown, no
    // share.
    const int kept = c0 <= 0 ? 0 : int(std::floor(double(frame - s0) / double(c0) * double(c1) + 0.5));
    // Taking off the current start makes frame - kept the new start, within the scroll bounds. For
    // frame 300, start 200 and 400 frames shown, a drop to 200 shown gives kept = 50 and a start
    // of 250, so the frame stays a quarter of the way along.
    scrollFramesBy(frame - kept - optionLeaf(keys::frameStart)->integerValue());
}

void HViewFamilyDelta::fitZoomToAspectRatio()
{
    {
        // The inner block ends this lock before update() is called, which takes the view lock.
        ParamLocker locker;
        auto *zoom = dynamic_cast<Parameter::Zoom *>(optionLeaf(keys::zoom));
        if (!zoom || !zoom->firstOptionFlag() || viewParams()->frameCount() == 0 || dataMapping().frameCount == 0)
            return;
        float a0 = 0.0f, a1 = 0.0f, b0 = 0.0f, b1 = 0.0f;
        rangeOfSide1(a0, a1);
        rangeOfSide2(b0, b1);
        // The scan axis is side 1 in a horizontal layout and side 2 otherwise. Extents are taken
        // without sign, so a range that runs backwards counts the same.
        const bool horizontal = isHorizontalLayout();
        const double scanExtent = std::fabs(double(horizontal ? a1 - a0 : b1 - b0));
        const double otherExtent = std::fabs(double(horizontal ? b1 - b0 : a1 - a0));
        const ViewGeometry &shape = geometry();
        const double scanPixels = horizontal ? shape.width : shape.height;
        const double otherPixels = horizontal ? shape.height : shape.width;
        const DataMapping &mapping = dataMapping();
        const double shown = double(mapping.frameCount);
        const double frames = std::floor(double(float(otherExtent / otherPixels)) * scanPixels / (shown / scanExtent));
        const double fitted = double(mapping.positionCount) * fitFactor / frames;
        // No frames shown, or no extent, fit no zoom.
        if (!(frames > 0.0) || !std::isfinite(fitted))
            return;
        storeZoom(clampedZoom(fitted));
    }
    update();
}

void HViewFamilyDelta::resetZoom()
{
    ParamLocker locker;
    auto *zoom = dynamic_cast<Parameter::Zoom *>(optionLeaf(keys::zoom));
    // defaultZoom equals zoomMinimum, which lies within the bounds for any line length, so it is
    // stored without clamping.
    if (zoom && zoom->firstOptionFlag())
        storeZoom(defaultZoom);
}

void HViewFamilyDelta::aspectRatioModeChanged()
{
    bool fixed = false;
    {
        ParamLocker locker;
        fixed = optionLeaf(keys::aspectRatioModeToggle)->variantValue().toBool();
    }
    // The fit updates the view, whose lock comes before the parameter lock.
    if (fixed)
        fitZoomToAspectRatio();
    ParamLocker locker;
    auto *zoom = dynamic_cast<Parameter::Zoom *>(optionLeaf(keys::zoom));
    if (!zoom)
        return;
    const bool before = zoom->bothOptionFlags();
    // Only the second flag follows the mode. zoomAt asks for both flags and so stops while the
    // ratio is fixed, whereas the fit asks for the first alone and can still write the zoom.
    zoom->setOptionFlags(zoom->firstOptionFlag(), !fixed);
    if (zoom->bothOptionFlags() != before)
        zoom->markChanged(false);
}

void HViewFamilyDelta::refreshShownFrames()
{
    // The count is copied because refreshScanOptions rewrites the mapping. Only the count is
    // compared, so a scroll that keeps the window's size asks for no new layout.
    const quint32 before = dataMapping().frameCount;
    refreshScanOptions();
    if (dataMapping().frameCount != before && !updatesSuppressed())
        QMetaObject::invokeMethod(this, "shownFramesChanged", Qt::QueuedConnection);
}

void HViewFamilyDelta::shownFramesChanged()
{
    resetAndRelayout();
}

void HViewFamilyDelta::subscribeScanAxisParameters()
{
    ParamLocker locker;
    subscribeParameters();
    InspectionConfig *inspection = fileNode()->configRoot()->inspection();
    hmi::param::Param *flag = changeFlag(dataMappingFlag);
    // child() throws for a missing member, so a key in the table that the section lacks ends the
    // subscription here.
    for (const char *key : annotationKeys)
        flag->watch(inspection->child(QLatin1String(key)));
}

void HViewFamilyDelta::clearPixelIndexBuffer()
{
    const ViewGeometry &shape = geometry();
    // QVector::fill takes a size of -1 as "keep the present size", so negative sides are raised to
    // 0 before they are multiplied.
    geometry().sampleTable.fill(0, std::max(0, shape.width) * std::max(0, shape.height));
}

void HViewFamilyDelta::mousePressed(QWidget *widget, QMouseEvent *event)
{
    HView::mousePressed(widget, event);
    if (interactionMode() != viewDrag || !hasAcquisitionData())
        return;
    // Only the scan axis pans.
    m_panStart = event->pos();
    if (isHorizontalLayout())
        m_panStart.setY(0);
    else
        m_panStart.setX(0);
    // The modifiers must equal Control exactly, so Control with Shift starts no pan. The start
    // point above is recorded for other buttons too, but mouseMoved uses it only once m_panning is
    // set.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        if (widget)
            widget->setCursor(Qt::ClosedHandCursor);
        m_panning = true;
    }
}

void HViewFamilyDelta::mouseMoved(QWidget *widget, QMouseEvent *event)
{
    if (fileMode() == StoppedAnalysisState)
        return;
    HView::mouseMoved(widget, event);
    if (interactionMode() != viewDrag || !m_panning || !hasAcquisitionData())
        return;
    // Both pixels go through the same mapping, so its first frame cancels out. A drag from frame
    // 120 to frame 110 scrolls by +10, and the picture follows the pointer.
    scrollFramesBy(pixelToFrame(m_panStart.x(), m_panStart.y()) - pixelToFrame(event->pos().x(), event->pos().y()));
    m_panStart = event->pos();
}

void HViewFamilyDelta::mouseReleased(QWidget *widget, QMouseEvent *event)
{
    if (widget)
        widget->unsetCursor();
    m_panning = false;
    HView::mouseReleased(widget, event);
}

void HViewFamilyDelta::wheelZoom(QWidget *, QWheelEvent *event)
{
    // The integer division turns an angle below 120 into 0, which does nothing. An angle of 240
    // gives 2 notches, but just the sign is used, so one event zooms by one step.
    const int notches = event->angleDelta().y() / wheelNotch;
    const QPoint at = event->position().toPoint();
    const int frame = pixelToFrame(at.x(), at.y());
    if (frame == -1 || notches == 0)
        return;
    zoomAt(frame, notches > 0 ? wheelForward : wheelBackward);
}

bool HViewFamilyDelta::pinchZoom(const QPoint &position, double factor)
{
    const int frame = pixelToFrame(position.x(), position.y());
    if (frame != -1 && factor != 0.0)
        zoomAt(frame, factor);
    return true;
}

bool HViewFamilyDelta::gesturePan(const QPoint &position, const QPoint &delta)
{
    const int from = pixelToFrame(position.x(), position.y());
    const QPoint end = position + delta;
    const int to = pixelToFrame(end.x(), end.y());
    // Both ends are tested because -1 means "no frame" and would otherwise enter the difference as
    // a number.
    if (from != -1 && to != -1)
        scrollFramesBy(from - to);
    return true;
}

void HViewFamilyDelta::afterResize()
{
    HViewLock lock(this);
    resizeContent();
    // QThread::setPriority has no effect on a thread that is not running, hence the test.
    if (renderThread()->isRunning())
        renderThread()->setPriority(QThread::HighPriority);
}

void HViewFamilyDelta::panHorizontal(double amount)
{
    if (isHorizontalLayout())
        scrollFramesBy(int(amount));
}

void HViewFamilyDelta::panVertical(double amount)
{
    // Both vertical layouts are named so that a mode outside the known four does not pan here. The
    // cast cuts towards zero: an amount of 0.9 scrolls nothing.
    if (layoutMode() == VerticalLayout || layoutMode() == VerticalMirroredLayout)
        scrollFramesBy(int(amount));
}

void HViewFamilyDelta::paintOverlay(QPainter *painter)
{
    if (isHorizontalLayout())
        drawSideOverlayIcons(painter);
    else
        drawOverlayIcons(painter);
}

void HViewFamilyDelta::mirroredPixelOfPoint(CursorMeasurements *point, int &x, int &y, const PlaceToPixel &convert)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    // The unsigned cast turns a negative mode into a large number, so one comparison rejects both
    // sides and x and y stay -1.
    if (quint32(layoutMode()) > VerticalMirroredLayout)
        return;
    convert(place, &x, &y);
    mirrorPixel(x, y);
}

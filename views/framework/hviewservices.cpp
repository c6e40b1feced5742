// The services of the base view through which its widget, its cursors and
// the view types drive it: painting, resizing, the file mode, the line
// buffer, mirroring and the axes shown.
#include "config/layers/axiskindid.h"
#include "views/framework/hview.h"
#include "views/framework/rectificationmode.h"

#include "document/live/acquisitionmode.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/hviewworker.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/ownsourcebox.h"
#include "views/framework/renderstate.h"

#include "document/filenode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/boolleaf.h"

#include "document/stages/ascansettings.h"

#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/walllegpath.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>

#include <QWidget>
#include <cmath>

using hmi::param::ParamLocker;

namespace {

// View types that paint the picture themselves rather than from the canvas.
bool paintsOwnPicture(int viewTypeId)
{
    return viewtypes::hasTrait(viewTypeId, OwnPictureTrait);
}

// Unit codes of the unit-name service.
enum UnitCode : int {
    millimetres = 2,
    microseconds = 21,
    inches = 8,
    samples = 44
};

// View types whose skip lines follow the wall straight down.
bool crossesWallStraight(int viewTypeId)
{
    return viewTypeId == EndViewType || viewTypeId == MasterRegionEndViewType;
}

// One notch of a mouse wheel.
constexpr int wheelNotch = 120;

// Pixels the view pans by per arrow-key step in zoom mode.
constexpr double panPixelsPerStep = 5.0;
// stepMove takes every other direction value as vertical, so this has to stay equal to the
// horizontalStep that HViewWidget passes.
constexpr int horizontalDirection = 1;

} // namespace

// The order of the calls is the stacking order: the picture lies at the bottom, the cursors over
// it, then the overlay, then the zoom marks. View types with OwnPictureTrait skip only the canvas
// copy and still get the other layers.
void HView::paint(QPainter *painter)
{
    if (m_fileMode == StoppedAnalysisState)
        return;
    // Taken after the mode test, so a stopped view returns without waiting for the lock.
    HViewLock lock(this);
    beforePaint();
    // Tested after beforePaint, so that hook runs even when there is no canvas yet.
    if (!m_geometry.canvas)
        return;
    if (!paintsOwnPicture(m_viewTypeId))
        m_geometry.canvas->paintOnto(0, 0, m_geometry.width, m_geometry.height, painter);
    m_cursorManager.drawCursors(painter);
    if (m_geometry.overlayEnabled)
        paintOverlay(painter);
    if (m_geometry.zoomMode)
        paintZoomOverlay(painter);
}

// Two sizes are kept: m_pixelSize is the size last asked for, m_geometry.width and height the size
// last laid out. If 800 by 600 arrives while the file is stopped, m_pixelSize becomes 800 by 600,
// the geometry keeps its old size and m_layoutPending is set, until reapplyResize comes back with
// the remembered size.
void HView::resize(int width, int height, QWidget *widget)
{
    HViewLock lock(this);
    // Null stands for the attached widget, which is how reapplyResize and the display option
    // setters call this.
    if (!widget)
        widget = m_ptrWidget.data();
    m_pixelSize = QPoint(width, height);
    // A side of 1 or less is remembered but never laid out. The pending flag is left as it was,
    // and reapplyResize still notices that the two sizes differ.
    if (width <= 1 || height <= 1)
        return;
    if (m_fileMode == StoppedAnalysisState || (widget && !widget->updatesEnabled())) {
        m_layoutPending = true;
        return;
    }
    m_geometry.width = width;
    m_geometry.height = height;
    // An existing canvas is resized in place. A new one is made only when there is a widget to
    // make it for, so without either the geometry takes the new size and the canvas stays null.
    if (m_geometry.canvas)
        m_geometry.canvas->resize(widget ? static_cast<QObject *>(widget) : this, width, height);
    else if (widget)
        m_geometry.canvas = new DrawingCanvas(widget, width, height);
    if (DrawingCanvas *canvas = m_geometry.canvas) {
        canvas->setFillColor(themeFillColour());
        canvas->clear();
        // Modes 0 and 2 draw unmirrored, 1 sets the first mirror flag and 3 the second. Any other
        // mode keeps the mirroring the canvas already has.
        switch (m_geometry.layoutMode) {
        case 0:
        case 2:
            canvas->setMirror(false, false);
            break;
        case 1:
            canvas->setMirror(true, false);
            break;
        case 3:
            canvas->setMirror(false, true);
            break;
        default:
            break;
        }
    }
    afterResize();
    m_cursorManager.unselectAllCursors();
    const int source = m_dataMapping.sourceKind;
    // Of all view types only the two scene types run the overlay hook again after a resize, and
    // only for the source kinds 0, 1, 5 and 6. It is the same hook that setOverlayMode calls.
    if ((source == 0 || source == 1 || source == 5 || source == 6)
        && (m_viewTypeId == SceneViewType || m_viewTypeId == SceneRequestAViewType))
        overlayModeChanged();
    if (m_hasAcquisitionData || m_fileMode == ShowingLastAnalysisState)
        update();
    // Cleared only here, once the layout is done; none of the early returns above clears it.
    m_layoutPending = false;
}

void HView::reapplyResize()
{
    // Comparing the sizes is not enough. If the view is laid out at 800 by 600, then stopped,
    // shrunk and grown back to 800 by 600, both sizes agree again, and only the pending flag tells
    // that a resize was put off.
    if (m_layoutPending || m_pixelSize != QPoint(m_geometry.width, m_geometry.height))
        resize(m_pixelSize.x(), m_pixelSize.y(), nullptr);
}

// Does nothing while updates are suppressed; a request made in that time is not remembered.
void HView::update()
{
    if (!m_updatesSuppressed)
        updateView();
}

void HView::readFileMode()
{
    int mode = StoppedAnalysisState;
    {
        // The parameter lock covers just the read and is released before setFileMode, which can
        // end in resize and so take the view lock. Elsewhere the view lock comes first and the
        // parameter lock second; calling on from inside this block would turn that order round.
        ParamLocker locker;
        mode = fileNode()->configRoot()->analysisState()->integerValue();
    }
    setFileMode(mode);
}

void HView::setFileMode(int mode)
{
    // Setting the mode the view already has does nothing, so the callback for acquisition runs
    // once per change into that mode and not on each repeated read.
    if (mode == m_fileMode)
        return;
    // Stored before the switch, because resize, reached through reapplyResize below, reads
    // m_fileMode and would put the size off again if it still found the stopped mode.
    m_fileMode = mode;
    switch (mode) {
    case AcquiringAnalysisState:
        if (m_changeCallback)
            m_changeCallback(m_changeCallbackContext, 0, analysisModeEntered, 0);
        break;
    case ShowingLastAnalysisState:
        update();
        break;
    case StoppedAnalysisState:
    case RecordingAnalysisState:
        break;
    default:
        logErrorPrintf("[%s] %s: view %s of file %s has the unknown file mode %d\n", currentThreadLogName(),
                       "HView::readFileMode", qPrintable(m_viewKey), qPrintable(m_fileKey), mode);
        break;
    }
    // A size that arrived while nothing was shown takes effect now, on the
    // widget that makes the canvas.
    if (mode != StoppedAnalysisState && m_ptrWidget)
        reapplyResize();
}

// Works in two steps: the switch turns the sizing into a row of counts, then the row is checked
// and applied. With 1000 samples and 64 beams, byBeams asks for 2000 words and 64000 entries,
// byBeamsFullWords for 128000 words and the same 64000 entries. False means the counts were over
// the limit and the buffer is now empty.
bool HView::sizeLineBuffer(LineBufferSizing sizing)
{
    // Words of one line and entries of the buffer, as products of the
    // mapping's counts taken in 64 bits: the counts come from the file.
    const qint64 samples = m_dataMapping.sampleCount;
    const qint64 beams = m_dataMapping.beamCount;
    const qint64 frames = m_dataMapping.frameCount;
    const qint64 cells = m_dataMapping.indexAxisCount;
    struct Row
    {
        qint64 words;
        qint64 entries; // -1 leaves the buffer as it is
        // True starts the entries at the theme's fill colour, false at 0.
        bool paletteFill;
        bool callsAfterLayout;
    };
    // Zeroed first, so a sizing that matches no case asks for no words and no entries, which
    // empties the buffer and still returns true.
    Row row{};
    switch (sizing) {
    case LineBufferSizing::byBeams:
        row = {2 * samples, samples * beams, false, true};
        break;
    case LineBufferSizing::byBeamsFullWords:
        row = {2 * samples * beams, samples * beams, false, true};
        break;
    case LineBufferSizing::byFrames:
        row = {2 * samples * frames, samples * frames, false, true};
        break;
    case LineBufferSizing::byIndexCells:
        row = {2 * samples * cells, samples * cells, false, true};
        break;
    case LineBufferSizing::byIndexCellsRowWords:
        row = {2 * samples, samples * cells, false, true};
        break;
    case LineBufferSizing::paletteByFrames:
        row = {2 * samples, samples * frames, true, true};
        break;
    case LineBufferSizing::beamByIndex:
        row = {2 * beams * cells, beams * cells, false, false};
        break;
    case LineBufferSizing::beamByFrame:
        row = {2 * beams * frames, beams * frames, false, false};
        break;
    case LineBufferSizing::beamWordsOnly:
        // The -1 passes the limit test and skips the fill below, so the entries, their count and
        // the fill value stay as an earlier sizing left them.
        row = {2 * beams, -1, false, false};
        break;
    }
    ViewPaletteState &palette = m_geometry.palette;
    // The test has to come before the casts to int further down. 70000 samples by 70000 beams are
    // 4,900,000,000 entries, which a 32-bit int cannot hold. The word limit is twice the entry
    // limit, as the fullest rows use two words for each entry.
    if (row.words > 2 * maxLineBufferEntries || row.entries > maxLineBufferEntries) {
        logLineBufferLimit(LineBufferUse::lineBuffer,
                           QStringLiteral("View %1 of file %2 shows no data: a line buffer of %3 entries and %4 "
                                          "words is beyond the limit of %5 entries")
                               .arg(m_viewKey, m_fileKey)
                               .arg(row.entries)
                               .arg(row.words)
                               .arg(maxLineBufferEntries));
        // Words, entries and count go to zero together, so nothing keeps a count from an earlier
        // sizing that no longer fits the emptied buffer.
        setLineBufferWords(0);
        palette.buffer.clear();
        palette.bufferCount = 0;
        return false;
    }
    withinLineBufferLimit(LineBufferUse::lineBuffer);
    setLineBufferWords(int(row.words));
    if (row.entries >= 0) {
        const QRgb fill = row.paletteFill ? themeFillColour() : 0;
        // The second argument sets the length as well, so entries left from a larger or smaller
        // earlier layout do not survive.
        palette.buffer.fill(fill, int(row.entries));
        palette.bufferCount = int(row.entries);
        // Keeps the bits of the colour in a signed value: opaque white, 0xffffffff, is stored as
        // -1.
        palette.fillValue = qint32(fill);
    }
    // Runs last, so the hook finds the words, the entries and the fill value already in place. The
    // three beam sizings do not call it.
    if (row.callsAfterLayout)
        afterLayout();
    return true;
}

// Changes the coordinates in place and returns whether the vertical mirroring applied, not whether
// anything changed: with only horizontal mirroring x moves and the result is false. At a width of
// 800, x = 100 becomes 700, and a second call brings it back to 100.
bool HView::mirrorPixel(int &x, int &y) const
{
    if (isHorizontallyMirrored())
        x = m_geometry.width - x;
    const bool vertical = isVerticallyMirrored();
    if (vertical)
        y = m_geometry.height - y;
    return vertical;
}

QPoint HView::pixelOfIndexes(int law, int sample)
{
    QPoint pixel;
    m_dataMapping.beamSampleToPixel(&pixel, m_geometry, law, sample);
    // The marker has to leave before the mirroring, which would turn it into an ordinary position
    // that a caller comparing with noPixel no longer recognises.
    if (pixel == mappingconstants::noPixel)
        return pixel;
    mirrorPixel(pixel.rx(), pixel.ry());
    return pixel;
}

// Lengths are in inches when globalDisplayOption is 1 and in millimetres for every other value.
// The second Y axis counts samples while there is no encoded axis, and the metal path changes to
// microseconds for the scan display options 2 and 3. Axis kinds not listed keep the unit they
// carry.
int HView::axisUnit(const Axis &axis) const
{
    const int lengthUnit = m_dataMapping.globalDisplayOption == 1 ? inches : millimetres;
    switch (axis.kind()) {
    case SecondYAxisKind:
        return m_dataMapping.encodedAxisCount == 0 ? samples : lengthUnit;
    case MetalPathAxisKind:
        return m_dataMapping.scanDisplayOption == 2 || m_dataMapping.scanDisplayOption == 3 ? microseconds : lengthUnit;
    case XAxisKind:
    case YAxisKind:
    case ZAxisKind:
    case SecondXAxisKind:
        return lengthUnit;
    default:
        return axis.unit();
    }
}

// Layout modes 0 and 1 put the first axis across, 2 and 3 the second; a mode outside 0 to 3 gets
// the first. verticalAxisFallback picks the other axis in each case, so the two have to be changed
// together.
Axis HView::horizontalAxisFallback() const
{
    const int mode = m_geometry.layoutMode;
    const bool regular = mode >= 0 && mode <= 3;
    const Axis &shown = regular && mode >= 2 ? m_secondAxis : m_firstAxis;
    // Without an encoded axis a second Y axis is shown as a plain one. Modes outside 0 to 3 skip
    // this and return the axis as it is.
    if (regular && shown.kind() == SecondYAxisKind && m_dataMapping.encodedAxisCount == 0)
        return Axis(PlainAxisKind);
    return shown;
}

Axis HView::verticalAxisFallback() const
{
    const int mode = m_geometry.layoutMode;
    const bool regular = mode >= 0 && mode <= 3;
    const Axis &shown = regular && mode >= 2 ? m_firstAxis : m_secondAxis;
    if (regular && shown.kind() == SecondYAxisKind && m_dataMapping.encodedAxisCount == 0)
        return Axis(PlainAxisKind);
    return shown;
}

void HView::cacheFileValues()
{
    ParamLocker locker;
    // The flag is lowered before the values are read, and all of it under one lock, so a change
    // made under the parameter lock afterwards raises the flag again and is not lost.
    static_cast<hmi::param::BoolLeaf *>(m_changeFlags[partValuesFlag])->setValue(false);
    PartConfig *part = fileNode()->configRoot()->part();
    m_cachedFileValue = part->thickness()->variantValue().toDouble();
    // The radius follows the diameter: it computes again when stale.
    part->radius()->updateIfNeeded();
    m_cachedFileValue2 = part->radius()->variantValue().toDouble();
}

void HView::raiseLayoutFlag()
{
    ParamLocker locker;
    // The cast is not checked at run time, so the entry at layoutFlag must really be a BoolLeaf;
    // the same holds for partValuesFlag in cacheFileValues.
    static_cast<hmi::param::BoolLeaf *>(m_changeFlags[layoutFlag])->setValue(true);
}

void HView::mousePressed(QWidget *widget, QMouseEvent *event)
{
    // The cursors read their pixels under the parameter lock, which comes
    // after the view lock.
    HViewLock lock(this);
    // The press is offered in a fixed order: a cursor that takes it holds it whatever the button,
    // otherwise the right button leaves the view idle, and any other button starts a drag of the
    // view from this point.
    setZoomMode(false);
    if (m_cursorManager.mousePress(widget, event)) {
        m_interactionMode = cursorHold;
    } else if (event->button() == Qt::RightButton) {
        m_interactionMode = idle;
    } else {
        m_interactionMode = viewDrag;
        m_dragStart = event->pos();
    }
}

void HView::mouseMoved(QWidget *widget, QMouseEvent *event)
{
    HViewLock lock(this);
    // While the view itself is dragged the cursors get no moves, so none of them follows the mouse
    // by accident. A stopped file shows nothing to hover over.
    if (m_fileMode != StoppedAnalysisState && m_interactionMode != viewDrag)
        m_cursorManager.mouseMove(widget, event);
}

void HView::mouseReleased(QWidget *widget, QMouseEvent *event)
{
    HViewLock lock(this);
    setZoomMode(false);
    // A start of (-1, -1) stands for no drag. The interaction mode goes idle only after the
    // cursors have handled the release.
    m_dragStart = QPoint(-1, -1);
    m_cursorManager.mouseRelease(widget, event);
    m_interactionMode = idle;
}

void HView::mouseDoubleClicked(QWidget *widget, QMouseEvent *event)
{
    HViewLock lock(this);
    m_cursorManager.placeSelectedAt(widget, event);
}

// The same step serves two uses. Outside zoom mode it nudges the selected cursor; in zoom mode it
// pans the picture, so a step of -2 moves it by -10 pixels.
void HView::stepMove(int step, int direction)
{
    if (!m_geometry.zoomMode) {
        m_cursorManager.nudgeSelectedCursor(step, direction);
        return;
    }
    const double pixels = step * panPixelsPerStep;
    if (direction == horizontalDirection)
        panHorizontal(pixels);
    else
        panVertical(pixels);
}

void HView::attachWidget(HViewWidget *widget)
{
    m_ptrWidget = widget;
    // Null just clears the pointer and makes no connection. With a widget, the render thread's
    // output is tied to the widget's update slot.
    if (widget)
        m_ptrRenderThread->connectOutput(widget, SLOT(update()));
}

HViewWidget *HView::widget() const
{
    return m_ptrWidget.data();
}

bool HView::isWidgetBusy() const
{
    // A view without a widget is not busy, whereas a widget without a frame reports itself busy.
    return m_ptrWidget && m_ptrWidget->isBusy();
}

void HView::beginRenderBusy()
{
    // While this is set, HViewWidget::paintEvent refuses to paint, so every call needs its
    // endRenderBusy, also on a path that fails.
    m_renderState->renderBusy = true;
}

void HView::endRenderBusy()
{
    // Lowered before the update, as a paint that still found the flag set would be turned away. In
    // the acquiring and recording modes no update is asked for here.
    m_renderState->renderBusy = false;
    if (m_fileMode != AcquiringAnalysisState && m_fileMode != RecordingAnalysisState && !m_updatesSuppressed)
        update();
}

void HView::fitOwnSourceBox()
{
    if (!m_ownsDataSource)
        return;
    // A failure ends here with a log entry, so the caller goes on without the box. Unwinding has
    // released the parameter lock by the time the message is written.
    try {
        ParamLocker locker;
        if (auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode()))
            OwnSourceBox::fit(*layer);
    } catch (const std::exception &error) {
        logError(QStringLiteral("View %1 of file %2 has no box over the beams as its master: %3")
                     .arg(m_viewKey, m_fileKey, QString::fromLocal8Bit(error.what())));
    }
}

void HView::postConstruct()
{
    // A view made while its file is already in a mode (one dropped onto a
    // sheet of an open file) sees no change of mode to read it from.
    readFileMode();
    // The hooks run after the file mode is read, so they find it already in m_fileMode.
    postConstructHook();
    postConstructSlot1();
    postConstructSlot3();
    resizeContentHook();
    postConstructSlot4();
    postConstructSlot5();
    postConstructSlot9();
    if (viewtypes::hasTrait(m_viewTypeId, QuietOnHandOverTrait))
        m_postConstructFlag = 1;
}

// An unchanged option is skipped, except while updates are suppressed, when it is laid out again
// all the same. The layout reuses the last size asked for; with a stopped file the option is
// stored and the resize put off.
void HView::setDisplayOptionA(int option)
{
    if (!m_updatesSuppressed && option == m_geometry.displayOptionA)
        return;
    m_geometry.displayOptionA = option;
    resize(m_pixelSize.x(), m_pixelSize.y(), nullptr);
}

void HView::setDisplayOptionB(int option)
{
    if (!m_updatesSuppressed && option == m_geometry.displayOptionB)
        return;
    m_geometry.displayOptionB = option;
    resize(m_pixelSize.x(), m_pixelSize.y(), nullptr);
}

void HView::setAbsoluteScale(int option)
{
    // Only 1 means absolute; 0, 2 and any other value turn it off.
    const bool absolute = option == 1;
    if (!m_updatesSuppressed && absolute == m_geometry.absoluteScale)
        return;
    m_geometry.absoluteScale = absolute;
    resize(m_pixelSize.x(), m_pixelSize.y(), nullptr);
}

// The step is stored even while updates are suppressed; only the callback is held back. The
// callback is given value, not the step.
void HView::setLineStep(double step, int value)
{
    m_geometry.lineStep = step;
    if (m_changeCallback && !m_updatesSuppressed)
        m_changeCallback(m_changeCallbackContext, 0, changed, value);
}

void HView::setOverlayMode(int mode)
{
    HViewLock lock(this);
    m_renderState->overlayMode = mode;
    // Any mode but 0 counts as active. Mode and flag are both set before the hook runs, and under
    // one lock, so they cannot be seen disagreeing by code that holds the view lock.
    m_geometry.overlayActive = mode != 0;
    overlayModeChanged();
}

void HView::setOptionalPassA(bool on)
{
    if (on == m_geometry.optionalPassA)
        return;
    m_geometry.optionalPassA = on;
    // The passes run before the update, so the picture asked for already has the new setting. An
    // unchanged setting returns above and spares both.
    renderPasses();
    update();
}

void HView::setOptionalPassB(bool on)
{
    if (on == m_geometry.optionalPassB)
        return;
    m_geometry.optionalPassB = on;
    renderPasses();
    update();
}

void HView::setZoomMode(bool on)
{
    // Views that cannot zoom ignore the call, so their flag never changes here and stepMove and
    // zoomByWheel keep serving the selected cursor. For the others refresh runs even when the
    // value stays the same.
    if (!m_zoomModeCapable)
        return;
    m_geometry.zoomMode = on;
    refresh();
}

void HView::hideKind16Cursor()
{
    m_cursorManager.hideHoverCursor();
}

void HView::toggleZoomMode()
{
    setZoomMode(!m_geometry.zoomMode);
}

void HView::stepZoom(int step)
{
    zoomByWheel(step == 1);
}

// Outside zoom mode the selected cursor gets one wheel notch, +120 or -120. In zoom mode a wheel
// event is made up and sent through wheelZoom, so keys and the real wheel share one way of
// zooming.
void HView::zoomByWheel(bool zoomIn)
{
    const int delta = zoomIn ? wheelNotch : -wheelNotch;
    if (!m_geometry.zoomMode) {
        m_cursorManager.forwardToSelectedCursor(zoomIn, delta, Qt::Vertical);
        return;
    }
    // The middle of the view stands in for the mouse position. The halves are whole numbers: a
    // width of 801 gives 400.
    const QPointF centre(m_geometry.width / 2, m_geometry.height / 2);
    QWheelEvent event(centre, centre, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    wheelZoom(m_ptrWidget.data(), &event);
}

void HView::fillLevelRange(AScanSettings &request) const
{
    // Signed data gets a range symmetric about zero, rectified data one that starts at 0. For any
    // other mode the request keeps the limits it came with; the frame window is set in every case.
    const int mode = m_dataMapping.rectified;
    if (mode == SignedRectification) {
        request.maxSample = highestLevel;
        request.minSample = -highestLevel;
    } else if (mode >= FirstRectifiedMode && mode <= LastRectifiedMode) {
        request.maxSample = highestLevel;
        request.minSample = 0;
    }
    request.frameWindow = qint32(m_dataMapping.positionCount);
}

// Gives the length of one leg and, apart from it, the number of legs; the two are not multiplied
// here. Everything is read under one parameter lock, so the values belong together. Both results
// are written at the very end, so they are untouched when this throws.
void HView::wallPathLength(double &length, int &count) const
{
    ParamLocker locker;
    PartConfig *part = fileNode()->configRoot()->part();
    const bool curved = isCurvedPartGeometry(*part->partGeometry());
    const double thickness = part->thickness()->variantValue().toDouble();
    // Radius and beam angle are derived values and are brought up to date before they are read;
    // otherwise an old result could go into the path.
    part->radius()->updateIfNeeded();
    const double radius = part->radius()->variantValue().toDouble();
    DataViewParams *params = viewParams();
    auto *layer = dynamic_cast<LayerProperties *>(params->masterCursor()->target());
    if (!layer)
        throw HException(QStringLiteral("view %1 of file %2 has no data-source layer").arg(m_viewKey, m_fileKey),
                         HException::MissingObject);
    BeamAngleReading *angleReading = layer->point(0)->beamAngle();
    angleReading->updateIfNeeded();
    const double angle = qDegreesToRadians(angleReading->variantValue().toDouble());
    // The count is one more than the skips set: no skips still leave one leg, and 2 skips give 3.
    count = params->options()->child(QLatin1String(dataviewoptionkeys::nbSkips))->variantValue().toInt() + 1;
    length = wallPath(m_viewTypeId, curved, thickness, radius, angle);
}

// The angle is in radians. The end view types return the thickness itself and ignore curvature,
// radius and angle, so a wall of 10 gives 10 at any angle.
double HView::wallPath(int viewTypeId, bool curved, double thickness, double radius, double angle)
{
    if (crossesWallStraight(viewTypeId))
        return thickness;
    return wallLegPath(curved, thickness, radius, angle);
}

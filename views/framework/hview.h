#pragma once

#include "param/enums/layerkind.h"            // the kinds
#include "param/enums/viewtype.h"             // the view-type ids
#include "views/cursors/hviewcursormanager.h" // embedded
#include "views/framework/axis.h"             // embedded
#include "views/framework/datadimension.h"    // returned by value
#include "views/framework/datamapping.h"      // embedded
#include "views/framework/renderreadout.h"    // embedded
#include "views/framework/renderstep.h"       // the render list, embedded
#include "views/framework/viewgeometry.h"     // embedded
#include "views/framework/viewlayoutmode.h"   // isHorizontalLayout

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class AScanSettings;
class CursorMeasurements;
class DataViewParams;
class DrawingCanvas;
class FrameDecoder;
class FrameSelection;
class GridSettings;
class HViewCursor;
class HViewWorker;
class KindTaggedNode;
class LayerProperties;
class PreferencesBase;
class QDomDocument;
class QElapsedTimer;
class QMouseEvent;
class QPainter;
class FileNode;
class HViewStageDescriptor;
class HViewWidget;
class QWheelEvent;
class RenderState;
class ValueTransform;
class ViewContentDescriptor;

namespace hmi {
namespace param {
class BoolLeaf;
class Param;
} // namespace param
} // namespace hmi

// The base of every 2-D data view: a view of one scan of one open file,
// named by the file key, the scan key and the key of its own view structure,
// which construction appends to the file's list of views and destruction
// removes again. It reads its data through a layer of the file (its data
// source): one it was given, or one it makes and removes again. It owns its
// geometry, data mapping, axes and cursors; its state is shared with a
// render thread under the view lock (HViewLock), which comes before the
// parameter lock. The view types derive from it; construction and
// destruction run on the GUI thread. A view that cannot bind to its file
// and scan is not made: the constructor throws HException.
class HView : public QObject
{
    Q_OBJECT
    friend class HViewLock;

public:
    using StageList = QList<const HViewStageDescriptor *>;
    // Called as callback(context, 0, code) after changes.
    // The line-step setter passes a value through; other changes pass 0.
    using ChangeCallback = void (*)(void *context, int reserved, int code, int value);
    enum ChangeCode : int {
        changed = 0,
        analysisModeEntered = 8,
        repaintNeeded = 9
    };

    // The descriptor becomes the view's; an empty data-source name makes the
    // view create its own layer. The stage list must not be empty.
    HView(int viewTypeId, const QString &fileKey, const QString &scanKey, ViewContentDescriptor *descriptor,
          bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
          const StageList &stages);
    ~HView() override;

    // Stops the view; every view type's destructor calls it first, and
    // later calls do nothing. A view is never shut down under the parameter
    // lock, which its render thread may be waiting for: a shutdown by a
    // thread that holds it is logged as an error, and gives the lock away
    // (ending the caller's transaction) until the thread has stopped; the
    // destructor gives it away while the view leaves the file.
    void shutdown();
    // How an owner deletes a view: at once, or, while the calling thread
    // holds the parameter lock, with an error line and from the event loop
    // of the view's thread once that thread no longer holds the lock. The
    // caller does not touch the view afterwards.
    static void release(HView *view);
    bool isShutDown() const { return m_shutDown; }

    void setChangeCallback(ChangeCallback callback, void *context);
    void notifyChanged();
    void notifyRepaint();

    int viewTypeId() const { return m_viewTypeId; }
    const QString &fileKey() const { return m_fileKey; }
    const QString &scanKey() const { return m_scanKey; }
    const QString &viewKey() const { return m_viewKey; }
    bool hasAcquisitionData() const { return m_hasAcquisitionData; }
    bool ownsDataSource() const { return m_ownsDataSource; }
    bool cursorOption() const { return m_cursorOption; }
    const StageList &stages() const { return m_stages; }

    int layoutMode() const { return m_geometry.layoutMode; }
    bool isHorizontalLayout() const { return m_geometry.layoutMode < VerticalLayout; }
    int displayOptionA() const { return m_geometry.displayOptionA; }
    // The display setters: a new value, or any value while updates are
    // suppressed, is stored and the drawing-area size applied again.
    void setDisplayOptionA(int option);
    void setDisplayOptionB(int option);
    void setAbsoluteScale(int option);
    // Tells the change callback, with the value passed through, unless
    // updates are suppressed.
    void setLineStep(double step, int value);
    // Under the view lock: the render state's overlay mode; the overlay is
    // drawn while it is not 0.
    void setOverlayMode(int mode);
    // The optional render passes: a change builds the render list again.
    void setOptionalPassA(bool on);
    void setOptionalPassB(bool on);
    // The view type's optional hooks, each only while its pass is on.
    void callOptionalHookA();
    void callOptionalHookB();
    bool isDefaultScale() const { return m_geometry.displayOptionB == 0; }
    // The mode flag: the depth-amplitude option is 1, so that the view shows
    // where its echoes lie rather than how strong they are.
    bool modeFlag() const { return m_geometry.absoluteScale; }
    int screenAxisMode() const { return m_geometry.screenAxisMode; }
    bool zoomMode() const { return m_geometry.zoomMode; }
    int renderMode() const;
    int lastStageKind() const;

    ViewGeometry &geometry() { return m_geometry; }
    DataMapping &dataMapping() { return m_dataMapping; }
    RenderState *renderState() const { return m_renderState.get(); }
    ViewContentDescriptor *contentDescriptor() const { return m_contentDescriptor.get(); }
    HViewCursorManager &cursorManager() { return m_cursorManager; }
    // The cursor kinds that the view adds by name.
    enum CursorKind : int {
        cartesianCursorKind = CartesianLayerKind,
        kind2CursorKind = SegmentLayerKind,
        angularCursorKind = AngularLayerKind,
        freehandCursorKind = FreehandLayerKind,
        gateCursorKind = GateLayerKind,
        rectangleBoxCursorKind = RectangleBoxLayerKind,
        frameExtractorCursorKind = FrameExtractorLayerKind
    };
    // Add a cursor of the kind with a layer of the id (-1 a fresh one)
    // through the cursor manager; the id of the new cursor, empty when the
    // manager refused. The rectangle box is made as the annotation
    // rectangle when asked.
    QString addCartesianCursor(int layerId);
    QString addKind2Cursor(int layerId);
    QString addGateCursor(int layerId);
    QString addRectangleBoxCursor(int layerId, bool annotation);
    QString addFrameExtractorCursor(int layerId);
    virtual QString addFreehandCursor(int layerId);
    virtual QString addAngularCursor(int layerId);
    // Refused, with an empty id, while the view has a cursor of kind 11 or
    // its file holds no recorded data.
    QString addSingleKind11Cursor(int layerId);
    // Adds the hover cursor unless there is one or the file holds no
    // recorded data.
    void ensureKind16Cursor();
    // Null deletes the selected cursor; locked and fixed cursors stay.
    void deleteCursor(HViewCursor *cursor);
    const Axis &firstAxis() const { return m_firstAxis; }
    const Axis &secondAxis() const { return m_secondAxis; }
    // Depth of the view lock.
    int lockDepth() const { return m_lockDepth; }

    // Set by the render thread while it renders for the view; shutdown waits
    // until it is clear.
    bool renderInProgress() const { return m_renderInProgress.load(); }
    void setRenderInProgress(bool on) { m_renderInProgress.store(on); }

    // The file's node and the view structure; the caller holds the parameter
    // lock. Both throw the parameter tree's missing-child exception.
    FileNode *fileNode() const;
    DataViewParams *viewParams() const;
    // The layer that the data-source reference designates, and its name;
    // the caller of dataSourceNode holds the parameter lock.
    hmi::param::Param *dataSourceNode() const;
    QString dataSourcePath() const;

    // The samples of the reference A-scan to show; the view types that draw
    // one take them, the others ignore them.
    virtual void setReferenceCurve(const QVector<qint16> &) {}

    // Mirror flags of the picture; by default layout mode 1 mirrors x and
    // layout mode 3 mirrors y.
    virtual bool isHorizontallyMirrored() const;
    virtual bool isVerticallyMirrored() const;
    // Mirrors the pixel as the picture is mirrored; the vertical flag.
    bool mirrorPixel(int &x, int &y) const;
    // The unit code in which the axis shows its values on this view.
    int axisUnit(const Axis &axis) const;
    // The axes shown horizontally and vertically by the layout mode; a
    // second y axis of a file without encoded axes shows as a plain axis.
    Axis horizontalAxisFallback() const;
    Axis verticalAxisFallback() const;

    // The widget that shows the view, not owned; resizes without a widget
    // of their own use it. The widget repaints after every rendering.
    virtual void attachWidget(HViewWidget *widget);
    HViewWidget *widget() const;
    // The widget's busy mark; a view without a widget is not busy.
    bool isWidgetBusy() const;
    // While set, the widget paints nothing; the end of a busy period asks
    // for an update unless the file is in mode 1 or 3. A view is busy from
    // its construction until its render thread has ended its first
    // rendering.
    void beginRenderBusy();
    void endRenderBusy();
    // Set by the widget while its resize event applies a new size.
    bool inResizeEvent() const { return m_inResizeEvent; }
    void setInResizeEvent(bool on) { m_inResizeEvent = on; }

    // Run by the view factory right after construction, while updates are
    // suppressed: the file's mode, the view type's hook, the refresh slots,
    // then the mark of the view types that draw nothing of a file in mode 2.
    void postConstruct();
    int postConstructFlag() const { return m_postConstructFlag; }
    // Paints the canvas, the cursors (the selected one last) and the
    // overlays onto the widget's painter; nothing in file mode 0.
    virtual void paint(QPainter *painter);
    // Applies a drawing-area size: makes or resizes the canvas, clears it in
    // the theme's drawing colour and mirrors it by the layout mode; the view
    // types lay their content out for it in afterResize. In file mode 0, or
    // while the widget takes no updates, the size waits for reapplyResize,
    // which a new file mode and the widget's next paint with updates call.
    virtual void resize(int width, int height, QWidget *widget);
    void reapplyResize();
    QSize pixelSize() const { return QSize(m_pixelSize.x(), m_pixelSize.y()); }
    bool isLayoutPending() const { return m_layoutPending; }

    // Mouse input from the widget: a press on a cursor lets the cursor hold
    // the mouse, a left or middle press elsewhere starts a drag of the view
    // from its position, a right press neither; moves reach the cursors
    // unless the view is dragged or the file mode is 0; a double click
    // places the selected cursor.
    enum InteractionMode : int {
        idle = 0,
        viewDrag = 1,
        cursorHold = 2
    };
    virtual void mousePressed(QWidget *widget, QMouseEvent *event);
    virtual void mouseMoved(QWidget *widget, QMouseEvent *event);
    virtual void mouseReleased(QWidget *widget, QMouseEvent *event);
    virtual void mouseDoubleClicked(QWidget *widget, QMouseEvent *event);
    // Zoom steps of the keys and the wheel: 1 zooms in, 0 out.
    virtual void stepZoom(int step);
    // In zoom mode a wheel turn at the centre of the drawing area goes to
    // wheelZoom; otherwise the step goes to the selected cursor.
    void zoomByWheel(bool zoomIn);
    virtual void wheelZoom(QWidget *, QWheelEvent *) {}
    // Touch gestures at a point of the view, in its pixels: a pinch by the
    // scale factor and a pan by the delta. False leaves them to the widget,
    // which steps the zoom or the selected cursor as the keys do.
    virtual bool pinchZoom(const QPoint &, double) { return false; }
    virtual bool gesturePan(const QPoint &, const QPoint &) { return false; }
    // Keys and widget events of the view types: Return gives 0 and Enter 1;
    // a held zoom key repeats.
    virtual void confirmKey(int) {}
    virtual void keyRepeatAction() {}
    virtual void focusLost() {}
    virtual void shown() {}
    virtual void hidden() {}
    virtual void forwardedWidgetEvent(QWidget *, QEvent *) {}
    virtual void forwardedEventA(QEvent *) {}
    virtual void forwardedEventB(QEvent *) {}
    // Acts only on a view whose type supports the zoom mode: stores the
    // mode and asks for a rendering.
    virtual void setZoomMode(bool on);
    void toggleZoomMode();
    // Hides the hover cursor, when the view has one.
    void hideKind16Cursor();
    void setLineBufferWords(int words) { m_previousLineBufferSize = words; }
    void setOverlayEnabled(bool on) { m_geometry.overlayEnabled = on; }
    // The geometry's flag byte after its grid flags: curves drawn smoothed.
    void setGeometryFlag(bool on) { m_geometry.smoothCurves = on; }
    bool zoomModeCapable() const { return m_zoomModeCapable; }
    // An arrow key: pans the view in zoom mode, else moves the selected
    // cursor by an accelerating step along the direction's side.
    virtual void stepMove(int step, int direction);
    int interactionMode() const { return m_interactionMode; }
    QPoint dragStart() const { return m_dragStart; }

    // The file's mode (0 to 3) as its configuration holds it, read under the
    // parameter lock; a new mode takes effect at once.
    void readFileMode();
    int fileMode() const { return m_fileMode; }
    // The view type's update, unless updates are suppressed.
    void update();
    bool updatesSuppressed() const { return m_updatesSuppressed; }
    void setUpdatesSuppressed(bool suppressed) { m_updatesSuppressed = suppressed; }

    // The level bounds of the samples by the mapping's rectification (signed
    // samples -32752 to 32752, rectified ones from 0; other modes keep the
    // record's) and the scan axis's position count; the base of
    // fillReaderRequestA.
    void fillLevelRange(AScanSettings &request) const;
    // The beam's path through the part wall for the skip lines, by the angle
    // of the data source's first point, and the number of skip lines; under
    // the parameter lock.
    void wallPathLength(double &length, int &count) const;
    // The path of a beam at the angle (radians) through a wall of the
    // thickness: straight for view types 10 and 13, slanted otherwise, and
    // on a curved part of the outer radius up to the inner wall, or across
    // the part when the beam misses it.
    static double wallPath(int viewTypeId, bool curved, double thickness, double radius, double angle);
    static constexpr int highestLevel = 0x7FF0;

    // Caches the part's thickness and outer radius, under the parameter
    // lock, and lowers the change flag that watches them.
    void cacheFileValues();
    double cachedThickness() const { return m_cachedFileValue; }
    double cachedOuterRadius() const { return m_cachedFileValue2; }
    // Raises the change flag of the re-layout, under the parameter lock.
    void raiseLayoutFlag();
    // The change-flag nodes in their order, owned by the view.
    hmi::param::Param *changeFlag(int index) const { return m_changeFlags[index]; }
    enum ChangeFlag : int {
        renderRequestFlag = 0,
        partValuesFlag = 1,
        displaySettingsFlag = 3,
        layoutFlag = 7,
        changeFlagCount = 8
    };

    // How the line buffer of the scrolling displays is sized from the data
    // mapping's counts: the words of one line and the entries of the buffer.
    enum class LineBufferSizing {
        byBeams,
        byBeamsFullWords,
        byFrames,
        byIndexCells,
        byIndexCellsRowWords,
        paletteByFrames,
        beamByIndex,
        beamByFrame,
        beamWordsOnly
    };
    // The most entries a line buffer may have: a file that asks for more is
    // refused rather than allocated.
    static constexpr qint64 maxLineBufferEntries = qint64(1) << 28;
    // False, with an error line naming the file and an empty buffer, for
    // counts beyond the limit.
    bool sizeLineBuffer(LineBufferSizing sizing);
    int lineBufferWords() const { return m_previousLineBufferSize; }
    // The buffers whose size the limit bounds, each with its own cause.
    enum class LineBufferUse {
        lineBuffer,
        valueBuffer,
        sampleImage
    };
    // Writes the error line of a buffer beyond the limit once for each
    // cause: again only when the line, which names the sizes, changes, or
    // after the buffer was sized within the limit (withinLineBufferLimit).
    void logLineBufferLimit(LineBufferUse use, const QString &message);
    void withinLineBufferLimit(LineBufferUse use);

    // Rendering on the render thread. The view asks by queued requests
    // only; the thread renders under the view lock. A data file's view
    // has the thread read its frames, a configuration file's view has the
    // file push them.
    // What a view type stores to bring itself to the settings generation
    // of a frame that is not its own; it may adopt that generation.
    using ResetOperation = void (HView::*)(int frameGeneration);
    HViewWorker *renderThread() const { return m_ptrRenderThread.get(); }
    // Builds the render list anew: pass 0, 1, 2, 3, 4, then 7 with optional
    // pass B, 5, then 6 with optional pass A, then 8. A pass left at its
    // empty default is found out at its first call and not called again.
    void renderPasses();
    // The render state, after building the render list when it is empty.
    RenderState *ensureRenderState();
    // Under the view lock: with a drawing area of both sizes above 0, lays
    // the content out anew (a new settings generation), builds the render
    // list, lets frames in and tells the change callback; then starts the
    // render thread.
    void resizeContent();
    // A data file's thread renders again what its chain holds; a
    // configuration file in mode 2 hands the thread its last frame.
    void paintContent();
    // Fills the four render-request records and posts them to the thread,
    // then redraws: at once, or for view types 25 to 27 once the requests
    // have paused for 500 ms.
    void requestRender();
    // Frames are rendered once the content has been laid out.
    bool acceptsFrames() const { return m_laidOut; }
    // Under the view lock.
    int renderGeneration() const { return m_renderGeneration; }
    void setRenderGeneration(int generation) { m_renderGeneration = generation; }
    void setResetOperation(ResetOperation operation) { m_resetOperation = operation; }
    // From a reset operation on the render thread: a rendering of the
    // view's current settings, asked on the view's own thread, so that the
    // thread's next frames are of the view's generation.
    void requestRenderOnOwnThread();
    // Runs the stored reset operation; nothing without one.
    void resetToGeneration(int frameGeneration);
    RenderList &renderList();
    // Run by the render thread, under the view lock, for each rendering
    // before its render list: the view type's render request, then the
    // rendering posted to the cursors, which read it on the GUI thread.
    void applyRenderRequest(const RenderInput &request);
    // What the last rendering that reached the cursors told their readout;
    // GUI thread, set by the cursor manager as it delivers the rendering.
    const RenderReadout &lastRenderReadout() const { return m_lastRenderReadout; }
    void setLastRenderReadout(const RenderReadout &readout);
    // What the last rendering drew.
    const RenderInput &renderData() const;
    void setRenderData(const RenderInput &data);

public slots:
    // The thread reads and renders the view's frames again, or takes the
    // last frame of a configuration file in mode 2.
    void redraw();
    // A new rendering; the view types may do more.
    virtual void refresh() { requestRender(); }
    // Under the view lock and the parameter lock: lowers the display-settings
    // flag and takes the unit system of the preferences (a new one lays the
    // view out again and refreshes), the scan's display unit (a new one
    // refreshes) and the scan's velocity, by which the index axis turns into
    // time (a new one lays the view out again); then tells the change
    // callback. A failure is logged and ends it.
    virtual void refreshDisplaySettings();

protected:
    // Fill the render-request records; the view types override them, the
    // frame selection only for a data file.
    virtual void fillFrameSelection(FrameSelection &selection);
    // Under the parameter lock: the file's frame store and, when it is
    // open, the format version of its frame records; the keys stay as they
    // are.
    void fillFrameSource(FrameSelection &selection) const;
    virtual void fillFrameDecoder(FrameDecoder &decoder);
    virtual void fillReaderRequestA(AScanSettings &request);
    virtual void fillReaderRequestB(GridSettings &request);

signals:
    // True when the data-source layer no longer resolves its own view.
    void signalDataSourceLost(bool lost);

    // The scan layout, line counts and scan axis of the view, its screen
    // axes and the set-up of its data mapping from the scan and view
    // settings.
public:
    // What qRound adds before it truncates: the rounding of the gate
    // window to samples.
    static constexpr double sampleRounding = 0.5;
    // The gate threshold is in percent of the full amplitude.
    static constexpr double thresholdPercentScale = 1.0 / 100.0;
    static constexpr double thresholdFullScale = 32768.0;
    // Beam record angles are in degrees, the mapping's in radians.
    static constexpr double beamAngleNumerator = 3.14159265358979323846;
    static constexpr double beamAngleDenominator = 180.0;
    // The step of a scan axis without encoders: one frame a position.
    static constexpr double unencodedScanStep = 1.0;
    // The value range of a ruler's linear transform runs from 0 to this.
    static constexpr double axisTransformSpan = 1.0;
    // The lowest level of signed samples; rectified ones start at 0.
    static constexpr int signedLowestLevel = -16376;
    static constexpr int mappingHighestLevel = 16376;
    static constexpr int mappingFullScale = 16377;
    // The change flags that the scan-axis refresh and the set-up lower.
    enum : int {
        dataMappingFlag = 2,
        scanAxisFlag = 4
    };

    // Writes the decoder's layout from the scan: its sub-record, the gate,
    // the beam and sample counts, the gain and the element layout of the
    // kind-4 and kind-5 scans. A failure before the pair count is logged as
    // critical and filling goes on; a kind-4 or kind-5 scan of another
    // structure throws HException naming the scan and the file. Sample
    // counts beyond the int range stop at its end.
    void fillScanLayout(FrameDecoder &decoder);
    // The line count of the views that pack lines side by side (render
    // modes 3 and 4), from the data-source box, the beam fan or the scan
    // axis by view type; 1 in the other render modes. A failure is logged.
    void updateLineCount();
    // The line count of a range of low to high in steps, at most the pixel
    // extent across the lines; 1 for fewer than two steps or no step.
    void setLineCountFromRange(double low, double high, double step);
    // The re-layouts of the line views: the line count anew and the value
    // buffer sized from it, by frames or by beams.
    virtual void relayoutFramesPerLine();
    virtual void relayoutBeamsPerLine();
    virtual void relayoutFramesPerLineTwin();
    // The scan and index axes of the mapping from the encoders and the
    // view's frames; the mapping hook runs when the frame count changed.
    void refreshScanAxis();
    // Degrees to radians: each element times beamAngleNumerator over
    // beamAngleDenominator, in double precision.
    static QVector<float> scaledValues(const QVector<float> &values);
    // Word 20 of each beam record of the scan, brought up to date.
    static QVector<float> beamRecordValues(KindTaggedNode *scan);

    // What runs after the mapping changed: a line-buffer sizing, or an
    // operation of the view type. Unset it writes an error line.
    using MappingOperation = void (HView::*)();
    void setMappingHook(LineBufferSizing sizing);
    void setMappingHook(MappingOperation operation);
    void callMappingHook();

    // The axes that the screen shows across and down: the stored axes by
    // the layout mode, a metal path shown as z and a second y axis of a
    // file without encoded axes as a plain axis.
    Axis horizontalScreenAxis() const;
    Axis verticalScreenAxis() const;
    // Stores the layout mode; a new mode, force or suppressed updates give
    // the cursors the axes of both sides again (force in the same mode only
    // when a cursor's layer does not hold them), and a new mode with updates
    // on is told to the change callback as 0, then 5. In screen-axis mode 1
    // with the view node's cursorsFollowPath the cursors get a metal path in
    // place of the z axis that the screen shows (side 2 first); in that mode
    // it throws the parameter tree's exception when the view node is
    // missing.
    void applyLayoutMode(quint32 mode, bool force);
    void setScreenAxisMode(int mode);
    // Reads the scan's counts, beam angles, sample range and levels into
    // the mapping (a kind-5 scan its depth window and reconstructed beams),
    // then the view node's options: orientation, overlay, smoothed curves,
    // display options A and B (scrolling modes), depth amplitude, line step
    // (extraction resolution) and screen-axis mode (depth path), then
    // paints. Both counts stay at least 1. A standard exception, such as a
    // kind-5 scan of another structure, ends it with an error line and both
    // locks free; a missing view node skips its options.
    void setupDataMapping();
    // The ruler transform of side 1 (side 1) or side 2: the linear map of
    // 0 to axisTransformSpan onto the side's range, or, for a z axis of the
    // view types that show depth through the scan's geometry, that depth map.
    void setupAxisTransform(ValueTransform &transform, int side);
    static bool showsDepthByScanGeometry(int viewTypeId);
    virtual bool firstSideIsPlain();
    virtual bool secondSideIsPlain();
    virtual int firstSideUnit();
    virtual int secondSideUnit();
    // The data axes and ranges of the two sides; by default the screen
    // axes, the mapping's sample range and its scan-axis range.
    virtual Axis axisOfSide1();
    virtual Axis axisOfSide2();
    virtual void rangeOfSide1(float &start, float &end);
    virtual void rangeOfSide2(float &start, float &end);
    // The pixel of a layer point: each view type converts the point's place
    // with its own strategy and mirrors the pair. A view that shows no layer
    // points gives the no-pixel pair.
    virtual void pixelOfPoint(CursorMeasurements *, int &x, int &y) { x = y = -1; }
    // The pixel of a law's sample by the beam geometry, mirrored as the
    // points are; the no-pixel pair outside the laws or the geometry.
    virtual QPoint pixelOfIndexes(int law, int sample);
    // Places a layer point at a pixel of the unmirrored picture by the
    // view's own data indexes; false where the cursor sets the values of
    // the view's axes instead.
    virtual bool placePointAtPixel(CursorMeasurements &, int, int) { return false; }
    bool scanFlag() const { return m_scanFlag; }

public slots:
    // Lowers the re-layout flag and, once laid out, applies the size again
    // and empties the value buffer before a refresh.
    void resetAndRelayout();

protected:
    // Called first by applyLayoutMode.
    virtual void layoutScreenAxes(int, bool) {}

private:
    void relayout(bool byBeams, qint64 previousSize, bool copyLineCount);
    void applyLineRule(int viewType, hmi::param::Param *source);
    // The view node's options that the set-up copies.
    struct ViewNodeOptions;
    // The set-up's reads under the parameter lock: the scan's counts,
    // angles and levels, then the view node's options; false when the view
    // node is missing.
    bool readMappingSettings(bool &hookDue, ViewNodeOptions &options);
    void applyViewNodeOptions(const ViewNodeOptions &options);
    // The view node's cursorsFollowPath; false for a node of another type.
    bool cursorsFollowPath() const;
    static QRgb themeFillColour();
    // The preferences under the parameter root; null without them.
    static PreferencesBase *globalPreferences();

    bool m_scanFlag = false;
    bool m_hasMappingSizing = false;
    LineBufferSizing m_mappingSizing = LineBufferSizing::byBeams;
    MappingOperation m_mappingOperation = nullptr;

    // The guides over the picture: the overlay curve and the skip lines.
public:
    // Under the view lock: the points, in data coordinates, become the
    // geometry's only overlay polyline in the colour, in pixels by the
    // ranges of the two sides. Throws std::invalid_argument for a side
    // whose range has no extent.
    void setOverlayPoints(const QVector<QPointF> &points, const QColor &color);
    // The range of a side for the skip lines: its end and start values and
    // the pixels of the canvas's image across it.
    virtual void lineRangeOfSide1(double &a, double &b, int &pixels, bool &vertical, DrawingCanvas *canvas);
    virtual void lineRangeOfSide2(double &a, double &b, int &pixels, bool &vertical, DrawingCanvas *canvas);
    // The skip lines of the view types that show the part wall, along the
    // side that the layout mode shows across; nothing without a canvas.
    virtual void paintSkipLines(QPainter *painter);

    // Linking the layers of two views of one file.
public:
    // A coordinate that a layer of this view follows: the leading layer's
    // file, id and point, and the axis kind along which the point is
    // followed; a skipped link is not followed.
    struct CoordinateLink
    {
        bool skip = false;
        int axisKind = 0;
        QString fileKey;
        int layerId = 0;
        int pointIndex = 0;
        bool operator==(const CoordinateLink &other) const;
    };
    // Links the first layer of the file, by key, to follow the second: two
    // plain layers along the axes that the two views share (x, z and metal
    // path standing in for each other) and the second x, or by focal law
    // for a focal-law layer; a rectangle box follows a gate's depth and
    // amplitude, in either order of the keys. Plain layers on one source
    // link nothing, unless they are view-specific. The first layer's
    // coordinate links record each axis followed. A failure, such as a key
    // that names no layer, is logged and links nothing more.
    virtual void linkLayers(HView *other, const QString &firstKey, const QString &secondKey);
    // Takes every point of the layer of the key out of the chains of linked
    // cursors, both those it follows and those that follow it, and forgets
    // the view's coordinate links to it. Empty on success, else the message
    // to show, naming the layer and why.
    virtual QString unlinkLayer(const QString &layerKey);
    // Under the parameter lock.
    const QList<CoordinateLink> &coordinateLinks() const { return m_coordinateLinks; }
    // The layer classes that decide what links.
    enum LinkLayerClass : int {
        plainLayerClass = 1,
        twoPointLayerClass = 2,
        regionLayerClass = 4,
        annotationLayerClass = 8
    };
    static int layerClassOf(const hmi::param::Param *layer);

    // Replaces the decoder's line list by the samples of the frame that fall
    // inside the data-source box, line by line (LineSampleMap), from the
    // scan's beam profile; the line count must be current. The range of the
    // geometry becomes the box's extent across the lines. A box of no
    // extent, or no data-source box, leaves the decoder as it was and calls
    // no mapping hook; otherwise the hook runs first. A profile
    // that does not match the scan's beams empties the list.
    void buildLineSampleMap(FrameDecoder &decoder);

private:
    void linkPlainLayers(HView *other, LayerProperties *first, LayerProperties *second);
    void addCoordinateLink(int axisKind, LayerProperties *leader);

    QList<CoordinateLink> m_coordinateLinks;

    // The palette and the colour table of the picture.
public:
    // Spreads the palette of the name over the range (in per cent of the
    // full scale) and builds the colour table from it, under the view lock:
    // the 8190 levels of the gradient, then the palette's colours of no data,
    // of an uncovered position and of no detection, opaque black where the
    // palette names none. For signed data without an absolute scale the
    // position moves the gradient. A name that the palette table does not
    // hold is logged and the default palette taken for this call. Without
    // force, a call with the name, range (within the tolerance) and position
    // of the last build changes nothing.
    void setPalette(const QString &name, double rangeStart, double rangeEnd, double palettePosition, bool force);
    double palettePosition() const { return m_palettePosition; }

public slots:
    // Lowers the palette change flag, applies the palette options of the
    // view's structure with force and asks for a paint. A palette name that
    // the table does not hold is logged and replaced by the default one in
    // the options. A failure is logged and leaves the tables as they were.
    virtual void applyPaletteOptions();

    // The cursor layers of the view.
public:
    // Remakes one saved layer of the view: a cursor of the layer's kind with
    // the saved id, whose layer then takes the snapshot (when not null). Kind
    // 0 is the view's data-source layer: it takes the id and its name is
    // returned. The id of the cursor made, empty for a kind without a cursor
    // and for a refused one. Throws what restoring the snapshot throws.
    QString createCursorFromRecord(qint32 layerKind, const QDomDocument &snapshot, qint32 layerId);
    // Removes the cursor layer of the id: its points leave their link chains
    // and the view's cursor of that id, if any, is deleted. Empty on success,
    // else the message to show: the frame-extractor and fixed layers are not
    // removed this way, and a failure names the layer and why.
    virtual QString removeLayer(const QString &layerId);
    // The add operations that only view types fill, each with the saved
    // layer id (-1 a fresh one); the new cursor's id, empty when refused. The
    // base makes no angular-box, view-specific or hyperbolic cursor.
    virtual QString addAngularBoxCursor(int layerId);
    virtual QString addViewSpecificCursor(int layerId);
    virtual QString addHyperbolicCursor(int layerId);

private:
    double m_palettePosition = 0.0;

    // The parameter observers and the current position.
public:
    // Under the parameter lock: empties what the change flags watch, connects
    // each flag that has a handler to it and the file mode to readFileMode,
    // then watches for each flag what its handler reads. Subscribing again
    // leaves one connection per flag; every handler runs later, from the
    // event loop of the view's thread. Throws the parameter tree's exception
    // for a missing file or view key and for a data source that does not
    // resolve. A view structure of another type is logged as critical and
    // leaves every flag unwatched.
    void subscribeParameters();
    // The data dimensions that the view shows, one per axis kind; the base
    // shows none.
    virtual QList<DataDimension> dataDimensions() const;
    // Moves the current position. A configuration-only file's view whose
    // data moves along the index axis clears its picture when the position
    // reaches another step of that axis; then the change callback is told
    // of a repaint and a change.
    void setPosition(double indexPosition, double scanPosition, double thirdPosition);
    // Hands the frames to the view type and to the cursors as one rendering.
    void applyRenderList(const QList<SampleBlock> &frames);
    // Under the view lock: the ticks of the horizontal (true) or vertical
    // ruler become the grid positions; the view updates when it draws a
    // grid.
    void setRulerTicks(bool horizontal, const QList<int> &ticks);
    // The view type whose data move along the index axis while its display
    // option B is 0.
    static constexpr int indexScrollingViewType = CursorProjectionTopViewType;

    // The reaction of a data file's view to a new position of its data
    // source. It goes on only when the data dimensions hold the second x
    // (axis kind 7) and not the second y (6), or, for the index-scrolling
    // view type, at its derived scale. The position becomes the mapping's;
    // when it lies on another step of the index axis than the one shown and
    // updates are not suppressed, the picture is cleared under the view
    // lock and rendered anew.
    void hitTest(double indexPosition, double scanPosition, double thirdPosition);
    // Completes the decoder's layout from the data-source layer: the beam
    // of its first point when that point lies on the data, and, for the
    // views that pack lines, the line count and the line sample map of its
    // box. Throws HException, under no lock, for a layer without points or
    // a beam outside the decoder's beam count.
    void loadFrameData(FrameDecoder &decoder);
    // Under the view lock: the view structure's frame count becomes the
    // frames of one scan line (the encoded scan axis's positions, else the
    // inspection's frame count), and the scan axis of the mapping is read
    // anew, with the first shown frame and the shown frame count that the
    // view's options compute.
    void refreshScanOptions();
    // Stores the zoom step, gives the cursors the layout's axes again and,
    // unless updates are suppressed, tells the change callback.
    void setZoomStep(int step);
    int zoomStep() const { return m_zoomStep; }

public slots:
    // A data file's view takes the position of the data source's first
    // point; every view then tells the change callback of a repaint.
    virtual void followDataSourcePosition();

private slots:
    // The render thread ended a rendering: the first one ends the busy
    // period that began with the view.
    void renderingEnded();
    // The flag handlers that are not slots themselves.
    void renderRequestFlagRaised();
    void partValuesFlagRaised();
    void dataMappingFlagRaised();
    void scanAxisFlagRaised();
    void fileModeNodeChanged();

private:
    // The cursor points of the data-source layer; the caller holds the
    // parameter lock.
    QList<CursorMeasurements *> dataSourcePoints() const;
    // Whether a new position may move the view's data along the index axis.
    bool followsIndexSteps() const;
    // Whether the index position lies on another step than the one shown;
    // takes the parameter lock.
    bool isNewIndexStep(double indexPosition) const;
    int m_zoomStep = 0;
    void watchDataMappingInputs(DataViewParams *params);
    void watchScanAxisInputs(DataViewParams *params);
    void watchPartValues();
    void watchDisplaySettings();
    void watchPaletteOptions(DataViewParams *params);
    void watchDimensionsOfPoints(const QList<CursorMeasurements *> &points);
    // What fillScanLayout reads that no other flag watches.
    void watchDecoderInputs(DataViewParams *params);
    // Connects the second-y or second-x coordinates of the points straight
    // to followDataSourcePosition when a side shows such an axis (a plain
    // side follows second y), and drops the connections of axes no longer
    // shown.
    void connectPositionNodes(const QList<CursorMeasurements *> &points);

protected:
    // Stores a new file mode and acts on it: mode 1 tells the frame (change
    // code 8), mode 2 asks for an update; a mode outside 0 to 3 is logged
    // and stored all the same.
    void setFileMode(int mode);
    // Hooks of the view types around painting, resizing and sizing.
    virtual void beforePaint() {}
    virtual void paintOverlay(QPainter *) {}
    virtual void paintZoomOverlay(QPainter *) {}
    // Run by the content resize after the render passes.
    virtual void afterContentResizeA() {}
    virtual void afterContentResizeB() {}
    // Run after each redraw of a data file's view.
    virtual void afterRedraw() {}
    // The view type's share of a rendering, on the render thread under the
    // view lock.
    virtual void renderRequest(const RenderInput &) {}
    virtual void optionalHookA() {}
    virtual void optionalHookB() {}
    virtual void postConstructHook() {}
    // For the view types that read a box from their master: the data-source
    // layer that the view made itself becomes a box over the scan's beams
    // (OwnSourceBox); run by their post-construction hook before it watches
    // the corners. A failure is logged.
    void fitOwnSourceBox();
    // The render passes add the view type's steps to the render list.
    virtual void renderPass0(RenderState *state);
    virtual void renderPass1(RenderState *) {}
    virtual void renderPass2(RenderState *state);
    virtual void renderPass3(RenderState *state);
    virtual void renderPass4(RenderState *state);
    virtual void renderPass5(RenderState *state);
    virtual void renderPass6(RenderState *state);
    virtual void renderPass7(RenderState *state);
    virtual void renderPass8(RenderState *state);
    // The view types that support the zoom mode say so at construction.
    void setZoomModeCapable(bool capable) { m_zoomModeCapable = capable; }
    virtual void afterResize() {}
    virtual void afterLayout() {}
    // Panning in zoom mode by a number of pixels.
    virtual void panHorizontal(double) {}
    virtual void panVertical(double) {}

protected slots:
    // The view type's own update and overlay-mode reaction.
    virtual void updateView() {}
    virtual void overlayModeChanged() {}
    // The view type's refreshes after construction, in the order 1, 3,
    // resizeContentHook, 4, 5, 9; the content resize runs the hook first.
    // The fourth takes the display settings; a view type's own calls the
    // base's first.
    virtual void postConstructSlot1() {}
    virtual void resizeContentHook() {}
    virtual void postConstructSlot3() {}
    virtual void postConstructSlot4() { refreshDisplaySettings(); }
    virtual void postConstructSlot5() {}
    virtual void postConstructSlot9() {}

protected slots:
    // The data-source layer changed: a layer that no longer resolves its
    // source makes the view raise signalDataSourceLost and go silent.
    void checkDataSource();

private:
    void bindToFile(const QString &dataSourceName);
    QString resolveDataSource(const QString &name);
    QString createDataSourceLayer();
    void resetDisplayState();
    static void releaseWhenUnlocked(HView *view);
    void destroyChangeFlags();
    void removeOwnLayer();
    void removeViewStructure();
    // Waits while a render runs, with a warning after the time limit counted
    // from the clock's start.
    void waitForRender(const QElapsedTimer &clock, const char *stage);
    // Unsubscribes it from a configuration file's frames, then stops it.
    void stopRenderThread();
    // A configuration file in mode 2 hands its last frame to the thread.
    void handOverLastFrame();
    // The passes 0 and 2 to 8 that were found at their empty default.
    enum : int {
        passCount = 9
    };
    void markDefaultPass(int pass) { m_defaultPasses |= 1u << pass; }
    void runPass(int pass, void (HView::*run)(RenderState *));

    std::atomic<bool> m_renderInProgress{false};
    bool m_updatesSuppressed = false;
    bool m_ownsDataSource = false;
    bool m_zoomModeCapable = false;
    bool m_layoutPending = false;
    bool m_inResizeEvent = false;
    int m_postConstructFlag = 0;
    unsigned m_defaultPasses = 0;
    // Set by the first content resize.
    bool m_laidOut = false;
    const int m_viewTypeId;
    int m_fileMode = 0;
    // Parentless change-flag nodes, owned: the first a flag set, the others
    // plain flags; the observers of their parameters raise them.
    hmi::param::Param *m_changeFlags[changeFlagCount] = {};
    const bool m_cursorOption;
    // Cursors are QObject children of the view: the manager is built with
    // the axes and deletes them first.
    Axis m_firstAxis;
    Axis m_secondAxis;
    HViewCursorManager m_cursorManager;
    const QString m_scanKey;
    const QString m_fileKey;
    QString m_viewKey;
    ViewGeometry m_geometry;
    QPoint m_pixelSize{-1, -1};
    DataMapping m_dataMapping;
    int m_interactionMode = idle;
    QPoint m_dragStart{-1, -1};
    double m_cachedFileValue = 0.0;
    double m_cachedFileValue2 = 0.0;
    bool m_hasAcquisitionData = false;
    void *m_changeCallbackContext = nullptr;
    ChangeCallback m_changeCallback = nullptr;
    bool m_shutDown = false;
    QPointer<HViewWidget> m_ptrWidget;
    std::unique_ptr<ViewContentDescriptor> m_contentDescriptor;
    QMutex m_mutex{QMutex::Recursive};
    int m_previousLineBufferSize = 0;
    // The limit's error line last written for each buffer; empty when none.
    QString m_lineBufferLimitLogged[3];
    const StageList m_stages;
    int m_lockDepth = 0;
    std::unique_ptr<RenderState> m_renderState;
    RenderReadout m_lastRenderReadout;
    // Render thread state, under the view lock.
    int m_renderGeneration = 0;
    ResetOperation m_resetOperation = nullptr;
    std::unique_ptr<HViewWorker> m_ptrRenderThread;
};

#pragma once

#include "views/framework/hview.h"      // base class
#include "views/scene/beampeaksearch.h" // the peaks are returned by value

#include "param/enums/viewtype.h" // the type ids

#include <QHash>
#include <QImage>
#include <QScopedPointer>

class BeamGrid;
class GraphicsSceneViewPrivate;
class QPainter;
class ZoomableGraphicsView;

// The sectorial view in true geometry (view-type ids 0 and 32): every beam
// of the frame under the data source's first point leaves the probe at its
// place and angle, its samples coloured along it, in a graphics scene that
// a zoomable graphics view shows. The inspector zooms with the wheel around
// the mouse (never below the fitted view) and pans by dragging; layout mode
// 1 mirrors the scene. Zoom and scroll position are kept in the view's
// options and come back with the layout. Id 32 is the same view with fewer
// cursor actions (its container's). GUI thread only, but for its render
// step.
class GraphicsSceneView : public HView
{
    Q_OBJECT

public:
    static constexpr int typeId = SceneViewType;
    // Wheel deltas of this or more zoom in, every other zooms out.
    static constexpr int zoomInDelta = 120;
    static constexpr double zoomInFactor = 1.25;
    static constexpr double zoomOutFactor = 1.0 / zoomInFactor;
    // The share of the mouse's distance from the centre that a wheel zoom
    // scrolls by, so that the zoom follows the mouse.
    static constexpr double followMouseFactor = zoomInFactor - 1.0;
    // Scene units within which bounds and extents count as unchanged, and
    // within which a stored state member is not written again.
    static constexpr double boundsTolerance = 1e-6;
    // The stored extent is kept in single precision.
    static constexpr double extentTolerance = 1e-3;
    static constexpr double stateTolerance = 1e-9;
    // The stored zoom applied when the view's options cannot be read.
    static constexpr double fallbackStoredZoom = 0.0;
    // The pixels kept free around the circular ruler's labels.
    static constexpr int rulerMarginX = 12;
    static constexpr int rulerMarginY = 7;
    // The relative change of scale below which the ruler is not rebuilt.
    static constexpr double rulerScaleTolerance = 1e-3;

    // The view takes the descriptor; the id is 0 or 32.
    GraphicsSceneView(const QString &fileKey, const QString &scanKey, const QString &dataSourceName, int viewTypeId,
                      ViewContentDescriptor *descriptor);
    ~GraphicsSceneView() override;

    static const StageList &stages();

    ZoomableGraphicsView *graphicsView() const;
    // Copies, under the view lock.
    BeamGrid beamGrid() const;
    QImage dataImage() const;
    // The samples of the frame drawn last, beam by beam; under the view
    // lock.
    QVector<qint16> sampleBuffer() const;

    // Cursors and overlays over the scene, in viewport pixels; run by the
    // graphics view's foreground painting. Restores the stored zoom once
    // the graphics view is large enough.
    void paintSceneOverlay(QPainter *painter);
    bool stateRestored() const;

    // The rectangle box and the angular box, whatever the position.
    QList<DataDimension> dataDimensions() const override;
    // The viewport pixel of the sample of the beam (clamped to the beam);
    // (-1, -1) without samples or beyond the grid.
    QPoint pixelOfIndexes(int beam, int sample) override;
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // The scene x (side 1) and z (side 2) that the viewport shows.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // The strongest echo of every beam of the frame shown between the two
    // depths; throws HException (Internal) for a scan whose beam geometry
    // is empty or does not match its beams.
    QHash<int, beampeaksearch::BeamPeak> peaksPerBeam(double from, double to);
    // The frame shown, all its beams, through the frame-range exporter;
    // false, with an error line, when nothing was written.
    bool exportToCsv(const QString &path);

    QString addAngularBoxCursor(int layerId) override;
    void attachWidget(HViewWidget *widget) override;
    void resize(int width, int height, QWidget *widget) override;
    void wheelZoom(QWidget *widget, QWheelEvent *event) override;
    void mouseMoved(QWidget *widget, QMouseEvent *event) override;
    void mouseReleased(QWidget *widget, QMouseEvent *event) override;

public slots:
    // Re-fits the scene rectangle and the view state.
    void refreshScene(bool force = false);
    // The next resize lays the view out even at the same size.
    void requestRelayout();
    // The beam grid, fan geometry and data image from the scan.
    void updateSceneData();
    void refreshDisplaySettings() override;

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void renderPass0(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    void afterResize() override;
    void layoutScreenAxes(int mode, bool force) override;
    void panHorizontal(double distance) override;
    void panVertical(double distance) override;
    void updateView() override;

private slots:
    void sceneInputsChanged();

private:
    // Under the view lock: the sample buffer sized to the scan's beams and
    // samples, within the line-buffer limit.
    void resetDataBuffer();
    // Interface culling is available while the scan tracks the interface:
    // the option's enabled flag follows the scan's switch, and only a
    // change is told. Takes the parameter lock.
    void followInterfaceTracking();
    void mappingChanged();
    // Centres on the rectangle and gives the ruler its scale.
    void centreAndScale(const QRectF &rect);
    void storeViewState(const QRectF &rect);
    void restoreViewState();
    bool storedExtentDiffers(const QRectF &bounds) const;
    void drawFrame(const RenderInput &input);
    void paintAngleScale(QPainter *painter);

    QScopedPointer<GraphicsSceneViewPrivate> d;
};

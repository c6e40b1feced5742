#pragma once

#include "views/framework/hview.h"       // base class
#include "views/framework/scalerecord.h" // owned

#include <QPoint>

#include <functional>
#include <memory>

class CursorMeasurements;
struct LayerPointPlace;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The base of the views that lay the frames of a scan line out along their
// first axis, the scan axis, and show a window of them: the zoom and the
// first shown frame live in the view's options, the wheel zooms around the
// frame under the pointer, a Control-drag pans along the scan axis, and the
// aspect-ratio mode derives the zoom from the view's geometry. It owns the
// scale record that its geometry points to. GUI thread only.
class HViewFamilyDelta : public HView
{
    Q_OBJECT

public:
    // The four scale factors of a fresh scale record.
    static constexpr float initialScale = 1.0f;
    // The zoom that resetZoom restores: every frame of the line shown.
    static constexpr double defaultZoom = 1.0;
    // A zoom direction above zoomThreshold zooms in by zoomIncrement, any
    // other one out by as much (K0, K1 and K2).
    static constexpr double zoomThreshold = 1.0;
    static constexpr double zoomOutDirection = -1.0;
    static constexpr double zoomIncrement = 0.5;
    // The zoom bounds: from zoomMinimum up to zoomMinimum x zoomFactor x the
    // frames of a line / fewestShownFrames, at most zoomMaximum (C0 to C3),
    // so that the highest zoom still shows fewestShownFrames frames.
    static constexpr double zoomMinimum = 1.0;
    static constexpr double zoomFactor = 1.0;
    static constexpr double fewestShownFrames = 10.0;
    static constexpr double zoomMaximum = 100.0;
    // The zoom of the aspect-ratio mode: the frames of a line times fitFactor
    // over the frames that one scale of both axes shows (Kz).
    static constexpr double fitFactor = 1.0;
    // Zooms closer than this are one zoom.
    static constexpr double zoomTolerance = 1e-9;
    // The zoom directions of a wheel turn forward and backward, and the
    // angle of one notch.
    static constexpr double wheelForward = 2.0;
    static constexpr double wheelBackward = 0.5;
    static constexpr int wheelNotch = 120;

    // The view of the id on the scan of the file; the data source as for
    // HView. Throws what HView's constructor throws.
    HViewFamilyDelta(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                     bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                     const StageList &stages);
    ~HViewFamilyDelta() override;

    // The frame shown at a view pixel, from the mapping's first shown frame
    // s and shown frame count n, clamped to s to s + n; -1 in a layout mode
    // above 3 and before the view has a size.
    int pixelToFrame(int x, int y) const;
    // Moves the first shown frame by delta frames, kept between 0 and the
    // frames of a line less the frames shown. A value that does not change,
    // or a leaf that another transaction holds, is not written.
    void scrollFramesBy(int delta);
    // Zooms by one step, in for a direction above zoomThreshold, and keeps
    // the frame where it is shown; nothing while the zoom may not be edited.
    // An invalid zoom rolls the pending changes back.
    virtual void zoomAt(int frame, double direction);
    // Gives both screen axes one scale by the zoom, within the zoom bounds,
    // then updates; a geometry that shows no frames or no extent stores
    // nothing.
    virtual void fitZoomToAspectRatio();
    // The default zoom, while the zoom is enabled.
    void resetZoom();
    // The zoom bounds for the frames of a line of the view's file; the
    // caller holds the parameter lock.
    double zoomUpperBound() const;
    // Reads the scan options into the mapping; a new shown frame count asks,
    // from the event loop, for a new layout, unless updates are suppressed.
    void refreshShownFrames();
    // Under the parameter lock, subscribes the view's parameters and then
    // has its data-mapping flag watch the annotation limits of the file's
    // inspection section.
    void subscribeScanAxisParameters();
    // The per-pixel table of the canvas image's size, all entries 0.
    void clearPixelIndexBuffer();

    ScaleRecord &renderSettings() { return *m_renderSettings; }
    bool isPanning() const { return m_panning; }
    QPoint panStart() const { return m_panStart; }

    void mousePressed(QWidget *widget, QMouseEvent *event) override;
    void mouseMoved(QWidget *widget, QMouseEvent *event) override;
    void mouseReleased(QWidget *widget, QMouseEvent *event) override;
    void wheelZoom(QWidget *widget, QWheelEvent *event) override;
    // A pinch zooms around the frame between the fingers, a pan scrolls the
    // frames it moves over; nothing where no frame is shown. Both always
    // taken.
    bool pinchZoom(const QPoint &position, double factor) override;
    bool gesturePan(const QPoint &position, const QPoint &delta) override;

public slots:
    // Follows the aspect-ratio mode: fits the zoom while it is on, and lets
    // the zoom be edited only while it is off.
    void aspectRatioModeChanged();
    // Lays the view out anew after its shown frame count changed.
    void shownFramesChanged();

protected:
    // Under the view lock: the content laid out anew, then the render thread
    // raised to high priority.
    void afterResize() override;
    void panHorizontal(double amount) override;
    void panVertical(double amount) override;
    // The overlay markers at both ends of the scan axis.
    void paintOverlay(QPainter *painter) override;

    // The leaves of the view's options; the caller holds the parameter lock.
    hmi::param::Leaf *optionLeaf(const char *key) const;
    // Refreshed by the read.
    int visibleFrameCount() const;
    // Under the view lock: the pixel where the conversion puts the point's
    // place, mirrored as the picture is; (-1, -1) in the layouts beyond 3.
    using PlaceToPixel = std::function<void(const LayerPointPlace &place, int *x, int *y)>;
    void mirroredPixelOfPoint(CursorMeasurements *point, int &x, int &y, const PlaceToPixel &convert);

private:
    void storeZoom(double zoom);
    double clampedZoom(double zoom) const;

    std::unique_ptr<ScaleRecord> m_renderSettings;
    bool m_panning = false;
    QPoint m_panStart{-1, -1};
};

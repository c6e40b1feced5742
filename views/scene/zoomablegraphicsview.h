#pragma once

#include <QGraphicsView>
#include <QScopedPointer>

class GraphicsSceneView;
class ZoomableGraphicsViewPrivate;

// The widget that shows a graphics-scene view's scene. It only displays:
// mouse events pass through it to the view's own widget, it has no frame
// and no scroll bars, zooming never goes below the scale at which the scene
// fits, and its owner paints cursors and overlays over the scene in
// viewport pixels. Every change of transform or scroll position is told
// by transformChanged. GUI thread only.
class ZoomableGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    // The scale of the transform before the first fit (Qt's identity).
    static constexpr double defaultScale = 1.0;
    // What zoomPerPixel and smallerSide give for a view that is not zoomed
    // or has no size: a stored zoom of it restores the fitted view.
    static constexpr double notZoomed = 0.0;
    // The largest rise of the scale (pixels per scene unit) one zoom step
    // may make; a step that would rise more is refused.
    static constexpr double zoomStepLimit = 100.0;
    // The largest scale a stored zoom restores.
    static constexpr double maximumStoredScale = 1000.0;
    // Relative tolerance of isZoomed.
    static constexpr double zoomTolerance = 1e-6;
    // A side of this many pixels or fewer is too small to fit or restore.
    static constexpr int smallestSide = 25;
    // Pixels taken off each side of the mapped scene before the fit test.
    static constexpr int fitMargin = 2;

    // The owner may be null (nothing is painted over the scene).
    ZoomableGraphicsView(GraphicsSceneView *owner, QGraphicsScene *scene);
    ~ZoomableGraphicsView() override;

    void fitToScene();
    // Scales by the factor; below the fit it fits instead.
    void zoomBy(double factor);
    // The zoom that zoomPerPixel and smallerSide gave: a factor that is not a
    // finite number above 0 is unset and gives the fitted view; a reference
    // side that is not stands for the widget's current side.
    void applyStoredZoom(double zoomFactor, double referenceSize);
    void setKeepAspectRatio(bool keep);
    bool keepsAspectRatio() const;
    void setMirrored(bool mirrored);
    bool isMirrored() const;
    bool isZoomed() const;
    bool isLargeEnough() const;
    double zoomPerPixel() const;
    double smallerSide() const;
    double fitScale() const;

signals:
    void transformChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QScopedPointer<ZoomableGraphicsViewPrivate> d;
};

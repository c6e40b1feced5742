/*
 * Shows a scene at a fitted scale and zooms in from there. Each fit records its horizontal scale,
 * which the zoom methods use as their floor and isZoomed() as its reference; the scale is read as
 * an absolute value because mirroring makes it negative. A stored zoom is written into the
 * transform and then sent through zoomBy(), so it ends under the same floor. A resize fits again
 * unless the view is zoomed in on a scene that still reaches beyond it.
 */
#include "views/scene/zoomablegraphicsview.h"

#include "views/scene/graphicssceneview.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

class ZoomableGraphicsViewPrivate
{
public:
    GraphicsSceneView *owner = nullptr;
    bool mirrored = false;
    double fitScale = ZoomableGraphicsView::defaultScale;
    bool keepAspectRatio = true;
    // The form of keepAspectRatio that fitInView() takes; setKeepAspectRatio() changes the two
    // together.
    Qt::AspectRatioMode aspectMode = Qt::KeepAspectRatio;
};

namespace zoomablegraphicsviewdetail {

bool usable(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace zoomablegraphicsviewdetail

ZoomableGraphicsView::ZoomableGraphicsView(GraphicsSceneView *owner, QGraphicsScene *scene)
    : QGraphicsView(scene)
    , d(new ZoomableGraphicsViewPrivate)
{
    d->owner = owner;
    setObjectName(QStringLiteral("sceneGraphicsView"));
    // The overlay is painted over the whole viewport at every update.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ZoomableGraphicsView::~ZoomableGraphicsView() = default;

void ZoomableGraphicsView::fitToScene()
{
    // From the plain (or mirrored) scale: fitInView scales the current
    // transform, and one of a vanishing scale would become infinite.
    setTransform(d->mirrored ? QTransform::fromScale(-1.0, 1.0) : QTransform());
    fitInView(sceneRect(), d->aspectMode);
    // Read back after the fit, since only then is the scale known. When the aspect ratio is free
    // the vertical scale may differ, and this horizontal one remains the reference.
    d->fitScale = std::abs(transform().m11());
    emit transformChanged();
}

void ZoomableGraphicsView::zoomBy(double factor)
{
    const double a = std::abs(transform().m11());
    // The scale after the step. With a fit of 2 and a current scale of 3, a factor of 0.5 gives
    // 1.5, which is not above the fit, so the view is fitted.
    const double b = std::abs(factor * a);
    // A scale of no value (a transform that maps nothing) fits as well.
    if (!(b > d->fitScale) || !std::isfinite(b) || !(a > 0.0)) {
        fitToScene();
        return;
    }
    // At a scale of 200 a factor of 1.5 adds 100 and is still allowed; 1.6 would add 120 and
    // leaves the view untouched, without a signal.
    if (b - a > zoomStepLimit)
        return;
    scale(factor, factor);
    emit transformChanged();
}

void ZoomableGraphicsView::applyStoredZoom(double zoomFactor, double referenceSize)
{
    using zoomablegraphicsviewdetail::usable;
    const double side = std::min(width(), height());
    // Unset, the fit: a stored zoom of no value never zooms a view in.
    double e = d->fitScale;
    // Undoes the division in zoomPerPixel(): a scale of 8 with a smaller side of 400 is stored as
    // 0.02, and 0.02 times 400 gives 8 again.
    if (usable(zoomFactor) && side > 0.0)
        e = zoomFactor * (usable(referenceSize) ? referenceSize : side);
    // A stored value beyond every sensible zoom gives the largest one, not
    // an infinite transform.
    if (!usable(e))
        e = d->fitScale;
    // std::clamp needs a lower bound that is not above the upper one, so a fit scale over the
    // maximum is cut down to it first.
    e = std::clamp(e, std::min(d->fitScale, maximumStoredScale), maximumStoredScale);
    const QTransform current = transform();
    const double m11 = d->mirrored ? -e : e;
    double m22 = std::max(d->fitScale, e);
    // A free aspect ratio keeps the present proportion of the two scales: if the vertical one is
    // twice the horizontal, an e of 6 above the fit gives 12. The zero test guards the division.
    if (!d->keepAspectRatio && current.m11() != 0.0)
        m22 *= std::abs(current.m22() / current.m11());
    setTransform(QTransform(m11, current.m12(), current.m13(), current.m21(), m22, current.m23(), current.m31(),
                            current.m32(), current.m33()));
    // A factor of 1 leaves the scale alone, but fits the scene if the result is not above the fit
    // scale, and sends transformChanged() in either case.
    zoomBy(1.0);
}

void ZoomableGraphicsView::setKeepAspectRatio(bool keep)
{
    if (keep == d->keepAspectRatio)
        return;
    d->keepAspectRatio = keep;
    d->aspectMode = keep ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    fitToScene();
}

bool ZoomableGraphicsView::keepsAspectRatio() const
{
    return d->keepAspectRatio;
}

void ZoomableGraphicsView::setMirrored(bool mirrored)
{
    // A repeated call must stop here, because a second flip would undo the first while the flag
    // still said mirrored.
    if (mirrored == d->mirrored)
        return;
    // Half a turn about the vertical axis: x becomes -x, and twice is none.
    setTransform(QTransform::fromScale(-1.0, 1.0) * transform());
    d->mirrored = mirrored;
    emit transformChanged();
}

bool ZoomableGraphicsView::isMirrored() const
{
    return d->mirrored;
}

bool ZoomableGraphicsView::isZoomed() const
{
    const double scale = std::abs(transform().m11());
    // At a fit scale of 2, a scale up to about 2.000002 still counts as fitted, so rounding in the
    // transform does not pass for a zoom.
    return std::abs(scale - d->fitScale) > zoomTolerance * std::max(scale, d->fitScale);
}

bool ZoomableGraphicsView::isLargeEnough() const
{
    return width() > smallestSide && height() > smallestSide;
}

double ZoomableGraphicsView::zoomPerPixel() const
{
    const int side = std::min(width(), height());
    if (side > 0 && isZoomed())
        return std::abs(transform().m11()) / side;
    return notZoomed;
}

double ZoomableGraphicsView::smallerSide() const
{
    const int side = std::min(width(), height());
    return side > 0 ? double(side) : notZoomed;
}

double ZoomableGraphicsView::fitScale() const
{
    return d->fitScale;
}

void ZoomableGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (isLargeEnough()) {
        const QRect shown =
            mapFromScene(sceneRect()).boundingRect().adjusted(fitMargin, fitMargin, -fitMargin, -fitMargin);
        // With the margin of 2 on each side, a scene mapped to 402 pixels counts as 398 and fits a
        // view 400 wide. Both directions must fit before a zoomed view is fitted again.
        const bool fits = shown.width() < width() && shown.height() < height();
        if (fits || !isZoomed())
            fitToScene();
    }
    emit transformChanged();
}

void ZoomableGraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    emit transformChanged();
}

void ZoomableGraphicsView::drawForeground(QPainter *painter, const QRectF &)
{
    if (!d->owner)
        return;
    // In viewport pixels, over the scene's items.
    painter->setWorldMatrixEnabled(false);
    d->owner->paintSceneOverlay(painter);
}

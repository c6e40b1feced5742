#pragma once

#include <QGraphicsObject>
#include <QRectF>

class PartOverlayGeometry;

// The part overlay of the sectorial view, its option "partOverlay": the
// part's surface lines for the view's skips and the outline of its weld,
// which PartOverlayGeometry computes, drawn over the beams. It rebuilds
// after bind, after every new scene rectangle and whenever what the
// geometry watches changes; without a view structure the overlay counts as
// on. GUI thread only.
class SkipLineItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit SkipLineItem(QGraphicsItem *parent = nullptr);
    ~SkipLineItem() override;

    void bind(const QString &fileKey, const QString &scanKey, const QString &viewKey);
    // The overlay covers the scene rectangle grown by its own size on every
    // side, so that panning never reaches its end.
    void setSceneBounds(const QRectF &rect);
    const PartOverlayGeometry &geometry() const { return *m_ptrGeometry; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void rebuild();

private:
    PartOverlayGeometry *m_ptrGeometry;
    QRectF m_bounds;
};

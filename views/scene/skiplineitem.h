#pragma once

#include <QGraphicsObject>
#include <QLineF>
#include <QRectF>
#include <QVector>

class PartOverlayGeometry;

// The part overlay of the sectorial view, its option "partOverlay". While
// the scan's flag member is set it draws the skip lines, through the points
// at which the beams meet the part's walls after 0 to nbSkips reflections
// (the scan's skip positions along each beam's axis); otherwise the part's
// surface lines for the view's skips and the outline of its weld, which
// PartOverlayGeometry computes. It rebuilds after bind, after every new
// scene rectangle and whenever what the geometry watches changes; without
// a view structure the overlay counts as on. GUI thread only.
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
    // Whether the last rebuild drew skip lines, and those lines.
    bool drawsSkipLines() const { return m_drawsSkipLines; }
    const QVector<QLineF> &skipLines() const { return m_skipLines; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

public slots:
    void rebuild();

private:
    // Under the parameter lock: whether the scan's flag member is set; false
    // without the scan.
    bool scanFlagSet() const;
    // The skip lines of the scan's beams; none, with one error line, when
    // its beams or skips cannot be read.
    QVector<QLineF> buildSkipLines() const;

    PartOverlayGeometry *m_ptrGeometry;
    QRectF m_bounds;
    QVector<QLineF> m_skipLines;
    bool m_drawsSkipLines = false;
};

#pragma once

#include <QGraphicsItem>
#include <QRectF>
#include <QScopedPointer>

class QFont;
class QPen;
class QString;
class SceneLabelItemPrivate;

// A text on the graphics scene drawn at a constant size in pixels whatever
// the zoom, centred on the item's position. Labels of one chain (each given
// its previous label) thin out: at every paint a label hides itself when its
// box on the device overlaps the box of the nearest visible label before it,
// so that dense labels show every second one when zoomed out and all of
// them again when zoomed in. Labels of a chain are painted in chain order.
class SceneLabelItem : public QGraphicsItem
{
public:
    // The part of the text's width and height by which the box lies left
    // of and above the item's position.
    static constexpr double centringFraction = 0.5;

    explicit SceneLabelItem(QGraphicsItem *parent = nullptr, SceneLabelItem *previous = nullptr);
    SceneLabelItem(const QString &text, QGraphicsItem *parent = nullptr, SceneLabelItem *previous = nullptr);
    ~SceneLabelItem() override;

    // An unchanged text does nothing; another one resizes the box and
    // repaints the item.
    void setText(const QString &text);
    QString text() const;
    void setFont(const QFont &font);
    QFont font() const;
    void setPen(const QPen &pen);
    QPen pen() const;

    // False while the last paint found the label overlapping its chain.
    bool isLabelVisible() const;
    // The box on the device at the last paint.
    QRectF deviceBox() const;
    SceneLabelItem *previous() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void updateBox();

    QScopedPointer<SceneLabelItemPrivate> d;
};

/*
 * Draws a text in a box centred on the item's position and decides at paint time whether the label
 * has room. Text and font changes lead to updateBox(), which measures the text and tells the scene
 * of a new extent. paint() records the label's device box and visibility, which later labels of
 * the chain read in their own paint, so the result depends on the order of painting.
 */
#include "views/scene/scenelabelitem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTextOption>

#include <cmath>

namespace scenelabelitemdetail {

// Boxes that differ by less than this part of their values are the same, as
// Qt's fuzzy comparison of doubles has it.
constexpr double kFuzzyFactor = 1e-12;

// The tolerance shrinks with the smaller value, so against 0 only an exact 0 is the same.
bool fuzzySame(double a, double b)
{
    return std::abs(a - b) <= qMin(std::abs(a), std::abs(b)) * kFuzzyFactor;
}

bool fuzzySame(const QRectF &a, const QRectF &b)
{
    return fuzzySame(a.x(), b.x()) && fuzzySame(a.y(), b.y()) && fuzzySame(a.width(), b.width())
        && fuzzySame(a.height(), b.height());
}

} // namespace scenelabelitemdetail

class SceneLabelItemPrivate
{
public:
    QPen pen;
    QString text;
    QFont textFont;
    QRectF box;
    QRectF deviceBox;
    bool visible = true;
    // Not owned. It has to outlive this label, since paint() follows it.
    SceneLabelItem *m_ptrPrevious = nullptr;
};

SceneLabelItem::SceneLabelItem(QGraphicsItem *parent, SceneLabelItem *previous)
    : QGraphicsItem(parent)
    , d(new SceneLabelItemPrivate)
{
    d->m_ptrPrevious = previous;
    setFlag(ItemIgnoresTransformations);
}

SceneLabelItem::SceneLabelItem(const QString &text, QGraphicsItem *parent, SceneLabelItem *previous)
    : SceneLabelItem(parent, previous)
{
    setText(text);
}

SceneLabelItem::~SceneLabelItem() = default;

void SceneLabelItem::setText(const QString &text)
{
    if (text == d->text)
        return;
    d->text = text;
    // updateBox() repaints only when the box changes; the update() after it covers a new text of
    // the same size.
    updateBox();
    update();
}

QString SceneLabelItem::text() const
{
    return d->text;
}

void SceneLabelItem::setFont(const QFont &font)
{
    d->textFont = font;
    updateBox();
}

QFont SceneLabelItem::font() const
{
    return d->textFont;
}

void SceneLabelItem::setPen(const QPen &pen)
{
    d->pen = pen;
    update();
}

QPen SceneLabelItem::pen() const
{
    return d->pen;
}

bool SceneLabelItem::isLabelVisible() const
{
    return d->visible;
}

QRectF SceneLabelItem::deviceBox() const
{
    return d->deviceBox;
}

SceneLabelItem *SceneLabelItem::previous() const
{
    return d->m_ptrPrevious;
}

QRectF SceneLabelItem::boundingRect() const
{
    return d->box;
}

QPainterPath SceneLabelItem::shape() const
{
    QPainterPath path;
    path.addRect(d->box);
    return path;
}

void SceneLabelItem::updateBox()
{
    QRectF box;
    if (!d->text.isEmpty()) {
        const QRect text = QFontMetrics(d->textFont).boundingRect(d->text);
        // QRect's width and height are right - left + 1 and bottom - top + 1.
        const double w = text.width();
        const double h = text.height();
        // A text 40 by 12 pixels gets a box from (-20, -6) to (20, 6). An empty text keeps the
        // null box.
        box = QRectF(-w * centringFraction, -h * centringFraction, w, h);
    }
    if (scenelabelitemdetail::fuzzySame(box, d->box))
        return;
    // Has to come before the box changes, as the scene still needs the old bounding rectangle for
    // its index.
    prepareGeometryChange();
    d->box = box;
    update();
}

void SceneLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Taken before the early return, so a hidden label's box follows the zoom too.
    d->deviceBox = painter->deviceTransform().mapRect(d->box);
    const SceneLabelItem *reference = d->m_ptrPrevious;
    // Hidden labels are passed over, as they take up no room on the device.
    while (reference && !reference->d->visible)
        reference = reference->d->m_ptrPrevious;
    // With boxes 40 wide set 30 apart, the second (30 to 70) overlaps the first (0 to 40) and
    // hides; the third (60 to 100) is then compared with the first and shows.
    d->visible = !reference || !d->deviceBox.intersects(reference->d->deviceBox);
    if (!d->visible)
        return;
    painter->setFont(d->textFont);
    painter->setPen(d->pen);
    painter->drawText(d->box, d->text, QTextOption());
}

/*
 * Paints a label's text over a translucent white box on behalf of the derived label classes,
 * leaving the painter as it found it.
 */
#include "views/cursors/cursorlabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

CursorLabel::~CursorLabel() = default;

void CursorLabel::drawCursorLabelText(QPainter *painter, int x, int y, const QString &text) const
{
    painter->save();
    QFont font;
    font.setPointSize(pointSize);
    painter->setFont(font);
    // The rectangle is relative to the start of the baseline, so its top is normally negative and
    // adding y puts the box's top above the baseline.
    const QRect r = painter->fontMetrics().boundingRect(text);
    const QRect box(QPoint(x + r.left() - 1, y + r.top()), QPoint(x + r.right() + 1, y + r.bottom()));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Filled without an outline: an outline would reach a pixel further
    // right and down than the box.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setOpacity(boxOpacity);
    painter->drawRect(box);
    painter->setPen(Qt::black);
    painter->setOpacity(textOpacity);
    painter->drawText(QPointF(x, y), text);
    painter->restore();
}

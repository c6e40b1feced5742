/*
 * Paints the colour into a pixmap of the button's size, which then serves as its icon.
 */
#include "gui/palettes/colorbutton.h"

#include <QPainter>
#include <QPixmap>

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setIconSize(size());
    setContentsMargins(0, 0, 0, 0);
    setColor(Qt::white);
}

ColorButton::~ColorButton() = default;

void ColorButton::setColor(const QColor &newColor)
{
    m_color = newColor;
    QPixmap swatch(size());
    swatch.fill(Qt::transparent);
    {
        QPainter painter(&swatch);
        painter.fillRect(swatch.rect(), QBrush(newColor, Qt::SolidPattern));
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's size: 20 wide is drawn as 19.
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(swatch));
}

/*
 * Draws one colour marker on a palette scale and keeps a value label beside it. The label is a
 * child of the scale, not of the handle, so that it can be wider than the handle; it must
 * therefore be placed, shown and deleted together with it.
 */
#include "gui/editors/colorpointhandle.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kSwatchBottom = 25;
constexpr int kSwatchInset = 5;
constexpr int kMarkerTop = 35;
constexpr int kLabelWidth = 50;
constexpr int kLabelHeight = 15;
// The label's bottom lies this far below the handle's top.
constexpr int kLabelDrop = 16;

} // namespace

ColorPointHandle::ColorPointHandle(QWidget *scale, const QColor &color, double value)
    : QWidget(scale)
    , m_color(color)
    , m_value(value)
    , m_valueLabel(new QLabel(scale))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = font();
    small.setPointSize(7);
    setFont(small);
    m_valueLabel->setFont(small);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_valueLabel->resize(kLabelWidth, kLabelHeight);
    setValue(value);
}

ColorPointHandle::~ColorPointHandle()
{
    // The scale owns the label as its parent, so without this it would stay on the scale after the
    // handle is gone.
    delete m_valueLabel;
}

void ColorPointHandle::setColor(const QColor &color)
{
    m_color = color;
    update();
}

// Changes the number and its text, with one decimal (12.34 shows as "12.3"), but does not move the
// handle.
void ColorPointHandle::setValue(double value)
{
    m_value = value;
    m_valueLabel->setText(QString::number(value, 'f', 1));
}

void ColorPointHandle::place(const QRect &geometry)
{
    setGeometry(geometry);
    // Centred over the handle, but never past the scale's edges.
    const int room = qMax(0, m_valueLabel->parentWidget()->width() - kLabelWidth);
    // A 19-pixel handle at x 0 has its centre at 9, which would put the label at -16; it is held
    // at 0.
    m_valueLabel->move(qBound(0, geometry.center().x() - kLabelWidth / 2, room),
                       geometry.top() + kLabelDrop - kLabelHeight);
}

void ColorPointHandle::showWithLabel()
{
    show();
    m_valueLabel->show();
}

void ColorPointHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // At a width of 19 the swatch spans x 5 to 13, and the triangle's tip lies at 9.
    const QRect swatch(QPoint(kSwatchInset, kSwatchTop), QPoint(width() - 1 - kSwatchInset, kSwatchBottom));
    painter.fillRect(swatch, m_color);
    painter.drawRect(swatch);
    const int centre = width() / 2;
    const QPoint triangle[] = {swatch.bottomLeft(), swatch.bottomRight(), QPoint(centre, kMarkerTop)};
    painter.drawPolygon(triangle, 3);
    painter.drawLine(centre, kMarkerTop, centre, height() - 1);
}

#pragma once

#include <QColor>
#include <QWidget> // base class

class QLabel;

// The marker of one colour point on a palette scale: a swatch of the
// point's colour, a triangle pointing down to a line at the point's place,
// and a small label under the handle's top showing the point's value. The
// scale handles the mouse; the handle only shows.
class ColorPointHandle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 19;
    // The swatch's top: above it lies the band that edits the value.
    static constexpr int kSwatchTop = 17;

    ColorPointHandle(QWidget *scale, const QColor &color, double value);
    ~ColorPointHandle() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double value() const { return m_value; }
    void setValue(double value);
    // Places the handle and keeps its label centred under the handle's top.
    void place(const QRect &geometry);
    void showWithLabel();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    double m_value;
    QLabel *m_valueLabel;
};

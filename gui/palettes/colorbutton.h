#pragma once

#include <QColor>
#include <QPushButton> // base class

// A push button that shows one colour: its icon is a swatch of the colour,
// framed in black, as large as the button.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent);
    ~ColorButton() override;

    // Stores the colour and paints the swatch at the button's current size.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

private:
    QColor m_color;
};

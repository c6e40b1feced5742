#pragma once

#include "views/scene/angletick.h"

#include <QFont>
#include <QPoint>
#include <QRgb>
#include <QVector>

class DrawingCanvas;
struct AngleScaleGeometry;

// The angle graduation of a sectorial image on a view's canvas: radial tick
// places on an arc just outside the fan, each labelled with its angle in
// whole degrees. The step follows the fan's angular extent; a graduation of
// more than maxTicks ticks is refused with an error line and shows nothing.
class AngleScale
{
public:
    static constexpr int maxTicks = 100;
    // The tick segment runs from these distances beyond the fan's radius.
    static constexpr float innerOffset = 2.0f;
    static constexpr float outerOffset = 8.0f;
    // Added to the running beam index before it is cut to a beam.
    static constexpr double beamIndexRounding = 0.5;

    AngleScale();

    void setColor(QRgb color) { m_color = color; }
    QRgb color() const { return m_color; }
    const QVector<AngleTick> &ticks() const { return m_ticks; }
    const QFont &font() const { return m_font; }

    // An extent of the step angles of 0 or less, or with a non-finite
    // angle, keeps the ticks as they are.
    void computeTicks(const AngleScaleGeometry &geometry);
    // Draws the labels in the colour and font; nothing without a canvas.
    void draw(DrawingCanvas *canvas) const;

    // The step in degrees for an extent of the step angles.
    static int stepFor(double extent);
    // Where draw() puts the label's baseline start.
    static QPoint labelPosition(const AngleTick &tick);

private:
    QRgb m_color = 0xFFFFFF;
    QVector<AngleTick> m_ticks;
    QFont m_font;
};

#pragma once

#include "views/rulers/ruler.h" // base class

#include <QGradient>

struct PaletteSettings;

// The palette bar of a 2-D view: a ruler whose background is the view's
// palette spread as a gradient, whose scale is amplitude in percent or, for
// an explicit range, a length, and whose marker 4 is the palette window.
// Dragging the window never lets its edges cross; the frame reads the
// window back after signalRangeEdited. Ticks and labels are grey in the
// difference mode, so that they show on every palette colour.
class ViewRuler : public Ruler
{
    Q_OBJECT

public:
    // The marker that is the palette window.
    static constexpr int windowMarker = 4;
    // The window's slots widen or narrow it by this share at each end, and
    // never narrow it below twice the minimum half-width.
    static constexpr double rangeStepAmount = 0.05;
    static constexpr double minimumHalfWidth = 0.01;

    explicit ViewRuler(QWidget *parent = nullptr);
    ViewRuler(QWidget *parent, RulerMode mode, const Axis &axis);
    ~ViewRuler() override;

    // Unit, transform and gradient from the view's settings, in this order.
    void applyPaletteSettings(const PaletteSettings &settings);
    void setGradient(const QGradientStops &stops, bool half, double amplitudeMax);
    const QGradientStops &gradientStops() const { return m_gradientStops; }
    bool halfPalette() const { return m_halfPalette; }
    double amplitudeMax() const { return m_amplitudeMax; }
    // Widens (delta > 0) or narrows (delta < 0) the window at both ends.
    void stepRange(double delta);

public slots:
    void slotResetRange();
    void slotWidenRange();
    void slotNarrowRange();

signals:
    void signalRangeEdited();

protected:
    void paintBackground(QPainter &painter) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void initialiseColours();
    // The tool tip's text of the window's edited edge or edges.
    QString dragText(int part, double startPixel, double endPixel) const;
    QString edgeText(double pixel, bool start) const;
    // Calls the slot of the ruler's main window; nothing when it has none.
    void invokeWindowSlot(const char *slot) const;

    QGradientStops m_gradientStops;
    bool m_halfPalette = false;
    double m_amplitudeMax = 0.0;
};

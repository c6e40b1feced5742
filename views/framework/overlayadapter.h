#pragma once

#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QVector>

class DrawingCanvas;

// The overlay settings an adapter reads: which half of the image a band
// covers, and two fractions of the index range.
struct OverlaySettings
{
    bool upperHalf = false;
    double firstFraction = 0.0;
    double secondFraction = 1.0;
};

// The owner's layout as the adapters see it: the image size and its
// overlay settings.
struct OverlayLayout
{
    int width = 0;
    int height = 0;
    const OverlaySettings *settings = nullptr;
};

// Turns data indexes and fractions into points, segments and bands over an
// image whose data indexes sit at known pixel positions along one axis, so
// that the same drawing code serves images laid out along x and along y.
// The second buffer maps a value to its pixel across that axis. The adapter
// keeps pointers only: the positions, the values and the layout must outlive
// it. An index outside the positions, or a value outside the second buffer,
// adds nothing.
class OverlayAdapter
{
public:
    OverlayAdapter(const QVector<qint32> *positions, const QVector<qint32> *values, const OverlayLayout *layout);
    virtual ~OverlayAdapter();

    OverlayAdapter(const OverlayAdapter &) = delete;
    OverlayAdapter &operator=(const OverlayAdapter &) = delete;

    // The point of index at pixel v across the positions' axis.
    void point(QVector<QPoint> *points, int index, int v) const;
    // From index i to index j at pixel v across.
    virtual void segment(QVector<QLine> *lines, int i, int j, int v) const = 0;
    // The band across the image between pixels a and b.
    virtual QPolygon band(int a, int b) const = 0;
    QPolygonF rect(double x1, double x2, double y1, double y2) const;
    virtual int halfStart() const = 0;
    virtual int halfEnd() const = 0;
    // The line across the image at pixel a of the positions' axis.
    virtual void drawLine(DrawingCanvas *canvas, int a) const = 0;
    // Pixels along the positions' axis.
    virtual int extent() const = 0;

    // The positions of the two fractions of the settings as one pair, the
    // settings' half as the other.
    void ends(int *x1, int *x2, int *y1, int *y2) const;
    // The point of index at the pixel of value v.
    void addPoint(QVector<QPoint> *points, int v, int index) const;
    // The segment of index from the pixel of low to that of high; false,
    // with the line untouched, outside the positions or the values.
    bool spanOf(int low, int high, int index, QLine *line) const;

protected:
    bool hasIndex(int index) const { return index >= 0 && index < m_ptrPositions->size(); }
    int position(int index) const { return m_ptrPositions->at(index); }
    int width() const { return m_ptrLayout->width; }
    int height() const { return m_ptrLayout->height; }
    bool upperHalf() const { return m_ptrLayout->settings && m_ptrLayout->settings->upperHalf; }
    // Index of fraction f of the positions; the last index for f = 1.
    int indexOf(double f) const;

private:
    // Same as point() with the index's position already looked up.
    virtual QPoint placed(int at, int v) const = 0;

    const QVector<qint32> *m_ptrPositions;
    const QVector<qint32> *m_ptrValues;
    const OverlayLayout *m_ptrLayout;
};

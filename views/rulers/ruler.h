#pragma once

#include "views/rulers/rulermarker.h"
#include "views/rulers/rulermode.h" // the placements

#include "config/views/valuetransform.h" // held by value
#include "views/framework/axis.h"        // held by value

#include <QFrame> // base class
#include <QList>
#include <QPair>
#include <QVector>

class QPainter;
class QTransform;

// The strip along one side of a 2-D view that shows the scale of one axis:
// a background in the axis colour, major, medium and small ticks with value
// labels, and up to five markers that the user may drag. The transform maps
// a fraction of the ruler (0 at its start, 1 at its end) to a value; without
// a mapping the ruler paints nothing. The mode (RulerMode) places the ruler: 0 below a
// view, 1 above, 2 right of it, 3 left of it (2 and 3 are vertical); ticks
// stand on the edge towards the view, labels on the far side.
//
// Setters compare first: an unchanged value neither repaints nor drops the
// cached ticks. Marker operations ignore indexes outside 0 to 4.
class Ruler : public QFrame
{
    Q_OBJECT

public:
    static constexpr int markerCount = 5;
    // The drag state when no marker or part is being dragged.
    static constexpr int noMarker = markerCount;
    enum DragPart {
        StartEdge = 0,
        EndEdge = 1,
        WholeRange = 2,
        NoPart = 3
    };
    // The most values a tick list holds: a scale whose step lookup never
    // moves on (a fold shorter than the smallest step) ends there.
    static constexpr int maximumTickCount = 4096;
    // Values nearer to 0 than this are 0 (labels, the fold's lower turn) and
    // the slope is probed this far before the start.
    static constexpr double epsilon = 1e-9;

    explicit Ruler(QWidget *parent = nullptr);
    Ruler(QWidget *parent, RulerMode mode, const Axis &axis);
    ~Ruler() override;

    // The width of the sample label, the least distance between major
    // ticks; measured once with the ruler font and shared by all rulers.
    static int minimumSpacing();

    const Axis &axis() const { return m_axis; }
    // Replaced only when the axis kind differs.
    void setAxis(const Axis &axis);
    int unitCode() const { return m_unitCode; }
    void setUnitCode(const int &unitCode);
    const ValueTransform &valueTransform() const { return m_transform; }
    void setValueTransform(const ValueTransform &transform);
    RulerMode mode() const { return m_mode; }
    void setMode(RulerMode mode);
    // Reversed: fraction 0 lies at the far end of the ruler.
    bool flag() const { return m_reversed; }
    void setFlag(bool reversed);
    bool isVertical() const { return m_mode == RightOfViewRuler || m_mode == LeftOfViewRuler; }

    bool isMarkerShown(int index) const;
    void showMarker(int index);
    void hideMarker(int index);
    void hideAllMarkers();
    QColor markerColor(int index) const;
    void setMarkerColor(int index, const QColor &color);
    // The style (RulerMarker::Style).
    int markerInt(int index) const;
    void setMarkerInt(int index, int style);
    // Draggable; no repaint.
    void setMarkerFlag(int index, bool draggable);
    // Fractions in widget direction: from the marker's pixel, mirrored on
    // vertical rulers (1 at the top). A ruler of length 0 answers the
    // stored fraction.
    double markerStartFraction(int index) const;
    double markerEndFraction(int index) const;
    void setMarkerStart(int index, double fraction);
    void setMarkerEnd(int index, double fraction);
    void setMarkerStartFromValue(int index, double value);
    void setMarkerEndFromValue(int index, double value);
    // The marker and part under a widget position: (noMarker, NoPart) when
    // none. Only shown, draggable markers count; a later marker takes an
    // edge from an earlier one only with a greater style or over a body.
    QPair<int, int> markerHitTest(const QPoint &pos) const;

    double startValue() const;
    double endValue() const;
    double valueSpan() const;

    // Pixels along the ruler: length is the pixel count along it minus one,
    // thickness the count across minus one.
    int length() const;
    int thickness() const;
    double fractionToPixel(double fraction) const;
    int pixelOf(double fraction) const;

    // The scale. A step of 0 means no ticks.
    double stepForSpacing(double value, int spacing) const;
    // With fit, the spacing is halved (down to 1 pixel) until the step fits
    // into the fold length; a fold length of 0 or less does not fold.
    double tickStep(double value, int spacing, bool fit) const;
    // Major values from one step before the start to the first past the
    // end, the step looked up again after every value; folded between 0
    // and the fold length when folding is on, the turning value twice. Ends
    // early at a step that is 0 or not finite, and at maximumTickCount.
    QList<double> tickValues(double step, double start, double end, bool refine) const;
    // The major values, cached until the scale changes; signalScaleChanged
    // when they were rebuilt.
    QList<double> cachedTickValues(double step, double start, double end, bool refine);
    // The pixels of the major values along the ruler, and in spacing the
    // pixel length of one step.
    QList<double> tickPixels(double *spacing = nullptr);
    // The view's grid lines stand at these.
    QList<int> tickPixelsRounded();

    // Hides the ruler and tells that its scale is gone.
    void hideAndNotify();

signals:
    void signalMarkerChanged(int index);
    void signalMarkerDragged(int index);
    void signalScaleChanged();

protected:
    // Fills the widget: the axis colour with focus, its shaded form without.
    virtual void paintBackground(QPainter &painter);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // For the palette ruler, which edits marker 4 with its own drag rules.
    RulerMarker &marker(int index) { return m_markers[index]; }
    static bool isMarkerIndex(int index) { return index >= 0 && index < markerCount; }
    int dragMarker() const { return m_dragMarker; }
    int dragPart() const { return m_dragPart; }
    void clearDrag();
    QPoint lastMousePos() const { return m_lastMousePos; }
    void setLastMousePos(const QPoint &pos) { m_lastMousePos = pos; }
    // The fraction in widget direction of a pixel along the ruler; the
    // given fraction on a ruler of length 0.
    double fractionOfPixel(double pixel, double fallback) const;
    // The press's cursor shape for a marker part.
    void setDragCursor(int part);
    // Hover: the drag shape over a marker, else the default cursor.
    void updateHoverCursor(const QPoint &pos);
    // Ticks and labels in this colour, painted with this QPainter
    // composition mode.
    void setTickColor(const QColor &color) { m_tickColor = color; }
    void setCompositionMode(int mode) { m_compositionMode = mode; }

private:
    // A fixed-width family at 8 points.
    static QFont rulerFont();
    void initialise();
    void updateMinimumSize();
    void rescale();
    QPointF markerPoint(double fraction) const;
    QTransform tickTransform() const;
    void applyLabelTransform(QPainter &painter) const;

    // Ticks and labels of the major values and pixels, and their markers.
    void drawMarkers(QPainter &painter) const;
    void drawEdge(QPainter &painter, double pixel, bool clamp) const;
    void drawTicks(QPainter &painter, const QList<double> &values, const QList<double> &pixels, double step,
                   double end);
    void foldedTickLists(double step, double start, double end, QList<double> &majors, QList<double> &majorPixels,
                         QList<double> &minors, QList<double> &minorPixels);
    QList<double> unfoldedPixels(const QList<double> &values) const;
    void drawFoldedTicks(QPainter &painter, const QList<double> &majors, const QList<double> &majorPixels,
                         const QList<double> &minors, const QList<double> &minorPixels);
    void drawTick(QPainter &painter, int tickLength, int pixel) const;
    void drawSmallTick(QPainter &painter, double value, double pixel) const;
    void drawMediumTick(QPainter &painter, double value, double pixel) const;
    void drawMajorTick(QPainter &painter, int pixel) const;
    void drawLabel(QPainter &painter, double value, int pixel, bool &unitDrawn, int maxWidth) const;
    int minorTickPixel(double value, double pixel) const;
    bool foldsValues() const;

    Axis m_axis;
    int m_unitCode = 0;
    ValueTransform m_transform;
    QColor m_tickColor = Qt::white;
    int m_compositionMode = 0;
    RulerMode m_mode = AboveViewRuler;
    bool m_reversed = false;
    QList<double> m_tickCache;
    int m_dragMarker = noMarker;
    int m_dragPart = NoPart;
    QPoint m_lastMousePos;
    QVector<RulerMarker> m_markers;
};

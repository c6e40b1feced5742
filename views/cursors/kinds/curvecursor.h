#pragma once

#include "views/cursors/hviewcursor.h" // base class

#include <QColor>
#include <QList>
#include <QPoint>
#include <QVector>

class LayerProperties;

// The base of the cursors that show an amplitude reference curve over an
// A-scan view (the TCG curve, and through SubCurveCursor the DAC and DGS
// curves). The classes on it own the curve, which lives in a processing
// node; this base keeps what is shown and edited on screen: the curve as a
// polyline in view pixels, its nodes in pixels with one selected node,
// whether the curve is shown and dashed, and the sample offset taken from
// the scan's interface gate. Its layer is a two-point layer without points.
class CurveCursor : public HViewCursor
{
    Q_OBJECT

public:
    // A node that the view cannot map.
    static const QPoint unmapped;
    // The interface gate's settings are in microseconds and in percent of
    // the full amplitude; the sampling rate in hertz.
    static constexpr double microsecondsPerSecond = 1.0e6;
    static constexpr double percent = 0.01;
    // Pen width of a selected curve and of its selected node's square, and
    // of the node markers.
    static constexpr int selectedWidth = 2;
    static constexpr int markerWidth = 2;

    CurveCursor(int layerId, HView *view, const AxisPair &axes, int kind);
    ~CurveCursor() override;

    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    bool isDashed() const { return m_dashed; }
    void setDashed(bool dashed) { m_dashed = dashed; }
    bool isOffsetSuppressed() const { return m_offsetSuppressed; }
    bool arePointsStale() const { return m_pointsStale; }
    int syncOffset() const { return m_syncOffset; }
    const QVector<QPoint> &curvePoints() const { return m_curvePoints; }
    const QVector<QPoint> &nodePoints() const { return m_nodePoints; }
    void setCurvePoints(const QVector<QPoint> &points) { m_curvePoints = points; }
    void setNodePoints(const QVector<QPoint> &points) { m_nodePoints = points; }
    // The node markers of the curve's nodes; the DGS curve has none.
    bool showsNodeMarkers() const { return m_nodeMarkers; }
    void setNodeMarkersShown(bool shown) { m_nodeMarkers = shown; }

    // The selected node follows the cursor's selection: node 0 once the
    // cursor is selected, none (-1) once it is not.
    int selectedNode();
    void setSelectedNode(int node);
    // The next node, from the last back to the first (from none to the
    // first); none without nodes.
    virtual void selectNextNode();
    // The node before, from the first to the last; none without nodes.
    void selectPreviousNode();

    // A press on a node's area selects the node of the part and starts the
    // drag.
    void beginDrag(int x, int y, int part) override;
    // The curve in its colour while it is shown.
    void draw(QPainter *painter) override;
    void drawIfShown(QPainter *painter, const QVector<QPoint> &nodes, bool selected, const QColor &colour,
                     const QVector<QPoint> *polyline);
    // The polyline (the nodes without one) in the colour, dashed while the
    // curve is, twice as wide while selected with a square around the
    // selected node; the markers of the nodes strictly inside the canvas
    // while the cursor shows them; a single node of the selected cursor in
    // its square.
    void drawCurve(QPainter *painter, const QVector<QPoint> &nodes, bool selected, const QColor &colour,
                   const QVector<QPoint> *polyline);

    // The beam of the view's data source: the index of the processing
    // result that belongs to the view. Throws what the tree throws.
    unsigned sourceIndex() const;
    // The first gate of the file that reads this cursor's view; null when
    // there is none. The caller holds the parameter lock.
    LayerProperties *findGateLayer() const;
    // From the scan's interface gate on the first block: the first sample at
    // or above its level within it, else its last sample. 0 without
    // blocks, while the interface gate is off, and for a scan without a
    // sampling rate; the view's interface option decides whether the
    // classes on this one use it.
    void updateSyncOffset(const QList<SampleBlock> &blocks);

    void deselect() override;
    void setCursorsAxes(const AxisPair &axes) override;
    void wheelStep(bool forward, int delta, int orientation) override;

public slots:
    void markPointsStale();
    void onAxesChanged() override;
    void onDisplayChanged() override;

protected:
    void setPointsStale(bool stale) { m_pointsStale = stale; }

private:
    void drawTargetSquare(QPainter *painter, const QPoint &point, int width, const QColor &colour);
    void drawNodeMarkers(QPainter *painter, const QVector<QPoint> &points, const QColor &colour);
    void drawPolyline(QPainter *painter, const QVector<QPoint> &points, int width, const QColor &colour);
    QPen curvePen(int width, const QColor &colour) const;
    void watchInputs();

    bool m_shown = false;
    bool m_dashed = false;
    bool m_offsetSuppressed = false;
    bool m_pointsStale = true;
    bool m_nodeMarkers = true;
    int m_selectedNode = -1;
    // The selection the selected node last followed.
    bool m_selectionFollowed = false;
    int m_syncOffset = 0;
    QVector<QPoint> m_curvePoints;
    QVector<QPoint> m_nodePoints;
};

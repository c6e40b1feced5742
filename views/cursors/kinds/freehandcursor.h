#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

#include <QList>
#include <QPointer>

#include <memory>

class CursorPositionLabel;

// The two-point line cursor of a 2-D view: a straight segment between two
// freely placed points of the view's data, a marker at each end and a
// label at its first point. Its layer is a two-point layer; the object
// keeps the pixels of the points (pixelPos 1 and 2, pixelPos 0 beside the
// second end) and the hit areas of the last geometry update. The gate
// cursor draws and hit-tests itself as one of these.
class FreehandCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int freehandKind = FreehandLayerKind;
    // A new segment crosses the view diagonally between these fractions of
    // both of its ranges.
    static constexpr double nearFraction = 0.25;
    static constexpr double farFraction = 0.75;
    // The band around the segment reaches bandReach pixels beyond each end
    // and as far to each side. A sloping segment takes its corners at
    // bandRadius from the ends, at these angles from the segment's
    // direction; the radius lies just above 4 * sqrt(2) so that the
    // truncated corners of a segment at 45 degrees still reach 4 pixels.
    static constexpr int bandReach = 4;
    static constexpr double bandRadius = 5.66;
    static const double bandAngles[4];
    enum Marker : int {
        noMarker = 0,
        circleMarker = 1,
        roundMarker = 2,
        tickMarker = 3
    };
    enum HitPriority : int {
        bandPriority = 2,
        endPriority = 11
    };
    // The reading of the segment's length in the file's list of derived
    // nodes: the layer's name and these suffixes.
    static const char *const lengthNameSuffix;
    static const char *const lengthLabelSuffix;

    FreehandCursor(int layerId, HView *view, const AxisPair &axes, int kind = freehandKind);
    ~FreehandCursor() override;

    // Installs the creator of kind 4 in the cursor manager's table.
    static void registerKind();

    int markerStyle() const { return m_markerStyle; }
    void setMarkerStyle(int style) { m_markerStyle = style; }
    // The alternate flag is the view's toggle of the selected cursor (its
    // last point active): with tick markers the second end shows a square.
    CursorPositionLabel *label() const { return m_label.get(); }
    const QList<QPointer<hmi::param::Param>> &lengthReadings() const { return m_readings; }

    // The base's steps, then the label and the length reading.
    void attach(HViewCursorManager &manager) override;
    // For a placed cursor, under the parameter lock and the cursor's mutex:
    // the pixels of both points and the three hit areas, the band around
    // the segment (2, part 0) and the squares around the ends (11, parts 0
    // and 1), so that the ends win over the band. A cursor not placed yet
    // keeps its last geometry and has no hit areas; a layer or pixel that
    // cannot be read keeps the last pixels. The view repaints when the
    // geometry changed.
    void prepare() override;
    // The segment in the cursor's colour, the pen doubled while selected,
    // with its end markers and the label of the first point.
    void draw(QPainter *painter) override;
    void deselect() override;
    // The segment reads nothing from the data: the base reads only the
    // data of one-point cursors.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;
    void setCursorsAxes(const AxisPair &axes) override;
    void wheelStep(bool forward, int delta, int orientation) override;
    // The label of point 0 beside the second end, with the layer's name.
    void createValueLabels();
    // Publishes the segment's length under the layer's name, in place of
    // what the cursor published before; a failure is logged and the list
    // closes its structure change all the same.
    void createLinkedReadings();
    void removeLinkedReadings();
    // The band's polygon for the segment between the pixels.
    static QPolygon bandPolygon(const QPoint &first, const QPoint &second);

public slots:
    void onAxesChanged() override;
    // A segment that has not been placed yet is put on the view's diagonal
    // between nearFraction and farFraction of both ranges.
    void onDisplayChanged() override;

protected:
    // The end markers of the style; the caller has set the pen.
    void appendMarkers(QPainter *painter, QVector<QLine> &segments);

private:
    void placeAtDefault();

    int m_markerStyle = roundMarker;
    std::unique_ptr<CursorPositionLabel> m_label;
    QList<QPointer<hmi::param::Param>> m_readings;
    // A layout mode without ticks of its own is reported once.
    bool m_layoutModeReported = false;
};

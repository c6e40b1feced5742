#pragma once

#include <QRect>
#include <QVector>

#include <array>
#include <optional>

class DrawingCanvas;
struct CurveStepRecord;
struct DataMapping;
struct ViewGeometry;

// The four values of one trend position.
using TrendValues = std::array<quint32, 4>;

// The running trend curves of a view: four values per frame or per record,
// each drawn in its own colour of the geometry's trend colours over a wide
// white under-stroke. A negative colour switches its curve off. Values are
// scaled by the record's full scale across the curves; positions lie at the
// centres of their cells along the picture.

// The line (x1, y1) - (x2, y2), drawn as (y1, x1) - (y2, x2) when swapped.
void drawLineOriented(DrawingCanvas *canvas, int x1, int y1, int x2, int y2, bool swap);
// One segment per enabled curve from the last frame's pixels to this
// frame's, at the scan-axis cell of the current position (or, for a single
// scan position, at the record's position count), then the frame's pixels
// are kept in the record. Nothing is drawn or kept for an empty image, a
// zero full scale or all curves off.
void trendCurvesStep(const DataMapping &mapping, ViewGeometry *geometry, const TrendValues &values,
                     CurveStepRecord *record);
// The four curves across the picture over one record per position (a
// missing record counts as 0); a zero pixel is skipped and keeps the
// previous one.
void trendRecordsStep(const DataMapping &mapping, ViewGeometry *geometry,
                      const QVector<std::optional<TrendValues>> &records, const CurveStepRecord &record);
// The curves of trendRecordsStep in the layout mode and colours given, onto
// the canvas given; the box of every segment drawn, widened on each side by
// its pen's width.
QVector<QRect> drawTrendRecords(DrawingCanvas *canvas, int layoutMode, const std::array<qint32, 4> &colours,
                                const QVector<std::optional<TrendValues>> &records, const CurveStepRecord &record);

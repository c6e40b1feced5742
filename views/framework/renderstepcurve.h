#pragma once

#include <QSize>
#include <QtGlobal>

class DrawingCanvas;
struct CurveStepRecord;
struct DataMapping;
struct ViewGeometry;

// The render steps that draw the A-scan of one frame with the canvas pen:
// the pen steps, the curve itself in its three forms, the curve of samples
// over the whole sample table, the curve of held peak positions and the
// region markers. For curve views the sample table gives a sample index's
// pixel along the sample axis, the level table a level's pixel across it.
// A step hands its input on (output := input) unless it says otherwise; a
// null input gives a null output and count 0. No step reads outside its
// input or its tables. Steps run in the render pass under the view lock.

// The A-scan pen's width of the appearance record, cut to 8 bits.
quint8 aScanPenWidth();
// The canvas fill colour is opaque black.
bool darkBackground(DrawingCanvas *canvas);
// The drawing image's size, read under the canvas lock; empty without a
// canvas.
QSize canvasImageSize(DrawingCanvas *canvas);

// The A-scan pen: its colour and width, solid. Passes a null input on too.
void aScanPenStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                  const void **output, int *outputCount);
// As aScanPenStep, with the high-contrast colour unless the background is
// dark.
void aScanContrastPenStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                          const void **output, int *outputCount);
// Under the canvas lock, one polyline through the samples at the sample
// table's pixels: a sample beyond the table's range or above the full scale
// is drawn off the image.
void sampleCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                     const void **output, int *outputCount);
// Under the canvas lock, one polyline through each line's held peak (a flat
// sample index) as a fraction of its line's bounds in the record, scaled to
// the image height; a line without bounds, or whose end is not above its
// start, breaks the curve. Nothing is drawn while a bound list is empty.
void peakPositionCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint32 *input, int count,
                           const void **output, int *outputCount, const CurveStepRecord &record);
// The A-scan of the samples from the geometry's first to its last index:
// smooth, or one point per pixel column (the column's maximum), or, when the
// samples outnumber the columns, one overlapping segment per column from its
// minimum to its maximum. Codes are left out, and break the smooth curve.
void aScanCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                    const void **output, int *outputCount, const CurveStepRecord &record);
// The region markers of the record, then aScanCurveStep.
void aScanStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
               int *outputCount, const CurveStepRecord &record);
// The contrast line, the record's bands (replacing the geometry's overlay
// polygons) and the blue line, each at a fraction of the sample table; the
// canvas pen is left as it was.
void regionMarkersStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);

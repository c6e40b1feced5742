/*
 * Keeps envelope, held-peak and reference curves in the geometry across frames and draws them.
 * envelopeAccumulateStep and peakHoldStep both raise envelopeMax, the latter together with
 * peakPositions; envelopeDrawStep and envelopeCurveStep draw what these left. The stored curves go
 * through a draw step taken from the record, and a drawing step without a canvas still hands its
 * input on.
 */
#include "views/framework/renderstepenvelope.h"

#include "views/framework/curveconstants.h"
#include "views/framework/curvesteprecord.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewgeometry.h"

#include <algorithm>

namespace renderstepenvelope {

// Replaces the canvas pen without keeping the old one; a caller that wants it back has to save it
// first, as envelopeDrawStep does.
void useEnvelopePen(DrawingCanvas *canvas)
{
    const ViewAppearance &appearance = viewAppearance();
    canvas->setPen(appearance.envelopeLineColor, quint8(appearance.envelopeLineWidth), false);
}

// The stored-curve step over one kept curve; its output is not used.
void drawStored(const CurveDrawStep &step, const DataMapping &mapping, ViewGeometry *geometry,
                const QVector<qint16> &curve)
{
    if (!step)
        return;
    // Local targets keep the drawn curve from replacing the outputs that the calling step has
    // already set.
    const void *ignored = nullptr;
    int ignoredCount = 0;
    step(mapping, geometry, curve.constData(), curve.size(), &ignored, &ignoredCount);
}

} // namespace renderstepenvelope

using namespace renderstepenvelope;

void envelopeAccumulateStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count,
                            const void **output, int *outputCount, const CurveStepRecord &record)
{
    if (passNull(input, output, outputCount))
        return;
    passThrough(input, count, output, outputCount);
    if (!geometry->optionalPassA && !geometry->overlayActive)
        return;
    QVector<qint16> &upper = geometry->envelopeMax;
    QVector<qint16> &lower = geometry->envelopeMin;
    const int n = std::min(upper.size(), count);
    for (int i = 0; i < n; ++i) {
        const qint16 s = input[i];
        // With upper 50 and lower 10 in mode 0, a sample of 60 raises upper and leaves lower
        // unexamined, and a sample of 5 lowers lower. In another mode the first branch takes each
        // sample, so lower stays untouched.
        if (record.envelopeMode != 0 || s > upper.at(i))
            upper[i] = std::max(upper.at(i), s);
        else if (i < lower.size() && s < lower.at(i))
            lower[i] = s;
    }
}

void envelopeDrawStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                      const void **output, int *outputCount, const CurveStepRecord &record)
{
    passThrough(input, count, output, outputCount);
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas)
        return;
    const QPen kept = canvas->pen();
    useEnvelopePen(canvas);
    drawStored(record.curveDrawStep, mapping, geometry, geometry->envelopeMax);
    if (record.envelopeMode == 0 && !geometry->envelopeMin.isEmpty())
        drawStored(record.curveDrawStep, mapping, geometry, geometry->envelopeMin);
    canvas->setPen(kept);
}

void envelopeCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                       const void **output, int *outputCount, const CurveStepRecord &record)
{
    passThrough(input, count, output, outputCount);
    if (!geometry->canvas)
        return;
    useEnvelopePen(geometry->canvas);
    const void *ignored = nullptr;
    int ignoredCount = 0;
    // Draws the positions held by peakHoldStep; the step's own input plays no part in the curve.
    peakPositionCurveStep(mapping, geometry, geometry->peakPositions.constData(), geometry->peakPositions.size(),
                          &ignored, &ignoredCount, record);
}

void peakHoldStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                  int *outputCount, const QVector<qint32> *positions)
{
    if (passNull(input, output, outputCount) || passNull(positions, output, outputCount))
        return;
    QVector<qint16> &upper = geometry->envelopeMax;
    // The output points into this vector, so it is valid until the vector is resized.
    QVector<qint32> &held = geometry->peakPositions;
    // The minimum over all four keeps the two held vectors in step: an entry is raised and its
    // position stored together or not at all.
    const int n = std::min({positions->size(), count, upper.size(), held.size()});
    for (int i = 0; i < n; ++i) {
        // A tie takes the newer position: with 80 held at position 12, a sample of 80 at position
        // 15 moves the held position to 15.
        if (input[i] >= upper.at(i)) {
            upper[i] = input[i];
            held[i] = positions->at(i);
        }
    }
    *output = held.constData();
    *outputCount = held.size();
}

void referenceCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                        const void **output, int *outputCount, const CurveStepRecord &record)
{
    passThrough(input, count, output, outputCount);
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas)
        return;
    const QPen kept = canvas->pen();
    // Width 0 is the cosmetic pen.
    canvas->setPen(curveconstants::referenceColour, 0, false);
    drawStored(record.referenceDrawStep, mapping, geometry, geometry->referenceCurve);
    canvas->setPen(kept);
}

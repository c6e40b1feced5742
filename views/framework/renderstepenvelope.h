#pragma once

#include <QVector>

struct CurveStepRecord;
struct DataMapping;
struct ViewGeometry;

// The render steps of the envelope, held-peak and reference curves that a
// curve view keeps across frames in its geometry. They hand their input on
// unless they say otherwise, read only inside their input and the
// geometry's vectors, and run in the render pass under the view lock.

// While the optional pass A or the overlay is active, raises the upper
// envelope to the samples; with the record's envelope mode 0 a sample not
// above it lowers the lower envelope instead.
void envelopeAccumulateStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                            const void **output, int *outputCount, const CurveStepRecord &record);
// The record's stored-curve step over the upper envelope, and in envelope
// mode 0 over the lower one, with the envelope pen; the canvas pen is left
// as it was.
void envelopeDrawStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                      const void **output, int *outputCount, const CurveStepRecord &record);
// The envelope pen, then the curve of the held peaks' positions.
void envelopeCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                       const void **output, int *outputCount, const CurveStepRecord &record);
// A sample at or above the upper envelope raises it and holds the frame's
// position of that sample. The output is the held positions; without
// positions it is null with count 0.
void peakHoldStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                  const void **output, int *outputCount, const QVector<qint32> *positions);
// The record's stored-curve step over the reference curve with a grey
// cosmetic pen; the canvas pen is left as it was.
void referenceCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                        const void **output, int *outputCount, const CurveStepRecord &record);

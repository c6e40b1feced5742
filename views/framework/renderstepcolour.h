#pragma once

#include <QList>

class SampleBlock;
struct DataMapping;
struct ImageStepRecord;
struct ViewGeometry;

// The render steps that turn 16-bit samples into colours of the view's
// colour table: into the line buffer, or straight into the pixels of the
// canvas' drawing image. A step hands its input on (output := input) unless
// it says otherwise; a null input gives a null output and count 0. Samples are
// read only inside the input: a pixel whose sample index lies outside it takes
// the no-data colour. Steps run in the render pass under the view lock.

// Clears the canvas; passes a non-null input through, leaves the outputs of a
// null one untouched.
void clearCanvasStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                     const void **output, int *outputCount);
// Under the canvas lock, every pixel p with a sample (sample table[p] not the
// no-data mark) takes the colour of input[sample table[p]]; the output is
// the image's pixels, the count is left as it was.
void colourSamplesToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                              const void **output, int *outputCount);
// Colours the count samples into the line buffer; samples of a smaller
// magnitude than the threshold take the threshold colour.
void colourSamplesToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                             const void **output, int *outputCount);
// Starts a fresh buffer on a new index-axis cell, then colours the given
// samples (range values all -1) or the record's own samples of the lines
// from lineOffset on (none -1).
void colourRangeToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                           const void **output, int *outputCount, const ImageStepRecord &record);
// As colourSamplesToLineStep while a range value is -1; else the lines R2 to
// R3 of block R0 only. The output count is left as it was.
void colourRangeToLineThresholdStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                                    const void **output, int *outputCount, const ImageStepRecord &record);
// The count first entries of the line buffer take the threshold colour.
void fillLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                  const void **output, int *outputCount);

// Under the canvas lock, every pixel shows sample F mod n of block F / n, F
// being its sample table entry and n the record's samples per beam; a pixel
// whose beam, block or sample is missing shows no data, a sample below the
// threshold the threshold colour. Nothing is drawn while n is 0. The output
// is the image's pixels.
void blocksToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const QList<SampleBlock> *input, int count,
                       const void **output, int *outputCount, const ImageStepRecord &record);

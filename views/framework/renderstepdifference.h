#pragma once

#include <QList>
#include <QVector>

class SampleBlock;
struct DataMapping;
struct ImageStepRecord;
struct ViewGeometry;

// The render steps that colour what the gates found rather than amplitudes:
// the distance between the positions two gate chains found, over the scan's
// samples per beam, and the depth of the found position inside the view's
// depth range. They read the view's scan from its file, under the parameter
// lock; a scan that is missing or of a kind they do not draw, a scan without
// beams and zero samples per beam log an error line and end the step with
// its outputs as they were. Every index is checked: a pixel or line whose
// beam, block, sample or position is missing takes the no-data colour.

// Which pair of depths of a beam's profile segment spans its samples: the
// sample path's near and far points, or the start and end boundary points.
enum class DepthPair {
    SamplePath,
    Boundaries
};

// Colours line i of the current line (from the record's lineOffset on) by
// |first[i] - second[i]| over the scan's samples per beam; samples below the
// threshold and the code 32755 take the threshold colour. Passes through.
void differenceToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                          const void **output, int *outputCount, const QVector<int> &first, const QVector<int> &second,
                          const ImageStepRecord &record);
// Under the canvas lock, every pixel shows the difference of the two gate
// positions of sample F mod n of block F / n (F its sample table entry, n
// the record's samples per beam) over the scan's samples per beam; the code
// 32755 takes the second code's colour. The output is the image's pixels.
void differenceToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const QList<SampleBlock> *input,
                           int count, const void **output, int *outputCount, const ImageStepRecord &record);
// Under the canvas lock, every pixel shows the depth at which the gate found
// its sample, interpolated along the beam's pair of depths, as a fraction of
// the geometry's depth range. The output is the image's pixels.
void depthToImageStep(const DataMapping &mapping, ViewGeometry *geometry, const QList<SampleBlock> *input, int count,
                      const void **output, int *outputCount, const ImageStepRecord &record, DepthPair pair);
// Line i of the current line shows the depth of time index i, as the image
// step does; lines without a time index or below the threshold take the
// threshold colour. Passes through.
void depthToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                     const void **output, int *outputCount, const QVector<int> &timeIndexes,
                     const ImageStepRecord &record, DepthPair pair);

#pragma once

#include <QtGlobal>

struct DataMapping;
struct ImageStepRecord;
struct ViewGeometry;

// The render steps that place the line buffer's colours into the image at
// the cell of the current position: as a strip across the image, as a band
// spread along the index axis, or in a window of cells that follows the scan
// position. The level table holds the first pixel of each cell; a cell's line
// is drawn only when its line flag clears its whole pixel run, else it shows
// the no-data colour. A new index-axis cell clears the canvas first; while the
// position is not valid the output is null. The steps pass their input
// through, take the canvas lock for their pixel writes and read the line
// buffer only inside it (the fill value beyond).

// The strip of the cell on the given axis (a DataMapping axis selector):
// rows of the cell's span across the image (row variant), or columns of it
// (column variant); pixel i along the strip shows the colour at lineOffset +
// sample table[i].
void positionedStripStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                         const void **output, int *outputCount, ImageStepRecord *record, int axis);
void positionedStripColumnStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                               const void **output, int *outputCount, ImageStepRecord *record, int axis);

// The scan-axis cell's span, placed at the index-axis cell's share of the
// image: one band in spread mode 1, else fan lines a pixel apart over the
// geometry's fan fraction.
void spreadStripStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                     const void **output, int *outputCount, ImageStepRecord *record, int spreadMode);

// A window of the record's visible count of scan-axis cells, pixelsPerStep
// wide each, that follows the scan position: the picture moves with the
// window, the lines uncovered and the current line are drawn from the line
// buffer (one line of the geometry's line count per cell).
void positionedScrollStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                          const void **output, int *outputCount, ImageStepRecord *record);

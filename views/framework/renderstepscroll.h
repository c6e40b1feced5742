#pragma once

struct DataMapping;
struct ImageStepRecord;
struct ViewGeometry;

// The render steps that add the line buffer's colours to a moving picture,
// kept in the canvas' back image from one frame to the next: scrolling rows
// (or columns) fill the image one line per frame and then move it by the
// record's scroll step, clamped to 1 to the image extent; shifting moves the
// picture one column (or row) per frame and puts the new line first. With
// overwriteLastLine the latest line is replaced instead of a line added. The
// picture shown is always the one of the current frame. Each step passes its
// input through under the canvas lock.
void scrollRowsStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                    const void **output, int *outputCount, ImageStepRecord *record);
void scrollColumnsStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                       const void **output, int *outputCount, ImageStepRecord *record);
void shiftColumnsStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                      const void **output, int *outputCount, const ImageStepRecord &record);
void shiftRowsStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                   const void **output, int *outputCount, const ImageStepRecord &record);

#pragma once

struct CurveStepRecord;
struct DataMapping;
struct ViewGeometry;

// The render steps that draw guides over a curve view: the index lines of a
// level band, range lines, the curves of three wall depths along the beams,
// and the coloured label texts. They only draw; those with an input hand it
// on. Lines are drawn with the canvas' drawing members, outside the canvas
// lock, under the view lock.

// Solid lines at the level rows of the record's centre minus and plus its
// half width, a dashed one at the centre, from x = 0 to the pixel of the
// geometry's end index; indexes are kept inside the tables.
void indexLinesStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);
// The index lines, then a dashed line at the row of the record's marked
// level index.
void indexLinesMarkedStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);
// Solid lines at the rows of the record's second and third values and a
// dashed one at its first, each as a fraction of the range its mode
// selects; a value outside the range draws nothing.
void rangeLinesStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);
// For each line of the picture at its beam angle, the depths to the inner
// wall of the record's three wall depths over the record's depth range,
// joined from line to line while both lie inside it.
void computedCurvesStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);
// The record's label in the theme's background colour (the opposite of the
// canvas fill); nothing without a label.
void labelColorStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record);

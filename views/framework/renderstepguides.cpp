/*
 * Draws guide lines and a label over a curve view, from the values in the step record. Level and
 * sample tables in the geometry turn indexes into rows and x pixels, while range values and wall
 * depths become fractions of the image height. The pen is set before the lines that use it and is
 * not put back, so later drawing has to set its own.
 */
#include "views/framework/renderstepguides.h"

#include "views/framework/canvaslabel.h"
#include "views/framework/curveconstants.h"
#include "views/framework/curvesteprecord.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/viewgeometry.h"

#include "config/currenttheme.h"

#include "support/arcsandangles.h"

#include <QtGlobal>

#include <array>

using namespace curveconstants;

namespace renderstepguides {

// The table must not be empty, which the callers test first. In a table of 10, index -3 gives
// entry 0 and index 12 gives entry 9.
int boundedEntry(const QVector<qint32> &table, int index)
{
    return table.at(qBound(0, index, table.size() - 1));
}

// The theme's background colour.
QRgb themeBackground()
{
    return currentThemeBackgroundRgb();
}

} // namespace renderstepguides

using namespace renderstepguides;

void indexLinesStep(const DataMapping &, ViewGeometry *geometry, const CurveStepRecord &record)
{
    DrawingCanvas *canvas = geometry->canvas;
    const QVector<qint32> &levels = geometry->levelTable;
    if (!canvas || levels.isEmpty() || geometry->sampleTable.isEmpty())
        return;
    const int end = boundedEntry(geometry->sampleTable, geometry->endIndex);
    const int m = record.centreIndex;
    const int h = record.halfWidthIndex;
    canvas->setPen(guideColour, aScanPenWidth(), false);
    // Centre 50 and half width 5 use levels 45 and 55; a band reaching past the table has its line
    // at the edge row.
    for (const int row : {boundedEntry(levels, m - h), boundedEntry(levels, m + h)})
        canvas->drawLine(0, row, end, row);
    canvas->setPen(guideColour, aScanPenWidth(), true);
    const int centre = boundedEntry(levels, m);
    canvas->drawLine(0, centre, end, centre);
}

void indexLinesMarkedStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record)
{
    indexLinesStep(mapping, geometry, record);
    DrawingCanvas *canvas = geometry->canvas;
    // Tested again, as a return inside indexLinesStep does not end this step.
    if (!canvas || geometry->levelTable.isEmpty() || geometry->sampleTable.isEmpty())
        return;
    // Truncated and clamped while still a double, so a huge value cannot overflow the cast to int;
    // 7.9 marks level 7 and -2.3 level 0.
    const double marked = qBound(0.0, std::trunc(record.markedIndex), double(geometry->levelTable.size() - 1));
    const int row = geometry->levelTable.at(int(marked));
    canvas->setPen(darkBackground(canvas) ? markedLineDark : markedLineLight, aScanPenWidth(), true);
    canvas->drawLine(0, row, boundedEntry(geometry->sampleTable, geometry->endIndex), row);
}

void rangeLinesStep(const DataMapping &, ViewGeometry *geometry, const CurveStepRecord &record)
{
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas || geometry->sampleTable.isEmpty())
        return;
    const int height = canvasImageSize(canvas).height();
    const int end = boundedEntry(geometry->sampleTable, geometry->endIndex);
    const std::array<double, 2> &range = record.rangeMode == 1 ? record.firstRange : record.secondRange;
    const auto line = [&](double v) {
        // A value of 30 in the range 20 to 60 gives 0.25, which is row 100 of a height of 400.
        const double f = (v - range[0]) / (range[1] - range[0]);
        // Also false for the NaN of an empty range.
        if (!(f >= 0.0 && f <= 1.0))
            return;
        const int y = qRound(f * height);
        canvas->drawLine(0, y, end, y);
    };
    canvas->setPen(guideColour, aScanPenWidth(), false);
    line(record.rangeValues[1]);
    line(record.rangeValues[2]);
    canvas->setPen(guideColour, aScanPenWidth(), true);
    line(record.rangeValues[0]);
}

void computedCurvesStep(const DataMapping &mapping, ViewGeometry *geometry, const CurveStepRecord &record)
{
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas)
        return;
    const int height = canvasImageSize(canvas).height();
    const int lines = std::min(mapping.beamAngles.size(), geometry->sampleTable.size());
    const double low = record.depthRange[0];
    const double span = record.depthRange[1] - low;
    // The previous line's pixel of each curve, -1 where it had none.
    std::array<int, 3> previous{{-1, -1, -1}};
    for (int j = 0; j < lines; ++j) {
        for (int k = 0; k < 3; ++k) {
            double p = depthToInnerCircle(record.depths[k], mapping.beamAngles.at(j), record.outerRadius);
            if (p > 0.0)
                p = (p - low) / span;
            // A negative or NaN depth fails here and breaks the curve. Depth 12 with low 10 and
            // span 8 gives 0.25 and passes.
            if (!(p >= 0.0 && p <= 1.0)) {
                previous[k] = -1;
                continue;
            }
            const int y = qRound(p * height);
            // Both ends must be known: the first line and the first one after a gap just store
            // their row, and the next line joins to it.
            if (j > 0 && previous[k] >= 0) {
                canvas->setPen(guideColour, aScanPenWidth(), k == 0);
                canvas->drawLine(geometry->sampleTable.at(j - 1), previous[k], geometry->sampleTable.at(j), y);
            }
            previous[k] = y;
        }
    }
}

void labelColorStep(const DataMapping &, ViewGeometry *geometry, const CurveStepRecord &record)
{
    if (!record.label)
        return;
    // The colour is stored in the record's label itself and stays there after the draw.
    record.label->color = themeBackground();
    record.label->draw(geometry->canvas);
}

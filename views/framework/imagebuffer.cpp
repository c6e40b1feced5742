/*
 * Fills the scales and lookup tables of a ViewGeometry, which relate lines, samples, levels and
 * beams to pixels. The scale setters come first, since table builders read their results:
 * setLineLevelScale before buildReversedLineTable, setLinePixelScale before buildIndexTable. Other
 * builders take the image size from the canvas, under its lock, or keep a table's size and only
 * refill it. All results live in the geometry passed in, and several builders write the same
 * sampleTable, so the last one to run decides what it holds.
 */
#include "views/framework/imagebuffer.h"

#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/scalerecord.h"
#include "views/framework/stepoutput.h"
#include "views/framework/tableentry.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "config/scan/scanconfig.h"

#include <QImage>
#include <QSize>

#include <mutex>

namespace {

QSize imageSizeOf(const ViewGeometry &geometry)
{
    if (!geometry.canvas)
        return QSize(0, 0);
    std::lock_guard<DrawingCanvas> locker(*geometry.canvas);
    return geometry.canvas->image()->size();
}

// A scale over a divisor that is not positive is 0: every entry lands on
// pixel 0 instead of on an infinite or undefined one.
float floatScale(float extent, qint64 divisor)
{
    return divisor > 0 ? extent / float(divisor) : 0.0f;
}

double doubleScale(double extent, qint64 divisor)
{
    return divisor > 0 ? extent / double(divisor) : 0.0;
}

// The unsigned reading of a truncated value, as the tables take it.
double asUnsigned(double value)
{
    // Drops the fraction, so 2.7 becomes 2; an entry of -1 reads as 4294967295.
    return double(quint32(truncatedEntry(value)));
}

struct PixelGrid
{
    int rows;
    int columns;
    double samplesPerLine;
    double lines;
};

// A line is sampleExtent long, or lineCount when valuesPerLine is set. Without a scale record the
// extents taken from it are 0, which sends their entries to 0.
PixelGrid gridOf(const ViewGeometry &geometry, bool valuesPerLine)
{
    const QSize size = imageSizeOf(geometry);
    const PixelScale *scale = geometry.scale ? &geometry.scale->pixelScale : nullptr;
    const double sampleExtent = scale ? scale->sampleExtent : 0;
    return {size.height(), size.width(), valuesPerLine ? double(geometry.lineCount) : sampleExtent,
            scale ? double(scale->lineExtent) : 0.0};
}

void buildLinesAlongRows(ViewGeometry *geometry, const PixelGrid &grid)
{
    const int rows = grid.rows;
    const int columns = grid.columns;
    if (rows == 0) {
        geometry->rowTable.resize(0);
        return;
    }
    geometry->sampleTable.resize(rows * columns);
    qint32 *entries = geometry->sampleTable.data();
    for (int r = 0; r < rows; ++r) {
        const double line = asUnsigned(r / double(rows) * grid.lines);
        const qint32 base = truncatedEntry(line * grid.samplesPerLine);
        for (int j = 0; j < columns; ++j) {
            const qint32 offset = truncatedEntry(double(j) / columns * grid.samplesPerLine);
            // A noData part makes the whole entry noData. The sum is formed in 64 bits, so it
            // cannot overflow before fittedEntry sees it.
            entries[r * columns + j] = base == imageconstants::noData || offset == imageconstants::noData
                ? imageconstants::noData
                : fittedEntry(qint64(offset) + base);
        }
    }
    geometry->rowTable.resize(rows);
    for (int r = 0; r < rows; ++r)
        geometry->rowTable[r] = truncatedEntry(double(r) / rows * grid.lines);
}

// The transposed layout: rows run through the samples and columns through the lines, so rowTable
// has one entry per column and is filled even when there are no rows.
void buildLinesAlongColumns(ViewGeometry *geometry, const PixelGrid &grid)
{
    const int rows = grid.rows;
    const int columns = grid.columns;
    if (rows > 0) {
        geometry->sampleTable.resize(rows * columns);
        qint32 *entries = geometry->sampleTable.data();
        for (int r = 0; r < rows; ++r) {
            const double base = asUnsigned(double(r) / rows * grid.samplesPerLine);
            for (int j = 0; j < columns; ++j)
                entries[r * columns + j] =
                    truncatedEntry(asUnsigned(double(j) / columns * grid.lines) * grid.samplesPerLine + base);
        }
    }
    geometry->rowTable.resize(columns);
    for (int j = 0; j < columns; ++j)
        geometry->rowTable[j] = truncatedEntry(double(j) / columns * grid.lines);
}

// Only the table's size counts, its old entries are overwritten; another builder must have sized
// it. Four entries over a count of 10 step by 2.5 and become 0, 2, 5, 7.
void resample(QVector<qint32> *table, double count)
{
    const int n = table->size();
    const double step = n > 0 ? count / double(n) : 0.0;
    for (int i = 0; i < n; ++i)
        (*table)[i] = truncatedEntry(double(i) * step);
}

} // namespace

QVector<qint32> *ImageBuffer::levelTable(ViewGeometry *geometry)
{
    return &geometry->levelTable;
}

const QVector<qint32> *ImageBuffer::levelTable(const ViewGeometry &geometry)
{
    return &geometry.levelTable;
}

QVector<qint32> *ImageBuffer::sampleTable(ViewGeometry *geometry)
{
    return &geometry->sampleTable;
}

const QVector<qint32> *ImageBuffer::sampleTable(const ViewGeometry &geometry)
{
    return &geometry.sampleTable;
}

void ImageBuffer::setLevelViewScale(const DataMapping &, ViewGeometry *geometry)
{
    if (!geometry->scale)
        return;
    LevelViewScale &scale = geometry->scale->levelViewScale;
    const bool along = framesAlongWidth(geometry->layoutMode);
    const float sampleExtent = float(along ? geometry->width : geometry->height);
    const float levelExtent = float(along ? geometry->height : geometry->width);
    // endIndex is one past the last sample: 0 to 101 means 101 samples with 100 steps between
    // them. A single sample gives a divisor of 0 and so a scale of 0.
    scale.pixelsPerSample =
        floatScale(sampleExtent - mappingconstants::unitLine, qint64(geometry->endIndex) - geometry->startIndex - 1);
    const double factor = ScanConfig::unitFactorOfPreferences() * imageconstants::levelPixelGain;
    const float perLevel =
        floatScale(levelExtent - mappingconstants::unitLine, qint64(geometry->valueHigh) - geometry->valueLow);
    scale.pixelsPerLevel = factor > 0.0 ? float(double(perLevel) / factor) : 0.0f;
}

void ImageBuffer::setLineLevelScale(const DataMapping &, ViewGeometry *geometry)
{
    if (!geometry->scale)
        return;
    LineLevelScale &scale = geometry->scale->lineLevelScale;
    const bool along = framesAlongWidth(geometry->layoutMode);
    const float lineExtent = float(along ? geometry->width : geometry->height);
    const float levelExtent = float(along ? geometry->height : geometry->width);
    // No 1 is taken off here, unlike the sample range in setLevelViewScale: lastIndex counts as a
    // line itself.
    scale.pixelsPerLine =
        floatScale(lineExtent - mappingconstants::unitLine, qint64(geometry->lastIndex) - geometry->firstIndex);
    scale.pixelsPerLevel =
        floatScale(levelExtent - mappingconstants::unitLine, qint64(geometry->valueHigh) - geometry->valueLow);
}

void ImageBuffer::buildReversedLineTable(const DataMapping &mapping, ViewGeometry *geometry)
{
    const LineLevelScale scale = geometry->scale ? geometry->scale->lineLevelScale : LineLevelScale();
    const qint64 levels = qint64(geometry->valueHigh) - geometry->valueLow;
    geometry->levelTable.resize(int(qBound<qint64>(0, levels, imageconstants::levelTableSize)));
    // Counts down, so the highest level gets pixel 0 last: 4 levels at 2 pixels each give 6, 4, 2,
    // 0. A range cut to the table size still starts from its full height.
    for (int i = 0; i < geometry->levelTable.size(); ++i)
        geometry->levelTable[i] = truncatedEntry(double(float(levels - i - 1) * scale.pixelsPerLevel));
    geometry->sampleTable.resize(int(mapping.beamCount));
    for (int i = 0; i < geometry->sampleTable.size(); ++i)
        geometry->sampleTable[i] = truncatedEntry(double(float(i) * scale.pixelsPerLine));
}

void ImageBuffer::setLinePixelScale(const DataMapping &, ViewGeometry *geometry)
{
    if (!geometry->scale)
        return;
    const int extent = framesAlongWidth(geometry->layoutMode) ? geometry->width : geometry->height;
    geometry->scale->lineScale.pixelsPerLine =
        doubleScale(double(extent - 1), qint64(geometry->lastIndex) - geometry->firstIndex);
}

void ImageBuffer::buildIndexTable(const DataMapping &mapping, ViewGeometry *geometry)
{
    const double p = geometry->scale ? geometry->scale->lineScale.pixelsPerLine : 0.0;
    const quint32 n = mapping.beamCount;
    QVector<qint32> &table = geometry->sampleTable;
    table.resize(int(n));
    if (n == 0)
        return;
    const int first = geometry->firstIndex;
    if (geometry->layoutMode == HorizontalLayout || geometry->layoutMode == VerticalLayout) {
        // Shifts the table so that the first shown beam lands on pixel 0: at 2 pixels per line and
        // a firstIndex of 3 the origin is 6, beam 3 gets 0 and beam 5 gets 4.
        const double origin = double(quint32(truncatedEntry(double(first) * p)));
        for (quint32 i = 0; i < n; ++i)
            table[int(i)] = truncatedEntry(double(i) * p - origin);
        return;
    }
    // Mirrored: the last beam at pixel 0.
    const double origin = double(quint32(truncatedEntry(double(quint32(n - 1 - quint32(first))) * p)));
    for (quint32 i = 0; i < n; ++i)
        table[int(i)] = truncatedEntry(double(quint32(n - i)) * p - origin);
}

void ImageBuffer::buildRowTable(const DataMapping &, ViewGeometry *geometry)
{
    buildLinesAlongRows(geometry, gridOf(*geometry, false));
}

void ImageBuffer::buildColumnTable(const DataMapping &, ViewGeometry *geometry)
{
    buildLinesAlongColumns(geometry, gridOf(*geometry, false));
}

void ImageBuffer::buildRowTableSkips(const DataMapping &, ViewGeometry *geometry)
{
    buildLinesAlongRows(geometry, gridOf(*geometry, true));
}

// The column counterpart of buildRowTableSkips, with lineCount as the length of a line.
void ImageBuffer::buildPixelTableSkips(const DataMapping &, ViewGeometry *geometry)
{
    buildLinesAlongColumns(geometry, gridOf(*geometry, true));
}

void ImageBuffer::buildSampleTable(const DataMapping &mapping, ViewGeometry *geometry)
{
    resample(&geometry->sampleTable, double(mapping.sampleCount));
}

void ImageBuffer::buildValueTable(const DataMapping &, ViewGeometry *geometry)
{
    resample(&geometry->sampleTable, double(geometry->lineCount));
}

// Spreads the existing number of levels over the image: 4 entries on an extent of 200 become 0,
// 50, 100, 150. The optional refresh runs last, so it finds the new table.
void ImageBuffer::fitToImage(const DataMapping &mapping, ViewGeometry *geometry, ScaleRefresh refresh)
{
    const QSize size = imageSizeOf(*geometry);
    const double extent = double(quint32(framesAlongWidth(geometry->layoutMode) ? size.width() : size.height()));
    QVector<qint32> &table = geometry->levelTable;
    const int n = table.size();
    for (int i = 0; i < n; ++i)
        table[i] = truncatedEntry(double(i) / double(n) * extent);
    if (refresh)
        refresh(mapping, geometry);
}

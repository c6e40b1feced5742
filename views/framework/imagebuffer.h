#pragma once

#include <QVector>

struct DataMapping;
struct ViewGeometry;

// The lookup tables of a view's picture, kept in its geometry: the level
// table (the pixel of a level, a line or a cell), the sample table (the pixel
// of a sample, or the data offset shown at each pixel) and the row table (the
// line shown in each image row or column). Each builder sizes the tables it
// writes, so that no table sized before a resize is written beyond its end;
// a scale whose divisor is not positive maps every entry to pixel 0, and an
// offset without a 32-bit value is marked as no data. The image size is the
// canvas image's, read under the canvas lock, which the caller must not
// hold. Callers hold the view lock.
struct ImageBuffer
{
    // Recomputes a view type's pixel-scale record from the tables.
    using ScaleRefresh = void (*)(const DataMapping &mapping, ViewGeometry *geometry);

    static QVector<qint32> *levelTable(ViewGeometry *geometry);
    static const QVector<qint32> *levelTable(const ViewGeometry &geometry);
    static QVector<qint32> *sampleTable(ViewGeometry *geometry);
    static const QVector<qint32> *sampleTable(const ViewGeometry &geometry);

    // Level view: pixels per sample along the sample extent, pixels per
    // level along the other, narrowed by the amplitude preference's factor.
    static void setLevelViewScale(const DataMapping &mapping, ViewGeometry *geometry);

    // Line-level views: lines along one extent, levels along the other; the
    // level table holds one pixel per level above the lowest (highest level
    // at the top), the sample table one pixel per beam.
    static void setLineLevelScale(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildReversedLineTable(const DataMapping &mapping, ViewGeometry *geometry);

    // Line views: the sample table as the pixel of each beam, mirrored in
    // modes 1 and 3.
    static void setLinePixelScale(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildIndexTable(const DataMapping &mapping, ViewGeometry *geometry);

    // Per-pixel data offsets (row-major, one per image pixel) with lines
    // along image rows or along image columns, from the standard record's
    // extents or (the Skips forms) from the geometry's values per line.
    static void buildRowTable(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildColumnTable(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildRowTableSkips(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildPixelTableSkips(const DataMapping &mapping, ViewGeometry *geometry);

    // Resamples the sample table's own length over the sample count or the
    // values per line.
    static void buildSampleTable(const DataMapping &mapping, ViewGeometry *geometry);
    static void buildValueTable(const DataMapping &mapping, ViewGeometry *geometry);

    // The level table as the first pixel of each line spread over the image,
    // then the view type's refresh, when it has one.
    static void fitToImage(const DataMapping &mapping, ViewGeometry *geometry, ScaleRefresh refresh);
};

/*
 * Maps levels and samples to pixels through two tables that amplitudeToLevel fills and the lookups
 * only read. The scale record's pixels per sample must be set before the build, because the sample
 * table is derived from it. A level is turned into an index by levelTableIndex, and the two point
 * functions differ only in which axis takes the level.
 */
#include "views/framework/levellookups.h"

#include "views/framework/datamapping.h"
#include "views/framework/imageconstants.h"
#include "views/framework/rectificationmode.h"
#include "views/framework/scalerecord.h"
#include "views/framework/tableentry.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "config/scan/scanconfig.h"

#include <QPoint>

#include <cmath>

using namespace imageconstants;

int levelTableIndex(int v)
{
    if (v > levelClampHigh)
        return levelClampHigh;
    if (v < levelClampLow)
        return levelClampLowIndex;
    // Masking keeps the 16-bit pattern, so -1 reads entry 65535 and -32751 reads entry 32785.
    return v & 0xFFFF;
}

void amplitudeToLevel(const DataMapping &mapping, ViewGeometry *geometry)
{
    const double factor = ScanConfig::unitFactorOfPreferences();
    // The top level must stay a 16-bit level inside the clamp bounds: a
    // wider factor saturates instead of wrapping to a negative top. The
    // factor is at least 1, so the range between the ends is never empty.
    const int topLevel = qRound(qMin(factor * fullScaleLevels * levelGain, double(levelClampHigh)));
    // Without signed rectification level 0 lies at one end of the extent; with it, level 0 lies in
    // the middle.
    const int low = mapping.rectified != SignedRectification ? 0 : -topLevel;
    const int range = topLevel - low;
    const bool levelsAcrossHeight = quint32(geometry->layoutMode) <= HorizontalMirroredLayout;
    const double extent = double(levelsAcrossHeight ? geometry->height : geometry->width) - 1.0;

    QVector<qint32> &levels = geometry->levelTable;
    levels.resize(levelTableSize);
    qint32 *entries = levels.data();
    const auto fill = [&](int u) {
        const int level = qint16(quint16(u));
        const double scaled = std::round(double(level - low) * extent / double(range));
        // Pixel rows count downwards, so the height case is flipped. For height 401, factor 1 and
        // low 0, level 8188 gives row 200 and level 16376 gives row 0.
        entries[u] = truncatedEntry(levelsAcrossHeight ? extent - scaled : scaled);
    };
    // The two loops leave out indexes 0x7FF1 to 0x800F, which levelTableIndex never returns.
    for (int u = levelClampLowIndex; u < levelTableSize; ++u)
        fill(u);
    for (int u = 0; u <= levelClampHigh; ++u)
        fill(u);

    const float pixelsPerSample = geometry->scale ? geometry->scale->levelViewScale.pixelsPerSample : 0.0f;
    // Pixels count from the start sample. With start index 100 and 0.5 pixels per sample the
    // origin is 50, and sample 120 falls on pixel 10.
    const qint32 origin = truncatedEntry(double(float(geometry->startIndex) * pixelsPerSample));
    QVector<qint32> &samples = geometry->sampleTable;
    samples.resize(int(mapping.sampleCount));
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = truncatedEntry(double(float(i) * pixelsPerSample - float(quint32(origin))));
}

int samplePixel(int i, const ViewGeometry &geometry, int bound, bool excludeLeading)
{
    const LevelViewScale *scale = geometry.scale ? &geometry.scale->levelViewScale : nullptr;
    // With first sample 10 and 4 leading samples, i = 5 reads entry 19, or 15 when the leading
    // samples are excluded.
    const qint64 j =
        qint64(i) + (scale ? scale->firstSample : 0) + (excludeLeading || !scale ? 0 : scale->leadingSamples);
    if (j >= geometry.sampleTable.size())
        return bound - 1;
    if (j < 0)
        return 0;
    return geometry.sampleTable.at(int(j));
}

int levelPixel(int v, const ViewGeometry &geometry)
{
    const int u = levelTableIndex(v);
    return u < geometry.levelTable.size() ? geometry.levelTable.at(u) : 0;
}

void indexToPixelBounded(QPoint *pixel, const ViewGeometry &geometry, int v, int i, bool excludeLeading)
{
    *pixel = QPoint(samplePixel(i, geometry, geometry.width, excludeLeading), levelPixel(v, geometry));
}

void levelToPixel(QPoint *pixel, const ViewGeometry &geometry, int v, int i, bool excludeLeading)
{
    *pixel = QPoint(levelPixel(v, geometry), samplePixel(i, geometry, geometry.height, excludeLeading));
}

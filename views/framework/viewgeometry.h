#pragma once

#include "views/framework/viewpalettestate.h" // embedded

#include <QList>
#include <QPolygon>
#include <QRgb>
#include <QVector>

#include <array>

class DrawingCanvas;
struct GridOptions;
struct ScaleRecord;

// The display geometry and display state of one 2-D view: its drawing size,
// layout mode, index ranges, lookup tables, palette and overlay lists. The
// view embeds it and owns the objects it points to; the data mapping, the
// grid painter and the render steps read it while they hold the view lock.
// The initial values are those of a view that has not yet been reset.
struct ViewGeometry
{
    // Drawing-area size in pixels (W, H); laid out only when both are above 0.
    int width = -1;
    int height = -1;
    // Offsets of the picture in pixels (Xo, Yo).
    int horizontalOffset = 0;
    int verticalOffset = 0;
    // Index range along the data lines, the sample direction (S0, S1).
    int startIndex = 0;
    int endIndex = 1;
    // Index range across the lines, the frame direction (B0, B1).
    int firstIndex = 0;
    int lastIndex = 1;
    // Level bounds of the picture (L0, L1).
    int valueLow = 0;
    int valueHigh = fullScaleLevel;
    // A ViewLayoutMode, or a higher special layout without a value-to-pixel
    // mapping.
    int layoutMode = 0;
    // The view type's pixel-scale record (P), not owned.
    ScaleRecord *scale = nullptr;

    // Lookup tables of the picture: pixels of levels, of samples, lines of
    // rows, and one coverage flag per data line.
    QVector<qint32> levelTable;
    QVector<qint32> sampleTable;
    QVector<qint32> rowTable;
    QVector<quint8> lineFlags;

    // Off-screen drawing surface, owned by the view; null until its first
    // resize with a usable size.
    DrawingCanvas *canvas = nullptr;
    ViewPaletteState palette;
    // Range over which the colour table was last built.
    double paletteRangeStart = 0.0;
    double paletteRangeEnd = 0.0;
    // Grid flags, owned by the view.
    GridOptions *gridOptions = nullptr;

    bool smoothCurves = true;
    bool decimated = false;
    bool optionalPassA = false;
    bool overlayActive = false;
    bool optionalPassB = false;

    // Envelopes, stored reference curve and held-peak positions of the
    // curve views.
    QVector<qint16> envelopeMax;
    QVector<qint16> envelopeMin;
    QVector<qint16> referenceCurve;
    QVector<qint32> peakPositions;

    // The colour table is built without offset when the scale is absolute.
    bool absoluteScale = false;
    int screenAxisMode = 0;
    // Data units per line.
    double lineStep = 0.0;
    // Data range of the row tables; origin and extent of the depth range.
    double rangeOrigin = 0.0;
    double rangeExtent = 0.0;
    // Number of data lines packed side by side in the row tables.
    int lineCount = 1;
    // World units per pixel (Ux, Uy).
    double unitsPerPixelX = 0.0;
    double unitsPerPixelMid = 0.0;
    double unitsPerPixelY = 0.0;
    int displayOptionA = 0;
    // While 0 the view derives its scale from its pixel size and data size.
    int displayOptionB = 0;
    bool overlayEnabled = false;

    // The overlay curve, also drawn as region markers; samples below the
    // threshold's magnitude get the threshold colour.
    QList<QPolygon> polygons;
    QList<QRgb> polygonColors;
    qint16 amplitudeThreshold = 0;

    // Pixel positions of the vertical and horizontal grid lines (the rulers'
    // ticks), in the unmirrored picture.
    QList<int> gridXPositions;
    QList<int> gridYPositions;

    // 0xRRGGBB colours of the four trend curves; a negative one is off.
    std::array<qint32, 4> trendColors{{-1, -1, -1, -1}};
    // Share of the picture covered by the beam fan.
    float fanFraction = 0.0f;
    bool zoomMode = false;
    // The scrolling steps replace the latest line instead of adding one.
    bool overwriteLastLine = false;

    // Highest level of rectified samples (0x3FF8).
    static constexpr int fullScaleLevel = 16376;
};

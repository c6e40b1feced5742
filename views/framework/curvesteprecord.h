#pragma once

#include "views/framework/overlayadapter.h" // OverlaySettings, held by value

#include <QVector>

#include <array>
#include <functional>

struct CanvasLabel;
struct DataMapping;
struct ViewGeometry;

// A step that draws one stored curve of 16-bit values: (mapping, geometry,
// input, count, output, output count).
using CurveDrawStep =
    std::function<void(const DataMapping &, ViewGeometry *, const qint16 *, int, const void **, int *)>;

// The view type's record of its curve and marker render steps: the markers
// of the A-scan, the guide lines, the held peaks' line bounds, the trend
// curves' scale and the state they keep from one frame to the next, and the
// steps that draw the stored curves.
struct CurveStepRecord
{
    // Region markers: drawn with the A-scan while set.
    bool markers = false;
    // The band of the settings' two fractions and half, and the band
    // between the second and third fractions.
    bool firstBand = false;
    bool secondBand = false;
    // Fractions of the sample table: the contrast line, the second band's
    // ends, the blue line (drawn while at most 1).
    std::array<double, 4> fractions{{0.0, 0.0, 0.0, 2.0}};
    OverlaySettings overlay;
    // Smooth curve: pixels along the sample axis per sample.
    double pixelsPerSample = 1.0;

    // Index lines: the centre and half-width level indexes, and the level
    // index of the marked line.
    int centreIndex = 0;
    int halfWidthIndex = 0;
    double markedIndex = 0.0;

    // Range lines: mode 1 selects the first range; P is dashed, Q and R
    // solid.
    int rangeMode = 0;
    std::array<double, 3> rangeValues{{0.0, 0.0, 0.0}};
    std::array<double, 2> firstRange{{0.0, 1.0}};
    std::array<double, 2> secondRange{{0.0, 1.0}};

    // Computed curves: three wall depths d1 (dashed), d2 and d3, the
    // outer radius of the wall and the depth range shown.
    std::array<double, 3> depths{{0.0, 0.0, 0.0}};
    double outerRadius = 0.0;
    std::array<double, 2> depthRange{{0.0, 1.0}};

    // Held peaks: each line's first and end flat sample index.
    QVector<qint32> peakStarts;
    QVector<qint32> peakEnds;

    // 0 keeps the upper and lower envelopes apart; any other value keeps
    // the maximum only.
    int envelopeMode = 0;
    CurveDrawStep curveDrawStep;
    CurveDrawStep referenceDrawStep;

    // Trend curves: full scale of the values, the share of the image it
    // spans with a single scan position, the positions of that case and
    // their offset, and the position and pixels of the last frame drawn.
    double fullScale = 0.0;
    double fraction = 1.0;
    int positionCount = 0;
    int positionOffset = 0;
    int storedPosition = 0;
    std::array<int, 4> storedPixels{{0, 0, 0, 0}};

    // The texts the label step colours by theme and draws; not owned.
    CanvasLabel *label = nullptr;
};

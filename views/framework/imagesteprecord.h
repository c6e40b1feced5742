#pragma once

#include <QVector>

#include <array>

// The view type's record of its image render steps: where the current line
// lies in the line buffer, the state the scrolling and positioned steps keep
// from one frame to the next, and the range of lines the range steps colour.
struct ImageStepRecord
{
    // Index in the line buffer of the current line's first colour.
    qint64 lineOffset = 0;
    // The row (or column) the next scrolled line goes to.
    int currentRow = 0;
    // Rows (or columns) the picture moves when the scrolled image is full.
    int scrollStep = 1;
    // Index-axis cell of the picture shown; a new cell starts a new picture.
    int lastPosition = -1;
    // -1 while the current position lies on no line.
    int positionValid = 0;
    // R0 to R3: all -1 colours the given samples, none -1 colours the lines
    // R2 to R3 of block R0 (or the record's own samples).
    std::array<int, 4> rangeValues{{-1, -1, -1, -1}};
    QVector<qint16> samples;
    // Pixels per scan-axis cell of the positioned scroll, and the cells its
    // window shows.
    double pixelsPerStep = 0.0;
    int visibleCount = 0;
    // Scan-axis cell of the previous positioned scroll.
    int scanIndex = 0;
    // Samples of one beam in the blocks of the block steps.
    int samplesPerBeam = 0;
};

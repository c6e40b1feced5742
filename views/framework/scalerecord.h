#pragma once

#include <QPair>
#include <QVector>

// The forms of a view type's pixel-scale record. A view type reads and
// writes the forms of the set-ups it runs; each form keeps fields of its
// own, so that a set-up of one form never disturbs another.

// Standard form: how the frame (line) direction and the sample direction
// of a frame view map to pixels. Written by the data mapping's set-ups.
struct PixelScale
{
    // First frame (line) index shown.
    qint32 lineOrigin = 0;
    // Values along the sample direction.
    qint32 sampleExtent = 0;
    // Frames or cells of the data.
    qint32 cellTotal = 0;
    // Whole cells that fit the frame-direction extent.
    qint32 visibleCells = 0;
    // Frames (lines) along the frame direction.
    qint32 lineExtent = 0;
    // Sample index shown at pixel 0.
    qint32 sampleOrigin = 0;
    float samplesPerPixel = 0.0f;
    float linesPerPixel = 0.0f;
    float pixelsPerLine = 0.0f;
    float pixelsPerSample = 0.0f;
    // The frame-direction marks of the view types.
    qint32 markFirst = 0;
    qint32 markCount = 0;
    qint32 markLength = 0;
};

// Frame-buffer extension: the frames stored side by side, one line of
// values per frame, and where the frame stored last went.
struct FrameLineBuffer
{
    qint32 bufferFirstLine = 0;
    qint32 bufferOffset = 0;
    qint32 bufferFirstLineCopy = 0;
    qint32 bufferFirstLineCopy2 = 0;
    qint32 bufferZero = 0;
    qint32 bufferLastIndex = 0;
    // Sized by the view type to the mapping's sample count times its frame
    // count; storing never writes beyond its size.
    QVector<qint16> buffer;
    // Index-axis cell of the frames in the buffer, kept by the view type: a
    // frame of another cell clears the buffer first.
    qint32 bufferIndexCell = 0;
};

// Range-preset form: a range chosen by the view type instead of computed.
struct RangePreset
{
    // 1 selects the first pair, any other value the second.
    qint32 selector = 0;
    QPair<double, double> firstPair{0.0, 0.0};
    QPair<double, double> secondPair{0.0, 0.0};
};

// Level-view form: samples along one extent, levels along the other.
struct LevelViewScale
{
    float pixelsPerSample = 0.0f;
    float pixelsPerLevel = 0.0f;
    // Added to a sample index before a sample-table lookup.
    qint32 firstSample = 0;
    // A second offset, added unless the caller leaves it out.
    qint32 leadingSamples = 0;
};

// Line-level form: lines along one extent, levels along the other.
struct LineLevelScale
{
    float pixelsPerLine = 0.0f;
    float pixelsPerLevel = 0.0f;
};

// Line-scale form.
struct LineScale
{
    double pixelsPerLine = 0.0;
};

// The pixel-scale record that a view type owns and its geometry points to.
struct ScaleRecord
{
    PixelScale pixelScale;
    FrameLineBuffer frameBuffer;
    RangePreset rangePreset;
    LevelViewScale levelViewScale;
    LineLevelScale lineLevelScale;
    LineScale lineScale;
};

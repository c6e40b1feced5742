#pragma once

#include "views/framework/scalerecord.h" // embedded

#include <QVector>

// The scale and sample range of a view of beams against their windows of
// samples. The view's geometry points to its scale record, so that the
// framework's range and scale operations read it: the line scale holds the
// pixels per line, and the range preset the sample range, selecting its
// first pair (the sound-path range of the metal-path setting) with
// selector 1 and its second pair (the depth range) otherwise. Every value
// is 0 and both window lists are empty at creation.
struct SampleRangeRecord
{
    ScaleRecord scale;
    // Per beam, the first and last sample of its window, relative to the
    // beam's own block; -1 for a beam without a window.
    QVector<int> windowStarts;
    QVector<int> windowEnds;
    // The reference position of the window and the bounds of its tolerance.
    double centre = 0.0;
    double lower = 0.0;
    double upper = 0.0;
};

#pragma once

#include "compute/tfm/tfmframeitem.h"

#include <vector>

// The frames a TFM job reconstructs: index frames (lines) first to last,
// and on each line scan frames first to last, all inclusive.
struct TfmFrameRange
{
    qint64 firstIndex = 0;
    qint64 lastIndex = 0;
    qint64 firstScan = 0;
    qint64 lastScan = 0;
};

// The number of frames of the range, refused as buildFrameList refuses it.
quint64 frameCountOf(const TfmFrameRange &range);

// One empty item per frame of the range in that order, keyed i x
// framesPerLine + s for index frame i and scan frame s: the stored frame
// itself, on an unencoded file (one line of all its frames) as on an encoded
// one. Throws std::invalid_argument, naming both values, for a range whose
// last frame lies before its first or that starts below frame 0.
std::vector<TfmFrameItem> buildFrameList(const TfmFrameRange &range, quint64 framesPerLine);

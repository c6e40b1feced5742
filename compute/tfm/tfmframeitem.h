#pragma once

#include "compute/tfm/tfmimage.h" // held by value

#include <QtGlobal>

// One frame of a TFM job: its key in the file's frame store, and its image,
// empty until the frame is reconstructed (and for a frame the store lacks).
struct TfmFrameItem
{
    quint64 key = 0;
    TfmImage image;
};

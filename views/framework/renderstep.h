#pragma once

#include "document/frames/sampleblock.h" // held by value

#include <QList>

#include <functional>

struct DataMapping;
struct ViewGeometry;

// What one rendering hands each step of a view's render list: the frame
// that left the view's chain, or the list of frames of a list-making chain,
// or nothing at all when the rendering resets the picture; and, for a list,
// how many of its entries are frames and how many samples they hold.
struct RenderInput
{
    enum Kind : int {
        // No frame: the picture is cleared and the steps draw what stays.
        Reset = 0,
        Frame = 1,
        FrameList = 2
    };

    Kind kind = Reset;
    SampleBlock frame;
    QList<SampleBlock> frames;
    // The generation of the view settings the frames were made under.
    int generation = 0;
    // Over the list's entries that are not null.
    int frameCount = 0;
    qint64 sampleCount = 0;
};

// One step of a view's render list, run by the view's render thread under
// the view lock, in list order.
using RenderStep = std::function<void(DataMapping &mapping, ViewGeometry &geometry, const RenderInput &input)>;
using RenderList = QList<RenderStep>;

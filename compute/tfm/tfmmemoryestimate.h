#pragma once

#include "support/availablememory.h" // the reading the estimate is weighed against

#include <QtGlobal>

class TfmSetup;

// What a TFM job would hold at its peak, weighed before anything large is
// allocated: under Linux overcommit a failed allocation does not throw, the
// process is killed, and the work of every other open file with it.

// The sizes of one job: its frames, and the A-scans and samples of a frame.
struct TfmJobSize
{
    quint64 frames = 0;
    quint64 aScans = 0;
    quint64 samples = 0;
    int threads = 1;
    // The delay tables are in memory already (kept from the last job).
    bool tablesHeld = false;
};

// What the tables and images of a job are made of: the points of the box,
// the active pairs and the models (one table each).
struct TfmTableShape
{
    quint64 points = 0;
    quint64 pairs = 0;
    quint64 models = 0;

    bool operator==(const TfmTableShape &other) const
    {
        return points == other.points && pairs == other.pairs && models == other.models;
    }
};

// The shape of the set-up's tables: its box's points, the pairs of its
// elements and its models.
TfmTableShape tfmTableShapeOf(const TfmSetup &setup);

// Bytes: a delay table per model (points x pairs x 2) unless they are held,
// an image per frame (points x 4), and for the frame at work its samples
// (2 bytes each), their analytic signals (8 bytes each) and an image per
// thread. Held at the largest quint64 rather than wrapping.
quint64 tfmJobMemoryEstimate(const TfmTableShape &shape, const TfmJobSize &size);

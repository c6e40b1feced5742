#pragma once

// What the gate tests set on a gate and read back from what it published.
#include "views/cursors/kinds/gatecursor.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlocker.h"
#include "param/enums/gatesyncmode.h"

#include <gtest/gtest.h>

namespace gatefound {

inline double percentOf(int sample)
{
    return sample * GateCursor::percentScale / GateCursor::sampleFullScale;
}

inline TwoPointCursorProperties &layerOf(const GateCursor &gate)
{
    hmi::param::ParamLocker locker;
    return *dynamic_cast<TwoPointCursorProperties *>(gate.layer());
}

// The window from sample first to sample last, at the level in percent.
inline void setWindow(GateCursor &gate, int first, int last, double level)
{
    TwoPointCursorProperties &layer = layerOf(gate);
    hmi::param::ParamLocker locker;
    layer.point(0)->sampleIndex()->setValue(first);
    layer.point(1)->sampleIndex()->setValue(last);
    layer.point(0)->amplitude()->setValue(level);
    ASSERT_EQ(layer.point(0)->sampleIndex()->value(), first);
    ASSERT_EQ(layer.point(1)->sampleIndex()->value(), last);
}

inline void setMode(GateCursor &gate, int mode)
{
    TwoPointCursorProperties &layer = layerOf(gate);
    hmi::param::ParamLocker locker;
    layer.syncMode()->setValue(ThreeWayChoiceC(mode));
    ASSERT_EQ(layer.syncModeValue(), mode);
}

// The peak and the crossing as the gate published them: the sample index,
// or -1 when not available, and the level in percent.
struct Found
{
    int peak = -1;
    double peakLevel = 0.0;
    int crossing = -1;
    double crossingLevel = 0.0;
};

inline Found foundBy(const GateCursor &gate)
{
    TwoPointCursorProperties &layer = layerOf(gate);
    hmi::param::ParamLocker locker;
    Found found;
    if (layer.peakFound()->value()) {
        found.peak = layer.currentPeak()->sampleIndex()->value();
        found.peakLevel = layer.currentPeak()->amplitude()->value();
    }
    if (gate.pendingSecond().valid) {
        found.crossing = layer.secondPoint()->sampleIndex()->value();
        found.crossingLevel = layer.secondPoint()->amplitude()->value();
    }
    return found;
}

} // namespace gatefound

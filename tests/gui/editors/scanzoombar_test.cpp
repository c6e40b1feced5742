// The zoom that a window of the scan zoom bar writes: the fixed factor over
// the window's share of the frames, held within the zoom's bounds; a window
// beyond the upper bound keeps its first frame. A window as wide as the
// shown count, an empty one, or one of no frames stores no zoom.
#include "gui/editors/scanzoombar.h"

#include "config/views/dataviewoptionkeys.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

struct ScaleCase
{
    const char *name;
    int first;
    int last;
    int count;
    int shownCount;
    double lower;
    double upper;
    bool stored;
    double zoom; // in units of the fixed factor
    bool keepsFirst;
};

const ScaleCase kScaleCases[] = {
    {"a fifth of the frames", 10, 30, 100, 50, 1.0, 1000.0, true, 5.0, false},
    {"as wide as the shown count", 10, 30, 100, 20, 1.0, 1000.0, false, 0.0, false},
    {"beyond the upper bound", 10, 11, 100, 20, 1.0, 40.0, true, 40.0, true},
    {"just at the upper bound", 10, 12, 100, 20, 1.0, 50.0, true, 50.0, false},
    {"below the lower bound", 0, 100, 100, 20, 2.0, 1000.0, true, 2.0, false},
    {"an empty window", 30, 30, 100, 20, 1.0, 1000.0, false, 0.0, false},
    {"no frames", 0, 0, 0, 0, 1.0, 1000.0, false, 0.0, false},
    {"no frames but a window", 0, 5, 0, 0, 1.0, 1000.0, false, 0.0, false},
};

TEST(ScanZoomBarScaleTest, theZoomOfAWindowIsItsShareOfTheFramesWithinTheBounds)
{
    for (const ScaleCase &c : kScaleCases) {
        const double factor = dataviewoptionkeys::zoomScale;
        const ScanZoomBar::WindowScale scale =
            ScanZoomBar::scaleOfWindow(c.first, c.last, c.count, c.shownCount, c.lower * factor, c.upper * factor);
        EXPECT_EQ(scale.stored, c.stored) << c.name;
        if (c.stored) {
            EXPECT_DOUBLE_EQ(scale.zoom, c.zoom * factor) << c.name;
        }
        EXPECT_EQ(scale.keepsFirst, c.keepsFirst) << c.name;
    }
}

} // namespace

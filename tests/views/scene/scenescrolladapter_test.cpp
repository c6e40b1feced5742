// The scroll position of the graphics-scene view as a fraction of the whole
// range, and the values that move nothing.
#include "views/scene/scenescrolladapter.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <limits>

namespace scenescrolladaptertest {

TEST(SceneScrollAdapterTest, readsAndRestoresThePositionAsAFractionOfValueAndPage)
{
    QScrollBar bar;
    bar.setRange(100, 500);
    bar.setPageStep(100);
    bar.setValue(300);
    SceneScrollAdapter adapter(&bar);
    EXPECT_DOUBLE_EQ(adapter.position(), 0.4);

    const struct
    {
        double fraction;
        int value;
    } restores[] = {
        {0.0, 100},
        {0.25, 225},
        {0.8, 500},
        // Clamped by the bar itself.
        {1.0, 500},
        {SceneScrollAdapter::noPosition, 500},
        {std::numeric_limits<double>::quiet_NaN(), 500},
        {std::numeric_limits<double>::infinity(), 500},
    };
    for (const auto &r : restores) {
        adapter.setPosition(r.fraction);
        EXPECT_EQ(bar.value(), r.value) << "fraction " << r.fraction;
    }

    adapter.scrollBy(-150.7);
    EXPECT_EQ(bar.value(), 349);
    adapter.scrollBy(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bar.value(), 349);

    // An empty range has position 0.
    QScrollBar empty;
    empty.setRange(0, 0);
    empty.setPageStep(0);
    EXPECT_DOUBLE_EQ(SceneScrollAdapter(&empty).position(), 0.0);
}

} // namespace scenescrolladaptertest

// A reading that shows a member of its source with the decimals of its text
// held between two limits, and goes from its list with the source.
#include "param/values/limitedvalueleaf.h"

#include "common/paramtreefixture.h"

#include "param/core/paramlist.h"
#include "param/values/realvalueleaves.h"

using namespace hmi::param;

namespace {

class LimitedValueLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        sources = new ParamList(root(), QStringLiteral("sources"), 0, ParamList::NoLimit);
        readings = new ParamList(root(), QStringLiteral("readings"), 0, ParamList::NoLimit);
    }

    ParamList *sources = nullptr;
    ParamList *readings = nullptr;
};

TEST_F(LimitedValueLeafTest, theTextShowsTheSourcesMemberWithinTheDecimalLimits)
{
    // The class keeps two decimals.
    const struct
    {
        int lower;
        int upper;
        int decimals;
        const char *text;
    } cases[] = {
        {1, 1, 1, "12.3"}, {0, 5, 2, "12.35"}, {3, 4, 3, "12.346"}, {0, 0, 0, "12"}, {3, 1, 3, "12.346"},
    };
    ParamLocker locker;
    auto *point = new ParamList(sources, QStringLiteral("point"), 0, ParamList::NoLimit);
    auto *position = new ValueLeaf<RealKindS>(point, QStringLiteral("position"), 12.3456);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto *reading = new LimitedValueLeaf(readings, QStringLiteral("r"), point, QStringLiteral("position"),
                                             QString(), c.lower, c.upper, false);
        EXPECT_EQ(reading->decimals(), c.decimals);
        EXPECT_EQ(reading->valueText(), QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(reading->value(), 12.3456);
        EXPECT_EQ(reading->companion(), nullptr);
        readings->remove(reading);
    }
    auto *linked = new LimitedValueLeaf(readings, QStringLiteral("linked"), position, QString(), QString(), 1, 1, true);
    EXPECT_NE(linked->companion(), nullptr) << "built linked, with its unit-display child";
    position->setValue(-2.04);
    EXPECT_EQ(linked->valueText(), QStringLiteral("-2.0"));
    sources->remove(point);
    EXPECT_EQ(readings->count(), 0) << "gone with its source";
}

} // namespace

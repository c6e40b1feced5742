// The wedge's range-limited angle: its range closes while it is disabled.

#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using Limited = WedgeParams::WedgeRangeLimitedDouble;

// A parent that enables or disables its children.
class SwitchingParent : public Param
{
public:
    using Param::Param;
    bool isEnabled(const Param *askingChild = nullptr) const override
    {
        // The flag can only take away: while it is true the base class still decides, so a child
        // is not enabled by the flag alone.
        return enabled && Param::isEnabled(askingChild);
    }
    bool enabled = true;
};

class WedgeRangeLimitedDoubleTest : public ParamTreeTest
{
};

TEST_F(WedgeRangeLimitedDoubleTest, theMaximumIsZeroWhileDisabled)
{
    const struct
    {
        bool enabled;
        double maximum;
        // The first and third rows are both enabled, so together they pin minimumVelocity to
        // exactly 0.1.
        bool defaultAccepted;
    } cases[] = {{true, WedgeParams::minimumVelocity, true}, {false, 0.0, false}, {true, 0.1, true}};
    ParamLocker locker;
    auto *parent = new SwitchingParent(root(), QStringLiteral("wedge"));
    auto *limited = new Limited(parent, QStringLiteral("limited"));
    for (const auto &c : cases) {
        // A plain bool is written here and nothing is notified, so the limited value has to ask
        // its parent again on each call. A maximum remembered from the first row would fail the
        // second.
        parent->enabled = c.enabled;
        EXPECT_EQ(limited->maximum(), c.maximum) << c.enabled;
        // The default is 0.05: it fits under 0.1 while enabled and lies above 0.0 while disabled.
        EXPECT_EQ(limited->accept(limited->defaultValue()), c.defaultAccepted) << c.enabled;
        // Zero passes in the closed range too, so the upper bound itself is an accepted value.
        EXPECT_TRUE(limited->accept(0.0)) << c.enabled;
    }
}

TEST_F(WedgeRangeLimitedDoubleTest, theAngleAnswersItsRow)
{
    ParamLocker locker;
    // Declared after the locker, so it is destroyed while the lock is still held.
    Limited limited(root(), QStringLiteral("limited"));
    EXPECT_EQ(Limited::typeName(), QStringLiteral("WedgeParams::WedgeRangeLimitedDouble"));
    EXPECT_EQ(Limited::typePath(),
              DoublePsiParam::typePath() + QStringLiteral("[WedgeParams::WedgeRangeLimitedDouble]"));
    EXPECT_EQ(limited.extraFlags(), 0x08);
    EXPECT_EQ(limited.defaultValue(), 0.05);
    EXPECT_LT(limited.defaultValue(), limited.maximum()) << "the default lies in the open range";
    for (const QString &text : {limited.displayName(), limited.translatedSecondText(), limited.descriptionText(),
                                limited.translatedThirdText()})
        EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(WedgeParams::WedgeVelocity(root(), QStringLiteral("velocity"), WedgeParams::initialVelocity).minimum(),
              WedgeParams::minimumVelocity)
        << "one constant with the velocity's lowest value";
}

} // namespace

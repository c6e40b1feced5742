/*
 * Checks that a new state group is attached at version 2, and that both values count as changed
 * but can no longer be written.
 */
#include "common/paramtreefixture.h"

#include "param/devices/devicestategroup.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/intvalueleaf.h"

using namespace hmi::param;

namespace {

using DeviceStateGroupTest = ParamTreeTest;

TEST_F(DeviceStateGroupTest, startsAttachedAtVersionTwoThroughTheSettersAndLocksBoth)
{
    ParamLocker locker;
    auto *group = new DeviceStateGroup(root(), QStringLiteral("state"));
    EXPECT_TRUE(group->attached()->value());
    EXPECT_EQ(group->stateVersion()->value(), 2u);
    // Set through the setters, so both take part in the transaction.
    EXPECT_TRUE(group->attached()->isChanged());
    EXPECT_TRUE(group->stateVersion()->isChanged());

    // The lock has to follow the initial values: a locked leaf refuses setValue(), so with the
    // opposite order true and 2 could not have been set through the setters.
    EXPECT_EQ(group->attached()->editState(), int(Param::LockedEdit));
    EXPECT_EQ(group->stateVersion()->editState(), int(Param::LockedEdit));
    EXPECT_FALSE(group->attached()->setValue(false));
    EXPECT_FALSE(group->stateVersion()->setValue(3));
    EXPECT_EQ(group->stateVersion()->value(), 2u);
}

} // namespace

/*
 * Checks that enumValueFromName undoes enumValueName: the name given for a value reads back as
 * that value, and a name the type lacks returns false without touching the caller's variable.
 */
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluefromname.h"
#include "param/enums/enumvaluename.h"

#include <gtest/gtest.h>

namespace {

using hmi::param::enumValueFromName;
using hmi::param::enumValueName;

TEST(EnumValueFromName, everyNameOfTheEnumerationGivesItsValue)
{
    for (int v = 0; v < hmi::param::EnumValueCount<TwoWayChoiceX>::value; ++v) {
        // Starts at -1, outside the loop's range, so a call that returns true without writing the
        // value still fails.
        int value = -1;
        EXPECT_TRUE(enumValueFromName<TwoWayChoiceX>(enumValueName<TwoWayChoiceX>(v), value)) << v;
        EXPECT_EQ(value, v);
    }
    int five = -1;
    ASSERT_TRUE(enumValueFromName<FiveWayChoiceA>(enumValueName<FiveWayChoiceA>(4), five));
    EXPECT_EQ(five, 4);
}

TEST(EnumValueFromName, anUnknownNameLeavesTheValueAsItWas)
{
    // The name given for 7 is a fallback text, which must not read back as a value.
    const QString unknown[] = {QString(), QStringLiteral("no such value"),
                               enumValueName<TwoWayChoiceX>(0).toUpper() + QStringLiteral("?"),
                               enumValueName<TwoWayChoiceX>(7)};
    for (const QString &name : unknown) {
        int value = 42;
        EXPECT_FALSE(enumValueFromName<TwoWayChoiceX>(name, value)) << name.toStdString();
        EXPECT_EQ(value, 42);
    }
}

} // namespace

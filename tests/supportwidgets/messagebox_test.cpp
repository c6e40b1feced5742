/*
 * Makes the same message box call with the parameter lock reported as held and then as free. The
 * user sees the box and the caller gets Ok both times; only the held case leaves entries in the
 * error log.
 */
#include "support/widgets/messagebox.h"

#include "support/usermessages.h"

#include "common/boxdriver.h"
#include "common/loggederrors.h"

#include <gtest/gtest.h>

namespace {

class MessageBoxUnderLock : public testing::TestWithParam<bool>
{
protected:
    void TearDown() override
    {
        // The query outlives the test that set it, so it is removed here before the next one runs.
        setParameterLockQuery(nullptr);
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }
};

bool parameterLockHeldForTheTest()
{
    return true;
}

bool parameterLockFreeForTheTest()
{
    return false;
}

} // namespace

TEST_P(MessageBoxUnderLock, isShownAndLoggedOnlyWhenTheLockIsHeld)
{
    const bool lockHeld = GetParam();
    setParameterLockQuery(lockHeld ? parameterLockHeldForTheTest : parameterLockFreeForTheTest);
    BoxDriver driver;

    EXPECT_EQ(showInformationMessage(QStringLiteral("Calibration done")), UserMessage::Ok);
    EXPECT_EQ(driver.seenTexts(), QStringList{QStringLiteral("Calibration done")});
    const QStringList logged = takeLoggedErrors();
    if (lockHeld) {
        // An assertion, because first() below must not run on an empty list.
        ASSERT_EQ(logged.size(), 2);
        EXPECT_TRUE(logged.first().contains(QLatin1String("parameter lock"))) << logged.first().toStdString();
    } else {
        EXPECT_EQ(logged, QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Lock, MessageBoxUnderLock, testing::Bool());

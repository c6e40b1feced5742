/*
 * Checks that a monitor owns a mutex of the same name, and how it reports failures of its
 * condition variable. Construction failures throw, while failures during destruction are only
 * written to stderr. ForcedThreadFailure provokes the errors for the length of its scope.
 */
#include "support/hsystemexception.h"
#include "support/posixmonitor.h"

#include "forcedthreadfailure.h"
#include "testthread.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <memory>

TEST(PosixMonitor, sharesItsNameWithItsMutex)
{
    const PosixMonitor monitor("pause monitor");
    EXPECT_STREQ(monitor.name(), "pause monitor");
    EXPECT_STREQ(monitor.mutex().name(), "pause monitor");
}

TEST(PosixMonitor, throwsWhenItsConditionCannotBeMade)
{
    // The monitor's own destructor does not run when its constructor throws, but members already
    // built are destroyed. The capture shows whether the mutex complained then.
    testing::internal::CaptureStderr();
    const ForcedThreadFailure failure(ThreadCall::CondInit, ENOMEM);
    try {
        const PosixMonitor monitor("starved monitor");
        FAIL() << "no exception";
    } catch (const HSystemException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("starved monitor")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("pthread_cond_init")));
        EXPECT_TRUE(e.message().contains(QString::number(ENOMEM)));
    }
    // The mutex made before went away without a complaint.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PosixMonitor, refusedDestructionsWriteOneLineEachAndDoNotThrow)
{
    auto monitor = std::make_unique<PosixMonitor>("stubborn monitor");
    // Only the refusal of the condition is forced; the mutex refuses its destruction because it is
    // held. The expected text also fixes the order: condition first, then mutex.
    monitor->mutex().lock();
    testing::internal::CaptureStderr();
    {
        const ForcedThreadFailure failure(ThreadCall::CondDestroy, EBUSY);
        EXPECT_NO_THROW(monitor.reset());
        EXPECT_TRUE(failure.used());
    }
    const std::string busy = std::to_string(EBUSY);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot destroy the condition of monitor stubborn monitor: pthread_cond_destroy "
              "returned "
                  + busy + "\nCannot destroy mutex stubborn monitor: pthread_mutex_destroy returned " + busy + "\n");
}

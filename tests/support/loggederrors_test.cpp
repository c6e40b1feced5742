// The check of the errors a test expects: it takes what the program's error
// and critical writers logged, and fails on a missing or an unexpected one.

#include "common/loggederrors.h"

#include "support/logging.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(LoggedErrorsTest, onlyErrorsThatAllContainTheExpectedTextPass)
{
    const struct
    {
        const char *what;
        QStringList logged;
        bool passes;
    } cases[] = {
        {"none logged", {}, false},
        {"the expected one", {QStringLiteral("scan1: no list for the index")}, true},
        {"the expected one twice", {QStringLiteral("no list here"), QStringLiteral("no list there")}, true},
        {"another one", {QStringLiteral("file not saved")}, false},
        {"the expected one and another", {QStringLiteral("no list here"), QStringLiteral("file not saved")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &message : c.logged)
            logError(message);
        EXPECT_EQ(bool(tookLoggedError(QStringLiteral("no list"))), c.passes);
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "every error is taken, also by a failing check";
    }
}

TEST(LoggedErrorsTest, aCriticalLineCountsAsAnError)
{
    logCritical(QStringLiteral("the hardware layer is gone"));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("hardware layer")));
}

} // namespace

/*
 * Shows an information message while the parameter lock is reported as held or as free, and checks
 * that the box appears both times but that only a held lock is mentioned on standard error.
 */
#include "support/logging.h"
#include "support/usermessages.h"

#include "boxdriver.h"
#include "supporttesthelpers.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace {

struct LockCase
{
    bool lockHeld;
    bool logged;
};

class MessageBoxUnderLock : public testing::TestWithParam<LockCase>
{
protected:
    void SetUp() override
    {
        useTestSettings();
        m_savedLevel = logLevel();
        setLogLevel(4);
    }
    void TearDown() override
    {
        // The query outlasts the test that set it, so it is taken out again here.
        setParameterLockQuery(nullptr);
        setLogLevel(m_savedLevel);
        // Comes after setLogLevel, which writes this key.
        QSettings().remove(QStringLiteral("diagnostics/logLevel"));
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    }

private:
    int m_savedLevel = 0;
};

bool lockHeld()
{
    return true;
}

bool lockFree()
{
    return false;
}

} // namespace

TEST_P(MessageBoxUnderLock, IsShownAndLoggedOnlyWhenTheLockIsHeld)
{
    setParameterLockQuery(GetParam().lockHeld ? lockHeld : lockFree);
    // Must exist before the message is shown, because that call returns only with the answer.
    BoxDriver driver;
    int answer = 0;
    const CapturedOutput output = captureOutput(
        [&] { answer = showInformationMessage(QStringLiteral("Calibration done")); });

    EXPECT_EQ(answer, UserMessage::Ok);
    EXPECT_EQ(driver.seenTexts(), QStringList{QStringLiteral("Calibration done")});
    EXPECT_EQ(output.err.contains("parameter lock"), GetParam().logged) << output.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Lock, MessageBoxUnderLock,
                         testing::Values(LockCase{true, true}, LockCase{false, false}));

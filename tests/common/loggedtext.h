#pragma once

#include "common/loggederrors.h"

#include "support/logging.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// What the log writers put on standard error while the action runs at the
// given log level; the previous level is restored afterwards. The errors it
// captured count as expected, so that the caller checks them in the text; an
// error logged but not written there fails.
inline std::string loggedText(int level, const std::function<void()> &action)
{
    const int previous = logLevel();
    setLogLevel(level);
    testing::internal::CaptureStderr();
    action();
    const std::string text = testing::internal::GetCapturedStderr();
    setLogLevel(previous);
    for (const QString &error : takeLoggedErrors())
        EXPECT_NE(text.find(error.toStdString()), std::string::npos) << "logged, not written: " << qPrintable(error);
    return text;
}

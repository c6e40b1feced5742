#pragma once

#include <QStringList>

#include <gtest/gtest.h>

// The messages of the error and critical log writers since the last call,
// written or not at the current log level; a test that expects an error takes
// it, any error left at the end of a test fails the run.
QStringList takeLoggedErrors();

// Takes the logged errors as takeLoggedErrors() does and checks them: true
// when at least one was logged and every one contains the text, else a
// failure that lists what was logged. EXPECT_TRUE(tookLoggedError("...")).
testing::AssertionResult tookLoggedError(const QString &text);

// As tookLoggedError(), for code that logs errors of several kinds: true when
// at least one was logged and every one contains one of the texts.
testing::AssertionResult tookLoggedErrorsOf(const QStringList &texts);

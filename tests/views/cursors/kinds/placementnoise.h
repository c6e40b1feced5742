#pragma once

#include "common/loggederrors.h"

#include <QStringList>

#include <gtest/gtest.h>

// The scan of the cursor tests' file has no beams and its probe no wedge:
// every placed point says that much. The errors logged besides those.
inline QStringList takeLoggedErrorsBesidePlacement()
{
    QStringList others;
    for (const QString &error : takeLoggedErrors()) {
        if (!error.contains(QLatin1String("has no beams")) && !error.contains(QLatin1String("no wedge"))
            && !error.contains(QLatin1String("placed at the origin")))
            others.append(error);
    }
    return others;
}

// At least one error besides the placements', and each of them with the
// text.
inline testing::AssertionResult tookErrorBesidePlacement(const QString &text)
{
    const QStringList errors = takeLoggedErrorsBesidePlacement();
    bool all = !errors.isEmpty();
    for (const QString &error : errors)
        all = all && error.contains(text);
    if (all)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected errors with \"" << qPrintable(text) << "\", logged:\n"
                                       << qPrintable(errors.join(QLatin1Char('\n')));
}

#pragma once

#include <QLatin1String>
#include <QStringList>

#include <gtest/gtest.h>

// The Qt warnings recorded since the last call; a test that expects a
// warning takes it, any warning left at the end of a test fails the run.
QStringList takeQtWarnings();

// Takes the Qt warnings and fails the test on any but the one a dialog
// leaves without a window manager: the X server refuses the focus of a
// dialog that is not mapped yet.
inline void expectOnlyDialogFocusWarnings()
{
    for (const QString &warning : takeQtWarnings())
        EXPECT_TRUE(warning.contains(QLatin1String("BadMatch")) && warning.contains(QLatin1String("SetInputFocus")))
            << warning.toStdString();
}

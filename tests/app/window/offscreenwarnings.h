#pragma once

#include "common/qtwarnings.h"

#include <QStringList>

#include <gtest/gtest.h>

// A window brought to the front gets its platform window, of which the
// offscreen platform warns that it cannot pass size hints on. Takes the Qt
// warnings and fails on any other.
inline void expectOnlyOffscreenWindowWarnings()
{
    QStringList warnings = takeQtWarnings();
    warnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_EQ(warnings, QStringList());
}

#pragma once

#include "common/qtwarnings.h"

#include <QStringList>

#include <gtest/gtest.h>

// The offscreen platform warns of what it cannot do for a window brought to
// the front or a menu that pops up (pass size hints on, raise it, grab the
// keyboard). Takes the Qt warnings and fails on any other.
inline void expectOnlyOffscreenWindowWarnings()
{
    QStringList warnings = takeQtWarnings();
    for (const char *unsupported : {"propagateSizeHints()", "raise()", "grabbing the keyboard"})
        warnings.removeAll(QStringLiteral("This plugin does not support ") + QLatin1String(unsupported));
    EXPECT_EQ(warnings, QStringList());
}

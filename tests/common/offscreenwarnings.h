#pragma once

#include "common/qtwarnings.h"

#include <QLatin1String>
#include <QStringList>

// The Qt warnings recorded since the last call, without those in which the
// offscreen platform says what it cannot do (raise a window, grab the
// keyboard for a popup, pass size hints on): shown menus and windows give
// them there and nowhere else.
inline QStringList takeUnexpectedQtWarnings()
{
    QStringList unexpected;
    for (const QString &warning : takeQtWarnings()) {
        if (!warning.startsWith(QLatin1String("This plugin does not support ")))
            unexpected << warning;
    }
    return unexpected;
}

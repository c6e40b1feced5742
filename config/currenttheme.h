#pragma once

#include <QtGlobal>

// The colours of the theme the user chose in the preferences, read afresh at
// each call, as ARGB words: the background and the drawing colour. Without
// preferences, those of the light theme. Any thread that may take the
// parameter lock may call them.
quint32 currentThemeBackgroundRgb();
quint32 currentThemeForegroundRgb();

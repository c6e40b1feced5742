#pragma once

#include <QtGlobal>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The colours of the theme the user chose in the preferences, read afresh at
// each call, as ARGB words: the background and the drawing colour. Without
// preferences, those of the light theme. Any thread that may take the
// parameter lock may call them.
quint32 currentThemeBackgroundRgb();
quint32 currentThemeForegroundRgb();
// The preference these colours follow, "uiPalette", for a watch; null
// without preferences. The caller holds the parameter lock.
hmi::param::Param *themePreference();

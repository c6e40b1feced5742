#include "config/currenttheme.h"

#include "config/preferencesbase.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

namespace {

// The light theme's colours: what a view paints before preferences exist.
constexpr quint32 kLightBackground = 0xFFFFFFFFu;
constexpr quint32 kLightForeground = 0xFF000000u;

hmi::param::UiPaletteChoice *currentPalette()
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const auto *preferences = root && root->hasChild(QStringLiteral("prefs"))
        ? dynamic_cast<const PreferencesBase *>(root->child(QStringLiteral("prefs")))
        : nullptr;
    return preferences ? preferences->uiPalette() : nullptr;
}

} // namespace

hmi::param::Param *themePreference()
{
    return currentPalette();
}

quint32 currentThemeBackgroundRgb()
{
    hmi::param::ParamLocker locker;
    const hmi::param::UiPaletteChoice *palette = currentPalette();
    return palette ? palette->backgroundRgb() : kLightBackground;
}

quint32 currentThemeForegroundRgb()
{
    hmi::param::ParamLocker locker;
    const hmi::param::UiPaletteChoice *palette = currentPalette();
    return palette ? palette->foregroundRgb() : kLightForeground;
}

#pragma once

class QPalette;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The palettes of the layout items' frames, chosen from the product colour
// scheme by the colour theme of the "uiPalette" preference: on the light
// theme white, and the scheme's surface colour when focused; on the dark
// theme black, and the scheme's second surface colour when focused.
enum class ItemTheme {
    Light,
    Dark
};

// The preference's leaf under "prefs", null while there are no preferences.
// The caller holds the parameter lock.
hmi::param::Param *uiPalettePreference();
// Under the parameter lock: 1 is the dark theme, any other value (and no
// preferences) the light one.
ItemTheme currentItemTheme();
const QPalette &itemPalette(ItemTheme theme, bool focused);

// The palettes whose base a layout picture fills its highlighted pane with:
// the first for a file whose configuration drives conventional channels
// only, the second for any other; one of each per colour theme.
enum class HighlightPalette {
    First,
    Second
};
const QPalette &highlightPalette(ItemTheme theme, HighlightPalette which);

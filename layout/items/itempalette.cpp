/*
 * Turns the theme preference, with a focus flag or a highlight choice, into one of the scheme's
 * palettes. Only the theme lookup takes the parameter lock; the palette functions work from the
 * theme they are given and return references, not copies.
 */
#include "layout/items/itempalette.h"

#include "config/currenttheme.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/enums/interfacepalette.h"

#include "support/productcolorscheme.h"

#include <QPalette>

hmi::param::Param *uiPalettePreference()
{
    return themePreference();
}

ItemTheme currentItemTheme()
{
    hmi::param::ParamLocker locker;
    // A missing preference and one of another type both give null here, and so the light theme.
    const auto *preference = dynamic_cast<const hmi::param::UiPaletteChoice *>(uiPalettePreference());
    return preference && preference->value() == DarkInterfacePalette ? ItemTheme::Dark : ItemTheme::Light;
}

const QPalette &itemPalette(ItemTheme theme, bool focused)
{
    if (theme == ItemTheme::Dark)
        return focused ? schemePaletteB : darkPalette;
    return focused ? schemePaletteC : whitePalette;
}

const QPalette &highlightPalette(ItemTheme theme, HighlightPalette which)
{
    if (which == HighlightPalette::First)
        return theme == ItemTheme::Dark ? redPalette : lightRedPalette;
    return theme == ItemTheme::Dark ? schemePaletteB : schemePaletteC;
}

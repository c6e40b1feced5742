#pragma once

#include <QtCore/qcontainerfwd.h>

class QBrush;
class QColor;
class QPalette;

// The product colour scheme: fixed brushes and colour lists, and palettes
// that loadProductColorScheme fills from fixed colours and nine colours of
// the current product's profile. Until then the palettes are default
// palettes and the gradient colours invalid. Users apply the palettes
// themselves and do not change them.

extern const QBrush whiteBrush;
extern const QBrush blackBrush;
extern const QBrush yellowBrush;
extern const QBrush lightGreyBrush;
extern const QBrush midGreyBrush;
extern const QBrush darkGreyBrush;
extern const QBrush charcoalBrush;
extern const QBrush lightRedBrush;
extern const QBrush redBrush;
extern const QBrush brownBrush;
extern const QBrush violetBrush;
extern const QBrush tealBrush;

// Eight colours each: blue, cyan, green, yellow, red, magenta, grey, orange.
extern const QList<QColor> darkColorList;
extern const QList<QColor> brightColorList;

extern QPalette darkPalette;
extern QPalette darkAccentPalette;
extern QPalette charcoalPalette;
extern QPalette charcoalRaisedPalette;
extern QPalette lightGreyPalette;
extern QPalette lightGreyRaisedPalette;
extern QPalette whitePalette;
extern QPalette whiteAccentPalette;
extern QPalette blackWindowPalette;
extern QPalette redPalette;
extern QPalette lightRedPalette;
extern QPalette schemePaletteA;
extern QPalette schemePaletteARaised;
extern QPalette schemePaletteB;
extern QPalette schemePaletteBRaised;
extern QPalette schemePaletteC;
extern QPalette schemePaletteD;
extern QPalette distinctRolesPalette;

// Reads the profile colours and fills the palettes and gradient colours.
// Called once at start-up; a later call rebuilds them from the cached
// profile. Throws HException (code 5) naming the profile file when the
// current product's profile is missing or malformed; nothing is changed then.
// A profile colour that is not a colour name becomes an invalid colour and
// is logged as a warning.
void loadProductColorScheme();

// The first and last stop of the gradient of the active layout frame.
const QColor &activeFrameGradientStartColor();
const QColor &activeFrameGradientEndColor();

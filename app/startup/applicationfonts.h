#pragma once

#include <QList>

// Adds every "*.ttf" file of the resource folder ":/fonts/" (files only, no
// sub-folders) to the application's font database. Answers the font ids in
// folder order; a font that does not load is logged as a warning naming it
// and answers -1.
QList<int> loadApplicationFonts();

// Makes the bundled sans-serif family the application's font, at the size
// the platform gave it, so that no font of the machine stands in for it.
void useBundledApplicationFont();

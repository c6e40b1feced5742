#pragma once

#include <QList>

// Which of the bundled faces loadApplicationFonts adds. The first window
// draws with the sans-serif regular and bold faces only: the start adds those
// before it shows the window and the others after its first paint, since
// each face costs the font database its first look at the whole file.
enum class BundledFaces {
    All,
    FirstWindow,
    AfterFirstWindow,
};

// Adds the "*.ttf" files of the resource folder ":/fonts/" (files only, no
// sub-folders) of those faces to the application's font database. Answers
// the font ids in folder order; a font that does not load is logged as a
// warning naming it and answers -1.
QList<int> loadApplicationFonts(BundledFaces faces = BundledFaces::All);

// Makes the bundled sans-serif family the application's font, at the size
// the platform gave it, so that no font of the machine stands in for it.
void useBundledApplicationFont();

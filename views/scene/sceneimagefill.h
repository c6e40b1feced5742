#pragma once

#include <QtGlobal>

class QImage;
struct ViewPaletteState;

// The pixel-copy step of the sectorial view: one pixel per sample, in row
// order (a row a beam), each the colour of its sample's level in the view's
// colour table. Only the pixels the image holds and the samples given are
// touched; a table shorter than the levels gives black. The number of
// pixels written.
qint64 fillSceneImage(const qint16 *samples, qint64 count, const ViewPaletteState &palette, QImage &image);

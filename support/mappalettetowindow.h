#pragma once

#include <QtContainerFwd> // QVector and QPair, the parts of QGradientStops

class QColor;

// The gradient stops (QGradientStops) that a view paints over its whole
// amplitude scale for a palette shown in the window a … b of that scale.
// Unipolar: the scale is 0 … 1 and the palette's first and last stops go to
// a and b. Bipolar: the scale is the amplitudes −1 … +1 at positions 0 … 1,
// a and b are amplitudes, and the result is symmetric about the middle. Ends
// that fall outside the scale are cut with interpolated, opaque colours;
// copied stops keep their colours. A scale that the window misses entirely
// is painted in one colour. The stops must be in ascending position order;
// a palette of one stop, or of one position, paints its last colour.
QVector<QPair<double, QColor>> mapPaletteToWindow(const QVector<QPair<double, QColor>> &stops, double a, double b,
                                                  bool bipolar);

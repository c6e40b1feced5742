#pragma once

#include <QVector>

struct ViewGeometry;

// The picture of the views that show every beam of a frame through a window
// of its own samples: a line of the picture a beam, across the width in
// layout modes 0 and 1 and down the height in modes 2 and 3, each line
// spreading its window's samples, from its first to its last, over the
// other extent of the canvas. The render thread draws it under the view
// lock.
namespace windowimage {

// The beam shown at a pixel along the lines at the pixels per line, the
// last beam taking the pixels past it; -1 before the first pixel and for a
// scale of no pixels.
int beamAt(int pixel, double pixelsPerLine, int beams);
// The sample of a window from first to last shown at a pixel along the
// samples.
int sampleAt(int pixel, int extent, int first, int last);

// Colours the block's beams of samplesPerBeam samples into the canvas of
// the geometry through its colour table, at the pixels per line of its
// scale record, a beam without a window (a start
// or end below 0) or a sample outside the block in the no-data colour, and
// stores each beam's largest sample of its window and that sample's
// position in the block (value 0 and position 0 for a beam without one).
// Nothing without a canvas or in layout modes above 3.
void draw(ViewGeometry &geometry, const qint16 *samples, int count, int samplesPerBeam, const QVector<int> &starts,
          const QVector<int> &ends, QVector<qint16> &values, QVector<qint32> &positions);

} // namespace windowimage

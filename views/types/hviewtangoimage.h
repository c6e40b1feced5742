#pragma once

#include <QList>

class SampleBlock;
struct ViewGeometry;

// The depth picture of the beam top views: every pixel shows where the echo
// of its line and row lies, sample index i of samplesPerBeam coloured as the
// share (i + 0.5) / samplesPerBeam of the colour scale. A pixel whose line or
// row is missing, or whose value is a code, shows no data; nothing is drawn
// while rows or samplesPerBeam is 0. Render thread, under the view lock.
void colourTableDepths(ViewGeometry &geometry, const QList<SampleBlock> &table, int rows, int samplesPerBeam);

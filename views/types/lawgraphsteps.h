#pragma once

#include <QList>
#include <QVector>

class FrameSampleList;
class SampleBlock;
struct ViewGeometry;

// The render steps of the focal-law graph views: one value a focal law from
// the samples of its band, the curve through the values, and the level
// lines of the scan's settings. In layout modes 0 and 1 the laws run along
// the width and the levels up the height through the geometry's tables:
// its sample table gives a law's column and its level table, indexed from
// the geometry's low level, a level's row. The steps run on the render
// thread under the view lock and draw nothing without a canvas.
namespace lawgraphsteps {

// Two sample magnitudes to a level: the highest sample, 0x7FF0, is the
// level 16376 at the top of the scale.
constexpr int levelShift = 1;

// Per band, the first sample of largest magnitude in the block (a band of
// zeros its first zero) and its position. Codes of the processing are
// passed over in a band of consecutive samples, which the view's bands are;
// any other list takes its list's peak search and shows nothing for a code
// or a zero. A band without a sample in the block, or of codes only, gives
// value 0 at position -1.
void bandValues(const SampleBlock &block, const QList<FrameSampleList> &bands, QVector<qint16> &values,
                QVector<qint32> &positions);

// The row of a sample magnitude through the level table; row 0 for an
// empty table.
int rowOfMagnitude(const ViewGeometry &geometry, int magnitude);
// The row of a level through the level table, levels beyond it reading
// its first or last entry; row 0 for an empty table.
int rowOfLevel(const ViewGeometry &geometry, int level);

// Under the canvas lock, the curve through the value of every law that has
// one (position not -1) in the colour and width of the canvas's pen, from
// column to column, each law's point drawn and a law without a value
// breaking the curve. Nothing while a scale of the record is 0: a scan of
// one law or an empty level range has no extent to draw along.
void lawCurve(ViewGeometry &geometry, const QVector<qint16> &values, const QVector<qint32> &positions);

// A line across the width at the level's row in the canvas's pen.
void levelLine(ViewGeometry &geometry, int level);

} // namespace lawgraphsteps

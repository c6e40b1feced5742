#pragma once

#include <QList>
#include <QVector>

class QImage;
class SampleBlock;
struct ViewGeometry;

// Painting one image row or column from the view's line of colours, and the
// coverage tests of the overlay painter. Every index is bounded: a colour
// index outside the line of colours, or a pixel beyond the sample table,
// takes the fill colour; a count or an index outside its table gives the
// safe answer named at each function.

// Column j (row r) of the RGB32 image: the pixel of row r (column j) takes
// the colour at sample table[r] (sample table[j]) plus the offset of the
// frame stored last, or the fill colour when no frame was stored.
void fillImageColumn(const ViewGeometry &geometry, QImage *image, int j);
void fillImageRow(const ViewGeometry &geometry, QImage *image, int r);
// The same with a given offset into the line of colours.
void fillImageColumnAt(const ViewGeometry &geometry, QImage *image, int j, qint64 offset);
void fillImageRowAt(const ViewGeometry &geometry, QImage *image, int r, qint64 offset);

// Width in pixels of cell k of n cells whose first pixels the table holds,
// t being the whole extent: at least 1, and 1 when n or k is out of range.
int cellSpan(int n, int t, const QVector<qint32> &table, int k);

// Whether every data line shown in image row (or column) k is present: k and
// its count are b and nb when the flag is set, else a and na; the row table
// gives the last line of each row. A line is present when its block is not
// null. False when k or a table entry falls outside its range.
bool rowLinesPresent(const ViewGeometry &geometry, bool flag, const QList<SampleBlock> &items, int a, int b, int nb,
                     int na);

// Clears the flag of line i and tells whether every line that shares its
// pixel (the run of equal table entries around i) is now clear. False when i
// has no flag.
bool clearLineFlag(int i, const QVector<qint32> &table, QVector<quint8> *flags);

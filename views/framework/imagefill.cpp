/*
 * Colours an image row or column by a double lookup: the pixel's number picks a sample table
 * entry, and that entry plus a frame offset picks a colour in the palette's line buffer. The forms
 * without an offset read it from the scale record and hand over to the At forms. The other
 * functions paint nothing and derive widths and coverage from tables of pixels or lines.
 */
#include "views/framework/imagefill.h"

#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/sampleblock.h"

#include <QImage>

#include <algorithm>
#include <limits>

namespace {

qint64 storedFrameOffset(const ViewGeometry &geometry)
{
    return geometry.scale ? geometry.scale->frameBuffer.bufferOffset : -1;
}

QRgb colourOf(const ViewGeometry &geometry, int tableIndex, qint64 offset)
{
    const QVector<QRgb> &colours = geometry.palette.buffer;
    const QRgb fill = QRgb(geometry.palette.fillValue);
    if (tableIndex >= geometry.sampleTable.size())
        return fill;
    // The sum is 64-bit, so a no-data entry of 0x7FFFFFFF plus an offset of 1000 stays beyond the
    // colours and takes the fill instead of overflowing.
    const qint64 index = geometry.sampleTable.at(tableIndex) + offset;
    return index >= 0 && index < colours.size() ? colours.at(int(index)) : fill;
}

bool isRgb32(const QImage *image)
{
    // The fill loops write whole QRgb words into the scan lines, so each pixel must take four
    // bytes.
    return image && !image->isNull() && image->depth() == 32;
}

} // namespace

void fillImageColumnAt(const ViewGeometry &geometry, QImage *image, int j, qint64 offset)
{
    if (!isRgb32(image) || j < 0 || j >= image->width())
        return;
    for (int r = 0; r < image->height(); ++r)
        reinterpret_cast<QRgb *>(image->scanLine(r))[j] = colourOf(geometry, r, offset);
}

void fillImageRowAt(const ViewGeometry &geometry, QImage *image, int r, qint64 offset)
{
    if (!isRgb32(image) || r < 0 || r >= image->height())
        return;
    auto *line = reinterpret_cast<QRgb *>(image->scanLine(r));
    for (int j = 0; j < image->width(); ++j)
        line[j] = colourOf(geometry, j, offset);
}

void fillImageColumn(const ViewGeometry &geometry, QImage *image, int j)
{
    fillImageColumnAt(geometry, image, j, storedFrameOffset(geometry));
}

void fillImageRow(const ViewGeometry &geometry, QImage *image, int r)
{
    fillImageRowAt(geometry, image, r, storedFrameOffset(geometry));
}

int cellSpan(int n, int t, const QVector<qint32> &table, int k)
{
    if (n <= 0 || k < 0 || k >= n || k >= table.size())
        return 1;
    qint64 width = 0;
    // The last cell has no successor and runs to t. With table {0, 33, 66}, n = 3 and t = 100,
    // cell 0 is 33 wide and cell 2 is 34.
    if (k == n - 1)
        width = qint64(t) - table.at(k);
    else if (k + 1 < table.size())
        width = qint64(table.at(k + 1)) - table.at(k);
    return width > 0 ? int(std::min<qint64>(width, std::numeric_limits<int>::max())) : 1;
}

bool rowLinesPresent(const ViewGeometry &geometry, bool flag, const QList<SampleBlock> &items, int a, int b, int nb,
                     int na)
{
    const int k = flag ? b : a;
    const int n = flag ? nb : na;
    const QVector<qint32> &rows = geometry.rowTable;
    if (n <= 0 || k < 0 || k >= n)
        return false;
    const auto entry = [&rows](int index, qint64 *value) {
        if (index < 0 || index >= rows.size())
            return false;
        *value = rows.at(index);
        return true;
    };
    qint64 first = 0;
    qint64 last = items.size() - 1;
    // Tested before the last-row case, which would look up entry -1 for a single row and return
    // false.
    if (n == 1) {
        // A single row shows every line.
    } else if (k == n - 1) {
        if (!entry(n - 2, &first))
            return false;
    } else if (k == 0) {
        if (!entry(0, &last))
            return false;
    } else if (!entry(k - 1, &first) || !entry(k, &last)) {
        return false;
    }
    // An empty list ends here, since its last index is -1; so does a no-data entry.
    if (first < 0 || first >= items.size() || last < 0 || last >= items.size())
        return false;
    const auto present = [&items](qint64 index) { return !items.at(int(index)).isNull(); };
    if (!present(last))
        return false;
    for (qint64 index = first + 1; index < last; ++index) {
        if (!present(index))
            return false;
    }
    return true;
}

bool clearLineFlag(int i, const QVector<qint32> &table, QVector<quint8> *flags)
{
    if (i < 0 || i >= flags->size())
        return false;
    (*flags)[i] = 0;
    int start = i;
    int end = i;
    if (i < table.size()) {
        const qint32 pixel = table.at(i);
        while (start > 0 && table.at(start - 1) == pixel)
            --start;
        while (end + 1 < table.size() && table.at(end + 1) == pixel)
            ++end;
    }
    // The table may be longer than the flags. The run still holds line i, which was checked
    // against the flags.
    end = std::min(end, flags->size() - 1);
    const quint8 *values = flags->constData();
    return std::all_of(values + start, values + end + 1, [](quint8 value) { return value == 0; });
}

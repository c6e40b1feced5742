// Painting one image row or column from the view's line of colours on a real
// canvas image, and the coverage tests of the overlay painter: every index is
// bounded, so a frame not yet stored, a short sample table, a last cell or a
// single row never read outside their tables.
#include "views/framework/imagefill.h"

#include "views/framework/drawingcanvas.h"

#include "document/frames/sampleblock.h"

#include "mappingscene.h"

#include <QImage>
#include <QObject>

namespace imagefilltest {

constexpr QRgb fill = 0xFF0000AA;

QRgb colourNumber(int i)
{
    return 0xFF000000u | QRgb(0x10000 * (i + 1));
}

class ImageFillTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            scene.geometry.palette.buffer.append(colourNumber(i));
        scene.geometry.palette.fillValue = qint32(fill);
        image.fill(0xFF777777);
    }

    MappingScene scene;
    QImage image{4, 3, QImage::Format_RGB32};
};

TEST_F(ImageFillTest, aRowOrColumnTakesTheColoursOfItsSamplesAndTheFillWhereThereIsNone)
{
    ViewGeometry &g = scene.geometry;
    // Sample table shorter than the row; one entry that leaves the colours.
    g.sampleTable = {0, 2, 5};
    const struct
    {
        int offset; // of the frame stored last
        QVector<QRgb> row;
    } cases[] = {
        {0, {colourNumber(0), colourNumber(2), colourNumber(5), fill}},
        {1, {colourNumber(1), colourNumber(3), fill, fill}},
        {-1, {fill, colourNumber(1), colourNumber(4), fill}}, // no frame stored yet
        {-6, {fill, fill, fill, fill}},
    };
    for (const auto &c : cases) {
        scene.record.frameBuffer.bufferOffset = c.offset;
        fillImageRow(g, &image, 1);
        fillImageColumn(g, &image, 2);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(image.pixel(j, 1), j == 2 ? c.row[1] : c.row[j]) << c.offset << " " << j;
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(image.pixel(2, r), c.row[r]) << c.offset << " " << r;
    }
    // No colours at all: the fill colour; a line outside the image: nothing.
    g.palette.buffer.clear();
    scene.record.frameBuffer.bufferOffset = 0;
    fillImageRow(g, &image, 0);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(image.pixel(j, 0), fill);
    const QImage before = image.copy();
    for (int k : {-1, 4}) {
        fillImageRow(g, &image, k == 4 ? 3 : k);
        fillImageColumn(g, &image, k);
    }
    EXPECT_EQ(image, before);
    // Without a pixel-scale record no frame was stored.
    g.palette.buffer = {colourNumber(0)};
    g.scale = nullptr;
    fillImageRowAt(g, &image, 2, 0);
    EXPECT_EQ(image.pixel(0, 2), colourNumber(0));
    fillImageRow(g, &image, 2);
    EXPECT_EQ(image.pixel(0, 2), fill);
}

TEST(CoverageTest, cellSpansAreAtLeastOneAndOutOfRangeCellsSpanOne)
{
    const QVector<qint32> starts = {0, 3, 3, 7};
    const struct
    {
        int n, t, k;
        int span;
    } cases[] = {
        {4, 10, 0, 3},  {4, 10, 1, 1}, // equal starts
        {4, 10, 2, 4},  {4, 10, 3, 3}, // the last cell reaches the total
        {4, 7, 3, 1},   {4, 5, 3, 1},  // a total at or before its start
        {0, 10, 0, 1},  {-1, 10, 0, 1}, {4, 10, 4, 1},
        {4, 10, -1, 1}, {6, 10, 3, 1},  {6, 10, 5, 1}, // more cells than starts
        {1, 10, 0, 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellSpan(c.n, c.t, starts, c.k), c.span) << c.n << " " << c.t << " " << c.k;
}

TEST(CoverageTest, rowLinesArePresentWhenEveryLineAfterTheFirstUpToTheLastIsPresent)
{
    MappingScene scene;
    scene.geometry.rowTable = {2, 4, 7};
    // Lines 0 to 8; line 3 and line 8 are missing.
    const SampleBlock present = SampleBlock::owning(1, 0, 0, 0);
    QList<SampleBlock> items;
    for (int i = 0; i < 9; ++i)
        items.append(i == 3 || i == 8 ? SampleBlock() : present);
    const struct
    {
        bool flag;
        int a, b, nb, na;
        bool expected;
    } cases[] = {
        {false, 0, 9, 9, 4, true},  // first row: lines 0 to 2
        {true, 9, 0, 4, 9, true},   // the flag picks b and nb
        {false, 1, 0, 0, 4, false}, // lines 2 to 4: line 3 missing
        {false, 2, 0, 0, 4, true},  // lines 4 to 7: 5 and 6 present
        {false, 3, 0, 0, 4, false}, // last row: 7 to the last line, missing
        {false, 0, 0, 0, 1, false}, // a single row: every line, the last missing
        {false, 0, 0, 0, 0, false},  {false, 4, 0, 0, 4, false},
        {false, -1, 0, 0, 4, false}, {false, 3, 0, 0, 5, false}, // row 3 of 5 reads an entry beyond the table
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowLinesPresent(scene.geometry, c.flag, items, c.a, c.b, c.nb, c.na), c.expected)
            << c.flag << " " << c.a << " " << c.na;
    // With all lines present, a single row and the last row are present.
    items[3] = present;
    items[8] = present;
    EXPECT_TRUE(rowLinesPresent(scene.geometry, false, items, 0, 0, 0, 1));
    EXPECT_TRUE(rowLinesPresent(scene.geometry, false, items, 3, 0, 0, 4));
    // A row table entry beyond the lines.
    scene.geometry.rowTable = {2, 40, 7};
    EXPECT_FALSE(rowLinesPresent(scene.geometry, false, items, 1, 0, 0, 4));
}

TEST(CoverageTest, clearingALineFlagFreesItsPixelOnlyWhenTheWholeRunSharingItIsClear)
{
    const QVector<qint32> pixels = {0, 1, 1, 1, 2, 3};
    const struct
    {
        QVector<quint8> flags;
        int line;
        bool free;
        QVector<quint8> after;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, 0, true, {0, 1, 1, 1, 1, 1}}, // its own pixel
        {{1, 1, 1, 1, 1, 1}, 2, false, {1, 1, 0, 1, 1, 1}},
        {{1, 0, 1, 0, 1, 1}, 2, true, {1, 0, 0, 0, 1, 1}},
        {{1, 0, 0, 1, 1, 1}, 1, false, {1, 0, 0, 1, 1, 1}},
        {{1, 1, 1, 1, 1, 1}, 6, false, {1, 1, 1, 1, 1, 1}}, // no flag
        {{1, 1, 1, 1, 1, 1}, -1, false, {1, 1, 1, 1, 1, 1}},
        {{1, 0, 1}, 2, true, {1, 0, 0}},                         // the run reaches beyond the flags
        {{1, 1, 1, 1, 1, 1, 1}, 6, true, {1, 1, 1, 1, 1, 1, 0}}, // beyond the table
    };
    for (const auto &c : cases) {
        QVector<quint8> flags = c.flags;
        const QVector<quint8> shared = flags;
        EXPECT_EQ(clearLineFlag(c.line, pixels, &flags), c.free) << c.line;
        EXPECT_EQ(flags, c.after) << c.line;
        EXPECT_EQ(shared, c.flags) << "a shared copy keeps its flags";
    }
}

} // namespace imagefilltest

// Placing the line buffer's colours at the cell of the current position on a
// real canvas: the positioned strip across rows or columns, the spread strip
// in both spread modes, and the scrolling window of cells that follows the
// scan position. A new index-axis cell starts a fresh picture, a position
// that is not valid hands nothing on, a line whose pixel another line still
// covers shows no data, and no index reads outside the line buffer.
#include "views/framework/renderstepplace.h"

#include "renderstepscene.h"

namespace renderstepplacetest {

using imageconstants::noDataColour;

// Differs from the ground, so a pixel painted with the fill value can be told from one that was
// never painted.
constexpr QRgb fill = 0xFF0A0B0C;

QRgb lineColour(int line, int i)
{
    return imageconstants::opaqueAlpha | QRgb((line + 1) << 12) | QRgb(i);
}

// Sets up a canvas 6 wide and 5 high, with an index axis and a scan axis of three cells each. Both
// axes start at 0 with step 1, so a position on an axis is also its cell number.
class PlaceStepTest : public RenderStepTest
{
protected:
    void SetUp() override
    {
        RenderStepTest::SetUp();
        useCanvas(6, 5);
        DataMapping &m = scene.mapping;
        m.indexAxisStart = 0.0;
        m.indexAxisStep = 1.0;
        m.indexAxisCount = 3;
        m.scanAxisStart = 0.0;
        m.scanAxisStep = 1.0;
        m.frameCount = 3;
        scene.geometry.palette.fillValue = qint32(fill);
        // The record starts in index cell 0, so a step at position 0 does not count as entering a
        // new cell.
        record.lastPosition = 0;
    }

    // Buffer entry k * perLine + i holds colour i of line k.
    void setLines(int lines, int perLine)
    {
        // Clearing first lets setLines(0, n) leave an empty buffer, which the case without a line
        // buffer needs.
        scene.geometry.palette.buffer.clear();
        for (int k = 0; k < lines; ++k)
            for (int i = 0; i < perLine; ++i)
                scene.geometry.palette.buffer.append(lineColour(k, i));
    }
};

TEST_F(PlaceStepTest, aPositionedStripCoversItsCellsSpanAcrossTheImage)
{
    // A strip runs from its cell's start to the start of the next cell, or to the image's edge for
    // the last one: with starts 0, 2, 3 on five rows, cell 1 covers row 2 and cell 2 covers rows 3
    // and 4. When two cells start on the same pixel the strip still takes one row, but shows no
    // data.
    const struct
    {
        const char *what;
        bool rows;
        double position; // on the index axis
        QVector<qint32> starts;
        QVector<quint8> flags;
        bool emptyBuffer;
        int first, span; // rows (columns) the strip covers
        bool valid;
    } cases[] = {
        {"a middle cell", true, 1.0, {0, 2, 3}, {1, 1, 1}, false, 2, 1, true},
        {"the last cell", true, 2.0, {0, 2, 3}, {1, 1, 1}, false, 3, 2, true},
        {"a shared pixel", true, 1.0, {0, 2, 2}, {1, 1, 1}, false, 2, 1, false},
        {"no line buffer", true, 0.0, {0, 2, 3}, {1, 1, 1}, true, 0, 2, true},
        {"columns", false, 2.0, {0, 2, 4}, {1, 1, 1}, false, 4, 2, true},
    };
    for (const auto &c : cases) {
        canvas->clear();
        // Matching the record to the case's cell keeps the step from treating it as a new cell.
        record.lastPosition = int(c.position);
        // Pixel i along the strip reads buffer entry 1 + sampleTable[i], so the table's 0 to 3
        // reach entries 1 to 4, the last of the five.
        record.lineOffset = 1;
        scene.mapping.indexAxisPosition = c.position;
        scene.geometry.levelTable = c.starts;
        scene.geometry.lineFlags = c.flags;
        // Shorter than the image: the last pixels show the fill value.
        scene.geometry.sampleTable = {0, 1, 2, 3};
        setLines(c.emptyBuffer ? 0 : 1, 5);
        const qint16 samples[] = {1, 2};
        c.rows ? positionedStripStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, &record,
                                     DataMapping::IndexAxis)
               : positionedStripColumnStep(scene.mapping, &scene.geometry, samples, 2, &output, &outputCount, &record,
                                           DataMapping::IndexAxis);
        EXPECT_EQ(output, samples) << c.what;
        EXPECT_EQ(outputCount, 2) << c.what;
        const QImage image = shown();
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                const int line = c.rows ? y : x;
                const int i = c.rows ? x : y;
                QRgb expected = ground;
                // No data takes precedence over the fill value: a strip that is not valid shows it
                // along its whole length, even past the end of the sample table.
                if (line >= c.first && line < c.first + c.span)
                    expected = !c.valid ? entry(noDataColour) : c.emptyBuffer || i >= 4 ? fill : lineColour(0, 1 + i);
                EXPECT_EQ(image.pixel(x, y), expected) << c.what << " " << x << "," << y;
            }
        }
    }
}

TEST_F(PlaceStepTest, aNewIndexCellStartsAFreshPictureAndAnInvalidPositionHandsNothingOn)
{
    scene.geometry.levelTable = {0, 2, 3};
    scene.geometry.lineFlags = {1, 1, 1};
    scene.geometry.sampleTable = {0, 0, 0, 0, 0, 0};
    setLines(1, 1);
    // A colour that is neither the ground nor a line's shows whether the step has cleared the
    // picture.
    canvas->lock();
    canvas->image()->fill(0xFF123456);
    canvas->unlock();
    const qint16 samples[] = {1};
    // Stays set for both calls, so neither of them may draw a strip.
    record.positionValid = -1;
    scene.mapping.indexAxisPosition = 0.0; // the record's cell: no clearing
    positionedStripStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount, &record,
                        DataMapping::IndexAxis);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, 0);
    EXPECT_EQ(shown().pixel(0, 4), 0xFF123456);
    // Cell 1 differs from the record's cell 0, so the picture is cleared and the record moves on
    // even though the position is not valid. Row 2 is where this cell's strip would have been.
    scene.mapping.indexAxisPosition = 1.0;
    positionedStripStep(scene.mapping, &scene.geometry, samples, 1, &output, &outputCount, &record,
                        DataMapping::IndexAxis);
    EXPECT_EQ(record.lastPosition, 1);
    EXPECT_EQ(shown().pixel(0, 4), ground);
    EXPECT_EQ(shown().pixel(0, 2), ground) << "nothing drawn while the position is not valid";
}

TEST_F(PlaceStepTest, aSpreadStripPlacesItsBandOrItsFanLinesAtTheIndexCellsShare)
{
    // Scan cell 1 covers x 2 to 3; index cell 2 of 4 starts at y 5 * 2 / 4.
    scene.mapping.scanAxisPosition = 1.0;
    scene.mapping.indexAxisPosition = 2.0;
    // Together with start 0 and step 1 this makes four index cells, although indexAxisCount is
    // still 3, so the expected row follows from the axis end. An end of -2 leaves no cells at all.
    scene.mapping.indexAxisEnd = 3.0;
    scene.geometry.levelTable = {0, 2, 4};
    // Only the entries 1, 2 and 3 are expected to show, moved on by the offset to colours 2, 3 and
    // 4. The zeros between them are the positions that a fan of 2.5 lines over five rows steps
    // across.
    scene.geometry.sampleTable = {1, 0, 2, 0, 3};
    record.lineOffset = 1;
    // A band fills its index cell's share of the height, here row 2 alone. A fan draws lines
    // downwards from that row: 2.5 gives three lines, 0.3 still gives one and 0 gives none.
    const struct
    {
        const char *what;
        int spreadMode;
        float fan;
        QVector<qint32> starts;
        double indexEnd;
        int span;           // columns of the scan cell from x 2
        QVector<QRgb> rows; // colour of rows 0 to 4 in the cell; 0 for ground
    } cases[] = {
        {"a band", 1, 0.0f, {0, 2, 4}, 3.0, 2, {0, 0, lineColour(0, 2), 0, 0}},
        {"a band of a shared pixel", 1, 0.0f, {0, 2, 2}, 3.0, 1, {0, 0, entry(noDataColour), 0, 0}},
        {"fan lines", 0, 2.5f, {0, 2, 4}, 3.0, 2, {0, 0, lineColour(0, 2), lineColour(0, 3), lineColour(0, 4)}},
        {"a narrow fan", 0, 0.3f, {0, 2, 4}, 3.0, 2, {0, 0, lineColour(0, 2), 0, 0}},
        {"no fan", 0, 0.0f, {0, 2, 4}, 3.0, 2, {0, 0, 0, 0, 0}},
        {"no index cells", 1, 0.0f, {0, 2, 4}, -2.0, 2, {0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        canvas->clear();
        setLines(1, 5);
        scene.geometry.fanFraction = c.fan;
        // Table and flags are set again for each case, so that no case depends on what an earlier
        // one left in them.
        scene.geometry.lineFlags = {1, 1, 1};
        scene.mapping.indexAxisEnd = c.indexEnd;
        scene.geometry.levelTable = c.starts;
        spreadStripStep(scene.mapping, &scene.geometry, &owner, 7, &output, &outputCount, &record, c.spreadMode);
        // The input is handed on even in the cases where nothing is drawn.
        EXPECT_EQ(output, &owner) << c.what;
        const QImage image = shown();
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inCell = x >= 2 && x < 2 + c.span;
                QRgb expected = inCell && c.rows[y] ? c.rows[y] : ground;
                EXPECT_EQ(image.pixel(x, y), expected) << c.what << " " << x << "," << y;
            }
        }
    }
}

TEST_F(PlaceStepTest, aScrollingWindowFollowsTheScanPositionAndMovesItsPictureWithIt)
{
    enum Source {
        Old,
        Line,
        Ground
    };
    // Where an expected column comes from: for Old, value is the column of the previous picture;
    // for Line, it is the line of the buffer.
    struct Column
    {
        Source source;
        int value;
    };
    const auto old = [](int x) { return Column{Old, x}; };
    const auto line = [](int j) { return Column{Line, j}; };
    const struct
    {
        const char *what;
        int width;
        int visible, previous, index;
        QVector<Column> columns;
    } cases[] = {
        {"the start of the window", 8, 4, 0, 1, {old(0), old(1), line(1), line(1), old(4), old(5), old(6), old(7)}},
        {"a step forward", 8, 4, 4, 5, {old(2), old(3), old(4), old(5), old(6), old(7), line(5), line(5)}},
        {"two steps back", 8, 4, 7, 5, {line(2), line(2), line(3), line(3), old(0), old(1), line(5), line(5)}},
        {"the last position reaches the edge",
         9,
         4,
         8,
         9,
         {old(2), old(3), old(4), old(5), old(6), old(7), line(9), line(9), line(9)}},
        {"past the window's end",
         16,
         8,
         8,
         9,
         {old(0), old(1), old(2), old(3), old(4), old(5), old(6), old(7), old(8), old(9), old(10), old(11), old(12),
          old(13), line(9), line(9)}},
        {"a window wider than the axis",
         8,
         12,
         2,
         3,
         {old(0), old(1), old(2), old(3), old(4), old(5), line(3), line(3)}},
    };
    for (const auto &c : cases) {
        useCanvas(c.width, 2);
        scene.mapping.frameCount = 10;
        scene.mapping.scanAxisPosition = c.index;
        scene.geometry.lineCount = 2;
        scene.geometry.sampleTable = {0, 1};
        setLines(10, 2);
        // A new record drops what the previous case's step wrote into it, scanIndex above all.
        record = ImageStepRecord();
        record.lastPosition = 0;
        record.pixelsPerStep = 2.0;
        record.visibleCount = c.visible;
        record.scanIndex = c.previous;
        // Each pixel encodes its own x and y, so a shifted column can be traced to where it came
        // from. The high red bit keeps these colours apart from those of the lines, which reach
        // only 0xA001 below the alpha.
        QImage picture(c.width, 2, QImage::Format_RGB32);
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < 2; ++y)
                picture.setPixel(x, y, 0xFF800000u | QRgb(x << 4) | QRgb(y));
        canvas->lock();
        canvas->setImage(picture);
        canvas->unlock();
        positionedScrollStep(scene.mapping, &scene.geometry, &owner, 3, &output, &outputCount, &record);
        // The step stores the new position, from which the next call works out how far to move the
        // picture.
        EXPECT_EQ(record.scanIndex, c.index) << c.what;
        EXPECT_EQ(output, &owner) << c.what;
        const QImage image = shown();
        for (int x = 0; x < c.width; ++x) {
            for (int y = 0; y < 2; ++y) {
                const Column &column = c.columns[x];
                const QRgb expected = column.source == Old ? picture.pixel(column.value, y)
                    : column.source == Line                ? lineColour(column.value, y)
                                                           : ground;
                EXPECT_EQ(image.pixel(x, y), expected) << c.what << " " << x << "," << y;
            }
        }
    }
    // Without whole pixels per cell a line whose pixel another line covers
    // draws nothing and hands nothing on.
    record.pixelsPerStep = 0.5;
    scene.geometry.levelTable = {0, 0};
    scene.geometry.lineFlags = {1, 1};
    scene.mapping.scanAxisPosition = 0.0;
    const QImage before = shown();
    output = nullptr;
    // The -1 has to survive, so here the step leaves the outputs alone, whereas the positioned
    // strip sets them to null and 0 when its position is not valid.
    outputCount = -1;
    positionedScrollStep(scene.mapping, &scene.geometry, &owner, 3, &output, &outputCount, &record);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(output, nullptr);
    EXPECT_EQ(outputCount, -1);
}

} // namespace renderstepplacetest

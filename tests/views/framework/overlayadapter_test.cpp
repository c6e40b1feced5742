// The two orientation adapters over one small image: points, segments,
// bands, halves and ends along x and along y, the line across the image in
// pixels, and the value lookups of the curve drawing, which add nothing for
// an index or a value outside their tables.
#include "views/framework/alongxoverlayadapter.h"
#include "views/framework/alongyoverlayadapter.h"
#include "views/framework/drawingcanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>

#include <array>
#include <memory>

namespace overlayadaptertest {

constexpr int W = 8;
constexpr int H = 5; // odd: the halves are [0, 2] and [2, 5]

// The layout keeps a pointer to the settings member, so settings must be declared before layout,
// and a copied Fixture would still point at the settings of the original. Tests change the
// settings or the tables in place.
struct Fixture
{
    QVector<qint32> positions{1, 3, 4, 6};
    QVector<qint32> values{40, 41, 42};
    OverlaySettings settings;
    OverlayLayout layout{W, H, &settings};
};

// The adapter gets the addresses of the fixture's members, so f must outlive it.
std::unique_ptr<OverlayAdapter> adapterOf(bool alongX, Fixture &f)
{
    if (alongX)
        return std::make_unique<AlongXOverlayAdapter>(&f.positions, &f.values, &f.layout);
    return std::make_unique<AlongYOverlayAdapter>(&f.positions, &f.values, &f.layout);
}

TEST(OverlayAdapterTest, placesPointsSegmentsBandsAndEndsByOrientation)
{
    const struct
    {
        bool alongX;
        // Chooses the half across the orientation. Along x the upper half is the one with the
        // smaller y, 0 to 2 of 5; along y it is the one with the larger x, 4 to 8 of 8.
        bool upperHalf;
        // Fractions into the position table {1, 3, 4, 6}: 0.0 and 1.0 read its first and last
        // entries, 1 and 6, while 0.4 and 0.5 read 3 and 4.
        double f1, f2;
        QPoint point;  // of index 1 at v = 9
        // QLine equality heeds direction: along x the line runs from the first index to the last
        // (1 to 4), along y from the last to the first (4 to 1).
        QLine segment; // indexes 0 to 2 at v = 9
        QPolygon band; // between 2 and 3
        // The halves divide the size across the orientation, the extent is the size along it:
        // along x the halves come from H and the extent is W.
        int halfStart, halfEnd, extent;
        // The pair along the orientation comes from the fractions, the other pair from the chosen
        // half.
        int x1, x2, y1, y2; // ends
    } cases[] = {
        {true, false, 0.0, 1.0, {3, 9}, {1, 9, 4, 9}, QPolygon({{0, 2}, {W, 2}, {W, 3}, {0, 3}}), 2, 5, W, 1, 6, 2, 5},
        {true, true, 0.4, 0.5, {3, 9}, {1, 9, 4, 9}, QPolygon({{0, 2}, {W, 2}, {W, 3}, {0, 3}}), 0, 2, W, 3, 4, 0, 2},
        {false, false, 0.0, 1.0, {9, 3}, {9, 4, 9, 1}, QPolygon({{2, 0}, {3, 0}, {3, H}, {2, H}}), 0, 4, H, 0, 4, 1, 6},
        {false, true, 0.4, 0.5, {9, 3}, {9, 4, 9, 1}, QPolygon({{2, 0}, {3, 0}, {3, H}, {2, H}}), 4, W, H, 4, W, 3, 4},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.settings.upperHalf = c.upperHalf;
        f.settings.firstFraction = c.f1;
        f.settings.secondFraction = c.f2;
        const auto adapter = adapterOf(c.alongX, f);
        SCOPED_TRACE(testing::Message() << "along " << (c.alongX ? 'x' : 'y') << " half " << c.upperHalf);

        QVector<QPoint> points;
        adapter->point(&points, 1, 9);
        // The table has four positions, so index 4 is just past its end. Like -1 it must add
        // nothing, not even a placeholder point.
        adapter->point(&points, 4, 9);
        adapter->point(&points, -1, 9);
        EXPECT_EQ(points, QVector<QPoint>({c.point}));

        QVector<QLine> lines;
        adapter->segment(&lines, 0, 2, 9);
        // One end outside the table is enough to drop the whole segment.
        adapter->segment(&lines, 0, 4, 9);
        EXPECT_EQ(lines, QVector<QLine>({c.segment}));

        EXPECT_EQ(adapter->band(2, 3), c.band);
        // The arguments are both x values, then both y values, and the corners come out the same
        // for either orientation.
        EXPECT_EQ(adapter->rect(1.5, 2.5, 3.5, 4.5),
                  QPolygonF({QPointF(1.5, 3.5), QPointF(2.5, 3.5), QPointF(2.5, 4.5), QPointF(1.5, 4.5)}));
        EXPECT_EQ(adapter->halfStart(), c.halfStart);
        EXPECT_EQ(adapter->halfEnd(), c.halfEnd);
        EXPECT_EQ(adapter->extent(), c.extent);

        // No case expects -9, so an output that ends() leaves unwritten shows up in the
        // comparison.
        int x1 = -9, x2 = -9, y1 = -9, y2 = -9;
        adapter->ends(&x1, &x2, &y1, &y2);
        EXPECT_EQ(QVector<int>({x1, x2, y1, y2}), QVector<int>({c.x1, c.x2, c.y1, c.y2}));
    }
}

TEST(OverlayAdapterTest, looksValuesUpAndAddsNothingOutsideTheTables)
{
    for (const bool alongX : {true, false}) {
        Fixture f;
        const auto adapter = adapterOf(alongX, f);
        const auto at = [alongX](int along, int across) {
            return alongX ? QPoint(along, across) : QPoint(across, along);
        };
        QVector<QPoint> points;
        // The value index comes first, the position index second: values[2] is 42 and positions[3]
        // is 6. Swapped, index 3 would fall outside the three values.
        adapter->addPoint(&points, 2, 3);
        adapter->addPoint(&points, 3, 0); // no such value
        adapter->addPoint(&points, -1, 0);
        adapter->addPoint(&points, 0, 4); // no such index
        EXPECT_EQ(points, QVector<QPoint>({at(6, 42)}));

        const QLine untouched(-7, -7, -7, -7);
        QLine line = untouched;
        // Two value indexes, then the position index: the line runs from values[0] = 40 to
        // values[2] = 42 at positions[1] = 3.
        EXPECT_TRUE(adapter->spanOf(0, 2, 1, &line));
        EXPECT_EQ(line, QLine(at(3, 40), at(3, 42)));
        // First a value index past the three values, then a position index past the four
        // positions. A refused span must also leave the caller's line as it was.
        for (const auto &outside : {std::array<int, 3>{{0, 3, 1}}, std::array<int, 3>{{0, 1, 4}}}) {
            line = untouched;
            EXPECT_FALSE(adapter->spanOf(outside[0], outside[1], outside[2], &line));
            EXPECT_EQ(line, untouched);
        }
    }
}

TEST(OverlayAdapterTest, endsOfAnEmptyPositionTableStayInsideIt)
{
    Fixture f;
    f.positions.clear();
    f.settings.secondFraction = 2.0;
    AlongXOverlayAdapter adapter(&f.positions, &f.values, &f.layout);
    int x1 = -9, x2 = -9, y1 = -9, y2 = -9;
    adapter.ends(&x1, &x2, &y1, &y2);
    EXPECT_EQ(QVector<int>({x1, x2, y1, y2}), QVector<int>({0, 0, 2, 5}));
    // The adapter reads the table through its pointer at each call, so it sees the new positions
    // without being rebuilt.
    f.positions = {1, 3};
    adapter.ends(&x1, &x2, &y1, &y2);
    EXPECT_EQ(x2, 3) << "a fraction beyond 1 reads the last position";
}

TEST(OverlayAdapterTest, drawsTheLineAcrossTheImageAtAPosition)
{
    QObject owner;
    for (const bool alongX : {true, false}) {
        DrawingCanvas canvas(&owner, W, H);
        canvas.setFillColor(0xFF000000);
        canvas.clear();
        canvas.setPen(0xFFFFFF, 1, false);
        Fixture f;
        adapterOf(alongX, f)->drawLine(&canvas, 2);
        canvas.lock();
        // The deep copy allows the pixels to be read after the canvas is unlocked.
        const QImage image = canvas.image()->copy();
        canvas.unlock();
        // Checking the whole image shows both that the line spans it from edge to edge and that no
        // pixel beside it is touched.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                EXPECT_EQ(image.pixel(x, y) == 0xFFFFFFFF, (alongX ? x : y) == 2)
                    << "along " << (alongX ? 'x' : 'y') << " at " << x << ',' << y;
    }
}

} // namespace overlayadaptertest

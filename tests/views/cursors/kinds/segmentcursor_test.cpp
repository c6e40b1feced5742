// The segment cursor on the top view of the view tests' data file: its
// reference line across the view by the layout mode, its dashed variant,
// its labels while selected, its square as its one hit area, and the
// error line that answers a removal of a selected point.
#include "views/cursors/kinds/segmentcursor.h"

#include "frameviewcursortest.h"

#include "support/logging.h"

namespace segmentcursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The segment with its variant flag at hand.
class Segment : public SegmentCursor
{
public:
    using SegmentCursor::SegmentCursor;
    void showVariant(bool variant) { setSingleLine(variant); }
};

// Every test here runs with the segment kind registered. SetUp registers it once the base fixture
// is ready, and TearDown passes nullptr for the same kind before the base is torn down. Both are
// static calls rather than calls on a fixture object, so an override that drops one of them
// unbalances the pair.
class SegmentCursorTest : public FrameViewCursorTest
{
protected:
    void SetUp() override
    {
        FrameViewCursorTest::SetUp();
        SegmentCursor::registerKind();
    }

    void TearDown() override
    {
        HViewCursorManager::registerKind(SegmentCursor::segmentKind, nullptr);
        FrameViewCursorTest::TearDown();
    }

    // A registered, unselected segment on the top view at the frame.
    Segment *addSegment(int frame)
    {
        auto *cursor = new Segment(-1, top.get(), top->cursorManager().cursorsAxes());
        // This is an EXPECT because gtest's ASSERT macros need a function returning void, and this
        // helper returns the cursor; a failed registration is reported, yet the helper carries on.
        EXPECT_FALSE(top->cursorManager().registerCursor(cursor).isEmpty());
        top->cursorManager().unselectAllCursors();
        cursor->updateColor();
        ParamLocker locker;
        CursorMeasurements &point = pointOf(cursor);
        // The position is in axis units, not frames: frame 20 is written as 20 * kAxisStep. The
        // record itself names the position to write, and the lock is held for both the read and
        // the write.
        point.setPosition(point.record().indexPosition, frame * kAxisStep);
        return cursor;
    }
};

TEST_F(SegmentCursorTest, theViewsKindTwoOperationMakesOneAtTheMiddleOfTheView)
{
    showTopView();
    const QString id = top->addKind2Cursor(-1);
    ASSERT_FALSE(id.isEmpty());
    HViewCursor *cursor = top->cursorManager().cursorAt(top->cursorManager().indexOfCursor(id));
    ASSERT_TRUE(dynamic_cast<SegmentCursor *>(cursor));
    cursor->prepare();
    // The middle of both sides, within the pixel of a shown frame.
    EXPECT_NEAR(cursor->pixelPos(0).x(), viewWidth / 2, viewWidth / kFramesPerLine + 1);
    EXPECT_NEAR(cursor->pixelPos(0).y(), viewHeight / 2, 1);
}

TEST_F(SegmentCursorTest, theReferenceLineTurnsFromHorizontalToVerticalWithTheLayoutMode)
{
    struct Case
    {
        const char *what;
        int layoutMode;
        bool variant;
        bool horizontal;
        bool vertical;
    };
    // Modes 0 and 1 expect a full row, modes 2 and 3 a full column. The variant expects neither,
    // because the gaps of its dashes keep the count below the image's side.
    const Case cases[] = {
        {"layout mode 0", 0, false, true, false},         {"layout mode 1", 1, false, true, false},
        {"layout mode 2", 2, false, false, true},         {"layout mode 3", 3, false, false, true},
        {"the variant in mode 0", 0, true, false, false}, {"the variant in mode 2", 2, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        showTopView(c.layoutMode);
        Segment *cursor = addSegment(20);
        cursor->showVariant(c.variant);
        const QImage image = drawnCursors(*top);
        const QPoint at = cursor->pixelPos(0);
        // The square's left and top edges are read at handleSize before the centre, so the centre
        // must lie further in than that for those reads to stay inside the image.
        ASSERT_GT(at.x(), handleSize);
        ASSERT_GT(at.y(), handleSize);
        // The alpha byte is forced to opaque so that the colour can equal the values QImage::pixel
        // returns.
        const QRgb pen = 0xFF000000 | cursor->color();
        ASSERT_NE(pen, background);
        EXPECT_EQ(pixelsInRow(image, at.y(), pen) == image.width(), c.horizontal);
        EXPECT_EQ(pixelsInColumn(image, at.x(), pen) == image.height(), c.vertical);
        // The square's outline from (x - g, y - g) to (x + g - 1, y + g - 1).
        EXPECT_EQ(image.pixel(at.x() - handleSize, at.y() - handleSize + 1), pen);
        EXPECT_EQ(image.pixel(at.x() + handleSize - 1, at.y() + handleSize - 2), pen);
        // The first column past the outline must be empty. Were handleSize 5 and the centre (100,
        // 50), the outline would span columns 95 to 104, and the three reads would be (95, 46),
        // (104, 53) and (105, 53).
        EXPECT_EQ(image.pixel(at.x() + handleSize, at.y() + handleSize - 2), background);
        top.reset();
    }
}

TEST_F(SegmentCursorTest, itsLabelsShowOnlyWhileItIsSelectedAndPositionsAreShown)
{
    showTopView();
    Segment *cursor = addSegment(20);
    struct Case
    {
        const char *what;
        bool selected;
        bool showPositions;
        bool labels;
    };
    // The first and last rows each switch off one of the two conditions, so neither alone is
    // enough to bring up the labels.
    const Case cases[] = {
        {"unselected", false, true, false},
        {"selected", true, true, true},
        {"selected, positions not shown", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        viewAppearance().autoShowPosition = c.showPositions;
        if (c.selected)
            top->cursorManager().selectCursorAt(0);
        else
            top->cursorManager().unselectAllCursors();
        cursor->updateColor();
        const QImage image = drawnCursors(*top);
        EXPECT_EQ(labelPixels(image, 0xFF000000 | cursor->color()) > 0, c.labels);
    }
}

TEST_F(SegmentCursorTest, itsTargetSquareIsItsOneHitArea)
{
    showTopView();
    Segment *cursor = addSegment(20);
    cursor->prepare();
    const QPoint at = cursor->pixelPos(0);
    EXPECT_EQ(top->cursorManager().cursorIdAt(at), cursor->id());
    // The area reaches handleSize up but only handleSize - 1 to the right, like the drawn outline.
    EXPECT_EQ(top->cursorManager().cursorIdAt(at + QPoint(handleSize - 1, -handleSize)), cursor->id());
    EXPECT_TRUE(top->cursorManager().cursorIdAt(at + QPoint(handleSize + 1, 0)).isEmpty());
    const QMutexLocker guard = HViewCursor::lockCursor(cursor);
    // The size is asserted first, since first() on an empty list is undefined.
    ASSERT_EQ(cursor->hitAreas().size(), 1);
    EXPECT_EQ(cursor->hitAreas().first().priority, int(SegmentCursor::targetPriority));
}

TEST_F(SegmentCursorTest, aRemovalOfASelectedPointIsAnsweredWithAnErrorLineAlone)
{
    showTopView();
    Segment *cursor = addSegment(20);
    const CursorMeasurements &point = pointOf(cursor);
    // The lambda returns a copy of the record and releases the lock on return, so the removal
    // below runs without this test holding it.
    const CursorPointRecord before = [&point] {
        ParamLocker locker;
        return point.record();
    }();
    cursor->removeSelectedPoint();
    EXPECT_TRUE(tookLoggedError(QLatin1String(SegmentCursor::noSelectedPointText)));
    ParamLocker locker;
    EXPECT_EQ(point.record(), before);
    EXPECT_EQ(top->cursorManager().count(), 1);
}

} // namespace segmentcursortest

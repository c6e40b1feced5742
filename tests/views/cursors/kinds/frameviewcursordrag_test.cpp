// A drag of each cursor that stands on the frames, made by the mouse as the
// view's widget hands it on: the cursor moves along the frames, and the view
// lock is taken before the parameter lock its pixels are read under (a
// reversed order is logged as an error, which fails the test).
#include "frameviewcursortest.h"

#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/frameextractorcursor.h"
#include "views/cursors/kinds/segmentcursor.h"

#include <QMouseEvent>

namespace frameviewcursordragtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class FrameViewCursorDragTest : public FrameViewCursorTest
{
protected:
    void SetUp() override
    {
        FrameViewCursorTest::SetUp();
        DataPositionCursor::registerKind();
        FrameExtractorCursor::registerKind();
        SegmentCursor::registerKind();
    }

    void TearDown() override
    {
        for (int kind : {DataPositionCursor::dataPositionKind, FrameExtractorCursor::frameExtractorKind,
                         SegmentCursor::segmentKind})
            HViewCursorManager::registerKind(kind, nullptr);
        FrameViewCursorTest::TearDown();
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, Qt::LeftButton, buttons, Qt::NoModifier);
        switch (type) {
        case QEvent::MouseButtonPress:
            top->mousePressed(nullptr, &event);
            break;
        case QEvent::MouseMove:
            top->mouseMoved(nullptr, &event);
            break;
        default:
            top->mouseReleased(nullptr, &event);
            break;
        }
    }
};

TEST_F(FrameViewCursorDragTest, aMouseDragMovesEachCursorAlongTheFramesWithTheViewLockFirst)
{
    const struct
    {
        const char *what;
        int kind;
        int frame;
    } cases[] = {
        {"the frame extractor", FrameExtractorCursor::frameExtractorKind, 6},
        {"the segment", SegmentCursor::segmentKind, 14},
        // Last: the view keeps it, and its bands span the view.
        {"the data position cursor", DataPositionCursor::dataPositionKind, 22},
    };
    showTopView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HViewCursor *cursor = addCursor<HViewCursor>(*top, c.kind);
        ASSERT_TRUE(cursor);
        {
            ParamLocker locker;
            CursorMeasurements &point = pointOf(cursor);
            point.setPosition(point.record().indexPosition, c.frame * kAxisStep);
        }
        cursor->prepare();
        const double before = scanPositionOf(cursor);
        // At the point's column, inside the view: the frame extractor's
        // point has no place across the frames.
        const QPoint from(cursor->pixelPos(0).x(), viewHeight / 2);
        // Two pixels a frame across the view's width: eight pixels on are
        // four frames on.
        const QPoint to = from + QPoint(8, 0);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
        EXPECT_NEAR(scanPositionOf(cursor), before + 4 * kAxisStep, kAxisStep);
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
}

} // namespace frameviewcursordragtest

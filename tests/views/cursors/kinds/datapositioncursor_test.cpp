// The data position cursor on the views of the view tests' data file: one
// per view and none on a file without recorded data, its default place
// that leaves the scan axis alone, the place it takes from the data
// position cursor of the view its view was extracted from, and its
// three-pixel crosshair in difference mode.
#include "views/cursors/kinds/datapositioncursor.h"

#include "frameviewcursortest.h"

#include "views/framework/axis.h"

#include "document/filelist.h"

#include "config/layers/axiskindid.h"

#include "param/values/boolvalueleaf.h"

namespace datapositioncursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class DataPositionCursorTest : public FrameViewCursorTest
{
protected:
    void SetUp() override
    {
        FrameViewCursorTest::SetUp();
        DataPositionCursor::registerKind();
    }

    void TearDown() override
    {
        HViewCursorManager::registerKind(DataPositionCursor::dataPositionKind, nullptr);
        FrameViewCursorTest::TearDown();
    }

    DataPositionCursor *addDataPosition(HView &on)
    {
        return addCursor<DataPositionCursor>(on, DataPositionCursor::dataPositionKind);
    }

    static void placeOnFrame(HViewCursor *cursor, int frame)
    {
        ParamLocker locker;
        CursorMeasurements &point = pointOf(cursor);
        point.setPosition(point.record().indexPosition, frame * kAxisStep);
    }
};

TEST_F(DataPositionCursorTest, aViewHoldsOneAndAViewOfAFileWithoutRecordedDataNone)
{
    showTopView();
    ASSERT_TRUE(top->hasAcquisitionData());
    EXPECT_FALSE(top->addSingleKind11Cursor(-1).isEmpty());
    EXPECT_TRUE(top->addSingleKind11Cursor(-1).isEmpty()) << "a second one is refused";
    EXPECT_TRUE(top->cursorManager().addCursor(DataPositionCursor::dataPositionKind, -1).isEmpty());
    EXPECT_EQ(top->cursorManager().count(), 1);
    EXPECT_EQ(top->cursorManager().cursorAt(0)->kind(), DataPositionCursor::dataPositionKind);

    // A configuration of the same scan, with no frames.
    QString configurationKey;
    QString configurationScan;
    {
        ParamLocker locker;
        auto *configuration = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        configurationKey = configuration->objectName();
        configurationScan = configuration->configRoot()->scans()->childAt(0)->objectName();
    }
    TestView onConfiguration(configurationKey, configurationScan);
    ASSERT_FALSE(onConfiguration.hasAcquisitionData());
    EXPECT_TRUE(onConfiguration.addSingleKind11Cursor(-1).isEmpty());
    EXPECT_EQ(onConfiguration.cursorManager().count(), 0);
}

TEST_F(DataPositionCursorTest, aNewCursorTakesTheCentreOfTheSidesThatAreNotTheScanAxis)
{
    showTopView();
    DataPositionCursor *cursor = addDataPosition(*top);
    ASSERT_TRUE(cursor);
    ParamLocker locker;
    const AxisPair axes = cursor->cursorAxes();
    ASSERT_EQ(axes.first()->kind(), SecondYAxisKind);
    ASSERT_EQ(axes.second()->kind(), XAxisKind);
    EXPECT_TRUE(cursor->layer()->movedLeaf()->value()) << "the default place counts as a place";
    // In layout mode 0 side 2 shows the master's x range.
    EXPECT_NEAR(Axis(XAxisKind).value(pointOf(cursor)),
                boxLeft + (boxRight - boxLeft) * CartesianCursor::centreFraction, 1e-6);
    // A new point stands at the scan axis's start; the centre of side 1
    // lies half way along the shown frames.
    EXPECT_EQ(scanPositionOf(cursor), 0.0) << "the scan axis keeps the data position";
}

TEST_F(DataPositionCursorTest, itFollowsTheFirstDataPositionCursorOfTheViewItsViewIsExtractedFrom)
{
    // The scan view, which the top view's master box lies on, shows two:
    // the second is registered past the manager's rule.
    DataPositionCursor *first = addDataPosition(*source);
    ASSERT_TRUE(first);
    auto *second = new DataPositionCursor(-1, source.get(), source->cursorManager().cursorsAxes());
    ASSERT_FALSE(source->cursorManager().registerCursor(second).isEmpty());
    placeOnFrame(first, 12);
    placeOnFrame(second, 30);

    showTopView();
    DataPositionCursor *follower = addDataPosition(*top);
    ASSERT_TRUE(follower);
    EXPECT_DOUBLE_EQ(scanPositionOf(follower), 12 * kAxisStep);
    placeOnFrame(first, 17);
    EXPECT_DOUBLE_EQ(scanPositionOf(follower), 17 * kAxisStep) << "and stays linked to it";

    // The scan view's own cursors follow none: their view has no master.
    EXPECT_DOUBLE_EQ(scanPositionOf(second), 30 * kAxisStep);
    second->followLinks();
    EXPECT_DOUBLE_EQ(scanPositionOf(second), 30 * kAxisStep);
}

TEST_F(DataPositionCursorTest, itsLinesAreInvertedGreyWithoutTheFocusAndTakeTheCursorColourWithIt)
{
    showTopView();
    DataPositionCursor *cursor = addDataPosition(*top);
    ASSERT_TRUE(cursor);
    placeOnFrame(cursor, 20);
    // A picture of mid tones, on which difference mode differs from a plain
    // pen.
    const QRgb picture = 0xFF336699;
    const auto difference = [picture](QRgb pen) {
        return qRgb(qAbs(qRed(picture) - qRed(pen)), qAbs(qGreen(picture) - qGreen(pen)),
                    qAbs(qBlue(picture) - qBlue(pen)));
    };
    struct Case
    {
        const char *what;
        bool focused;
    };
    const Case cases[] = {{"without the focus", false}, {"with the focus", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            cursor->layer()->focused()->setValue(c.focused);
        }
        cursor->updateColor();
        const QImage image = drawnCursors(*top, picture);
        const QPoint at = cursor->pixelPos(0);
        ASSERT_GT(at.x(), 2);
        ASSERT_LT(at.x(), viewWidth - 3);
        ASSERT_GT(at.y(), 2);
        ASSERT_LT(at.y(), viewHeight - 3);
        // Difference mode draws each channel's distance to the picture.
        const QRgb edge = c.focused ? 0xFF000000 | cursor->color() : difference(DataPositionCursor::unfocusedEdgeColor);
        const QRgb core = difference(DataPositionCursor::coreColor);
        ASSERT_NE(edge, core);
        ASSERT_NE(edge, picture);
        // Away from the other line's three rows or columns.
        const int row = at.y() < viewHeight / 2 ? viewHeight - 1 : 0;
        const int column = at.x() < viewWidth / 2 ? viewWidth - 1 : 0;
        EXPECT_EQ(image.pixel(at.x() - 1, row), edge);
        EXPECT_EQ(image.pixel(at.x(), row), core);
        EXPECT_EQ(image.pixel(at.x() + 1, row), edge);
        EXPECT_EQ(image.pixel(column, at.y() - 1), edge);
        EXPECT_EQ(image.pixel(column, at.y()), core);
        EXPECT_EQ(image.pixel(column, at.y() + 1), edge);
        EXPECT_EQ(image.pixel(at.x() - 2, row), picture);
        EXPECT_EQ(image.pixel(at.x() + 2, row), picture);
        // No target square: its outline would run through these.
        EXPECT_EQ(image.pixel(at.x() + handleSize - 1, at.y() - 3), picture);
        EXPECT_EQ(image.pixel(at.x() - handleSize, at.y() + 3), picture);
    }
}

} // namespace datapositioncursortest

// The data position cursor, the frame extractor and the segment cursor on
// the top view of the view tests' data file in a real window: each added
// by the view's own operation for its kind, and drawn on the widget's
// picture at the pixel of its point.
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/frameextractorcursor.h"
#include "views/cursors/kinds/segmentcursor.h"

#include "frameviewcursortest.h"
#include "plainviewframe.h"

#include "../../waitforrendering.h"

#include "views/framework/hviewwidget.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>

namespace frameviewcursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class FrameViewCursorWindowFixture : public FrameViewCursorTest
{
protected:
    // The widget is this many times the top view's test size.
    static constexpr int scale = 4;
    static constexpr int width = viewWidth * scale;
    static constexpr int height = viewHeight * scale;

    void SetUp() override
    {
        FrameViewCursorTest::SetUp();
        DataPositionCursor::registerKind();
        FrameExtractorCursor::registerKind();
        SegmentCursor::registerKind();
        makeTopView();
        frame = new PlainViewFrame(&window);
        frame->setGeometry(0, 0, width, height);
        widget = new HViewWidget(frame);
        widget->setGeometry(0, 0, width, height);
        top->attachWidget(widget);
        widget->setView(top.get());
        window.resize(width, height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QTest::qWait(50);
        // A resize of the widget gives the view its canvas of the widget's
        // size, which the view lays out and renders by itself.
        widget->resize(width - 1, height);
        widget->resize(width, height);
        ASSERT_TRUE(waitForRendering(*top));
        ASSERT_TRUE(waitForFirstRendering(*top));
    }

    void TearDown() override
    {
        widget->setView(nullptr);
        for (int kind : {DataPositionCursor::dataPositionKind, FrameExtractorCursor::frameExtractorKind,
                         SegmentCursor::segmentKind})
            HViewCursorManager::registerKind(kind, nullptr);
        FrameViewCursorTest::TearDown();
    }

    // The widget's picture over a black canvas.
    QImage picture()
    {
        {
            HViewLock lock(top.get());
            DrawingCanvas *canvas = top->geometry().canvas;
            EXPECT_NE(canvas, nullptr);
            if (canvas) {
                std::lock_guard<DrawingCanvas> canvasLock(*canvas);
                canvas->image()->fill(Qt::black);
            }
        }
        widget->repaint();
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    PlainViewFrame *frame = nullptr;
    HViewWidget *widget = nullptr;
};

using FrameViewCursorWindowTest = RealWindows::Fixture<FrameViewCursorWindowFixture>;

TEST_F(FrameViewCursorWindowTest, eachKindIsDrawnOnTheWidgetAtThePixelOfItsPoint)
{
    struct Case
    {
        const char *what;
        std::function<QString(HView &)> add;
        // The cursor's column and row lines, drawn solid or in dashes.
        bool column;
        bool row;
        bool dashed;
    };
    const Case cases[] = {
        {"data position", [](HView &v) { return v.addSingleKind11Cursor(-1); }, true, true, false},
        {"frame extractor", [](HView &v) { return v.addFrameExtractorCursor(-1); }, true, false, true},
        {"segment", [](HView &v) { return v.addKind2Cursor(-1); }, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = c.add(*top);
        ASSERT_FALSE(id.isEmpty());
        HViewCursor *cursor = top->cursorManager().cursorAt(top->cursorManager().indexOfCursor(id));
        {
            ParamLocker locker;
            CursorMeasurements &point = *cursor->layer()->point(0);
            point.setPosition(point.record().indexPosition, 20 * kAxisStep);
            cursor->layer()->focused()->setValue(true);
        }
        top->cursorManager().unselectAllCursors();
        cursor->updateColor();
        const QImage image = picture();
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('_') + QString::number(int(&c - cases)));
        ASSERT_EQ(image.size(), QSize(width, height));
        const QPoint at = cursor->pixelPos(0);
        ASSERT_GE(at.x(), 0);
        // The frame extractor's place across the frames is none of its
        // concern.
        if (c.row) {
            ASSERT_GE(at.y(), 1);
        }
        // Frame 20 of the line's 40 frames, in the middle of the width.
        EXPECT_NEAR(at.x(), width / 2, width / kFramesPerLine + 1);
        // The data position cursor's edges take the colour of the focus.
        const QRgb ink = QColor::fromRgb(cursor->color()).rgb();
        const int columnX = c.dashed || !c.column ? at.x() : at.x() - 1;
        const int rowY = at.y() - (cursor->kind() == DataPositionCursor::dataPositionKind ? 1 : 0);
        const int inColumn = pixelsInColumn(image, columnX, ink);
        const int inRow = rowY >= 0 && rowY < height ? pixelsInRow(image, rowY, ink) : 0;
        if (c.column) {
            EXPECT_GT(inColumn, c.dashed ? height / 3 : height - 2 * scale);
        }
        if (c.dashed) {
            EXPECT_LT(inColumn, height);
        }
        if (c.row) {
            EXPECT_GT(inRow, width - 2 * scale);
        } else {
            EXPECT_LT(inRow, width / 2);
        }
        top->cursorManager().deleteAllCursors();
    }
}

} // namespace frameviewcursorwindowtest

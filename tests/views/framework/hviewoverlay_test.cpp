// A real view draws its skip lines, a wall thickness apart, along the side
// that its layout shows across, and lays its overlay curve onto its pixels
// by the ranges of its sides.
#include "testview.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/skiplines.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using hmi::param::ParamLocker;

namespace hviewoverlaytest {

constexpr int canvasWidth = 80;
constexpr int canvasHeight = 40;
constexpr int skipCount = 4;

// Columns (vertical) or rows holding a pixel of the skip-line pen.
QList<int> drawnPositions(const QImage &image, bool vertical)
{
    const QRgb blue = SkipLines::pen().color().rgb();
    QList<int> found;
    const int outer = vertical ? image.width() : image.height();
    const int inner = vertical ? image.height() : image.width();
    for (int i = 0; i < outer; ++i) {
        for (int j = 0; j < inner; ++j) {
            if ((vertical ? image.pixel(i, j) : image.pixel(j, i)) == blue) {
                found.append(i);
                break;
            }
        }
    }
    return found;
}

class HViewOverlayTest : public OpenFileTest
{
protected:
    // A view of the type whose side 1 spans four wall thicknesses and side
    // 2 two, with skipCount skip lines.
    void makeView(int viewType)
    {
        QString scanKey;
        {
            ParamLocker locker;
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
            thickness = file->configRoot()->part()->thickness()->variantValue().toDouble();
        }
        view.reset(new TestView(fileKey, scanKey, QString(), viewType));
        {
            ParamLocker locker;
            view->viewParams()->options()->child(QStringLiteral("nbSkips"))->setValueFromVariant(skipCount - 1);
        }
        view->dataMapping().sampleStart = 0.0f;
        view->dataMapping().sampleEnd = float(4 * thickness);
        view->dataMapping().scanAxisStart = 0.0;
        view->dataMapping().scanAxisEnd = 2 * thickness;
    }

    void TearDown() override
    {
        if (view)
            view->geometry().canvas = nullptr;
        view.reset();
        OpenFileTest::TearDown();
    }

    // What paintSkipLines draws onto a black image of the canvas's size.
    QImage paintedSkipLines(DrawingCanvas *canvas)
    {
        view->geometry().canvas = canvas;
        QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->paintSkipLines(&painter);
        return image;
    }

    std::unique_ptr<TestView> view;
    double thickness = 0.0;
};

TEST_F(HViewOverlayTest, skipLinesFollowTheLayoutsSide)
{
    struct Case
    {
        int viewType;
        int layoutMode;
        bool vertical;
        QList<int> expected;
    };
    // 20 pixels a thickness on either side; mirrored, the line at 0 falls
    // just past the far edge.
    const Case cases[] = {
        {10, 0, true, {0, 20, 40, 60}},
        {10, 1, true, {20, 40, 60}},
        {10, 2, false, {0, 20}},
        {10, 3, false, {20}},
        {13, 4, true, {}},
        // A view type that shows no wall.
        {9, 0, true, {}},
    };
    QObject owner;
    DrawingCanvas canvas(&owner, canvasWidth, canvasHeight);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "view type " << c.viewType << " layout " << c.layoutMode);
        makeView(c.viewType);
        ASSERT_GT(thickness, 0.0);
        view->geometry().layoutMode = c.layoutMode;
        EXPECT_EQ(drawnPositions(paintedSkipLines(&canvas), c.vertical), c.expected);
        view->geometry().canvas = nullptr;
    }
}

TEST_F(HViewOverlayTest, aViewWithoutCanvasDrawsNoSkipLines)
{
    makeView(10);
    EXPECT_TRUE(drawnPositions(paintedSkipLines(nullptr), true).isEmpty());
}

TEST_F(HViewOverlayTest, theOverlayCurveLiesOnTheSidesRanges)
{
    makeView(10);
    view->geometry().width = 200;
    view->geometry().height = 100;
    const QVector<QPointF> points{{0.0, 0.0}, {2 * thickness, thickness}, {4 * thickness, 2 * thickness}};
    view->setOverlayPoints(points, Qt::green);
    ASSERT_EQ(view->geometry().polygons.size(), 1);
    EXPECT_EQ(view->geometry().polygons.first(),
              QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(100, 50), QPoint(200, 100)}));
    EXPECT_EQ(view->geometry().polygonColors, QList<QRgb>{QColor(Qt::green).rgba()});

    // A side without extent is refused, and the curve stays.
    view->dataMapping().scanAxisEnd = 0.0;
    EXPECT_THROW(view->setOverlayPoints(points, Qt::red), std::invalid_argument);
    EXPECT_EQ(view->geometry().polygonColors, QList<QRgb>{QColor(Qt::green).rgba()});
}

} // namespace hviewoverlaytest

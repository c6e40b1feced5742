// The crosshair in a real window: the view widget shows it over the view's
// canvas, and a mouse drag of its target square moves its point with the
// mouse, which the next picture shows.
#include "views/cursors/kinds/cartesiancursor.h"

#include "../../framework/livetestview.h"
#include "../testcursor.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewframeinterface.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "common/loggederrors.h"
#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace cartesiancursorwindowtest {

using hmi::param::ParamLocker;

constexpr int viewWidth = 200;
constexpr int viewHeight = 100;
// Half a unit a pixel along both sides, the low ends on pixel 0.
constexpr float xHigh = 100.0f;
constexpr float zHigh = 50.0f;
constexpr double unitsPerPixel = 0.5;
constexpr int handleSize = 4;

// The frame side of the widget, which the layout's view frame gives in the
// program.
class Frame : public QWidget, public ViewFrameInterface
{
public:
    using QWidget::QWidget;
    int frameNumber() const override { return 1; }
    void markBusy() override {}
    bool isMarkedBusy() const override { return false; }
    void repaintFrame() override { update(); }
};

class CartesianCursorWindowTest : public RealWindows::Fixture<CursorTest>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<CursorTest>::SetUp();
        if (IsSkipped())
            return;
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        CartesianCursor::registerCreator();
        const QString scanKey = view->scanKey();
        view.reset();
        shown = new LiveTestView(fileKey, scanKey);
        view.reset(shown);
        shown->setFileMode(1);
        frame = new Frame(&window);
        frame->setGeometry(0, 0, viewWidth, viewHeight);
        widget = new HViewWidget(frame);
        widget->setGeometry(0, 0, viewWidth, viewHeight);
        view->attachWidget(widget);
        widget->setView(view.get());
        window.setFixedSize(viewWidth, viewHeight);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(pushFramesUntilRendered(*file, *view));
        DataMapping &mapping = view->dataMapping();
        mapping.sampleStart = 0.0f;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = 0.0f;
        mapping.scanAxisEnd = zHigh;
        // A black picture under the cursors.
        DrawingCanvas *canvas = view->geometry().canvas;
        ASSERT_NE(canvas, nullptr);
        std::lock_guard<DrawingCanvas> lock(*canvas);
        canvas->image()->fill(Qt::black);
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        widget->setView(nullptr);
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("has no beams")) || error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        RealWindows::Fixture<CursorTest>::TearDown();
    }

    QImage picture(const QString &step)
    {
        widget->repaint();
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('-') + step);
        return image;
    }

    // The pixels of the pen in a row or a column, away from the square.
    static int penInRow(const QImage &image, int y, QRgb pen)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == pen ? 1 : 0;
        return count;
    }
    static int penInColumn(const QImage &image, int x, QRgb pen)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixel(x, y) == pen ? 1 : 0;
        return count;
    }

    void sendMouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    QWidget window;
    Frame *frame = nullptr;
    HViewWidget *widget = nullptr;
    LiveTestView *shown = nullptr;
    qint32 savedHandleSize = 0;
};

TEST_F(CartesianCursorWindowTest, aMouseDragOfTheTargetSquareMovesTheCrosshairWithTheMouse)
{
    const QString id = view->addCartesianCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    HViewCursor *cursor = manager().cursorAt(manager().indexOfCursor(id));
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->isSelected()) << "a new cursor is the selected one";
    cursor->updateColor();
    const QRgb pen = 0xFF000000 | cursor->color();
    ASSERT_NE(pen, qRgb(0, 0, 0));

    // In the middle: (50, 25) at pixel (100, 50), drawn two wide while
    // selected.
    QImage image = picture(QStringLiteral("before"));
    ASSERT_EQ(image.size(), QSize(viewWidth, viewHeight));
    EXPECT_EQ(image.pixel(100, 10), pen);
    EXPECT_EQ(image.pixel(20, 50), pen);
    EXPECT_EQ(penInRow(image, 10, pen), 2);
    EXPECT_EQ(penInColumn(image, 20, pen), 2);

    // Pressed one pixel off the point inside the square, dragged by
    // (40, 20) with the left button held, released there. The moves carry
    // the held button as the window system's do.
    const QPoint press(101, 51);
    const QPoint release = press + QPoint(40, 20);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, press);
    for (int step = 1; step <= 4; ++step)
        sendMouse(QEvent::MouseMove, press + QPoint(10 * step, 5 * step), Qt::NoButton, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, release);

    // The square's drag puts the point under the pointer: pixel (141, 71),
    // half a unit a pixel.
    {
        ParamLocker locker;
        CursorMeasurements &point = *cursor->layer()->point(0);
        EXPECT_NEAR(Axis(XAxisKind).value(point), release.x() * unitsPerPixel, unitsPerPixel / 2);
        EXPECT_NEAR(Axis(ZAxisKind).value(point), release.y() * unitsPerPixel, unitsPerPixel / 2);
    }
    image = picture(QStringLiteral("after"));
    EXPECT_EQ(image.pixel(release.x(), 10), pen) << "the vertical line moved";
    EXPECT_EQ(image.pixel(20, release.y()), pen) << "the horizontal line moved";
    EXPECT_EQ(penInRow(image, 10, pen), 2);
    EXPECT_EQ(penInColumn(image, 20, pen), 2);
    EXPECT_NE(image.pixel(100, 10), pen) << "nothing is left where it was";
    EXPECT_NE(image.pixel(20, 50), pen);
    // The square's outline round the point, empty inside.
    int outlined = 0;
    for (int x = release.x() - 6; x <= release.x() + 6; ++x)
        outlined += image.pixel(x, release.y() - handleSize) == pen ? 1 : 0;
    EXPECT_GE(outlined, 2 * handleSize) << "the square's top edge";
    EXPECT_EQ(image.pixel(release.x() - 2, release.y() - 2), qRgb(0, 0, 0)) << "inside the square";
}

} // namespace cartesiancursorwindowtest

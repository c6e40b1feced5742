// A frame in a real top-level window with its rulers and palette bar
// around the view: the picture shows each in its cell, the bar's gradient
// and the position marker where its value lies; the palette window dragged
// with the mouse writes the view's palette range; and ruler requests of one
// event-loop turn update all the rulers they name together.
#include "framerulersfixture.h"

#include "views/framework/paletteregistry.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

const QString kWindowRampName = QStringLiteral("Window ramp");

class FrameRulersWindowTest : public RealWindows::Fixture<FrameRulersTest>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<FrameRulersTest>::SetUp();
        if (IsSkipped())
            return;
        PaletteRecord ramp;
        ramp.name = kWindowRampName;
        ramp.colorPoints = {{0.0, Qt::black}, {1.0, Qt::white}};
        paletteRegistry().insert(ramp);
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_frame = loadedFrame().release();
        layout->addWidget(m_frame);
        showAllRulers(*m_frame);
        setOption(*m_frame, keys::palette, kWindowRampName);
        setOption(*m_frame, keys::lowThresholdBase, 0.0);
        setOption(*m_frame, keys::highThresholdBase, 100.0);
        setChoice(*m_frame, keys::palettePos, 1);
        setRanges(*m_frame->view(), -10.0f, 30.0f, 0.0, 50.0);
        m_window.resize(640, 480);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
        m_frame->slotUpdateRulers();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            delete m_frame;
            paletteRegistry().remove(kWindowRampName);
        }
        RealWindows::Fixture<FrameRulersTest>::TearDown();
    }

    QRect placeOf(QWidget *widget) const { return QRect(widget->mapTo(&m_window, QPoint(0, 0)), widget->size()); }

    QWidget m_window;
    HViewFrame *m_frame = nullptr;
};

TEST_F(FrameRulersWindowTest, thePictureShowsTheRulersAndTheBarInTheirCellsWithTheGradientAndTheMarker)
{
    const QImage picture = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());
    const QRect view = placeOf(m_frame->viewWidget());
    const QRect top = placeOf(m_frame->topRuler());
    const QRect bottom = placeOf(m_frame->bottomRuler());
    const QRect left = placeOf(m_frame->leftRuler());
    const QRect right = placeOf(m_frame->rightRuler());
    const QRect bar = placeOf(m_frame->paletteBar());
    ASSERT_TRUE(m_frame->paletteBar()->isVisible());
    // Each ruler borders the view on its side, the bar stands left of the
    // left ruler.
    EXPECT_EQ(top.bottom() + 1, view.top());
    EXPECT_EQ(bottom.top(), view.bottom() + 1);
    EXPECT_EQ(left.right() + 1, view.left());
    EXPECT_EQ(right.left(), view.right() + 1);
    EXPECT_EQ(bar.right() + 1, left.left());
    EXPECT_EQ(top.left(), view.left());
    EXPECT_EQ(top.width(), view.width());
    EXPECT_EQ(left.height(), view.height());
    EXPECT_EQ(bar.height(), view.height());

    // The bar shows the view's palette spread as its gradient from bottom
    // to top: the picture matches the gradient of the bar's stops, but where
    // its ticks and labels are drawn over it.
    QImage gradientPicture(bar.size(), QImage::Format_RGB32);
    {
        QPainter painter(&gradientPicture);
        QLinearGradient gradient(0, bar.height(), 0, 0);
        gradient.setStops(m_frame->paletteBar()->gradientStops());
        painter.fillRect(gradientPicture.rect(), gradient);
    }
    const int column = bar.width() / 2;
    int matching = 0;
    int rows = 0;
    int darkest = 255;
    int brightest = 0;
    for (int y = 0; y < bar.height(); ++y, ++rows) {
        const QRgb shown = picture.pixel(bar.left() + column, bar.top() + y);
        const QRgb expected = gradientPicture.pixel(column, y);
        const int grey = qGray(shown);
        darkest = std::min(darkest, grey);
        brightest = std::max(brightest, grey);
        if (std::abs(qRed(shown) - qRed(expected)) <= 3 && std::abs(qGreen(shown) - qGreen(expected)) <= 3
            && std::abs(qBlue(shown) - qBlue(expected)) <= 3)
            ++matching;
    }
    EXPECT_GT(matching, rows * 3 / 4);
    EXPECT_GT(brightest - darkest, 80) << "the ramp's greys run along the bar";

    // Marker 0 of the top ruler stands at the value 0, a quarter along.
    Ruler &ruler = *m_frame->topRuler();
    const int markerX = top.left() + ruler.pixelOf(0.25);
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    int redColumns = 0;
    int nearest = INT_MAX;
    for (int x = top.left(); x <= top.right(); ++x) {
        bool red = false;
        for (int y = top.top(); y <= top.bottom(); ++y)
            red = red || isRed(picture.pixel(x, y));
        if (red) {
            ++redColumns;
            nearest = std::min(nearest, std::abs(x - markerX));
        }
    }
    EXPECT_GT(redColumns, 0);
    EXPECT_LE(nearest, 4);
    EXPECT_LT(redColumns, 12) << "the marker is a dot, not a band";
}

TEST_F(FrameRulersWindowTest, thePaletteWindowDraggedWithTheMouseWritesTheViewsPaletteRange)
{
    ViewRuler &bar = *m_frame->paletteBar();
    const int window = ViewRuler::windowMarker;
    ASSERT_NEAR(bar.markerStartFraction(window), 0.0, 0.01);
    ASSERT_NEAR(bar.markerEndFraction(window), 1.0, 0.01);
    // The start edge lies at the bottom of the vertical bar; dragged up a
    // quarter of the bar's length.
    const int startY = bar.pixelOf(0.0);
    const int x = bar.width() / 2;
    const int quarter = bar.length() / 4;
    // Sent to the window, as the platform delivers them: a widget's
    // QTest::mouseMove only moves the X cursor, and its event may come late.
    QWindow *topLevel = bar.window()->windowHandle();
    const auto at = [&](int y) { return bar.mapTo(bar.window(), QPoint(x, y)); };
    QTest::mousePress(topLevel, Qt::LeftButton, Qt::NoModifier, at(startY - 2));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(topLevel, at(startY - 2 - step * quarter / 4));
    QTest::mouseRelease(topLevel, Qt::LeftButton, Qt::NoModifier, at(startY - 2 - quarter));
    QCoreApplication::processEvents();

    const double start = bar.markerStartFraction(window);
    EXPECT_NEAR(start, 0.25, 0.02);
    EXPECT_NEAR(bar.markerEndFraction(window), 1.0, 0.01);
    EXPECT_NEAR(optionValue(*m_frame, keys::lowThresholdBase), 100.0 * start, 0.5);
    EXPECT_NEAR(optionValue(*m_frame, keys::highThresholdBase), 100.0, 0.5);
}

TEST_F(FrameRulersWindowTest, sideRequestsOfOneTurnJoinSoThatAllFourRulersShowTheNewRange)
{
    setRanges(*m_frame->view(), 100.0f, 300.0f, 20.0, 80.0);
    m_frame->requestChange(2);
    m_frame->requestChange(0);
    EXPECT_EQ(m_frame->pendingRulerSides(), HViewFrame::allSides);
    QCoreApplication::processEvents();
    for (Ruler *ruler : {m_frame->topRuler(), m_frame->bottomRuler()}) {
        EXPECT_FLOAT_EQ(ruler->startValue(), 100.0f);
        EXPECT_FLOAT_EQ(ruler->endValue(), 300.0f);
    }
    for (Ruler *ruler : {m_frame->leftRuler(), m_frame->rightRuler()}) {
        EXPECT_FLOAT_EQ(ruler->startValue(), 20.0f);
        EXPECT_FLOAT_EQ(ruler->endValue(), 80.0f);
    }
    EXPECT_EQ(m_frame->pendingRulerSides(), 0);
}

} // namespace

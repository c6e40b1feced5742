// The palette scale driven with the mouse: a click on the bar adds a point
// of the colour shown there; inner points are dragged, stop at the right end
// and go when dragged off the left end; the end points stay; double clicks
// open the value and the colour dialogs, whose cancelling changes nothing.
// Loading, the symmetric switch, the ticks and the lookup table follow the
// points' numbers.
#include "gui/editors/palettescalewidget.h"

#include "common/offscreenwarnings.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 110;
constexpr int kHandleWidth = 19;
// A row inside the bar band (35 to 74) and inside the handles (0 to 74).
constexpr int kBarRow = 55;

const QGradientStops kThreePoints = {{0.0, Qt::red}, {0.5, Qt::green}, {1.0, Qt::blue}};

// The centre column of the handle of a point at the position.
int handleCentre(double position)
{
    return int(position * (kWidth - kHandleWidth)) + kHandleWidth / 2;
}

// The column a press at maps to the position.
int columnOf(double position)
{
    return int(std::lround(10 + position * (kWidth - kHandleWidth)));
}

// Runs the action on the next modal dialog that opens.
void onNextDialog(const std::function<void(QWidget *)> &action)
{
    QTimer::singleShot(0, [action] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        action(dialog);
    });
}

class PaletteScaleWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        scale.resize(kWidth, kHeight);
        scale.setPoints(kThreePoints, false);
        scale.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scale));
    }

    void drag(int fromX, int toX)
    {
        QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(fromX, kBarRow));
        QMouseEvent move(QEvent::MouseMove, QPoint(toX, kBarRow), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&scale, &move);
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(toX, kBarRow));
    }

    PaletteScaleWidget scale{nullptr, 100.0, 0.0};
};

TEST_F(PaletteScaleWidgetTest, aClickOnTheBarAddsAPointOfTheColourShownThere)
{
    QSignalSpy changed(&scale, &PaletteScaleWidget::changed);
    const int x = columnOf(0.25);
    QTest::mouseClick(&scale, Qt::LeftButton, {}, QPoint(x, kBarRow));
    ASSERT_EQ(scale.pointCount(), 4);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(scale.isModified());
    const QGradientStop added = scale.colorTable().at(1);
    const double position = double(x - 10) / (kWidth - kHandleWidth);
    EXPECT_DOUBLE_EQ(added.first, position);
    // The painted gradient runs from column 0 to the width less 10; red to
    // green over its first half.
    const double t = int(kWidth * position) / (kWidth - 10.0) / 0.5;
    EXPECT_NEAR(added.second.red(), 255 * (1 - t), 3);
    EXPECT_NEAR(added.second.green(), 255 * t, 3);
    EXPECT_EQ(added.second.blue(), 0);
}

TEST_F(PaletteScaleWidgetTest, anInnerPointStopsAtTheRightEndAndGoesOffTheLeftEnd)
{
    drag(handleCentre(0.5), kWidth + 300);
    ASSERT_EQ(scale.pointCount(), 3);
    const QGradientStops stops = scale.colorTable();
    EXPECT_EQ(stops.at(1).first, 1.0);
    EXPECT_EQ(stops.at(1).second, QColor(Qt::green));
    EXPECT_TRUE(scale.isModified());

    scale.setPoints(kThreePoints, false);
    drag(handleCentre(0.5), 5);
    EXPECT_EQ(scale.colorTable(), (QGradientStops{{0.0, Qt::red}, {1.0, Qt::blue}}));
}

TEST_F(PaletteScaleWidgetTest, theEndPointsCannotBeDragged)
{
    QSignalSpy changed(&scale, &PaletteScaleWidget::changed);
    drag(handleCentre(0.0), 300);
    drag(handleCentre(1.0), 5);
    EXPECT_EQ(scale.colorTable(), kThreePoints);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(scale.isModified());
}

TEST_F(PaletteScaleWidgetTest, doubleClicksOpenTheValueAndTheColourDialogs)
{
    const int x = handleCentre(0.5);
    // Cancelled first: nothing changes.
    onNextDialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    QTest::mouseDClick(&scale, Qt::LeftButton, {}, QPoint(x, 5));
    onNextDialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    QTest::mouseDClick(&scale, Qt::LeftButton, {}, QPoint(x, 20));
    EXPECT_EQ(scale.colorTable(), kThreePoints);
    EXPECT_FALSE(scale.isModified());

    onNextDialog([](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        ASSERT_TRUE(input);
        EXPECT_DOUBLE_EQ(input->doubleValue(), 50.0);
        input->setDoubleValue(25.0);
        input->accept();
    });
    QTest::mouseDClick(&scale, Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_DOUBLE_EQ(scale.colorTable().at(1).first, 0.25);

    QSignalSpy picked(&scale, &PaletteScaleWidget::pointDoubleClicked);
    onNextDialog([](QWidget *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        ASSERT_TRUE(colors);
        EXPECT_EQ(colors->currentColor(), QColor(Qt::green));
        colors->setCurrentColor(Qt::yellow);
        colors->accept();
    });
    QTest::mouseDClick(&scale, Qt::LeftButton, {}, QPoint(handleCentre(0.25), 20));
    EXPECT_EQ(scale.colorTable().at(1).second, QColor(Qt::yellow));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST_F(PaletteScaleWidgetTest, theSymmetricSwitchAndBackKeepsThePositions)
{
    const QGradientStops points = {{0.0, Qt::red}, {0.3, Qt::green}, {1.0, Qt::blue}};
    scale.setPoints(points, false);
    scale.setSymmetric(true);
    // The point at 0 lands on the centre and is not mirrored.
    EXPECT_EQ(scale.pointCount(), 5);
    EXPECT_EQ(scale.minimum(), -scale.maximum());
    EXPECT_DOUBLE_EQ(scale.colorTable().first().first, 0.0);
    EXPECT_EQ(scale.colorTable().first().second, QColor(Qt::blue));
    scale.setSymmetric(false);
    EXPECT_EQ(scale.minimum(), 0.0);
    const QGradientStops back = scale.colorTable();
    ASSERT_EQ(back.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(back.at(i).first, points.at(i).first);
        EXPECT_EQ(back.at(i).second, points.at(i).second);
    }
}

TEST_F(PaletteScaleWidgetTest, pointsThatCannotBeNormalisedChangeNothing)
{
    for (const QGradientStops &points :
         {QGradientStops{{0.4, Qt::white}}, QGradientStops{{0.4, Qt::white}, {0.4, Qt::black}},
          QGradientStops{{0.0, Qt::white}, {std::nan(""), Qt::black}}}) {
        scale.setPoints(points, false);
        EXPECT_EQ(scale.colorTable(), kThreePoints);
    }
    scale.setPoints({{2.0, Qt::white}, {4.0, Qt::black}, {3.0, Qt::gray}}, false);
    EXPECT_EQ(scale.colorTable(), (QGradientStops{{0.0, Qt::white}, {0.5, Qt::gray}, {1.0, Qt::black}}));
}

TEST_F(PaletteScaleWidgetTest, theLookupTableInterpolatesBetweenTheStops)
{
    scale.setPoints({{0.0, QColor(0, 0, 0)}, {0.5, QColor(200, 100, 0)}, {1.0, QColor(200, 100, 255)}}, false);
    const QVector<QRgb> table = scale.colorLookupTable();
    ASSERT_EQ(table.size(), 512);
    for (int i : {0, 100, 255, 300, 511}) {
        const double p = i / 511.0;
        const double low = std::min(p / 0.5, 1.0);
        const double high = std::max((p - 0.5) / 0.5, 0.0);
        EXPECT_EQ(table.at(i),
                  qRgb(int(std::lround(200 * low)), int(std::lround(100 * low)), int(std::lround(255 * high))))
            << i;
    }
}

// The tick marks are black columns from 2 to 5 pixels under the bar.
TEST_F(PaletteScaleWidgetTest, elevenTicksMarkTheRangeAndAnEmptyRangeNone)
{
    const int markRow = (kHeight - 1 - 35) + 3;
    scale.setPoints({{0.0, Qt::black}, {0.2, Qt::blue}, {0.5, Qt::green}, {0.8, Qt::yellow}, {1.0, Qt::red}}, false);
    const auto markColumns = [&] {
        const QImage image = scale.grab().toImage();
        Screenshots::keep(image, Screenshots::currentTestName() + QString::number(scale.minimum()));
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, markRow) == QColor(Qt::black))
                columns << x;
        }
        return columns;
    };
    QList<int> expected;
    for (int i = 0; i <= 10; ++i)
        expected << int(i / 10.0 * ((kWidth - 1 - 10 + 1) - 10) + 10);
    EXPECT_EQ(markColumns(), expected);
    scale.setMinimum(100.0);
    EXPECT_TRUE(markColumns().isEmpty());
}

} // namespace

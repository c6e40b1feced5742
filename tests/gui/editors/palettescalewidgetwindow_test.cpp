// The palette scale in a real window: five colour points on the gradient bar
// with their handles and values, whole even at the ends, and the eleven
// labels of the range; its picture as the reference.
#include "gui/editors/palettescalewidget.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PaletteScaleWidgetWindowTest : public RealWindows::Fixture<testing::Test>
{
};

TEST_F(PaletteScaleWidgetWindowTest, fivePointsLookAsTheirReference)
{
    PaletteScaleWidget scale(nullptr, 100.0, 0.0);
    scale.resize(600, 110);
    scale.setPoints({{0.0, Qt::black}, {0.25, Qt::blue}, {0.5, Qt::green}, {0.75, Qt::yellow}, {1.0, Qt::red}}, false);
    scale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scale));
    // The values over the end points stand whole within the scale.
    int shown = 0;
    for (const QLabel *label : scale.findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        ++shown;
        EXPECT_TRUE(scale.rect().contains(label->geometry())) << label->text().toStdString();
    }
    EXPECT_EQ(shown, 5);
    const QImage picture = scale.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_EDITOR_SCREENS_FOLDER "/palettescale.png")));
}

} // namespace

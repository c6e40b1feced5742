// The guides over a curve view on small canvases: index lines with their
// bounds kept inside the tables, range lines at the edge fraction and just
// past it, the depth curves of a wall along the beams, and labels coloured
// by the theme.
#include "views/framework/canvaslabel.h"
#include "views/framework/curveconstants.h"
#include "views/framework/renderstepguides.h"

#include "common/paramtreefixture.h"
#include "curvestepscene.h"

#include "config/preferences.h"
#include "config/preferencesbase.h"
#include "param/catalogue/preferenceleaves.h"

namespace renderstepguidestest {

using namespace curveconstants;

class GuideStepTest : public CurveStepTest
{
protected:
    QPen guidePen(QRgb colour, bool dashed) const
    {
        QPen pen = plainPen(colour);
        pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
        return pen;
    }
};

TEST_F(GuideStepTest, drawsIndexLinesInsideTheTables)
{
    const struct
    {
        const char *what;
        bool marked;
        QRgb fill;
        int centre, half;
        double markedIndex;
        int low, high, middle, markedRow; // rows; -1 for none
    } cases[] = {
        {"inside", false, ground, 4, 2, 0, 2, 6, 4, -1},
        {"both bounds clamped", false, ground, 1, 9, 0, 0, 9, 1, -1},
        {"marked on a light ground", true, ground, 4, 2, 7.8, 2, 6, 4, 7},
        {"marked on a dark ground", true, darkFill, 4, 2, 20.0, 2, 6, 4, 9},
    };
    useCanvas(12, 12);
    // Level v at row v, ten levels; the end index's pixel is 8.
    scene.geometry.levelTable = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    scene.geometry.sampleTable = {0, 2, 4, 6, 8};
    scene.geometry.endIndex = 4;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        canvas->setFillColor(c.fill);
        canvas->clear();
        curves.centreIndex = c.centre;
        curves.halfWidthIndex = c.half;
        curves.markedIndex = c.markedIndex;
        (c.marked ? indexLinesMarkedStep : indexLinesStep)(scene.mapping, &scene.geometry, curves);
        QImage want(12, 12, QImage::Format_RGB32);
        want.fill(c.fill);
        {
            QPainter p(&want);
            p.setPen(guidePen(guideColour, false));
            p.drawLine(0, c.low, 8, c.low);
            p.drawLine(0, c.high, 8, c.high);
            p.setPen(guidePen(guideColour, true));
            p.drawLine(0, c.middle, 8, c.middle);
            if (c.markedRow >= 0) {
                p.setPen(guidePen(c.fill == darkFill ? markedLineDark : markedLineLight, true));
                p.drawLine(0, c.markedRow, 8, c.markedRow);
            }
        }
        EXPECT_EQ(shown(), want);
    }
}

TEST_F(GuideStepTest, drawsRangeLinesUpToTheFullFraction)
{
    // A pen three pixels wide shows a line at y = H in the last row.
    viewAppearance().aScanLineWidth = 3;
    const int H = 10;
    const struct
    {
        const char *what;
        int mode;
        double value; // Q, in the selected range
        bool lastRowDrawn;
    } cases[] = {
        {"f = 1 in the first range", 1, 20.0, true},
        {"f just above 1", 1, 20.0001, false},
        {"f = 1 in the second range", 0, 5.0, true},
        {"the second range's value in the first range", 1, 5.0, false},
    };
    useCanvas(10, H);
    scene.geometry.sampleTable = {0, 9};
    scene.geometry.endIndex = 1;
    curves.firstRange = {10.0, 20.0};
    curves.secondRange = {-5.0, 5.0};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        canvas->clear();
        curves.rangeMode = c.mode;
        // R and P lie outside both ranges.
        curves.rangeValues = {-100.0, c.value, 100.0};
        rangeLinesStep(scene.mapping, &scene.geometry, curves);
        const QImage image = shown();
        EXPECT_EQ(image.pixel(4, H - 1) == opaque(guideColour), c.lastRowDrawn);
        EXPECT_EQ(image.pixel(4, H - 4), ground);
    }

    // Q, R solid and P dashed, each at the rounded fraction of the height.
    viewAppearance().aScanLineWidth = 1;
    canvas->clear();
    curves.rangeMode = 1;
    curves.rangeValues = {12.0, 13.4, 17.5};
    rangeLinesStep(scene.mapping, &scene.geometry, curves);
    EXPECT_EQ(shown(), expected([&](QPainter &p) {
                  p.setPen(guidePen(guideColour, false));
                  p.drawLine(0, qRound(0.34 * H), 9, qRound(0.34 * H));
                  p.drawLine(0, qRound(0.75 * H), 9, qRound(0.75 * H));
                  p.setPen(guidePen(guideColour, true));
                  p.drawLine(0, qRound(0.2 * H), 9, qRound(0.2 * H));
              }));
}

TEST_F(GuideStepTest, drawsTheWallDepthCurvesAlongTheBeams)
{
    // Straight along the axis (angle 0) the inner wall lies at the wall
    // depth itself: depths 2, 5 and 30 of the range 0 to 10 on a height
    // of 10 give rows 2 and 5, and no third curve.
    useCanvas(12, 10);
    scene.mapping.beamAngles = {0.0f, 0.0f, 0.0f, 0.0f};
    scene.geometry.sampleTable = {0, 3, 6, 9, 11};
    curves.depths = {2.0, 5.0, 30.0};
    curves.outerRadius = 50.0;
    curves.depthRange = {0.0, 10.0};
    computedCurvesStep(scene.mapping, &scene.geometry, curves);
    EXPECT_EQ(shown(), expected([&](QPainter &p) {
                  for (int j = 1; j < 4; ++j) {
                      p.setPen(guidePen(guideColour, true));
                      p.drawLine(scene.geometry.sampleTable[j - 1], 2, scene.geometry.sampleTable[j], 2);
                      p.setPen(guidePen(guideColour, false));
                      p.drawLine(scene.geometry.sampleTable[j - 1], 5, scene.geometry.sampleTable[j], 5);
                  }
              }));
}

class LabelStepTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        createPreferences(root(), QStringLiteral("prefs"));
    }
};

TEST_F(LabelStepTest, colorsTheLabelByTheme)
{
    QObject owner;
    MappingScene scene;
    DrawingCanvas canvas(&owner, 30, 20);
    scene.geometry.canvas = &canvas;
    CanvasLabel label;
    label.entries = {{QPoint(1, 15), "A"}};
    CurveStepRecord record;
    labelColorStep(scene.mapping, &scene.geometry, record);
    record.label = &label;
    for (const int theme : {0, 1}) {
        {
            hmi::param::ParamLocker locker;
            static_cast<PreferencesBase *>(root()->child(QStringLiteral("prefs")))
                ->uiPalette()
                ->setValue(TwoWayChoiceQ(theme));
        }
        const QRgb background = theme == 0 ? 0xFFFFFFFF : 0xFF000000;
        const QRgb fill = theme == 0 ? 0xFF000000 : 0xFFFFFFFF;
        canvas.setFillColor(fill);
        canvas.clear();
        labelColorStep(scene.mapping, &scene.geometry, record);
        EXPECT_EQ(label.color, background);
        canvas.lock();
        const QImage image = canvas.image()->copy();
        canvas.unlock();
        bool drawn = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                drawn = drawn || image.pixel(x, y) == background;
        EXPECT_TRUE(drawn) << theme;
    }
}

} // namespace renderstepguidestest

// The sub-curve base over a real A-scan: the curve's nodes stand at their
// levels on the view, move with the scan's gains only while the reference
// correction is on, and are drawn in the palette's contrast colour.
#include "views/cursors/kinds/subcurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "views/cursors/kinds/daccurvecursor.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/datamapping.h"

#include "config/preferencesbase.h"
#include "config/processing/curvepoint.h"
#include "config/processing/dacsource.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanconfigmemberalpha.h"

#include "param/core/leaf.h"
#include "param/core/paramsys.h"
#include "param/values/boolvalueleaf.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace subcurvecursordrawtest {

using hmi::param::ParamLocker;

// An opaque mid grey that is neither the white nor the black of the main curve's two palettes, so
// a pixel still equal to it shows that nothing was drawn there.
constexpr QRgb background = 0xFF808080;

// Each test starts from one registered, shown curve that is flat at 50 %. A test then changes the
// gains, the palette or the stored results and checks either the points that prepare() leaves in
// the cursor or the pixels that drawn() returns. The expected positions come from pixelOf(), which
// works them out apart from the cursor.
class SubCurveCursorDrawTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        makeView();
        curve = new DacCurveCursor(-1, view.get(), view->cursorManager().cursorsAxes());
        ASSERT_FALSE(view->cursorManager().registerCursor(curve).isEmpty());
        ParamLocker locker;
        // Two nodes at 50 % over samples 10 to 40 of the shown beam.
        curve->processingNode()
            ->editableResult(int(curve->sourceIndex()))
            ->replacePoints({CurvePoint{10.0, 10, 50.0}, CurvePoint{40.0, 40, 50.0}});
        curve->setShown(true);
    }

    // The value is read back after the write, so a leaf that clamps or ignores the number is
    // reported here by its name and not later as a pixel in the wrong place.
    void setScanNumber(const char *name, double value)
    {
        ParamLocker locker;
        auto *leaf = dynamic_cast<hmi::param::Leaf *>(scan()->child(QLatin1String(name)));
        ASSERT_TRUE(leaf) << name;
        leaf->setValueFromVariant(value);
        ASSERT_DOUBLE_EQ(leaf->variantValue().toDouble(), value) << name;
    }

    // Where a point of the curve at its level in percent stands on the view.
    QPoint pixelOf(const CurvePoint &point, double gainOverReference = 0.0)
    {
        // A gain over the reference scales the amplitude by 10^(dB/20): at +6 dB the factor is
        // about 1.995, so a node at 50 % stands where one at 99.8 % would, and at -6 dB where one
        // at 25.1 % would.
        const double level = view->dataMapping().levelFullScale * SubCurveCursor::unitScale
            * std::pow(10.0, gainOverReference / 20.0) * point.value;
        // The level is cut to a whole number, not rounded. The tests compare these points with the
        // cursor's for equality, so another rounding here could put an expectation one pixel off.
        return view->samplePixel(point.sampleIndex, int(level));
    }

    // The lock ends when this returns, while the reference lives on. A caller that changes the
    // curve through it takes its own lock, and has to fetch it again once the node's results were
    // cleared.
    FittedCurve &fitted()
    {
        ParamLocker locker;
        return *dynamic_cast<FittedCurve *>(curve->processingNode()->resultData(int(curve->sourceIndex())).data());
    }

    // The middle of a flat curve's first two points.
    QPoint middleOf(const CurvePointList &points) { return (pixelOf(points.at(0)) + pixelOf(points.at(1))) / 2; }

    QImage drawn()
    {
        // This format keeps the alpha, so the comparisons of a pixel with rgba() cover the opacity
        // as well as the colour.
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        curve->draw(&painter);
        return image;
    }

    void setPalette(int palette)
    {
        ParamLocker locker;
        auto *prefs = dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
        ASSERT_TRUE(prefs);
        prefs->uiPalette()->setValue(TwoWayChoiceQ(palette));
        ASSERT_EQ(prefs->uiPalette()->integerValue(), palette);
    }

    DacCurveCursor *curve = nullptr;
};

TEST_F(SubCurveCursorDrawTest, theNodesMoveWithTheGainsOnlyWhileTheReferenceCorrectionIsOn)
{
    // The reference stays at 20 dB for all the cases, so the expected shift is the gain less 20
    // while the correction is on (26 gives 6, 14 gives -6) and 0 while it is off.
    setScanNumber("gainRef", 20.0);
    const struct
    {
        bool correction;
        double gain;
        double shift;
    } cases[] = {{false, 20.0, 0.0}, {false, 26.0, 0.0}, {true, 26.0, 6.0}, {true, 14.0, -6.0}, {false, 14.0, 0.0}};
    // The cases run in order on the same cursor: the last one switches the correction off after
    // two shifted ones, so the nodes must come back to their plain levels.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "correction " << c.correction << ", gain " << c.gain);
        curve->setReferenceCorrection(c.correction);
        setScanNumber("gain", c.gain);
        // In the second and the fourth case the correction is the same as in the case before, so
        // there only the gain can have marked the points. The mark is expected even with the
        // correction off, when the nodes end where they were.
        EXPECT_TRUE(curve->arePointsStale()) << "a change of the gain marks the points";
        curve->prepare();
        const CurvePointList points = fitted().points();
        ASSERT_EQ(curve->nodePoints().size(), 2);
        ASSERT_EQ(points.size(), 2);
        EXPECT_EQ(curve->nodePoints()[0], pixelOf(points[0], c.shift));
        EXPECT_EQ(curve->nodePoints()[1], pixelOf(points[1], c.shift));
        // Between two nodes the curve is one straight piece, so it needs no points besides the
        // nodes.
        EXPECT_EQ(curve->curvePoints(), curve->nodePoints());
    }
    // The nodes of the last case are still in the cursor here, so prepare() must empty the list
    // for a hidden curve and not just leave it alone.
    curve->setShown(false);
    curve->prepare();
    EXPECT_TRUE(curve->nodePoints().isEmpty()) << "a hidden curve has no nodes";
}

// The main curve in the palette's contrast colour between its nodes (white
// on the light palette, black on the dark one), its sub-curves in their
// colours by level over it: the scan's two at 100 % and 50 % of it.
TEST_F(SubCurveCursorDrawTest, theCurvesAreDrawnInThePalettesColourAndTheirColoursByLevel)
{
    EXPECT_EQ(SubCurveCursor::mainCurveColour(0), QColor(Qt::white));
    EXPECT_EQ(SubCurveCursor::mainCurveColour(1), QColor(Qt::black));
    // An index past the two palettes gives a fully transparent colour.
    EXPECT_EQ(SubCurveCursor::mainCurveColour(2).alpha(), 0);
    curve->prepare();
    // Both lists are copies, because truncateChannels(0) below removes the sub-curves while the
    // lower one's place is still needed to show that nothing is drawn there any more.
    CurvePointList main;
    CurvePointList lower;
    {
        ParamLocker locker;
        ASSERT_EQ(fitted().channelCount(), 2);
        ASSERT_EQ(curve->subCurveCount(), 2);
        main = fitted().points();
        lower = fitted().channelPoints(1);
        ASSERT_EQ(fitted().channelPoints(0), main) << "the first sub-curve stands on the main curve";
    }
    // The main curve is at 50 % and the lower sub-curve at half of that, 25 %. If both fell on one
    // pixel, the colour checks below could not tell them apart.
    ASSERT_NE(middleOf(lower), middleOf(main));
    setPalette(0);
    QImage image = drawn();
    EXPECT_EQ(image.pixel(middleOf(lower)), SubCurveCursor::secondLevelColour.rgba());
    EXPECT_EQ(image.pixel(middleOf(main)), SubCurveCursor::firstLevelColour.rgba()) << "drawn over the main one";

    {
        ParamLocker locker;
        // The first sub-curve covers the main curve exactly, so the palette's colour can only be
        // seen once the sub-curves are gone.
        fitted().truncateChannels(0);
    }
    for (const int palette : {0, 1}) {
        setPalette(palette);
        image = drawn();
        EXPECT_EQ(image.pixel(middleOf(main)), SubCurveCursor::mainCurveColour(palette).rgba()) << palette;
        EXPECT_EQ(image.pixel(middleOf(lower)), background) << "no sub-curves";
    }
}

// A result of the view's beam derived from the curve of the next beam is
// frozen: its curve is drawn dashed, a real one solid.
TEST_F(SubCurveCursorDrawTest, aCurveDerivedFromAnotherBeamsIsDrawnDashed)
{
    setPalette(0);
    const int own = int(curve->sourceIndex());
    // The second case puts its curve on the beam after the view's own, which therefore must exist
    // in the data file.
    ASSERT_LT(own + 1, viewdatafile::kBeams);
    const struct
    {
        const char *what;
        int realBeam;
        bool dashed;
    } cases[] = {{"a real result", own, false}, {"a derived result", own + 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            DataProcessingNode *node = curve->processingNode();
            // The old results go first and only the case's real beam gets points. When that is the
            // next beam, a result for the view's own beam can only come from the derivation, which
            // the asserts on hasResult() and isDerived() confirm.
            node->clearResults();
            node->editableResult(c.realBeam)->replacePoints({CurvePoint{10.0, 10, 50.0}, CurvePoint{40.0, 40, 50.0}});
            DacSource::dacGroup(node)->autoRefresh()->setValue(true);
            node->update();
            node->curveChanged(c.realBeam);
            ASSERT_TRUE(node->hasResult(own));
            ASSERT_EQ(node->result(own)->isDerived(), c.dashed);
            ASSERT_EQ(fitted().points().size(), 2);
            // A sub-curve in its own colour would lie over the main line and spoil the count of
            // the main colour's pixels.
            fitted().truncateChannels(0);
        }
        // The results were replaced on the node and not through the cursor, so its points are
        // marked by hand before it is drawn.
        curve->markPointsStale();
        const QImage image = drawn();
        EXPECT_EQ(curve->isDashed(), c.dashed);
        const CurvePointList points = fitted().points();
        const QPoint from = pixelOf(points.at(0));
        const QPoint to = pixelOf(points.at(1));
        // The count below reads a single row of the image, which holds the whole line only if the
        // line is level. The length asked for leaves room for several dashes.
        ASSERT_EQ(from.y(), to.y());
        ASSERT_GT(to.x() - from.x(), 40);
        int drawnPixels = 0;
        int pixels = 0;
        // A few pixels at both ends are left out to keep clear of the nodes: for a line from x 100
        // to 150 the loop reads 103 to 147, 45 pixels.
        for (int x = from.x() + 3; x < to.x() - 2; ++x, ++pixels)
            drawnPixels += image.pixel(x, from.y()) == SubCurveCursor::mainCurveColour(0).rgba() ? 1 : 0;
        const double share = double(drawnPixels) / pixels;
        if (c.dashed) {
            // The lower bound rules out a missing line and the upper one a solid line, without
            // fixing the length of the dashes or where they begin.
            EXPECT_GT(share, 0.3);
            EXPECT_LT(share, 0.9);
        } else {
            EXPECT_EQ(drawnPixels, pixels);
        }
    }
}

} // namespace subcurvecursordrawtest

// The focal-law graph views 28 and 29 and the plain wedge-delay window view
// 31 on the view tests' data file: units, ranges and mirrors by layout
// mode, the level and column tables, the render passes, the scan kinds each
// twin serves, its extents and watches, and the pictures of a frame.
#include "../canvascopy.h"
#include "../ownedcanvaslayout.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"
#include "spreadlevels.h"

#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewwhiskey.h"
#include "views/types/hviewxray.h"
#include "views/types/hviewzulu.h"
#include "views/types/lawgraphsteps.h"

#include "document/stages/framedecoder.h"

#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/unitname.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <set>

namespace focallawgraphviewstest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// Runs real graph views on the scan of a written data file and checks them through their state and
// their pictures. A thin wrapper class opens each view's protected hooks, so a test can call a
// table rebuild, a render pass or a decoder fill directly, without a full render. A shared fixture
// owns the one view under test. The picture tests set the gates first, then make the view, move
// its cursor point to a frame, render, and only then read pixels. Scan parameters are reached
// under a parameter locker and a view's geometry, record and passes under the view's lock, each in
// a short scope.
template <typename View>
class Exposed : public View
{
public:
    using View::fillFrameDecoder;
    using View::postConstructHook;
    using View::renderPass0;
    using View::resizeContentHook;
    using View::View;
};
using Whiskey = Exposed<HViewWhiskey>;
using Xray = Exposed<HViewXray>;
using Zulu = Exposed<HViewZulu>;

// Sets the gate every view reads: the sensitivity gate (view 28), the
// auxiliary gate (view 29) and the wedge-delay gate (views 30 and 31), over
// every law.
void setGates(ExtendedScanConfig *config, double start, double range)
{
    ParamLocker locker;
    // All three gates get the same band, so a test need not know which of them its view reads.
    for (const CalibrationGate *gate :
         {&config->sensitivityGate(), &config->auxiliaryGate(), &config->wedgeDelayGate()}) {
        gate->firstBeam->setValueFromVariant(0);
        // With the first law at 0, this count makes the gate cover laws 0 to kBeams - 1.
        gate->beamCount->setValueFromVariant(kBeams);
        gate->start->setValue(start);
        gate->range->setValue(range);
    }
    config->sensitivityGateMode()->setValue(ThreeWayChoiceR(0));
    config->wedgeDelayGateMode()->setValue(ThreeWayChoiceR(0));
}

// Searches by dynamic type and returns the first match, or null when no member is such a group, so
// a caller has to check the result.
ScanMemberGroup *memberGroupOf(ExtendedScanConfig *config)
{
    for (hmi::param::Param *member : config->members()) {
        if (auto *group = dynamic_cast<ScanMemberGroup *>(member))
            return group;
    }
    return nullptr;
}

// The level and law tables spread over one pixel less than the picture, so these sizes give spans
// of 60 columns and 100 rows. The expected values are computed from the constants and follow a
// change of them.
constexpr int kWidth = 61;
constexpr int kHeight = 101;

// Holds the view under test and the steps that bring it to a picture. Gates belong before make(),
// and showFrame() before render(), since render() draws whatever frame the point stands on.
class LawGraphFixture : public ViewDataFileTest
{
protected:
    void TearDown() override
    {
        // The view goes first, while the file and scan it was built on still exist; the base class
        // tears those down last.
        view.reset();
        // A null receiver drops the pending events of every object, so nothing posted during this
        // test is delivered in the next one.
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    // The cast gives null for a scan whose parameters are of another type; the tests over several
    // scan types use that to tell whether the scan has calibration gates.
    ExtendedScanConfig *gated() const { return dynamic_cast<ExtendedScanConfig *>(scan()->scanParameters()); }

    // The band from just below the start path to just above the stop path:
    // every peak of the file lies in it.
    void setWideBand()
    {
        double top = 0.0;
        double bottom = 0.0;
        {
            // The locker's scope ends before setGates() takes one of its own, so the two are never
            // held nested.
            ParamLocker locker;
            top = gated()->startPathLeaf()->variantValue().toDouble();
            bottom = gated()->stopPathLeaf()->variantValue().toDouble();
        }
        // The half unit added at the top and the whole unit taken off the length leave half a unit
        // free at both ends: paths from 2 to 12 give a start of 2.5 and a range of 9, ending at
        // 11.5. The scan's path has to be longer than one unit for the range to be positive.
        setGates(gated(), top + 0.5, bottom - top - 1.0);
    }

    // Returns null when analysis mode can't be entered, which is why callers assert on the result.
    // The pointer is not owning: it keeps the concrete type for the test and dies with the next
    // reset of the fixture's view.
    template <typename View>
    View *make(int layoutMode = 0)
    {
        if (!enterAnalysisMode())
            return nullptr;
        auto *made = new View(fileKey, scanKey, QString());
        // Ownership passes to the fixture before the layout. An earlier view is deleted only here,
        // after the new one was built, so a test that makes two resets the first itself to keep
        // them from coexisting.
        view.reset(made);
        spreadLevelsOverPalette(*view);
        layOutOnOwnCanvas(*view, layoutMode, kWidth, kHeight);
        return made;
    }

    void showFrame(int frame)
    {
        ParamLocker locker;
        // The cast is unchecked and relies on the view's data source node being a LayerProperties.
        CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
        // Frame numbers become a position on two axes, line and scan step, each scaled by the same
        // axis step.
        point->setPosition(lineOf(frame) * kAxisStep, scanStepOf(frame) * kAxisStep);
    }

    void render()
    {
        // Events already posted are delivered before the resize and the render request, so they
        // can't arrive between the request and the wait.
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        // A failed assertion returns from this method only; the calling test carries on with its
        // next statement.
        ASSERT_TRUE(waitForRendering(*view));
    }

    int scanKind() const
    {
        ParamLocker locker;
        return scan()->scanKind();
    }

    // What the render-request flag watches, by path.
    std::set<QString> watchedPaths() const
    {
        ParamLocker locker;
        const QStringList paths = view->changeFlag(HView::renderRequestFlag)->watchedPaths();
        // The set drops repeated paths, so the sizes that tests compare count distinct parameters.
        return std::set<QString>(paths.cbegin(), paths.cend());
    }
    // What the view's own subscription adds to the framework's.
    template <typename View>
    std::set<QString> addedWatches(View &shown)
    {
        // The framework's subscription has to come first, as it forms the baseline that is
        // subtracted below. The paths are read through the fixture's own view, so the argument
        // must be that same object.
        shown.subscribeParameters();
        const std::set<QString> framework = watchedPaths();
        {
            // Released before watchedPaths() takes its own locker.
            ParamLocker locker;
            shown.postConstructHook();
        }
        const std::set<QString> all = watchedPaths();
        std::set<QString> added;
        // Both ranges must be sorted, which std::set guarantees. A path the framework already
        // watched is not counted, even if the view's hook adds it again.
        std::set_difference(all.cbegin(), all.cend(), framework.cbegin(), framework.cend(),
                            std::inserter(added, added.end()));
        return added;
    }

    std::unique_ptr<HView> view;
};

using LawGraphTest = LawGraphFixture;

TEST_F(LawGraphTest, theSidesShowTheLawsAndTheLevelsByLayoutModeAndMirrorByTheirTables)
{
    Whiskey *shown = make<Whiskey>();
    ASSERT_NE(shown, nullptr);
    float lawLow = 0.0f;
    float lawHigh = 0.0f;
    float levelLow = 0.0f;
    float levelHigh = 0.0f;
    {
        HViewLock lock(shown);
        // A scan of kind 0 tags its laws by angle: the first and last of the
        // laws' values.
        ASSERT_EQ(shown->dataMapping().sourceKind, 0);
        const QVector<float> &values = shown->dataMapping().beamAngleValues;
        ASSERT_EQ(values.size(), kBeams);
        lawLow = values.first();
        lawHigh = values.last();
        levelLow = 0.0f;
        // The top of the amplitude axis in percent: one past the highest level, divided by full
        // scale. It is exactly 100 only if those two are equal.
        levelHigh = float(HView::mappingHighestLevel + 1) / float(HView::mappingFullScale) * 100.0f;
    }
    struct Case
    {
        int mode;
        bool lawsAcross;
        bool horizontalMirror;
        bool verticalMirror;
    };
    // The horizontal mirrors are read from the view's own table, so these cases check that the
    // right entry is used for the mode, not what the entry says. The vertical mirrors are spelled
    // out and do pin the values.
    const Case cases[] = {
        {0, true, FocalLawGraphView::horizontalMirrors[0], true},
        {1, true, FocalLawGraphView::horizontalMirrors[1], true},
        {2, false, FocalLawGraphView::horizontalMirrors[2], false},
        {3, false, FocalLawGraphView::horizontalMirrors[3], true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        {
            HViewLock lock(shown);
            shown->applyLayoutMode(quint32(c.mode), true);
        }
        // The level range starts at 0, so a side left unwritten at -1 fails the comparison.
        float low1 = -1.0f, high1 = -1.0f, low2 = -1.0f, high2 = -1.0f;
        shown->rangeOfSide1(low1, high1);
        shown->rangeOfSide2(low2, high2);
        EXPECT_FLOAT_EQ(c.lawsAcross ? low1 : low2, lawLow);
        EXPECT_FLOAT_EQ(c.lawsAcross ? high1 : high2, lawHigh);
        EXPECT_FLOAT_EQ(c.lawsAcross ? low2 : low1, levelLow);
        EXPECT_FLOAT_EQ(c.lawsAcross ? high2 : high1, levelHigh);
        EXPECT_EQ(shown->isHorizontallyMirrored(), c.horizontalMirror);
        EXPECT_EQ(shown->isVerticallyMirrored(), c.verticalMirror);
        // Degrees for the laws by angle, the amplitude axis its own unit.
        EXPECT_EQ(c.lawsAcross ? shown->firstSideUnit() : shown->secondSideUnit(), int(Unit::DegreeSign));
        EXPECT_EQ(c.lawsAcross ? shown->secondSideUnit() : shown->firstSideUnit(), Axis(AmplitudeAxisKind).unit());
    }
    // A special layout writes no range, and mirrors nothing.
    {
        HViewLock lock(shown);
        shown->applyLayoutMode(4, true);
    }
    // One pair of variables serves both sides: it still holds -7 at the end only if neither call
    // wrote to it.
    float low = -7.0f;
    float high = -7.0f;
    shown->rangeOfSide1(low, high);
    shown->rangeOfSide2(low, high);
    EXPECT_EQ(low, -7.0f);
    EXPECT_EQ(high, -7.0f);
    EXPECT_FALSE(shown->isHorizontallyMirrored());
    EXPECT_FALSE(shown->isVerticallyMirrored());
}

TEST_F(LawGraphTest, aRebuildTablesTheLevelsDownFromTheTopAndTheLawsAcross)
{
    Whiskey *shown = make<Whiskey>();
    ASSERT_NE(shown, nullptr);
    HViewLock lock(shown);
    // Called directly under the lock, the hook builds the tables without a render, so they can be
    // compared entry by entry.
    shown->resizeContentHook();
    const ViewGeometry &shape = shown->geometry();
    EXPECT_EQ(shape.valueLow, 0);
    EXPECT_EQ(shape.valueHigh, 16376);
    // 100 rows over 16376 levels is about 0.0061 pixels a level, or some 164 levels to a row.
    // Level 0 gives 16375 * 0.0061065 = 99.99, cut to row 99; level 5000 gives 69.46, row 69;
    // level 16375 gives row 0.
    const float perLevel = (float(kHeight) - 1.0f) / 16376.0f;
    const float perLaw = (float(kWidth) - 1.0f) / float(kBeams - 1);
    EXPECT_FLOAT_EQ(shown->record().scale.lineLevelScale.pixelsPerLevel, perLevel);
    EXPECT_FLOAT_EQ(shown->record().scale.lineLevelScale.pixelsPerLine, perLaw);
    ASSERT_GE(shape.levelTable.size(), 16376);
    for (int i : {0, 1, 5000, 16374, 16375})
        EXPECT_EQ(shape.levelTable.at(i), int(float(16375 - i) * perLevel)) << i;
    EXPECT_EQ(shape.levelTable.at(16375), 0);
    EXPECT_EQ(shape.levelTable.at(0), kHeight - 1 - 1) << "the lowest level one row above the bottom";
    // The table may be longer than the level range. Entries past it continue the formula at or
    // above the top row, so they may be zero or negative but never a row further down.
    for (int i = 16376; i < shape.levelTable.size(); ++i)
        ASSERT_LE(shape.levelTable.at(i), 0) << i;
    ASSERT_EQ(shape.sampleTable.size(), kBeams);
    for (int law = 0; law < kBeams; ++law)
        EXPECT_EQ(shape.sampleTable.at(law), int(float(law) * perLaw)) << law;
}

TEST_F(LawGraphTest, theSampledTwinKeepsTheLevelRangeOfItsMapping)
{
    Xray *shown = make<Xray>();
    ASSERT_NE(shown, nullptr);
    int rectified = 0;
    {
        // Read in a scope of its own, so the parameter locker is gone before the view's lock is
        // taken.
        ParamLocker locker;
        rectified = SourceScan(*scan()).rectification();
    }
    HViewLock lock(shown);
    shown->resizeContentHook();
    // Rectified samples have no negative levels, so the range starts at 0; otherwise it reaches
    // down to the lowest signed level.
    EXPECT_EQ(shown->geometry().valueLow, rectified != 0 ? 0 : HView::signedLowestLevel);
    EXPECT_EQ(shown->geometry().valueHigh, HView::mappingHighestLevel);
}

TEST_F(LawGraphTest, theCurveAndLevelLinesAreDrawnOnlyInTheHorizontalLayouts)
{
    Whiskey *shown = make<Whiskey>();
    ASSERT_NE(shown, nullptr);
    // Values, a cleared picture, the curve, the level lines, then the grid.
    for (const auto &c : {std::make_pair(0, 5), std::make_pair(1, 5), std::make_pair(2, 3), std::make_pair(3, 3)}) {
        SCOPED_TRACE(c.first);
        HViewLock lock(shown);
        shown->applyLayoutMode(quint32(c.first), true);
        // The same view runs through all four modes, so the exact counts also show that the list
        // starts afresh on each call instead of growing.
        shown->renderPasses();
        EXPECT_EQ(shown->renderState()->renderList.size(), c.second);
    }
}

TEST_F(LawGraphTest, theReducedWindowViewAddsOnlyThePictureToItsPass)
{
    Zulu *shown = make<Zulu>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->viewTypeId(), 31);
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // A fresh state for each mode, apart from the view's own, so that its list holds only what
        // this one pass adds.
        RenderState state(0, 0);
        HViewLock lock(shown);
        shown->applyLayoutMode(quint32(mode), true);
        shown->renderPass0(&state);
        EXPECT_EQ(state.renderList.size(), 1);
    }
}

TEST(LawGraphExtentsTest, settingsRoundToTheNearestLevelHalvesUpwards)
{
    struct Case
    {
        double x;
        int nearest;
    };
    // The cases fit floor(x + 0.5): -2.5 becomes -2, where std::round would give -3, and -2.6
    // becomes -3. NaN gives 0 and values beyond int stop at its limits, since a plain cast of
    // either would be undefined.
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {-2.6, -3},
        {-0.4, 0},
        {0.49, 0},
        {std::nan(""), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FocalLawGraphView::nearest(c.x), c.nearest) << c.x;
}

TEST_F(LawGraphTest, theExtentsAreTheLevelsOfTheSettingsOfEachTwin)
{
    const double scale = FocalLawGraphView::extentFactorF1 * FocalLawGraphView::extentFactorF2;
    ScanMemberGroup *group = memberGroupOf(gated());
    ASSERT_NE(group, nullptr);
    {
        ParamLocker locker;
        // The four settings differ from each other, so an extent taken from the wrong leaf shows
        // up as a wrong level, provided the scale keeps them apart after rounding.
        gated()->referenceAmplitudeLeaf()->setValueFromVariant(80.0);
        gated()->sensitivityTolerance()->setValueFromVariant(6.0);
        group->curveLevel()->setValueFromVariant(40.0);
        group->windowSlope()->setValueFromVariant(3.0);
    }
    Whiskey *whiskey = make<Whiskey>();
    ASSERT_NE(whiskey, nullptr);
    // Called without the view's lock held; the lock is taken only afterwards, to read the record.
    whiskey->refreshDisplaySettings();
    {
        HViewLock lock(whiskey);
        EXPECT_EQ(whiskey->record().firstExtent, FocalLawGraphView::nearest(80.0 * scale));
        EXPECT_EQ(whiskey->record().secondExtent, FocalLawGraphView::nearest(6.0 * scale));
        // This twin has no third setting, so its extent stays 0, while the other twin fills it
        // from the window slope.
        EXPECT_EQ(whiskey->record().thirdExtent, 0.0f);
    }
    EXPECT_EQ(addedWatches(*whiskey).size(), 6u) << "the two settings, the gate's start, range, first law and count";
    view.reset();

    Xray *xray = make<Xray>();
    ASSERT_NE(xray, nullptr);
    xray->refreshDisplaySettings();
    {
        HViewLock lock(xray);
        EXPECT_EQ(xray->record().firstExtent, FocalLawGraphView::nearest(80.0 * scale));
        // The second extent has a different source in each twin: the group's curve level here, the
        // sensitivity tolerance in the other.
        EXPECT_EQ(xray->record().secondExtent, FocalLawGraphView::nearest(40.0 * scale));
        EXPECT_EQ(xray->record().thirdExtent, float(FocalLawGraphView::nearest(3.0 * scale)));
    }
    EXPECT_EQ(addedWatches(*xray).size(), 5u) << "the three settings, the gate's start and range";
}

// Draws the frame and checks law 2's point: its column across, the row of
// its peak's level down, in the curve colour.
template <typename View>
void expectLawTwoAtItsLevel(View *shown, int frame)
{
    const int law = 2;
    const QImage image = canvasCopy(*shown);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(shown->valueOfLaw(law), quint16(peakLevel(law)));
    int low = 0;
    int high = 0;
    {
        HViewLock lock(shown);
        low = shown->geometry().valueLow;
        high = shown->geometry().valueHigh;
    }
    const float perLevel = (float(kHeight) - 1.0f) / float(high - low);
    const float perLaw = (float(kWidth) - 1.0f) / float(kBeams - 1);
    // The file holds the full sample value; the graph's levels are that value shifted right, so
    // the shift must come before the row is worked out.
    const int level = peakLevel(law) >> lawgraphsteps::levelShift;
    const int x = int(float(law) * perLaw);
    // The same formula as the level table, written for a range that need not start at 0. The low
    // bound cancels out of the bracket and acts only through perLevel: for 0 to 16376, level 5000
    // lands on row 69.
    const int y = int(float(high - low - (level - low) - 1) * perLevel);
    // QColor ignores the alpha of a QRgb and rgb() returns an opaque colour, so the comparison is
    // with a fully opaque value.
    const QRgb curve = QColor(QRgb(viewAppearance().aScanLineColor)).rgb();
    EXPECT_EQ(image.pixel(x, y), curve) << "frame " << frame << " at " << x << ", " << y;
    // Another law's level is not drawn in law 2's column.
    const int other = int(float(high - low - ((peakLevel(0) >> lawgraphsteps::levelShift) - low) - 1) * perLevel);
    // This holds only while the peaks of laws 0 and 2 fall on different rows; were they to share
    // one, it would contradict the check above.
    EXPECT_NE(image.pixel(x, other), curve);
}

TEST_F(LawGraphTest, theEchoCurveShowsEachLawsPeakAtItsLevel)
{
    // Without a band over the peaks the laws would have no known value to compare with; it is set
    // before the view is made.
    setWideBand();
    Whiskey *shown = make<Whiskey>();
    ASSERT_NE(shown, nullptr);
    const int frame = 7;
    showFrame(frame);
    render();
    for (int law = 0; law < kBeams; ++law)
        EXPECT_EQ(shown->valueOfLaw(law), quint16(peakLevel(law))) << law;
    EXPECT_EQ(shown->valueOfLaw(kBeams), 0) << "past the laws";
    expectLawTwoAtItsLevel(shown, frame);
}

TEST_F(LawGraphTest, theSampledFocalLawViewShowsLawTwosPeakAtItsLevel)
{
    setWideBand();
    Xray *shown = make<Xray>();
    ASSERT_NE(shown, nullptr);
    const int frame = kFramesPerLine + 2;
    showFrame(frame);
    render();
    expectLawTwoAtItsLevel(shown, frame);
}

TEST_F(LawGraphTest, theReducedWindowViewColoursLawTwosPeak)
{
    setWideBand();
    Zulu *shown = make<Zulu>();
    ASSERT_NE(shown, nullptr);
    const int frame = 3;
    showFrame(frame);
    render();
    const QImage image = canvasCopy(*shown);
    ViewPaletteState palette;
    QVector<int> starts;
    QVector<int> ends;
    double pixelsPerLine = 0.0;
    {
        // The palette, windows and scale are copied out under the lock after the render, so the
        // checks below work on one consistent state without holding it.
        HViewLock lock(shown);
        palette = shown->geometry().palette;
        starts = shown->windowStarts();
        ends = shown->windowEnds();
        pixelsPerLine = shown->rangeRecord().scale.lineScale.pixelsPerLine;
    }
    // If two levels of the file shared a colour, the pixel check at the end could pass on the
    // wrong sample.
    ASSERT_TRUE(
        eachWrittenLevelHasItsOwnColour([&palette](int level) { return tableColour(palette, levelIndex(level)); }));
    const int law = 2;
    ASSERT_EQ(starts.size(), kBeams);
    const int peak = peakSample(law, frame);
    // The row below is worked out from the offset into the law's window, so the peak has to lie
    // inside it.
    ASSERT_GE(peak, starts.at(law));
    ASSERT_LE(peak, ends.at(law));
    // The first row of the window that shows the peak sample.
    const int span = ends.at(law) - starts.at(law) + 1;
    // A row y shows sample offset floor(y * span / kHeight), so the first row of an offset is
    // rounded up. With a span of 40, offset 10 gives 25.25 and so row 26: row 25 would still show
    // offset 9.
    const int y = int(std::ceil(double(peak - starts.at(law)) * kHeight / span));
    // Rounded up for the same reason: at 12.2 pixels a line, law 2 starts at 24.4 and column 25 is
    // the first wholly its own.
    const int x = int(std::ceil(law * pixelsPerLine));
    EXPECT_EQ(image.pixel(x, y), tableColour(palette, levelIndex(peakLevel(law)))) << x << ", " << y;
}

// The views on scans of each type: the kinds each twin serves get extents
// and watches, the others neither; a scan without calibration gates gets no
// band lists and one error line.
class LawGraphScanTest : public LawGraphFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    QString writtenScanType() const override { return QString::fromLatin1(GetParam()); }
};

TEST_P(LawGraphScanTest, onlyTheKindsOfEachTwinGetExtentsAndWatches)
{
    const int kind = scanKind();
    const bool calibrated = gated() != nullptr;
    if (calibrated) {
        ParamLocker locker;
        // A reference amplitude other than zero, so that a first extent of 0 later on means that
        // the view did not set it.
        gated()->referenceAmplitudeLeaf()->setValueFromVariant(50.0);
    }
    struct Twin
    {
        int id;
        std::set<int> kinds;
    };
    // Kinds 0, 1 and 6 are served by both twins, kind 4 only by view 28 and kind 5 only by view
    // 29.
    for (const Twin &twin : {Twin{28, {0, 1, 4, 6}}, Twin{29, {0, 1, 5, 6}}}) {
        SCOPED_TRACE(twin.id);
        FocalLawGraphView *shown = nullptr;
        std::set<QString> added;
        // Its decoder, filled twice, gets empty lists; a scan without
        // calibration gates says so once.
        FrameDecoder decoder;
        // Generic because the hook is opened separately in each wrapper class and can't be called
        // through the common base pointer. The second fill is there to show that the error is not
        // logged again.
        auto fillTwice = [&decoder](auto &exposed) {
            HViewLock lock(&exposed);
            exposed.fillFrameDecoder(decoder);
            exposed.fillFrameDecoder(decoder);
        };
        if (twin.id == 28) {
            auto *made = make<Whiskey>();
            ASSERT_NE(made, nullptr);
            added = addedWatches(*made);
            fillTwice(*made);
            shown = made;
        } else {
            auto *made = make<Xray>();
            ASSERT_NE(made, nullptr);
            added = addedWatches(*made);
            fillTwice(*made);
            shown = made;
        }
        shown->refreshDisplaySettings();
        const bool served = twin.kinds.count(kind) > 0;
        {
            HViewLock lock(shown);
            // Comparing two truth values checks both directions: a served kind must have an extent
            // and an unserved one must not.
            EXPECT_EQ(shown->record().firstExtent != 0, served && calibrated);
        }
        EXPECT_EQ(!added.empty(), served && calibrated);
        const QStringList logged = takeLoggedErrors();
        // Only the line about missing gates is counted; the full log is printed if the count is
        // wrong. It is collected in each round, so each twin has to report once for itself.
        const int told = int(logged.filter(QStringLiteral("has no calibration gates")).size());
        EXPECT_EQ(told, calibrated ? 0 : 1) << qPrintable(logged.join(QLatin1Char('\n')));
        if (!calibrated) {
            EXPECT_TRUE(decoder.pixelSources.isEmpty());
        }
        // Deletes this twin's view before the next one is built.
        view.reset();
    }
}

// Each name is one run of the test on a file written with that scan type. A type added here whose
// kind a twin serves also needs that kind in the twin's set above.
INSTANTIATE_TEST_SUITE_P(ScanTypes, LawGraphScanTest,
                         ::testing::Values("BeamScan", "SecondaryTfmScan", "SettingsGroupBeta", "SettingsGroupAlpha",
                                           "FmcScan"));

// A scan whose element numbers its laws: the laws run from 1 to their
// count, in the axis's own unit.
class NumberedLawsTest : public LawGraphFixture
{
protected:
    QString writtenScanType() const override { return SecondaryTfmScan::typeName(); }
};

TEST_F(NumberedLawsTest, aScanThatNumbersItsLawsShowsLawsOneToTheirCount)
{
    Whiskey *shown = make<Whiskey>();
    ASSERT_NE(shown, nullptr);
    // A precondition: with source kind 0 the side would show the laws' angles, not their numbers.
    ASSERT_NE(shown->dataMapping().sourceKind, 0);
    float low = 0.0f;
    float high = 0.0f;
    // The view is still in layout mode 0, where the laws lie on side 1.
    shown->rangeOfSide1(low, high);
    EXPECT_EQ(low, 1.0f);
    // Numbering starts at 1, so the upper end is the count itself: four laws run from 1 to 4, not
    // 0 to 3.
    EXPECT_EQ(high, float(shown->dataMapping().beamCount));
    EXPECT_EQ(shown->firstSideUnit(), Axis(FocalLawAxisKind).unit());
}

} // namespace focallawgraphviewstest

// The wedge-delay window view on the view tests' data file: the window that
// the scan's wedge-delay gate leaves each beam, the axes and ranges of the
// gate's modes, what the view takes from and watches on scans of each
// kind, the error of a scan without calibration gates, the pixels per line,
// the largest sample of each line and the picture of the windows.
#include "../canvascopy.h"
#include "../ownedcanvaslayout.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewyankee.h"
#include "views/types/windowimage.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/configroot.h"
#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/unitname.h"

#include "common/loggederrors.h"
#include "common/waituntil.h"

#include <QCoreApplication>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>

namespace wedgedelaywindowviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The using declarations make the fill functions and hooks callable from the tests, so a step such
// as fillFrameDecoder can be checked by itself without a rendering. Of the inherited constructors
// the tests use two forms: with the three keys alone, and with a view type id in front.
class ExposedWindowView : public HViewYankee
{
public:
    using HViewYankee::fillFrameDecoder;
    using HViewYankee::fillFrameSelection;
    using HViewYankee::HViewYankee;
    using HViewYankee::postConstructHook;
    using HViewYankee::resizeContentHook;
};

// The wedge-delay gate's settings.
struct Gate
{
    // 0 and 2 place the band by depth, 1 by sound path; setGate turns the number into a
    // ThreeWayChoiceR.
    int mode;
    double start;
    // A length and not an end: start 20 with range 10 is the band from 20 to 30.
    double range;
    int firstBeam;
    // Counted from firstBeam: first beam 1 with a count of 2 covers beams 1 and 2.
    int beamCount;
};

// The gate's settings belong to the scan and not to the view, so setGate works before or after
// makeView. Tests that call makeView first rely on decoderSettings or on the event loop to bring
// the windows up to the gate.
class WindowViewFixture : public ViewDataFileTest
{
protected:
    // In layout mode 0 a beam gets about 20 pixels across and a sample 2 pixels down. Layout mode
    // 2 swaps the sides on a canvas of the same size, so the beams then share kHeight.
    static constexpr int kWidth = 20 * kBeams;
    static constexpr int kHeight = 2 * kSamples;

    void TearDown() override
    {
        // The view goes first, while the file and scan it was opened on still exist. Events still
        // posted after that are dropped undelivered, so none of them arrives while the base class
        // takes the file down.
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    void makeView(int layoutMode = 0)
    {
        // Analysis mode is entered before the view is constructed, and the test that builds its
        // view by hand keeps the same order.
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new ExposedWindowView(fileKey, scanKey, QString()));
        layOutOnOwnCanvas(*view, layoutMode, kWidth, kHeight);
    }

    // The sample nearest to the depth on the file's beams, which run
    // straight down from the scan's start path to its stop path over their
    // kSamples samples.
    int sampleAtDepth(double depth) const
    {
        double top = 0.0;
        double bottom = 0.0;
        {
            ParamLocker locker;
            top = gated()->startPathLeaf()->variantValue().toDouble();
            bottom = gated()->stopPathLeaf()->variantValue().toDouble();
        }
        // Adding 0.5 before the floor rounds to the nearest sample: 4.5 becomes 5. The stop path
        // itself computes to kSamples, one past the end, and the minimum brings it back to the
        // last sample. There is no lower bound, so the depth must not lie above the start path.
        return std::min(kSamples - 1, int(std::floor((depth - top) * kSamples / (bottom - top) + 0.5)));
    }

    // Null when the scan's settings are not an ExtendedScanConfig; the test over the scan types
    // uses that to decide whether there is a gate to set.
    ExtendedScanConfig *gated() const { return dynamic_cast<ExtendedScanConfig *>(scan()->scanParameters()); }

    // Returns void because the ASSERT macros need it; a failed one leaves this helper, not the
    // test that called it.
    void setGate(const Gate &gate, double reference = 0.0, double tolerance = 1.0)
    {
        ParamLocker locker;
        ExtendedScanConfig *config = gated();
        ASSERT_NE(config, nullptr);
        config->wedgeDelayGateMode()->setValue(ThreeWayChoiceR(gate.mode));
        // The mode is read back because codes 0 and 2 both mean depth: if the setting folded one
        // into the other, the windows would still be right and only the selector would differ.
        ASSERT_EQ(int(config->wedgeDelayGateMode()->value()), gate.mode);
        const CalibrationGate &calibration = config->wedgeDelayGate();
        calibration.firstBeam->setValueFromVariant(gate.firstBeam);
        calibration.beamCount->setValueFromVariant(gate.beamCount);
        calibration.start->setValue(gate.start);
        calibration.range->setValue(gate.range);
        config->wedgeDelayReference()->setValueFromVariant(reference);
        config->wedgeDelayTolerance()->setValueFromVariant(tolerance);
    }

    // Starts from a new decoder on each call, so nothing of an earlier gate can remain in the
    // lists. The view fills it in the calling thread, which lets a test compare the windows right
    // after a change of the gate.
    FrameDecoder decoderSettings()
    {
        FrameDecoder decoder;
        HViewLock lock(view.get());
        view->fillFrameDecoder(decoder);
        return decoder;
    }

    void showFrame(int frame)
    {
        ParamLocker locker;
        // The point is placed in axis units and not by index, hence the factor kAxisStep on both
        // the line and the scan step. The cast requires the view's data source node to be a
        // LayerProperties.
        CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
        point->setPosition(viewdatafile::lineOf(frame) * kAxisStep, viewdatafile::scanStepOf(frame) * kAxisStep);
    }

    void render()
    {
        // Pending events are delivered first, so that changes of the settings and of the point
        // which travel through the event loop have arrived before the view is laid out and drawn.
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    QImage canvasImage() { return canvasCopy(*view); }

    // Null until makeView or the test itself creates it. Tests that loop over modes or ids reset
    // it at the end of a pass, so that the next gate is set while no view is there.
    std::unique_ptr<ExposedWindowView> view;
};

using WindowViewTest = WindowViewFixture;

// No rendering is asked for explicitly: filling a decoder is enough to work out the windows. The
// one view serves every case, so each pass also shows that the windows of the gate before it are
// replaced.
TEST_F(WindowViewTest, eachBeamTakesTheWindowThatTheGatesBandLeavesIt)
{
    makeView();
    struct Case
    {
        const char *what;
        Gate gate;
        // The window of every beam, -1 for none.
        QVector<int> starts;
        // The last sample is part of the window: from s4 to s12 there are s12 - s4 + 1 samples.
        QVector<int> ends;
    };
    // The band of start 20 and range 10 ends at 30. As the beams run straight down, sound path and
    // depth agree, which is why the sound path case expects the same two samples.
    const int s4 = sampleAtDepth(20.0);
    const int s12 = sampleAtDepth(30.0);
    const Case cases[] = {
        {"depth, the middle beams", {0, 20.0, 10.0, 1, 2}, {-1, s4, s4, -1}, {-1, s12, s12, -1}},
        {"depth (the second code), every beam", {2, 20.0, 10.0, 0, 4}, {s4, s4, s4, s4}, {s12, s12, s12, s12}},
        {"sound path from the start path, the first beams",
         {1, 20.0, 10.0, 0, 2},
         {s4, s4, -1, -1},
         {s12, s12, -1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setGate(c.gate);
        const FrameDecoder decoder = decoderSettings();
        {
            // The windows are held in two places, the view's own lists and the range record, and
            // both must tell the same.
            HViewLock lock(view.get());
            EXPECT_EQ(view->windowStarts(), c.starts);
            EXPECT_EQ(view->windowEnds(), c.ends);
            EXPECT_EQ(view->rangeRecord().windowStarts, c.starts);
            EXPECT_EQ(view->rangeRecord().windowEnds, c.ends);
        }
        // The decoder reads every sample of each window at its place in
        // the frame, beam after beam.
        ASSERT_EQ(decoder.pixelSources.size(), kBeams);
        // Positions count through the whole frame: sample s of beam 2 lies at 2 * kSamples + s.
        // For a beam without a window the start of -1 ends the inner loop at once, so an empty
        // list is expected; the beam still keeps its entry, as the size check demands.
        for (int beam = 0; beam < kBeams; ++beam) {
            QVector<qint32> expected;
            for (int s = c.starts.at(beam); s >= 0 && s <= c.ends.at(beam); ++s)
                expected.append(beam * kSamples + s);
            QVector<qint32> read;
            for (const auto &position : decoder.pixelSources.at(beam).positions())
                read.append(position.first);
            EXPECT_EQ(read, expected) << "beam " << beam;
        }
    }
}

TEST_F(WindowViewTest, aNewBandOfTheGateDrawsTheNewWindows)
{
    // The gate is set and drawn once before it changes, so that there are old windows, from 20 to
    // 30, which the change has to replace.
    setGate({0, 20.0, 10.0, 0, 4});
    makeView();
    showFrame(2);
    render();
    const int first = sampleAtDepth(25.0);
    const int last = sampleAtDepth(40.0);
    setGate({0, 25.0, 15.0, 0, 4});
    // Nothing here asks for a new layout or rendering; the change of the settings alone must bring
    // it about. The events are processed on each try because the change may arrive through them,
    // and the lock is taken anew each time so that other threads get their turn between tries.
    // Start 25 and range 15 give the pair 25 to 40, held in secondPair because mode 0 is a depth
    // mode.
    const bool followed = waitUntil([this, first, last] {
        QCoreApplication::processEvents();
        HViewLock lock(view.get());
        return view->windowStarts() == QVector<int>(kBeams, first) && view->windowEnds() == QVector<int>(kBeams, last)
            && view->rangeRecord().scale.rangePreset.secondPair == qMakePair(25.0, 40.0);
    });
    EXPECT_TRUE(followed);
}

TEST_F(WindowViewTest, theGatesModeGivesTheSampleSidesAxisAndRange)
{
    struct Case
    {
        int mode;
        int sampleAxisKind;
        int selector;
    };
    // Modes 0 and 2 share the depth axis but keep selectors of their own, so the selector cannot
    // be derived from the axis.
    const Case cases[] = {
        {0, ZAxisKind, 0},
        {1, MetalPathAxisKind, 1},
        {2, ZAxisKind, 2},
    };
    const double start = 15.0;
    const double range = 20.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // The reference and tolerance give the record's centre and limits: 6.0 - 1.5 = 4.5 and 6.0
        // + 1.5 = 7.5. The band runs from 15 to 15 + 20 = 35.
        setGate({c.mode, start, range, 1, 2}, 6.0, 1.5);
        makeView(0);
        // Called directly so that the range record holds the gate's values without waiting for the
        // event loop.
        view->refreshDisplaySettings();
        float beamLow = 0.0f;
        float beamHigh = 0.0f;
        {
            HViewLock lock(view.get());
            const SampleRangeRecord &record = view->rangeRecord();
            EXPECT_EQ(record.scale.rangePreset.selector, c.selector);
            EXPECT_DOUBLE_EQ(record.centre, 6.0);
            EXPECT_DOUBLE_EQ(record.lower, 4.5);
            EXPECT_DOUBLE_EQ(record.upper, 7.5);
            // The side that does not show shows nothing of the gate.
            const QPair<double, double> other =
                c.mode == 1 ? record.scale.rangePreset.secondPair : record.scale.rangePreset.firstPair;
            // The two pairs do not rest at the same values: an unused secondPair is 0 and 0, an
            // unused firstPair is 1 and 2. Neither may take up the band's 15 to 35.
            EXPECT_EQ(other, c.mode == 1 ? qMakePair(0.0, 0.0) : qMakePair(1.0, 2.0));
        }
        EXPECT_EQ(view->axisOfSide1().kind(), FocalLawAxisKind);
        EXPECT_EQ(view->axisOfSide2().kind(), c.sampleAxisKind);
        // Beams by angle on a scan of kind 0, lengths in the metric system.
        EXPECT_EQ(view->firstSideUnit(), Unit::DegreeSign);
        EXPECT_EQ(view->secondSideUnit(), Unit::Millimetre);
        float low = 0.0f;
        float high = 0.0f;
        view->rangeOfSide2(low, high);
        EXPECT_FLOAT_EQ(low, float(start));
        EXPECT_FLOAT_EQ(high, float(start + range));
        // Kept for the swapped layout below, where side 2 must give exactly this range of the
        // beams.
        view->rangeOfSide1(beamLow, beamHigh);

        // The other way round in layout mode 2, laid out as the render
        // thread may read the geometry.
        {
            HViewLock lock(view.get());
            view->applyLayoutMode(2, true);
        }
        EXPECT_EQ(view->axisOfSide1().kind(), c.sampleAxisKind);
        EXPECT_EQ(view->axisOfSide2().kind(), FocalLawAxisKind);
        EXPECT_EQ(view->secondSideUnit(), Unit::DegreeSign);
        if (c.sampleAxisKind == MetalPathAxisKind) {
            EXPECT_EQ(view->firstSideUnit(), Unit::Millimetre);
        }
        view->rangeOfSide1(low, high);
        EXPECT_FLOAT_EQ(low, float(start));
        EXPECT_FLOAT_EQ(high, float(start + range));
        float low2 = 0.0f;
        float high2 = 0.0f;
        view->rangeOfSide2(low2, high2);
        EXPECT_FLOAT_EQ(low2, beamLow);
        EXPECT_FLOAT_EQ(high2, beamHigh);

        // A special layout writes no range.
        {
            HViewLock lock(view.get());
            view->applyLayoutMode(4, true);
        }
        // A value that no range here can give, so any write to the arguments would show.
        low = high = -7.0f;
        view->rangeOfSide1(low, high);
        view->rangeOfSide2(low, high);
        EXPECT_EQ(low, -7.0f);
        EXPECT_EQ(high, -7.0f);
        // These axes do not follow the gate: side 2 shows the metal path even in the depth modes,
        // whose sample side had the Z axis before.
        EXPECT_EQ(view->axisOfSide1().kind(), FocalLawAxisKind);
        EXPECT_EQ(view->axisOfSide2().kind(), MetalPathAxisKind);
        view.reset();
    }
}

TEST_F(WindowViewTest, thePixelsPerLineSpreadTheBeamsAndAreZeroForBoundsWithoutExtent)
{
    makeView();
    struct Case
    {
        int layoutMode;
        int first;
        int last;
        double pixelsPerLine;
    };
    // The last pixel lies on the last bound, so the extent less one is divided by the number of
    // lines. With four beams kWidth is 80, which gives 79 / 4 = 19.75 pixels for a beam. Bounds 2
    // and 2 hold no line and must give 0 instead of a division by zero.
    const Case cases[] = {
        {0, 0, kBeams, double(kWidth - 1) / kBeams},
        {2, 0, kBeams, double(kHeight - 1) / kBeams},
        {0, 2, 2, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layoutMode);
        HViewLock lock(view.get());
        view->applyLayoutMode(quint32(c.layoutMode), true);
        view->geometry().firstIndex = c.first;
        view->geometry().lastIndex = c.last;
        // The hook works from the bounds set just above, so they come after the layout mode and
        // before this call, all under one lock.
        view->resizeContentHook();
        EXPECT_DOUBLE_EQ(view->rangeRecord().scale.lineScale.pixelsPerLine, c.pixelsPerLine);
        // The level table and the columns keep their full size in each case, also for the bounds
        // without extent.
        EXPECT_EQ(view->geometry().levelTable.size(), HViewFamilyEcho::levelTableEntries);
        EXPECT_EQ(view->lawColumns(), QVector<qint32>(kBeams, 0));
    }
}

TEST_F(WindowViewTest, eachLineGivesTheLargestSampleOfItsWindowAndNothingPastTheLines)
{
    setGate({0, 20.0, 10.0, 0, 4});
    makeView();
    // A frame beyond the first kFramesPerLine, so that the point's line matters as well as its
    // scan step.
    const int frame = kFramesPerLine + 3;
    showFrame(frame);
    render();
    const int first = sampleAtDepth(20.0);
    const int last = sampleAtDepth(30.0);
    for (int beam = 0; beam < kBeams; ++beam) {
        SCOPED_TRACE(beam);
        const int peak = viewdatafile::peakSample(beam, frame);
        // A beam whose peak lies outside the window has only samples of kLowLevel inside it, and
        // the first sample of the window is then expected. The position is the sample's number
        // within its own beam, without the beam * kSamples that the decoder's positions carry.
        const bool inWindow = peak >= first && peak <= last;
        // Of equal samples the first.
        const QPair<qint16, qint32> expected =
            inWindow ? qMakePair(viewdatafile::peakLevel(beam), qint32(peak)) : qMakePair(kLowLevel, qint32(first));
        EXPECT_EQ(view->pointOfLine(beam), expected);
    }
    // One below the first line, the first one past the last and one far past it: each must give
    // the zero pair.
    for (const int line : {-1, kBeams, kBeams + 10})
        EXPECT_EQ(view->pointOfLine(line), qMakePair(qint16(0), qint32(0))) << line;

    // Cleared values leave no positions: no line has a point.
    view->clearBeamValues();
    {
        HViewLock lock(view.get());
        EXPECT_EQ(view->beamValues(), QVector<qint16>(kBeams, 0));
        EXPECT_TRUE(view->beamPositions().isEmpty());
    }
    EXPECT_EQ(view->pointOfLine(0), qMakePair(qint16(0), qint32(0)));
}

// Calls fillBandSampleLists directly with its own arguments, so the gate of the scan plays no part
// and combinations that the gate does not offer can be tried.
TEST_F(WindowViewTest, aBandKeepsTheSamplesBetweenItsBoundariesOfTheLawsItNames)
{
    makeView();
    struct Case
    {
        const char *what;
        int mode;
        double start;
        double width;
        int firstLaw;
        // The last law itself and not a count, unlike the gate's beamCount: 1 and 2 name laws 1
        // and 2, and 3 and 1 name none.
        int lastLaw;
        // Decides what happens when the band ends below the beams. For a start of 20 and a width
        // of 60, variant 0 gives no lists at all, while variant 1 lets each window run on to the
        // last sample. Variant 2 has no boundaries in a depth mode.
        int variant;
        // The first and last sample of every law, -1 for none; no lists at
        // all when empty.
        QVector<int> firsts;
        QVector<int> lasts;
    };
    const int s4 = sampleAtDepth(20.0);
    const int s12 = sampleAtDepth(30.0);
    // Two different kinds of nothing: none expects one empty list for each law, noLists expects no
    // list. The size check below tells them apart, since the samples read would be the same.
    const QVector<int> none(kBeams, -1);
    const QVector<int> noLists;
    const Case cases[] = {
        {"every law", 0, 20.0, 10.0, 0, kBeams - 1, 0, QVector<int>(kBeams, s4), QVector<int>(kBeams, s12)},
        {"the laws named", 2, 20.0, 10.0, 1, 2, 0, {-1, s4, s4, -1}, {-1, s12, s12, -1}},
        {"the first law above the last", 0, 20.0, 10.0, 3, 1, 0, none, none},
        {"a band that ends where it starts", 0, 20.0, 0.0, 0, kBeams - 1, 0, none, none},
        {"an end below every beam", 0, 20.0, 60.0, 0, kBeams - 1, 0, noLists, noLists},
        {"an end below every beam, any beam's", 0, 20.0, 60.0, 0, kBeams - 1, 1, QVector<int>(kBeams, s4),
         QVector<int>(kBeams, kSamples - 1)},
        {"a mode without boundaries", 3, 20.0, 10.0, 0, kBeams - 1, 0, none, none},
        {"a depth variant without boundaries", 0, 20.0, 10.0, 0, kBeams - 1, 2, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrameDecoder decoder;
        // A list left over from before, which the call must replace: appending to it would make
        // the size wrong, also in the cases that expect no lists.
        decoder.pixelSources = {FrameSampleList(QVector<QPair<qint32, qint32>>{{1, 1}})};
        view->fillBandSampleLists(decoder, c.mode, c.start, c.width, c.firstLaw, c.lastLaw, c.variant);
        ASSERT_EQ(decoder.pixelSources.size(), c.firsts.size());
        for (int law = 0; law < c.firsts.size(); ++law) {
            QVector<qint32> expected;
            for (int s = c.firsts.at(law); s >= 0 && s <= c.lasts.at(law); ++s)
                expected.append(law * kSamples + s);
            QVector<qint32> read;
            for (const auto &position : decoder.pixelSources.at(law).positions())
                read.append(position.first);
            EXPECT_EQ(read, expected) << "law " << law;
        }
    }
}

// Computes the expected colour of each pixel from the file's samples and compares the whole
// canvas, once with the beams across and once with the beams down.
TEST_F(WindowViewTest, thePictureShowsEveryBeamsWindowOfTheFrame)
{
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        setGate({0, 20.0, 10.0, 1, 2});
        makeView(mode);
        const int frame = 6;
        showFrame(frame);
        render();
        const QImage image = canvasImage();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        QVector<int> starts;
        QVector<int> ends;
        QRgb noData = 0;
        {
            HViewLock lock(view.get());
            starts = view->windowStarts();
            ends = view->windowEnds();
            noData = tableColour(view->geometry().palette, imageconstants::noDataColour);
        }
        // The windows are checked before the pixels, because the expected colours below are built
        // from these same lists and a wrong window would otherwise pass as a right picture.
        ASSERT_EQ(starts, QVector<int>({-1, sampleAtDepth(20.0), sampleAtDepth(20.0), -1}));
        const int lineExtent = mode == 0 ? kWidth : kHeight;
        const int sampleExtent = mode == 0 ? kHeight : kWidth;
        const double pixelsPerLine = double(lineExtent - 1) / kBeams;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // u runs along the beams and v along the samples, so one calculation serves both
                // layouts.
                const int u = mode == 0 ? x : y;
                const int v = mode == 0 ? y : x;
                // The scale uses the extent less one, so the last pixel lands one beam too far: 79
                // / 19.75 = 4 for beams 0 to 3, and the minimum brings it back to 3. Pixel 19
                // still belongs to beam 0 and pixel 20 to beam 1.
                const int beam = std::min(kBeams - 1, int(u / pixelsPerLine));
                QRgb expected = noData;
                if (starts.at(beam) >= 0) {
                    const int span = ends.at(beam) - starts.at(beam) + 1;
                    // Each window is stretched over the whole sample side, whatever its length.
                    // The integer division keeps the last pixel inside it: with 9 samples on 40
                    // pixels, pixel 39 gives 351 / 40 = 8, the ninth sample.
                    const int sample = starts.at(beam) + v * span / sampleExtent;
                    HViewLock lock(view.get());
                    expected =
                        tableColour(view->geometry().palette, levelIndex(viewdatafile::sampleAt(beam, frame, sample)));
                }
                // Every wrong pixel is counted but only the first five are reported, so a shifted
                // picture does not flood the log.
                if (image.pixel(x, y) != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of beam " << beam;
            }
        }
        EXPECT_EQ(wrong, 0);
        view.reset();
    }
}

// The view on a scan of each type: the kinds 2, 3 and 5 (the last with
// calibration gates of its own) neither feed the range nor are watched.
class WindowViewScanTest : public WindowViewFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    QString writtenScanType() const override { return QString::fromLatin1(GetParam()); }
};

// What the display-settings flag watches, by path.
std::set<QString> watchedPaths(HView &view)
{
    ParamLocker locker;
    const QStringList paths = view.changeFlag(HView::displaySettingsFlag)->watchedPaths();
    return std::set<QString>(paths.cbegin(), paths.cend());
}

// Sets a gate where the settings have one, then checks the range record, the watched paths and,
// for the kinds that take nothing from the gate, the logged errors.
TEST_P(WindowViewScanTest, onlyScansOfKindsZeroOneFourAndSixFeedTheRangeAndAreWatched)
{
    const bool gated = this->gated() != nullptr;
    if (gated)
        setGate({1, 15.0, 20.0, 0, 2}, 6.0, 1.5);
    makeView();
    view->refreshDisplaySettings();
    int kind = -1;
    {
        ParamLocker locker;
        kind = scan()->scanKind();
    }
    const bool takes = kind == 0 || kind == 1 || kind == 4 || kind == 6;
    {
        HViewLock lock(view.get());
        const RangePreset &range = view->rangeRecord().scale.rangePreset;
        if (takes) {
            EXPECT_EQ(range.selector, 1);
            // Mode 1 is the sound path, so the band of 15 to 15 + 20 = 35 stands in firstPair.
            EXPECT_EQ(range.firstPair, qMakePair(15.0, 35.0));
            EXPECT_DOUBLE_EQ(view->rangeRecord().centre, 6.0);
        } else {
            EXPECT_EQ(range.selector, 0);
            EXPECT_EQ(range.firstPair, qMakePair(0.0, 0.0));
            EXPECT_EQ(range.secondPair, qMakePair(0.0, 0.0));
            EXPECT_EQ(view->rangeRecord().centre, 0.0);
            EXPECT_EQ(view->rangeRecord().upper, 0.0);
        }
    }
    // The framework's subscription alone, then the view's.
    view->subscribeParameters();
    // This has to be taken between the two subscriptions; after the hook the view's own paths
    // would be in both sets and the difference would be empty.
    const std::set<QString> framework = watchedPaths(*view);
    {
        ParamLocker locker;
        view->postConstructHook();
    }
    const std::set<QString> all = watchedPaths(*view);
    std::set<QString> added;
    // std::set_difference needs both ranges sorted alike, which is why watchedPaths returns sets
    // and not the list as it comes.
    std::set_difference(all.cbegin(), all.cend(), framework.cbegin(), framework.cend(),
                        std::inserter(added, added.end()));
    if (!takes) {
        EXPECT_TRUE(added.empty()) << "a scan without the gate's values has none watched";
        // Its renderings tell that a scan without calibration gates shows no
        // windows; the FMC scan is no such scan. The fixture's point finds no
        // beams on the TOFD and FMC scans.
        const QStringList logged = takeLoggedErrors();
        const int windows = int(logged.filter(QStringLiteral("shows no windows")).size());
        EXPECT_EQ(windows, kind == FmcScanKind ? 0 : 1) << qPrintable(logged.join(QLatin1Char('\n')));
        // What is left after the messages about windows must be about missing beams; any other
        // logged error fails the test.
        EXPECT_EQ(logged.filter(QStringLiteral("has no beams")).size(), logged.size() - windows)
            << qPrintable(logged.join(QLatin1Char('\n')));
        return;
    }
    // The beams count twice, as the first beam and the number of beams are separate leaves: mode,
    // start, range, two for the beams, reference and tolerance make 7.
    EXPECT_EQ(added.size(), 7u) << "the gate's mode, start, range, beams, reference and tolerance";
}

INSTANTIATE_TEST_SUITE_P(ScanTypes, WindowViewScanTest,
                         ::testing::Values("BeamScan", "SecondaryTfmScan", "SettingsGroupBeta", "SettingsGroupAlpha",
                                           "FmcScan"));

class WindowViewPlainScanTest : public WindowViewFixture
{
protected:
    QString writtenScanType() const override { return SettingsGroupBeta::typeName(); }
};

TEST_F(WindowViewPlainScanTest, aScanWithoutCalibrationGatesIsLoggedOnceAndShowsNoWindows)
{
    ASSERT_TRUE(enterAnalysisMode());
    // The view itself and a view type built on it under its own id.
    for (const int id : {HViewYankee::typeId, HViewYankee::typeId + 1}) {
        SCOPED_TRACE(id);
        if (id == HViewYankee::typeId)
            view.reset(new ExposedWindowView(fileKey, scanKey, QString()));
        else
            view.reset(new ExposedWindowView(id, fileKey, scanKey, QString()));
        EXPECT_EQ(view->viewTypeId(), id);
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(0, true);
        view->geometry().canvas = new DrawingCanvas(view.get(), kWidth, kHeight);
        view->resize(kWidth, kHeight, nullptr);
        const FrameDecoder decoder = decoderSettings();
        // Collected only after construction, layout and the first fill, so it does not matter
        // which of these steps logs the error.
        const QStringList errors = takeLoggedErrors();
        // Without this the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(errors.isEmpty());
        for (const QString &error : errors) {
            EXPECT_TRUE(error.contains(QStringLiteral("of type %1").arg(id))) << qPrintable(error);
            EXPECT_TRUE(error.contains(QLatin1String("of kind 2"))) << qPrintable(error);
        }
        EXPECT_TRUE(decoder.pixelSources.isEmpty());
        // A second fill of the same view must stay silent. The next pass, with a new view under
        // another id, expects the error again.
        decoderSettings();
        EXPECT_TRUE(takeLoggedErrors().isEmpty()) << "told once";
        {
            HViewLock lock(view.get());
            EXPECT_TRUE(view->windowStarts().isEmpty());
            EXPECT_TRUE(view->windowEnds().isEmpty());
        }
        // It still draws: a picture of no windows.
        showFrame(3);
        render();
        const QImage image = canvasImage();
        QRgb noData = 0;
        {
            HViewLock lock(view.get());
            noData = tableColour(view->geometry().palette, imageconstants::noDataColour);
        }
        // Two opposite corners and the centre stand for the whole picture; with no windows there
        // is no beam that could colour one of them.
        for (const QPoint &pixel : {QPoint(0, 0), QPoint(kWidth / 2, kHeight / 2), QPoint(kWidth - 1, kHeight - 1)})
            EXPECT_EQ(image.pixel(pixel), noData) << pixel.x() << ", " << pixel.y();
        view.reset();
    }
}

} // namespace wedgedelaywindowviewtest

// The base readout of a one-point cursor, on a hyperbola (which adds nothing
// to it) placed on the beams of a real scan, reading sample blocks made
// here: the point rule, the interpolation rule and the beam rule, the
// blocks they read and the reports they give, and keeping a point's frame in
// the recorded range.
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "testcursor.h"

#include "views/framework/renderreadout.h"

#include "document/frames/sampleblock.h"

#include "config/configflags.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewparams.h"

#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace hviewcursorreadouttest {

using hmi::param::ParamLocker;

// Four beams at a pitch of 2 enter at x = 0, 2, 4 and 6, so the records' positions run from 0 to
// 6. The frame test at the end uses these bounds as its recorded range.
constexpr int kBeams = 4;
constexpr double kPitch = 2.0;
constexpr double kDepth = 20.0;

// Beam b enters at x = b pitch and runs straight down; stored in reverse, the
// last beam enters first.
class PitchedBeamsSolver : public RayPathSolver
{
public:
    // Ignores the record, the start values and the flags, so the geometry depends on nothing but
    // the constants and reversed. It appends to records without clearing them and returns a
    // default status.
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kBeams; ++i) {
            // i is the place in storage and b the beam's place along x. Reversed, storage place 0
            // holds beam 3 and place 3 holds beam 0, with each beam's geometry unchanged.
            const int b = reversed ? kBeams - 1 - i : i;
            BeamRecord beam;
            beam.receive.startPoint[0] = kPitch * b;
            beam.receive.startPoint[1] = 0.5 * b;
            // One across and none along y gives the beam the direction (1, 0, 20). A share of the
            // beam thus shows in both x and z, and a swap of the two would not pass.
            beam.receive.endPoint[0] = kPitch * b + 1.0;
            beam.receive.endPoint[1] = 0.5 * b;
            beam.receive.endPoint[2] = kDepth;
            beam.receive.setPosition(kPitch * b);
            // Copied last, when the receive side is filled in. Setting a receive value after this
            // line would leave the two sides unequal.
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
    // Read when solve runs, so a change shows only in beam records computed afterwards. A test
    // sets it before it calls makeScan.
    bool reversed = false;
};

// What the live first point holds after a rendering.
struct LiveReading
{
    // The defaults are those of no reading: not found, no amplitude, and -1 for indexes that no
    // sample or beam has.
    bool found = false;
    double amplitude = 0.0;
    int sampleIndex = -1;
    int beamIndex = -1;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Holds one solver, one current scan and one current view. A test places a cursor with showCursor,
// sets the view's readout, primes the live point, sends a rendering and compares what live gives.
// The priming is what separates a rendering that reported nothing from one that reported not
// found.
class HViewCursorReadoutTest : public CursorTest
{
protected:
    // An amplitude no rendering gives: a reading that stays shows it.
    static constexpr double kPrimed = 42.0;

    void SetUp() override
    {
        // The base comes first because the lines below use its file. The solver has to be
        // installed before makeScan, which computes the beam records through it.
        CursorTest::SetUp();
        RayPathSolver::install(&solver);
        {
            ParamLocker locker;
            file->configRoot()->probes()->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
        }
        makeScan(QStringLiteral("beams"));
    }

    // A scan whose beams the solver gives as it stands now; the views show
    // it from then on.
    void makeScan(const QString &name)
    {
        ParamLocker locker;
        scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->createElement(name, BeamScan::typeName()));
        // Forces the beam records to be computed here, while the solver has the setting the test
        // wants, instead of at some later read. The sample count is taken from the scan after
        // that.
        static_cast<hmi::param::ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
        samples = SourceScan(*scan).sampleCount();
    }

    void TearDown() override
    {
        // The view goes while the file and the manager of the base still stand. The solver is a
        // member of this fixture, so it is uninstalled before the fixture and its memory go.
        view.reset();
        dropProbeErrors();
        RayPathSolver::install(nullptr);
        CursorTest::TearDown();
    }

    // The test's probe has no wedge and no frame: the points placed on it
    // say that much; anything else fails.
    static void dropProbeErrors()
    {
        // Takes the logged lines out of the log as it checks them, so a later look for one
        // expected error sees only lines logged after this call.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge")) || error.contains(QLatin1String("has no beams"))
                        || error.contains(QLatin1String("placed at the origin"))
                        || error.contains(QLatin1String("no probe frame")))
                << qPrintable(error);
    }

    // A view of the type on the scan, with a hyperbola placed on the
    // sample of the beam; its data-source layer gets three points.
    template <class Cursor = HyperbolicCursor>
    Cursor *showCursor(int viewType, int sample, int beam)
    {
        // Replaces the view of an earlier call, so a test that wants several cursors on one view
        // calls this once and registers the others itself.
        view.reset(new TestView(fileKey, scan->objectName(), QString(), viewType));
        view->dataMapping().scanKey = scan->objectName();
        // The range 0 to 10 is the x range that view types 25 and 26 take a point's share of. A
        // point at x = 5 lies at one half of it.
        view->dataMapping().sampleStart = 0.0f;
        view->dataMapping().sampleEnd = 10.0f;
        auto *cursor = new Cursor(-1, view.get(), manager().cursorsAxes());
        // The layer is used only after registration. This is an EXPECT because the function
        // returns a value, and an ASSERT compiles only in functions that return void.
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        ParamLocker locker;
        // Three points are what the interpolation test needs: it sets points 0 and 1 as the ends
        // of a depth range and points 0 and 2 as the ends of a range along x.
        static_cast<LayerProperties *>(view->dataSourceNode())->pointCount()->resize(3);
        // The sample comes first and the beam second, here and in the tables of places below.
        cursor->layer()->point(0)->setIndexes(sample, beam);
        return cursor;
    }

    // The live point primed with a found reading that no rendering gives.
    static void prime(HViewCursor *cursor)
    {
        // Afterwards live gives found with amplitude 42. A silent rendering leaves both as they
        // are, while a rendering that finds nothing has to turn them into false and 0.
        cursor->reportFoundCoordinates(false, true, nullptr, 0.0, 0.0, 0.0, 0, 0, kPrimed, 0.0);
    }

    static LiveReading live(HViewCursor *cursor)
    {
        // The values are copied out under the lock, so the result can be compared after the lock
        // is gone and does not follow later renderings.
        ParamLocker locker;
        LayerProperties *own = cursor->layer();
        const CursorPointRecord &record = own->currentPeak()->record();
        return {own->peakFound()->value(),
                own->currentPeak()->amplitude()->value(),
                record.sampleIndex,
                record.beamIndex,
                record.x,
                record.y,
                record.z};
    }

    // The lock covers only the lookup, so callers take their own to read or write the point.
    // Several call this with a ParamLocker already held, so the locker has to nest within a
    // thread. The reference lasts no longer than the layer's point.
    static CursorMeasurements &pointOf(HViewCursor *cursor, int index = 0)
    {
        ParamLocker locker;
        return *cursor->layer()->point(index);
    }

    // A block of count samples whose sample i is valueAt(i).
    static SampleBlock block(int count, const std::function<qint16(int)> &valueAt, int scanStep = 0)
    {
        // The scan step goes in as the third argument. The point rule matches it against a point's
        // step when it picks one block of several.
        SampleBlock made = SampleBlock::owning(quint32(count), 0, scanStep, 0);
        qint16 *out = made.mutableSamples();
        for (int i = 0; i < count; ++i)
            out[i] = valueAt(i);
        return made;
    }
    // Each index gives another value, and none gives 0, so an amplitude tells which sample was
    // read and cannot be mistaken for the 0 of a point not found.
    static qint16 ramp(int i) { return qint16(100 + i); }

    // Expected amplitudes go through the cursor's own factor, so the tests check which sample is
    // read and do not fix the scale.
    static double amplitudeOf(int sample) { return sample * HViewCursor::sampleToAmplitude; }

    // The readout belongs to the view, not to the rendering: it has to be set after showCursor has
    // made the view and before the blocks are sent.
    void setReadout(const RenderReadout &readout) { view->setLastRenderReadout(readout); }

    PitchedBeamsSolver solver;
    KindTaggedNode *scan = nullptr;
    int samples = 0;
};

// Each case gets a new view and cursor, so no offset, flag or reading carries over. The modes
// decide how the index into a block is formed, the kinds which block is taken, and the readout
// shifts either.
TEST_F(HViewCursorReadoutTest, thePointRuleReadsTheSampleUnderThePointOfTheChosenBlock)
{
    constexpr int sample = 5;
    constexpr int beam = 2;
    struct Case
    {
        const char *what;
        int renderMode;
        int renderKind;
        RenderReadout readout;
        bool absolute;
        // The index into the block the rule reads, -1 for not found.
        int expectedIndex;
        // The block the rule reads, of two with scan steps 0 and 1.
        int expectedBlock;
    };
    // An expected index of -2 stands for the point's index over the whole frame, which depends on
    // the scan's sample count and is filled in within the loop. The offset of -sample - 1 makes 5
    // - 6 = -1, the first index before the block.
    const Case cases[] = {
        {"mode 0 reads the point's sample index within its beam in the first block", 0, 2, {}, false, sample, 0},
        {"mode 1 reads its index over the frame's beams", 1, 2, {}, false, -2, 0},
        {"the view's offset moves the index", 0, 2, {0, 0, 3, false}, false, sample + 3, 0},
        {"an absolute index takes no offset", 0, 2, {0, 0, 3, false}, true, sample, 0},
        {"an offset before the block finds nothing", 0, 2, {0, 0, -sample - 1, false}, false, -1, 0},
        {"kind 1 takes the block of the point's scan step", 0, 1, {0, -1, 0, false}, false, sample, 1},
        {"kinds 3 and 4 as kind 1, mode 2 as mode 1", 2, 4, {0, 0, 0, false}, false, -2, 0},
        {"a scan step past the blocks finds nothing", 0, 3, {0, -2, 0, false}, false, -1, 0},
        {"a scan step before the blocks finds nothing", 0, 1, {0, 1, 0, false}, false, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HyperbolicCursor *cursor = showCursor(TestView::testViewType, sample, beam);
        int expected = c.expectedIndex;
        if (expected == -2) {
            ParamLocker locker;
            expected = pointOf(cursor).dataIndex()->integerValue();
            // Fixes the layout the rule relies on: beams lie one after another, so sample 5 of
            // beam 2 is at two full beams plus 5.
            EXPECT_EQ(expected, beam * samples + sample);
        }
        {
            ParamLocker locker;
            view->viewParams()->absoluteSampleIndex()->setValue(c.absolute);
        }
        const int count = kBeams * samples;
        // Both blocks hold the whole frame and differ by value: index 5 is 105 in the first and
        // 3005 in the second. A reading from the wrong block thus fails on its amplitude.
        const QList<SampleBlock> blocks{block(count, ramp, 0),
                                        block(
                                            count, [](int i) { return qint16(3000 + i); }, 1)};
        setReadout(c.readout);
        prime(cursor);
        cursor->onViewEvent(blocks, c.renderMode, c.renderKind);
        const LiveReading reading = live(cursor);
        // Not found must also clear the amplitude. Without the priming, a cursor that did nothing
        // at all would pass here.
        if (expected < 0) {
            EXPECT_FALSE(reading.found);
            EXPECT_EQ(reading.amplitude, 0.0);
            continue;
        }
        EXPECT_TRUE(reading.found);
        EXPECT_NEAR(reading.amplitude, amplitudeOf(blocks.at(c.expectedBlock).sample(quint32(expected))), 1e-9);
        ParamLocker locker;
        // The point rule reports the place of the cursor's own point, not one worked out from the
        // block, so the coordinates must be equal and not merely near.
        const TripleParam &at = *pointOf(cursor).dataCoordinates();
        EXPECT_DOUBLE_EQ(reading.x, at.firstValue());
        EXPECT_DOUBLE_EQ(reading.z, at.thirdValue());
    }
}

// Runs the first case of the point rule on another cursor class. Sample 5 in mode 0 must give 105
// times the scale, as it does for the hyperbola.
TEST_F(HViewCursorReadoutTest, aCrosshairReadsTheSampleUnderItsPointAsEveryOnePointCursorDoes)
{
    constexpr int sample = 5;
    constexpr int beam = 2;
    CartesianCursor *cursor = showCursor<CartesianCursor>(TestView::testViewType, sample, beam);
    const QList<SampleBlock> blocks{block(kBeams * samples, ramp, 0)};
    setReadout({});
    prime(cursor);
    cursor->onViewEvent(blocks, 0, 2);
    const LiveReading reading = live(cursor);
    EXPECT_TRUE(reading.found);
    EXPECT_NEAR(reading.amplitude, amplitudeOf(ramp(sample)), 1e-9);
}

// The manager's dispatch reads a rendering for every cursor of the view in
// one transaction; each cursor must read and write its own point and layer,
// as its own readout alone does, and keep its committed point with it on a
// file with recorded data.
TEST_F(HViewCursorReadoutTest, aDispatchedRenderingGivesEveryCursorWhatItsOwnReadoutGivesIt)
{
    {
        ParamLocker locker;
        // Set before the cursors exist, so that the renderings below commit a point for them and
        // the held records can be compared.
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    // The samples all differ, even for the two cursors on beam 1. Mode 0 reads by the sample
    // within the beam, so a cursor given its neighbour's point would show another amplitude.
    const int placed[][2] = {{3, 0}, {7, 1}, {11, 2}, {2, 3}, {9, 1}};
    std::vector<HViewCursor *> cursors{showCursor(TestView::testViewType, placed[0][0], placed[0][1])};
    // These are registered by hand on the view that showCursor made. Another call of showCursor
    // would replace that view and the first cursor's place on it.
    for (std::size_t i = 1; i < std::size(placed); ++i) {
        auto *cursor = new HyperbolicCursor(-1, view.get(), manager().cursorsAxes());
        ASSERT_FALSE(manager().registerCursor(cursor).isEmpty());
        ParamLocker locker;
        cursor->layer()->point(0)->setIndexes(placed[i][0], placed[i][1]);
        cursors.push_back(cursor);
    }
    const QList<SampleBlock> blocks{block(kBeams * samples, ramp, 0)};
    setReadout({});
    const auto heldOf = [](HViewCursor *cursor) {
        ParamLocker locker;
        return cursor->layer()->heldPeak()->record();
    };
    for (HViewCursor *cursor : cursors)
        prime(cursor);
    manager().dispatchToCursors(blocks, 0, 2);
    std::vector<LiveReading> dispatched;
    std::vector<CursorPointRecord> dispatchedHeld;
    for (HViewCursor *cursor : cursors) {
        dispatched.push_back(live(cursor));
        dispatchedHeld.push_back(heldOf(cursor));
        // Primed again once the dispatched values are copied, so that the second reading has to
        // come from the cursor's own readout and cannot be left over from the dispatch.
        prime(cursor);
    }
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        SCOPED_TRACE(i);
        cursors[i]->onViewEvent(blocks, 0, 2);
        const LiveReading alone = live(cursors[i]);
        EXPECT_TRUE(dispatched[i].found);
        EXPECT_NEAR(dispatched[i].amplitude, amplitudeOf(ramp(placed[i][0])), 1e-9);
        EXPECT_NEAR(dispatched[i].amplitude, alone.amplitude, 1e-12);
        EXPECT_EQ(dispatched[i].sampleIndex, alone.sampleIndex);
        EXPECT_EQ(dispatched[i].beamIndex, alone.beamIndex);
        EXPECT_EQ(dispatched[i].x, alone.x);
        EXPECT_EQ(dispatched[i].z, alone.z);
        EXPECT_TRUE(dispatchedHeld[i] == heldOf(cursors[i])) << "the committed point as the readout alone commits it";
    }
    dropProbeErrors();
}

// The same cursors go through four dispatches, so a place or a layer kept from an earlier dispatch
// would show as a wrong amplitude or as a use of a layer that is gone.
TEST_F(HViewCursorReadoutTest, eachDispatchReadsTheCursorsWhereTheyStandNowAndPassesOverOneWhoseLayerWent)
{
    {
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    std::vector<HViewCursor *> cursors{showCursor(TestView::testViewType, 3, 0)};
    for (int i = 1; i < 3; ++i) {
        auto *cursor = new HyperbolicCursor(-1, view.get(), manager().cursorsAxes());
        ASSERT_FALSE(manager().registerCursor(cursor).isEmpty());
        cursors.push_back(cursor);
    }
    const QList<SampleBlock> blocks{block(kBeams * samples, ramp, 0)};
    setReadout({});
    // Where each cursor's point stands before the dispatch of the step; the
    // second cursor's layer goes before the third step.
    const struct
    {
        int places[3][2];
        bool secondGone;
    } steps[] = {
        {{{3, 0}, {7, 1}, {11, 2}}, false},
        {{{4, 1}, {7, 1}, {2, 3}}, false},
        {{{9, 2}, {7, 1}, {5, 0}}, true},
        {{{1, 3}, {7, 1}, {6, 2}}, true},
    };
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        const auto &step = steps[s];
        // The layer is removed once, on entering the third step. In the fourth, layer() is already
        // null and the test is skipped. The second cursor itself stays registered, which is the
        // case the dispatch must pass over.
        if (step.secondGone && cursors[1]->layer()) {
            ParamLocker locker;
            hmi::param::ParamList *list = cursors[1]->layerList();
            list->remove(list->child(cursors[1]->id()));
        }
        for (std::size_t i = 0; i < cursors.size(); ++i) {
            if (!cursors[i]->layer())
                continue;
            {
                ParamLocker locker;
                // Cursor 0 goes from sample 3 to 4 to 9 to 1, so its amplitude must go from 103 to
                // 104 to 109 to 101 times the scale. The second cursor's place is ignored once its
                // layer is gone.
                pointOf(cursors[i]).setIndexes(step.places[i][0], step.places[i][1]);
            }
            prime(cursors[i]);
        }
        manager().dispatchToCursors(blocks, 0, 2);
        for (std::size_t i = 0; i < cursors.size(); ++i) {
            SCOPED_TRACE(i);
            // Checks both ways: the second cursor has lost its layer from the third step on, and
            // the dispatch has cost no other cursor its own.
            ASSERT_EQ(cursors[i]->layer() == nullptr, i == 1 && step.secondGone);
            if (!cursors[i]->layer())
                continue;
            const LiveReading reading = live(cursors[i]);
            EXPECT_TRUE(reading.found);
            EXPECT_NEAR(reading.amplitude, amplitudeOf(ramp(step.places[i][0])), 1e-9);
            ParamLocker locker;
            const TripleParam &at = *pointOf(cursors[i]).dataCoordinates();
            EXPECT_DOUBLE_EQ(reading.x, at.firstValue());
            EXPECT_DOUBLE_EQ(reading.z, at.thirdValue());
        }
    }
    dropProbeErrors();
}

// Levels from -32752 to 32752 count as samples. Codes beyond them on either side are not
// amplitudes and must give not found instead of a very high reading.
TEST_F(HViewCursorReadoutTest, aSampleOfTheHighestLevelIsReadAndAReservedCodeOrAMissingBlockIsNot)
{
    constexpr int sample = 7;
    const struct
    {
        qint16 value;
        bool found;
    } cases[] = {{32752, true}, {-32752, true}, {32753, false}, {-32753, false}, {32767, false}};
    HyperbolicCursor *cursor = showCursor(TestView::testViewType, sample, 0);
    setReadout({});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        prime(cursor);
        // With the point on beam 0, the index over the frame equals the sample index, so a block
        // of one beam is enough for mode 1. The other samples are 0, so a reading beside the point
        // would not give the level.
        cursor->onViewEvent({block(samples, [&](int i) { return i == sample ? c.value : qint16(0); })}, 1, 2);
        EXPECT_EQ(live(cursor).found, c.found);
        EXPECT_NEAR(live(cursor).amplitude, c.found ? amplitudeOf(c.value) : 0.0, 1e-9);
    }
    prime(cursor);
    cursor->onViewEvent({SampleBlock()}, 1, 2);
    EXPECT_FALSE(live(cursor).found) << "a null block";
    prime(cursor);
    // A block of 7 samples ends at index 6, so the point's sample 7 is the first index past it.
    cursor->onViewEvent({block(sample, ramp)}, 1, 2);
    EXPECT_FALSE(live(cursor).found) << "a block that ends before the sample";
}

// In mode 2 with the readout's last field set, the depth comes from the span the block covers, not
// from the point's z.
TEST_F(HViewCursorReadoutTest, theBlocksScaleGivesTheDepthOfModeTwo)
{
    HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, 1);
    SampleBlock span = block(kBeams * samples, ramp);
    // A span of 16 samples of a beam of 64.
    span.setDecodeInfo({0, 0, 0, 16, 0, 64}, false);
    setReadout({0, 0, 0, true});
    cursor->onViewEvent({span}, 2, 2);
    double range = 0.0;
    {
        ParamLocker locker;
        range = SourceScan(*scan).rangeValue();
    }
    EXPECT_TRUE(live(cursor).found);
    // The span is 16 of 64 samples, a quarter, so z is a quarter of the scan's range.
    EXPECT_NEAR(live(cursor).z, 16.0 / 64.0 * range, 1e-6);
    // A span of a beam without samples is no depth.
    span.setDecodeInfo({0, 0, 0, 16, 0, 0}, false);
    // No priming is needed: the rendering before left the point found, so a false here is the work
    // of this one. A beam of 0 samples would otherwise be the divisor.
    cursor->onViewEvent({span}, 2, 2);
    EXPECT_FALSE(live(cursor).found);
}

// Silence differs from not found: the primed reading must stay whole. That holds for modes and
// kinds without a rule, for an empty list of blocks, for an unplaced layer and for cursors of two
// or four points.
TEST_F(HViewCursorReadoutTest, renderingsWithoutARuleAndCursorsThatAreNotOnePlacedPointReportNothing)
{
    HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, 1);
    setReadout({});
    const QList<SampleBlock> blocks{block(samples, ramp)};
    const struct
    {
        int mode;
        int kind;
    } silent[] = {{1, 0}, {1, 5}, {5, 2}, {-1, 2}};
    // In mode 1 the point on beam 1 lies past this block of a single beam. Had a rule run, it
    // would have cleared the reading, so a lasting 42 shows that none did.
    for (const auto &c : silent) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", kind " << c.kind);
        prime(cursor);
        cursor->onViewEvent(blocks, c.mode, c.kind);
        EXPECT_TRUE(live(cursor).found);
        EXPECT_EQ(live(cursor).amplitude, kPrimed);
    }
    prime(cursor);
    cursor->onViewEvent({}, 1, 2);
    EXPECT_EQ(live(cursor).amplitude, kPrimed) << "no blocks";

    // An unplaced layer keeps its last found point.
    {
        ParamLocker locker;
        cursor->layer()->movedLeaf()->setValue(false);
    }
    cursor->onViewEvent(blocks, 1, 2);
    EXPECT_EQ(live(cursor).amplitude, kPrimed);

    // Two and four points never read.
    auto *two = new TestCursor(view.get(), -1, manager().cursorsAxes(), 1, true, false, nullptr,
                               HViewCursor::LayerClass::plain, 2);
    // A cursor with several points, to go with the two-point one above. Both get a placed first
    // point below, which leaves the number of points as the reason for their silence.
    auto *box = new RectangleBoxCursor(-1, view.get(), manager().cursorsAxes(), false);
    for (HViewCursor *other : {static_cast<HViewCursor *>(two), static_cast<HViewCursor *>(box)}) {
        ASSERT_FALSE(manager().registerCursor(other).isEmpty());
        {
            ParamLocker locker;
            other->layer()->point(0)->setIndexes(3, 1);
            other->layer()->movedLeaf()->setValue(true);
        }
        prime(other);
        // The qualified call bypasses any override in the cursor's class, so it is the base
        // readout itself that has to pass over these cursors.
        other->HViewCursor::onViewEvent(blocks, 1, 2);
        EXPECT_EQ(live(other).amplitude, kPrimed) << other->pointCount() << " points";
    }
}

// The share of the range times the rendered count, cut to a whole number, is the block's index.
// For a depth of 6 in 4 to 12 with 8 samples that is 0.25 * 8 = 2.
TEST_F(HViewCursorReadoutTest, theInterpolationRuleReadsTheDataIndexAtThePointsShareOfTheDataSourcesRange)
{
    // The block's sample j comes from the data index 10 j + 3.
    const auto linearBlock = [&](int count) {
        SampleBlock made = block(count, ramp);
        // The factor and the offset keep data indexes apart from block indexes, so a reading that
        // reported the block's own index would fail.
        for (int j = 0; j < count; ++j)
            made.setSourceIndex(10 * j + 3, j);
        return made;
    };
    struct Case
    {
        const char *what;
        int viewType;
        // The data source's range and the point's value along it.
        double lo;
        double hi;
        double v;
        int expectedIndex;
    };
    constexpr unsigned rendered = 8;
    // The high end is excluded: a share of 1 would give index 8 of 8, one past the block, and a
    // value within the tolerance counts as the end. A range of no extent would divide by zero and
    // must give not found.
    const Case cases[] = {
        {"depth box, a quarter of the range", 10, 4.0, 12.0, 6.0, 2},
        {"depth box, at the low end", 10, 4.0, 12.0, 4.0, 0},
        {"depth box, at hi", 10, 4.0, 12.0, 12.0, -1},
        {"depth box, within the tolerance of hi", 10, 4.0, 12.0, 12.0 - 1e-12, -1},
        {"depth box, below the range", 10, 4.0, 12.0, 3.0, -1},
        {"depth box, a range of no extent", 10, 4.0, 4.0, 4.0, -1},
        {"law box, along x", 9, 0.0, 8.0, 3.0, 3},
        {"index frames, along the view's x range", 26, 0.0, 10.0, 5.0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HyperbolicCursor *cursor = showCursor(c.viewType, 3, 1);
        {
            ParamLocker locker;
            CursorMeasurements &p = pointOf(cursor);
            auto *source = static_cast<LayerProperties *>(view->dataSourceNode());
            // The range comes from a different place for each view type: type 10 takes z of the
            // data source's points 0 and 1, type 9 takes x of points 0 and 2, and type 26 takes
            // the view's own sample range.
            if (c.viewType == 10) {
                source->point(0)->setCoordinates(0.0, 0.0, c.lo);
                source->point(1)->setCoordinates(0.0, 0.0, c.hi);
                p.setCoordinates(p.dataCoordinates()->firstValue(), 0.0, c.v);
            } else if (c.viewType == 9) {
                source->point(0)->setCoordinates(c.lo, 0.0, 1.0);
                source->point(2)->setCoordinates(c.hi, 0.0, 1.0);
                p.setCoordinates(c.v, 0.0, p.dataCoordinates()->thirdValue());
            } else {
                view->dataMapping().sampleStart = float(c.lo);
                view->dataMapping().sampleEnd = float(c.hi);
                p.setCoordinates(c.v, 0.0, p.dataCoordinates()->thirdValue());
            }
        }
        setReadout({rendered, 0, 0, false});
        SampleBlock made = linearBlock(int(rendered));
        // Given in each case, though only type 26 asks for it; the last part of the test leaves it
        // out.
        made.setAuxIndex(1, 0);
        prime(cursor);
        cursor->onViewEvent({made}, 3, 2);
        const LiveReading reading = live(cursor);
        if (c.expectedIndex < 0) {
            EXPECT_FALSE(reading.found);
            continue;
        }
        ASSERT_TRUE(reading.found);
        // The data index is split into a sample and a beam by the scan's sample count. Block index
        // 2 has data index 23, so the beam is 23 divided by the count and the sample is the
        // remainder.
        const int l = 10 * c.expectedIndex + 3;
        EXPECT_NEAR(reading.amplitude, amplitudeOf(ramp(c.expectedIndex)), 1e-9);
        EXPECT_EQ(reading.sampleIndex, l % samples);
        EXPECT_EQ(reading.beamIndex, l / samples);
    }

    // Without the data indexes, an error line and nothing found; the index
    // frames also want the aux table.
    HyperbolicCursor *cursor = showCursor(10, 3, 1);
    {
        ParamLocker locker;
        auto *source = static_cast<LayerProperties *>(view->dataSourceNode());
        source->point(0)->setCoordinates(0.0, 0.0, 4.0);
        source->point(1)->setCoordinates(0.0, 0.0, 12.0);
        CursorMeasurements &p = pointOf(cursor);
        p.setCoordinates(p.dataCoordinates()->firstValue(), 0.0, 6.0);
    }
    setReadout({rendered, 0, 0, false});
    prime(cursor);
    // Empties the log first, so the error found below must come from this rendering and not from
    // placing the cursor.
    dropProbeErrors();
    cursor->onViewEvent({block(int(rendered), ramp)}, 3, 2);
    EXPECT_FALSE(live(cursor).found);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("reads a block without its data indexes")));
    cursor = showCursor(26, 3, 1);
    setReadout({rendered, 0, 0, false});
    prime(cursor);
    cursor->onViewEvent({linearBlock(int(rendered))}, 3, 2);
    EXPECT_FALSE(live(cursor).found) << "no aux table";
    // View type 7 has no range to interpolate in, so the rendering is passed over in silence: the
    // primed reading stays, unlike the missing tables above, which clear it.
    cursor = showCursor(7, 3, 1);
    prime(cursor);
    cursor->onViewEvent({linearBlock(int(rendered))}, 3, 2);
    EXPECT_EQ(live(cursor).amplitude, kPrimed) << "another view type";
}

// The block has one sample for each stored beam, so the sample to read follows the storage order,
// while the beam reported stays the point's own.
TEST_F(HViewCursorReadoutTest, theBeamRuleReadsThePointsBeamAndReportsItsSpanAsIndexesOrAlongTheBeam)
{
    constexpr int beam = 1;
    // Sample j spans from j to 3 j + 2.
    const auto spanBlock = [&](int count) {
        SampleBlock made = block(count, ramp);
        // Beam 1 in place 1 spans 1 to 5, which is 4. Stored in reverse it is in place 2, which
        // spans 2 to 8, which is 6. The differing spans show which place was read.
        for (int j = 0; j < count; ++j)
            made.setGateIndices(j, 3 * j + 2, j);
        return made;
    };
    struct Case
    {
        const char *what;
        bool reversed;
        bool coordinates;
    };
    const Case cases[] = {
        {"index form", false, false},
        {"index form, beams stored in reverse", true, false},
        {"coordinates along the beam", false, true},
        {"coordinates, beams stored in reverse", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to stand before makeScan, which computes the beams. The view on the earlier scan is
        // dropped in between, and showCursor then makes one on the new scan.
        solver.reversed = c.reversed;
        view.reset();
        // The case's text without spaces and commas serves as the scan's name, which gives each
        // case a name of its own among the scans.
        makeScan(QString::fromLatin1(c.what).remove(QLatin1Char(' ')).remove(QLatin1Char(',')));
        HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, beam);
        {
            ParamLocker locker;
            // An empty form text asks for indexes, and the text x for coordinates along the beam.
            view->viewParams()->readoutFormText()->setValue(c.coordinates ? QStringLiteral("x") : QString());
        }
        setReadout({});
        prime(cursor);
        cursor->onViewEvent({spanBlock(kBeams)}, 4, 2);
        const LiveReading reading = live(cursor);
        ASSERT_TRUE(reading.found);
        const int j = c.reversed ? kBeams - beam - 1 : beam;
        EXPECT_NEAR(reading.amplitude, amplitudeOf(ramp(j)), 1e-9) << "the sample of the stored beam";
        const int span = 3 * j + 2 - j;
        if (!c.coordinates) {
            // In index form the sample index carries the length of the span, not a place in the
            // beam. The beam index is 1 in both storage orders, not the stored place 2.
            EXPECT_EQ(reading.sampleIndex, span);
            EXPECT_EQ(reading.beamIndex, beam);
            continue;
        }
        // The span's share of the beam of the point's own record: every beam
        // runs one across and kDepth down.
        const double share = double(span) / samples;
        // The coordinates are measured from where the beam enters: x is the share itself, without
        // the beam's start at 2. With a span of 4, z is 4 / samples * 20.
        EXPECT_NEAR(reading.x, share * 1.0, 1e-9);
        EXPECT_NEAR(reading.y, 0.0, 1e-9);
        EXPECT_NEAR(reading.z, share * kDepth, 1e-9);
    }

    // No span tables: an error line and nothing found.
    HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, beam);
    setReadout({});
    prime(cursor);
    dropProbeErrors();
    cursor->onViewEvent({block(kBeams, ramp)}, 4, 2);
    EXPECT_FALSE(live(cursor).found);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("reads a block without its span indexes")));
}

// Here the block runs along the view's x range and not over the beams, so the sample comes from
// the point's x, while the beam only fills the report.
TEST_F(HViewCursorReadoutTest, theBeamRuleAcrossFramesReadsAtThePointsShareOfTheViewsRange)
{
    constexpr unsigned rendered = 10;
    constexpr int beam = 2;
    SampleBlock made = block(int(rendered), ramp);
    for (int j = 0; j < int(rendered); ++j) {
        // The span grows with the index from a start of 0, so index 3 spans 0 to 6 and the
        // reported 6 confirms the index a second time.
        made.setGateIndices(0, 2 * j, j);
        made.setSourceIndex(j, j);
    }
    made.setAuxIndex(1, 0);
    for (bool coordinates : {false, true}) {
        SCOPED_TRACE(coordinates ? "coordinates" : "indexes");
        HyperbolicCursor *cursor = showCursor(25, 3, beam);
        {
            ParamLocker locker;
            view->viewParams()->readoutFormText()->setValue(coordinates ? QStringLiteral("x") : QString());
            CursorMeasurements &p = pointOf(cursor);
            // At x = 3.5 of the range 0 to 10, inside the recorded range:
            // sample 3.
            p.setCoordinates(3.5, 0.0, p.dataCoordinates()->thirdValue());
        }
        setReadout({rendered, 0, 0, false});
        prime(cursor);
        cursor->onViewEvent({made}, 4, 2);
        const LiveReading reading = live(cursor);
        ASSERT_TRUE(reading.found);
        EXPECT_NEAR(reading.amplitude, amplitudeOf(ramp(3)), 1e-9);
        int law = 0;
        {
            ParamLocker locker;
            // Read back from the point, since placing it by coordinates may have moved it from the
            // beam it was shown on.
            law = pointOf(cursor).beamIndex()->integerValue();
        }
        if (!coordinates) {
            EXPECT_EQ(reading.sampleIndex, 6);
            EXPECT_EQ(reading.beamIndex, law);
            continue;
        }
        // On the surface where the beam enters, at the span's share of its depth.
        EXPECT_NEAR(reading.x, kPitch * law, 1e-9);
        // Unlike the rule over beams, this one reports the place of entry itself: the beam's start
        // in x and y, with only z taken from the span.
        EXPECT_NEAR(reading.y, 0.5 * law, 1e-9);
        EXPECT_NEAR(reading.z, 6.0 / samples * kDepth, 1e-9);
    }
    // Without the aux table nothing is found.
    HyperbolicCursor *cursor = showCursor(25, 3, beam);
    SampleBlock bare = block(int(rendered), ramp);
    for (int j = 0; j < int(rendered); ++j) {
        // The block has the same spans and data indexes as the one above, so the lack of the aux
        // table is the only difference between the two blocks.
        bare.setGateIndices(0, 2 * j, j);
        bare.setSourceIndex(j, j);
    }
    setReadout({rendered, 0, 0, false});
    prime(cursor);
    cursor->onViewEvent({bare}, 4, 2);
    EXPECT_FALSE(live(cursor).found);
}

// A point's absolute position is its x plus its frame times the index step. The frame may change
// to keep x within the records, but then x must change by as much the other way.
TEST_F(HViewCursorReadoutTest, aPointsFrameStaysInTheRecordedRangeAndItsAbsolutePositionWithIt)
{
    // The records' positions: 0 to 2 (kBeams - 1) pitch on both sides; the
    // index step s.
    constexpr double s = 2.0;
    const double lo = 0.0;
    const double hi = kPitch * (kBeams - 1);
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
        encoders->indexAxis()->start()->setValue(0.0);
        encoders->indexAxis()->step()->setValue(s);
        encoders->indexAxis()->distance()->setValue(100.0);
    }
    struct Case
    {
        double x;
        int frame;
    };
    // Inside, at both ends and beyond them, the frame inside and outside.
    const Case cases[] = {{1.0, 0}, {5.0, 0}, {3.0, 2}, {0.5, 3}, {-5.0, 5}, {20.0, 0}, {6.0, 1}};
    // Each case needs a point of its own, because the call under test rewrites the frame and x of
    // the point it is given.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", frame " << c.frame);
        HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, 1);
        CursorMeasurements &p = pointOf(cursor);
        {
            ParamLocker locker;
            p.setCoordinates(c.x, 0.0, p.dataCoordinates()->thirdValue());
            p.indexStep()->setValue(c.frame);
        }
        int f = 0;
        double x = 0.0;
        {
            ParamLocker locker;
            // The frame and x are read back instead of taken from the case, so the expectation
            // rests on what the point really holds before the call.
            f = p.indexStep()->integerValue();
            x = p.dataCoordinates()->firstValue();
        }
        const double a = x + f * s;
        // e is the highest frame that still leaves x at or above lo, g the lowest that keeps it
        // within hi, and fr the one the point moves to. For x = -5 in frame 5, a is -5 + 10 = 5
        // and e is int(2.5) = 2, so frame 5 is too high and the point moves.
        const int e = int((a - lo) / s);
        const int fr = int((a - (lo + (hi - lo) * HViewCursor::frameRangeK2)) / s + HViewCursor::frameRangeK2);
        const int g = int((a - hi) / s + HViewCursor::frameRangeK1);
        // The point moves when its frame is outside g to e, or when the three bounds agree and
        // leave a single choice. Otherwise it stays, even if another frame would bring x nearer
        // the middle.
        const bool moves = (e == fr && fr == g) || f < g || f > e;
        // The expected values are computed before this call, which changes the point. The lockers
        // above have ended by now, and the next one is taken only after it.
        cursor->keepFrameInRecordedRange(&p);
        ParamLocker locker;
        EXPECT_EQ(p.indexStep()->integerValue(), moves ? fr : f);
        // Leaving a frame gives its steps back to x: going from frame 5 to frame 2 would add 3 * 2
        // = 6.
        EXPECT_NEAR(p.dataCoordinates()->firstValue(), moves ? x - s * (fr - f) : x, 1e-9);
        EXPECT_NEAR(p.dataCoordinates()->firstValue() + p.indexStep()->integerValue() * s, a, 1e-9)
            << "the absolute position stays";
    }
    // Without a step of a size nothing changes.
    {
        ParamLocker locker;
        // With a step of 0 no change of frame can move a point, and the bounds above would divide
        // by it.
        file->configRoot()->encoders()->indexAxis()->step()->setValue(0.0);
    }
    HyperbolicCursor *cursor = showCursor(TestView::testViewType, 3, 1);
    CursorMeasurements &p = pointOf(cursor);
    {
        ParamLocker locker;
        // 50 lies far past the recorded end at 6, so a step with a size would call for a move.
        // That x stays is then due to the step alone.
        p.setCoordinates(50.0, 0.0, p.dataCoordinates()->thirdValue());
    }
    double before = 0.0;
    {
        ParamLocker locker;
        before = p.dataCoordinates()->firstValue();
    }
    cursor->keepFrameInRecordedRange(&p);
    ParamLocker locker;
    // Compared exactly, because the point must be left untouched and not merely put back near its
    // place.
    EXPECT_EQ(p.dataCoordinates()->firstValue(), before);
}

} // namespace hviewcursorreadouttest

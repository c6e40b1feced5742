// The follower of a view extracted from two gates: what it watches of its
// cursors and when, the gate chains it puts into the decoder, the order of
// the scan's beams, and that it reaches its view only from the event loop.
#include "cscanviewfixture.h"
#include "reversedbeamssolver.h"

#include "param/enums/gatetrigger.h"

#include "views/types/extractioncursorfollower.h"

#include "../framework/testview.h"

#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanconfig.h"

#include "common/loggederrors.h"

#include <QCoreApplication>

#include <memory>

namespace extractioncursorfollowertest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// A view that counts the updates it is asked for.
class CountingView : public TestView
{
public:
    using TestView::TestView;
    int updates = 0;

protected:
    void updateView() override { ++updates; }
};

// A scan without beams.
class NoBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool, BeamRecords &,
                        bool) override
    {
        return RayPathStatus();
    }
};

class FollowerTest : public CScanViewTest
{
protected:
    void TearDown() override
    {
        follower.reset();
        owner.reset();
        CScanViewTest::TearDown();
    }

    // A view whose master is the layer, with its follower, once both have
    // settled.
    void follow(const QString &masterKey)
    {
        owner.reset(new CountingView(fileKey, scanKey, masterKey));
        follower.reset(new ExtractionCursorFollower(owner.get()));
        QObject::connect(follower.get(), &ExtractionCursorFollower::refreshed, [this] { ++refreshes; });
        {
            ParamLocker locker;
            follower->rebind();
        }
        settle();
    }

    // The queued calls, and those that they queue.
    static void drain()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // What the view does once asked: its next rendering fills a decoder,
    // which arms the follower again.
    void settle()
    {
        drain();
        decoded();
        owner->updates = 0;
        refreshes = 0;
    }

    // The updates that a change of the gate's first sample brings.
    int updatesAfterMoving(TwoPointCursorProperties *gate, int sample)
    {
        {
            ParamLocker locker;
            gate->point(0)->sampleIndex()->setValue(sample);
        }
        QCoreApplication::processEvents();
        const int updates = owner->updates;
        settle();
        return updates;
    }

    int updatesAfterLevel(TwoPointCursorProperties *gate, double level)
    {
        {
            ParamLocker locker;
            gate->point(0)->amplitude()->setValue(level);
        }
        QCoreApplication::processEvents();
        const int updates = owner->updates;
        settle();
        return updates;
    }

    FrameDecoder decoded()
    {
        FrameDecoder decoder;
        follower->fillDecodeLists(decoder);
        return decoder;
    }

    std::unique_ptr<CountingView> owner;
    std::unique_ptr<ExtractionCursorFollower> follower;
    int refreshes = 0;
};

TEST_F(FollowerTest, aNewMasterIsWatchedFromTheNextRefreshAndTheOldOneNoLonger)
{
    TwoPointCursorProperties *other = addGate();
    ASSERT_NE(other, nullptr);
    follow(keyOf(master));
    EXPECT_GE(updatesAfterMoving(master, 3), 1);
    EXPECT_EQ(updatesAfterMoving(other, 3), 0) << "a gate that is no cursor of the view";
    {
        ParamLocker locker;
        ASSERT_TRUE(owner->viewParams()->masterCursor()->setTargetName(keyOf(other)));
    }
    drain();
    EXPECT_EQ(refreshes, 1) << "the new reference refreshes";
    EXPECT_GE(owner->updates, 1) << "and the refresh updates";
    settle();
    EXPECT_GE(updatesAfterMoving(other, 4), 1);
    EXPECT_EQ(updatesAfterMoving(master, 4), 0) << "the old master is no longer watched";
    EXPECT_EQ(decoded().gateChainB.last().layer, other);
}

TEST_F(FollowerTest, aSynchronisedMasterLeavesItsSampleIndexesUnwatchedAndAModeChangeRefreshes)
{
    struct Case
    {
        int syncMode;
        bool sampleIndexWatched;
    };
    // A gate that follows its echo (1), then a free one again.
    const Case cases[] = {{0, true}, {1, false}, {0, true}};
    follow(keyOf(master));
    int previous = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.syncMode);
        {
            ParamLocker locker;
            master->syncMode()->setValue(ThreeWayChoiceC(c.syncMode));
            ASSERT_EQ(master->syncModeValue(), c.syncMode);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(refreshes, c.syncMode != previous ? 1 : 0) << "a new mode refreshes";
        previous = c.syncMode;
        settle();
        EXPECT_EQ(updatesAfterMoving(master, 5 + c.syncMode) > 0, c.sampleIndexWatched);
        EXPECT_GE(updatesAfterLevel(master, 10.0 + c.syncMode), 1) << "the level is watched in every mode";
    }
}

TEST_F(FollowerTest, withoutDepthAmplitudeTheMastersLastGateDetectsItsPeak)
{
    {
        ParamLocker locker;
        // The gate detects its first crossing.
        master->triggeredBy()->setValueFromVariant(QVariant::fromValue(CrossingTrigger));
    }
    follow(keyOf(master));
    QList<GateSettings> made;
    {
        ParamLocker locker;
        projectPointOnScan(master, scan(), made);
    }
    ASSERT_EQ(made.last().detectionMode, GateSettings::CrossingDetection);
    ASSERT_EQ(GateSettings().detectionMode, GateSettings::CrossingDetection) << "a fresh record's field";
    for (const bool depth : {false, true}) {
        SCOPED_TRACE(depth);
        {
            ParamLocker locker;
            option(*owner, dataviewoptionkeys::depthAmplitude)->setValueFromVariant(depth ? 1u : 0u);
        }
        const FrameDecoder decoder = decoded();
        ASSERT_EQ(decoder.gateChainB.size(), made.size());
        EXPECT_EQ(decoder.gateChainB.last().detectionMode,
                  depth ? made.last().detectionMode : GateSettings::PeakDetection);
        EXPECT_EQ(decoder.gateChainB.last().windowStart, made.last().windowStart);
        EXPECT_EQ(decoder.gateChainB.last().windowEnd, made.last().windowEnd);
    }
}

TEST_F(FollowerTest, aViewWithNeitherCursorGetsOneDisabledGateInEachChainAndStillUpdates)
{
    owner.reset(new CountingView(fileKey, scanKey));
    int refreshed = 0;
    follower.reset(new ExtractionCursorFollower(owner.get()));
    // The receiver goes before the count does: the follower outlives the test.
    QObject counter;
    QObject::connect(follower.get(), &ExtractionCursorFollower::refreshed, &counter, [&refreshed] { ++refreshed; });
    {
        ParamLocker locker;
        follower->rebind();
    }
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(owner->updates, 0) << "from the event loop only";
    QCoreApplication::processEvents();
    EXPECT_GE(owner->updates, 1);
    const FrameDecoder decoder = decoded();
    for (const QList<GateSettings> *chain : {&decoder.gateChainA, &decoder.gateChainB}) {
        ASSERT_EQ(chain->size(), 1);
        EXPECT_FALSE(chain->first().enabled);
        EXPECT_EQ(chain->first().layer, nullptr);
    }
}

TEST_F(FollowerTest, theReferenceChainsGatesAreWatchedToo)
{
    TwoPointCursorProperties *reference = addGate();
    ASSERT_NE(reference, nullptr);
    follow(keyOf(master));
    EXPECT_EQ(updatesAfterMoving(reference, 6), 0);
    {
        ParamLocker locker;
        ASSERT_TRUE(owner->viewParams()->referenceCursor()->setTargetName(keyOf(reference)));
    }
    QCoreApplication::processEvents();
    settle();
    EXPECT_GE(updatesAfterMoving(reference, 7), 1);
    const FrameDecoder decoder = decoded();
    EXPECT_EQ(decoder.gateChainA.last().layer, reference);
    EXPECT_EQ(decoder.gateChainB.last().layer, master);
}

TEST_F(FollowerTest, watchedChangesReachTheViewFromTheEventLoopOnly)
{
    follow(keyOf(master));
    {
        ParamLocker locker;
        master->point(0)->sampleIndex()->setValue(9);
        EXPECT_EQ(owner->updates, 0) << "nothing inside the transaction";
    }
    EXPECT_EQ(owner->updates, 0) << "nothing when the lock is released";
    QCoreApplication::processEvents();
    EXPECT_EQ(owner->updates, 1);
    {
        ParamLocker locker;
        master->point(0)->sampleIndex()->setValue(10);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(owner->updates, 2) << "every change asks again";
}

// The data file with the scan's beams solved anew by the solver.
class BeamOrderTest : public FollowerTest
{
protected:
    // A new first element solves the scan's beams anew.
    void solveBeamsWith(RayPathSolver *solver)
    {
        RayPathSolver::install(solver);
        ParamLocker locker;
        auto *first = static_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("firstActiveElementTx")));
        first->setVariant(first->variantValue().toInt() + 1);
    }

    // Installed until the data file's tear-down.
    ReversedBeamsSolver reversed;
    ColumnBeamsSolver inOrder;
    NoBeamsSolver none;
};

TEST_F(BeamOrderTest, beamsRunningTowardsDecreasingXAreReversed)
{
    follow(keyOf(master));
    EXPECT_FALSE(decoded().reverseBeams);
    solveBeamsWith(&reversed);
    EXPECT_TRUE(decoded().reverseBeams);
    solveBeamsWith(&inOrder);
    EXPECT_FALSE(decoded().reverseBeams);
    solveBeamsWith(&none);
    // The cursors' points have nowhere to stand, and say so.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    {
        ParamLocker locker;
        ASSERT_TRUE(SourceScan(*scan()).geometryTableProfile().isEmpty());
    }
    EXPECT_FALSE(decoded().reverseBeams) << "a scan without beams has them in order";
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace extractioncursorfollowertest

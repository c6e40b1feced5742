// A new cursor's points follow the coordinate links of its view: along each
// linked axis kind, unless the link is skipped or the cursor is the hover
// cursor, and past a link whose layer is gone to the links after it.
#include "testcursor.h"

#include "common/loggederrors.h"

#include "views/framework/axis.h"

#include "document/live/livedatasource.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"

namespace hviewcursorlinkstest {

using hmi::param::ParamLocker;

// A cursor of the tests' kinds whose registration starts with the base's
// attach, and so follows the view's links.
class FollowingCursor : public TestCursor
{
public:
    FollowingCursor(HView *view, int kind, int points)
        : TestCursor(view, -1, view->cursorManager().cursorsAxes(), kind, true, false, nullptr,
                     points == 1 ? LayerClass::plain : LayerClass::region, points)
    {
    }
    void attach(HViewCursorManager &manager) override { HViewCursor::attach(manager); }
};

// The linkable readings of a point along x, z and the second x.
LinkableLeaf &readingOf(CursorMeasurements &point, int axisKind)
{
    switch (axisKind) {
    case XAxisKind:
        return point.dataCoordinates()->firstChild();
    case ZAxisKind:
        return point.dataCoordinates()->thirdChild();
    default:
        return *point.indexStep();
    }
}

class HViewCursorLinksTest : public BeamScanCursorTest
{
protected:
    static constexpr int plainKind = 1;

    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        other.reset(new TestView(fileKey, view->scanKey()));
    }

    void TearDown() override
    {
        // The probe of the test's file has no wedge for the frames that the
        // points' readings derive; that is all the moves log.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        other.reset();
        BeamScanCursorTest::TearDown();
    }

    // A cursor of the other view, which the view's first cursor follows
    // once linked: the view then records links along x, z and the second x.
    QString addLeader()
    {
        const QString leader = other->cursorManager().addCursor(plainKind, -1);
        EXPECT_FALSE(leader.isEmpty());
        view->linkLayers(other.get(), linkedKey, leader);
        return leader;
    }

    CursorMeasurements &pointOf(const QString &key, int index)
    {
        ParamLocker locker;
        return *static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(key))->point(index);
    }

    // The axis kinds along which every point of the cursor follows the
    // leader's first point.
    QList<int> followedKinds(HViewCursor *cursor, const QString &leader)
    {
        ParamLocker locker;
        QList<int> kinds;
        for (int kind : {XAxisKind, ZAxisKind, SecondXAxisKind}) {
            bool all = true;
            for (int i = 0; i < cursor->pointCount(); ++i)
                all = all && readingOf(pointOf(cursor->id(), i), kind).isChainedTo(readingOf(pointOf(leader, 0), kind));
            if (all)
                kinds.append(kind);
        }
        return kinds;
    }

    FollowingCursor *addFollower(int kind = plainKind, int points = 1)
    {
        auto *cursor = new FollowingCursor(view.get(), kind, points);
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        return cursor;
    }

    void beginLinks()
    {
        linkedKey = manager().addCursor(plainKind, -1);
        ASSERT_FALSE(linkedKey.isEmpty());
    }

    std::unique_ptr<TestView> other;
    QString linkedKey;
};

TEST_F(HViewCursorLinksTest, everyPointOfANewCursorFollowsTheLinkedPointAlongEachLinkedAxis)
{
    beginLinks();
    const QString leader = addLeader();
    const QList<int> linked{XAxisKind, ZAxisKind, SecondXAxisKind};
    // The kind, the points of the cursor, and whether it follows.
    const struct
    {
        int kind;
        int points;
        bool follows;
    } cases[] = {{plainKind, 1, true}, {plainKind, 4, true}, {HViewCursorManager::hoverCursorKind, 1, false}};
    for (const auto &c : cases) {
        FollowingCursor *cursor = addFollower(c.kind, c.points);
        EXPECT_EQ(followedKinds(cursor, leader), c.follows ? linked : QList<int>())
            << "kind " << c.kind << ", " << c.points << " points";
    }
    // What the leader's point takes reaches a follower's points.
    FollowingCursor *follower = addFollower(plainKind, 4);
    {
        ParamLocker locker;
        Axis(ZAxisKind).setValue(pointOf(leader, 0), 12.0);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(Axis(ZAxisKind).value(pointOf(follower->id(), i)), 12.0) << "point " << i;
    }
}

TEST_F(HViewCursorLinksTest, aSkippedLinkIsNotFollowed)
{
    beginLinks();
    const QString leader = addLeader();
    // Nothing in the views skips a link yet: the test marks the link of z
    // itself.
    auto &links = const_cast<QList<HView::CoordinateLink> &>(view->coordinateLinks());
    for (HView::CoordinateLink &link : links)
        link.skip = link.axisKind == ZAxisKind;
    EXPECT_EQ(followedKinds(addFollower(), leader), QList<int>({XAxisKind, SecondXAxisKind}));
}

TEST_F(HViewCursorLinksTest, aLinkWhoseLayerIsGoneIsPassedOverAndTheLinksAfterItStillApply)
{
    beginLinks();
    const QString gone = addLeader();
    const QString kept = addLeader();
    ASSERT_EQ(view->coordinateLinks().size(), 6);
    other->cursorManager().deleteCursorById(gone);
    {
        ParamLocker locker;
        ASSERT_FALSE(file->liveDataSource()->cursors()->hasChild(gone));
    }
    FollowingCursor *cursor = addFollower();
    EXPECT_EQ(followedKinds(cursor, kept), QList<int>({XAxisKind, ZAxisKind, SecondXAxisKind}));
}

} // namespace hviewcursorlinkstest

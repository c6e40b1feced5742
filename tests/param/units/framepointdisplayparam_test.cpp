/*
 * Checks a display parameter that shows the value of one point leaf through its chain of
 * coordinate frames and writes typed values back into that leaf. Unlike a pure converter, it has a
 * value, limits, decimals and text of its own to read, all tied to the source point. The frames
 * are plain shifts, so expected values are sums that can be worked out by hand. Each test holds
 * the lock from start to end, sets up the frames, creates the display, and then changes inputs to
 * see whether it follows.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"
#include "param/units/framepointdisplayparam.h"

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::RealLeaf;

namespace {

// Shifts by its three leaves; the parent frame is set by the test.
class ShiftingFrame : public CoordinateFrame
{
public:
    ShiftingFrame(Param *parent, const QString &name)
        : CoordinateFrame(parent, name)
        , x(new RealLeaf(this, QStringLiteral("x")))
        , y(new RealLeaf(this, QStringLiteral("y")))
        , z(new RealLeaf(this, QStringLiteral("z")))
    {
        // Makes the frame depend on its three leaves; the dirty test relies on this when it writes
        // to z.
        addInput(x);
        addInput(y);
        addInput(z);
    }

    bool compute() override
    {
        // The matrix is a member and keeps its last shift, so it is reset first. Otherwise each
        // computation would add its translation to the previous one.
        m_matrix.setToIdentity();
        m_matrix.translate(float(x->value()), float(y->value()), float(z->value()));
        return true;
    }
    // Returns the pointer at the time of the call, so a test can lengthen the chain by assigning
    // to the outer frame later.
    CoordinateFrame *parentFrame(void *) const override { return outer; }

    RealLeaf *x;
    RealLeaf *y;
    RealLeaf *z;
    CoordinateFrame *outer = nullptr;
};

// A point given in the coordinates of a frame of the test.
class FramedPoint : public ValueLeaf<Vector3DKind>
{
public:
    using ValueLeaf<Vector3DKind>::ValueLeaf;
    // The base class supplies the chain as long as no frame is set, so one leaf type serves the
    // tests with frames and those without.
    FrameChain frameChain() const override { return frame ? FrameChain(frame) : ValueLeaf::frameChain(); }
    CoordinateFrame *frame = nullptr;
};

class FramePointDisplayParamTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probe = new ShiftingFrame(root(), QStringLiteral("probeFrame"));
        setup = new ShiftingFrame(root(), QStringLiteral("setupFrame"));
        // A value passes the probe frame first and the setup frame second.
        probe->outer = setup;
        point = new FramedPoint(root(), QStringLiteral("position"));
    }

    ShiftingFrame *probe = nullptr;
    ShiftingFrame *setup = nullptr;
    FramedPoint *point = nullptr;
};

TEST_F(FramePointDisplayParamTest, isAChildOfItsPointNamedAfterIt)
{
    ParamLocker locker;
    FramePointDisplayParam *display = createFramePointDisplay(point);
    EXPECT_EQ(display->parentParam(), point);
    EXPECT_TRUE(display->objectName().startsWith(point->objectName()));
    EXPECT_GT(display->objectName().length(), point->objectName().length());
    EXPECT_EQ(display->source(), point);
}

TEST_F(FramePointDisplayParamTest, aPointWithoutFramesShowsAsItIs)
{
    ParamLocker locker;
    point->setValue(Point3D(1.5, -2.0, 3.25));
    FramePointDisplayParam *display = createFramePointDisplay(point);
    EXPECT_TRUE(display->value().isApprox(Point3D(1.5, -2.0, 3.25)));
    // Converts a point that is not the stored one, so it shows that the function works on its
    // argument.
    EXPECT_TRUE(display->fromDisplay(Point3D(1.0, 2.0, 3.0)).isApprox(Point3D(1.0, 2.0, 3.0)));
    EXPECT_EQ(display->decimals(), 2);
    // The text pads each coordinate to the 2 decimals checked above, so 1.5 reads as 1.50.
    EXPECT_EQ(display->valueText(), QStringLiteral("(1.50, -2.00, 3.25)"));
}

TEST_F(FramePointDisplayParamTest, showsThroughEveryFrameOfTheChainAndTypesBack)
{
    ParamLocker locker;
    point->frame = probe;
    probe->x->setValue(1.0);
    setup->y->setValue(2.0);
    point->setValue(Point3D(0.5, 0.0, -1.0));
    FramePointDisplayParam *display = createFramePointDisplay(point);
    EXPECT_TRUE(display->value().isApprox(Point3D(1.5, 2.0, -1.0))) << display->value().transpose();
    // Typing goes the other way through the chain: (3.0, 2.0, 0.0) minus the shifts 1.0 in x and
    // 2.0 in y stores (2.0, 0.0, 0.0) in the point. The display holds no separate copy that could
    // differ from it.
    EXPECT_TRUE(display->setValue(Point3D(3.0, 2.0, 0.0)));
    EXPECT_TRUE(point->value().isApprox(Point3D(2.0, 0.0, 0.0), 1e-6)) << point->value().transpose();
    // The limits are passed on without the shifts, although the frames move the shown value by 1.0
    // and 2.0.
    EXPECT_EQ(display->minimum(), point->minimum()) << "the limits are the point's";
    EXPECT_EQ(display->maximum(), point->maximum());
}

TEST_F(FramePointDisplayParamTest, aChangeOfAnyFrameOfTheChainMakesTheDisplayDirty)
{
    ParamLocker locker;
    point->frame = probe;
    FramePointDisplayParam *display = createFramePointDisplay(point);
    auto *observer = new CountingObserver(root(), QStringLiteral("observer"));
    observer->watch(display);
    // Takes one input from each end of the chain, so a display that watched only the first frame
    // would fail in the second pass.
    for (RealLeaf *input : {probe->z, setup->z}) {
        // The result is dropped on purpose: reading the value is what clears the dirty state, and
        // each pass has to start from a clean display.
        display->value();
        ASSERT_FALSE(display->isDirty());
        const int before = observer->calls;
        input->setValue(input->value() + 4.0);
        EXPECT_TRUE(display->isDirty()) << input->parentParam()->objectName().toStdString();
        EXPECT_GT(observer->calls, before);
    }
    // The point itself is still at zero, so 8.0 is 4.0 from each frame.
    EXPECT_TRUE(display->value().isApprox(Point3D(0.0, 0.0, 8.0)));
}

TEST_F(FramePointDisplayParamTest, followsAFrameAddedToTheChainLater)
{
    ParamLocker locker;
    point->frame = probe;
    probe->outer = nullptr;
    FramePointDisplayParam *display = createFramePointDisplay(point);
    // No signal goes out here; the display has to read the chain again when the probe frame
    // changes next.
    probe->outer = setup;
    // The chain changed with a change of its first frame.
    probe->x->setValue(1.0);
    // Reading here updates the display and leaves it clean, so the dirty state seen below must
    // come from the setup frame.
    EXPECT_TRUE(display->value().isApprox(Point3D(1.0, 0.0, 0.0)));
    setup->y->setValue(3.0);
    EXPECT_TRUE(display->isDirty()) << "the frame added to the chain must be watched";
}

} // namespace

/*
 * Checks a display object that converts points handed to it through a chain of coordinate frames
 * and back. The test frames only shift, so an expected point is the stored one plus the shifts of
 * the frames in the chain. A point leaf names its first frame, and each frame names the next one
 * outwards. The display is created from that leaf and has to become dirty when a frame in the
 * chain changes, even one that joined after its creation.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"
#include "param/units/framedpointdisplay.h"

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::RealLeaf;

namespace {

// Shifts by its three leaves; the parent frame is set by the test.
class ShiftFrame : public CoordinateFrame
{
public:
    ShiftFrame(Param *parent, const QString &name)
        : CoordinateFrame(parent, name)
        , x(new RealLeaf(this, QStringLiteral("x")))
        , y(new RealLeaf(this, QStringLiteral("y")))
        , z(new RealLeaf(this, QStringLiteral("z")))
    {
        // Registers the leaves as inputs of the frame, so that a new shift reaches the matrix and
        // whatever depends on the frame.
        addInput(x);
        addInput(y);
        addInput(z);
    }

    bool compute() override
    {
        m_matrix.setToIdentity();
        // The shifts are narrowed to float. The test values, such as 1.0 and 2.0, are exact in
        // float, so the sums can be compared closely.
        m_matrix.translate(float(x->value()), float(y->value()), float(z->value()));
        return true;
    }
    // The argument is ignored. A null outer frame ends the chain here.
    CoordinateFrame *parentFrame(void *) const override { return outer; }

    RealLeaf *x;
    RealLeaf *y;
    RealLeaf *z;
    CoordinateFrame *outer = nullptr;
};

// A point leaf given in the coordinates of a frame of the test.
class PointOwner : public RealLeaf
{
public:
    using RealLeaf::RealLeaf;
    // Without a frame of its own the point uses the chain of its base class, which is the case of
    // a point shown as it is.
    FrameChain frameChain() const override { return frame ? FrameChain(frame) : RealLeaf::frameChain(); }
    CoordinateFrame *frame = nullptr;
};

class FramedPointDisplayTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probe = new ShiftFrame(root(), QStringLiteral("probeFrame"));
        setup = new ShiftFrame(root(), QStringLiteral("setupFrame"));
        // The chain runs from the point through the probe frame to the setup frame, which has no
        // outer frame.
        probe->outer = setup;
        owner = new PointOwner(root(), QStringLiteral("position"));
    }

    ShiftFrame *probe = nullptr;
    ShiftFrame *setup = nullptr;
    PointOwner *owner = nullptr;
};

TEST_F(FramedPointDisplayTest, isAChildOfItsOwnerNamedAfterIt)
{
    ParamLocker locker;
    FramedPointDisplay *display = createFramedPointDisplay(owner);
    EXPECT_EQ(display->parentParam(), owner);
    EXPECT_TRUE(display->objectName().startsWith(owner->objectName()));
    // Checks that something follows the owner's name without fixing what it is.
    EXPECT_GT(display->objectName().length(), owner->objectName().length());
    EXPECT_EQ(display->owner(), owner);
}

TEST_F(FramedPointDisplayTest, aPointWithoutFramesShowsAsItIs)
{
    ParamLocker locker;
    FramedPointDisplay *display = createFramedPointDisplay(owner);
    const Point3D point(1.5, -2.0, 3.25);
    EXPECT_TRUE(display->toDisplay(point).isApprox(point));
    EXPECT_TRUE(display->fromDisplay(point).isApprox(point));
}

TEST_F(FramedPointDisplayTest, showsThroughEveryFrameOfTheChainAndBack)
{
    ParamLocker locker;
    // Set before the display is created, so that the chain is complete when the display first asks
    // for it.
    owner->frame = probe;
    probe->x->setValue(1.0);
    setup->y->setValue(2.0);
    FramedPointDisplay *display = createFramedPointDisplay(owner);
    const Point3D stored(0.5, 0.0, -1.0);
    const Point3D shown = display->toDisplay(stored);
    // 0.5 + 1.0 from the probe frame, 0.0 + 2.0 from the setup frame, and z untouched. Leaving out
    // either frame would fail in x or in y.
    EXPECT_TRUE(shown.isApprox(Point3D(1.5, 2.0, -1.0))) << shown.transpose();
    EXPECT_TRUE(display->fromDisplay(shown).isApprox(stored, 1e-6));
}

TEST_F(FramedPointDisplayTest, aChangeOfAnyFrameOfTheChainMakesTheDisplayDirty)
{
    ParamLocker locker;
    owner->frame = probe;
    FramedPointDisplay *display = createFramedPointDisplay(owner);
    auto *observer = new CountingObserver(root(), QStringLiteral("observer"));
    observer->watch(display);
    for (RealLeaf *input : { probe->z, setup->z }) {
        // Called for its side effect: a conversion brings the display up to date. Without it the
        // second pass would start dirty from the first one and prove nothing about the setup
        // frame.
        display->toDisplay(Point3D::Zero());
        ASSERT_FALSE(display->isDirty());
        const int before = observer->calls;
        input->setValue(input->value() + 4.0);
        EXPECT_TRUE(display->isDirty()) << input->parentParam()->objectName().toStdString();
        // Asks for at least one more call, because the number of notifications for one change is
        // not part of the check.
        EXPECT_GT(observer->calls, before);
    }
    // Both passes added 4.0 to z, one in each frame, so the origin shows at 8.0.
    EXPECT_TRUE(display->toDisplay(Point3D::Zero()).isApprox(Point3D(0.0, 0.0, 8.0)));
}

TEST_F(FramedPointDisplayTest, followsAFrameAddedToTheChainLater)
{
    ParamLocker locker;
    owner->frame = probe;
    probe->outer = nullptr;
    FramedPointDisplay *display = createFramedPointDisplay(owner);
    // A plain pointer assignment, which notifies nobody. The display can learn of the new frame
    // only from the change of x that follows.
    probe->outer = setup;
    // The chain changed with a change of its first frame.
    probe->x->setValue(1.0);
    // The setup frame still shifts by zero, so only x shows. This conversion also clears the dirty
    // state, so the check at the end can only be met by the change of the setup frame.
    EXPECT_TRUE(display->toDisplay(Point3D::Zero()).isApprox(Point3D(1.0, 0.0, 0.0)));
    setup->y->setValue(3.0);
    EXPECT_TRUE(display->isDirty()) << "the frame added to the chain must be watched";
}

} // namespace

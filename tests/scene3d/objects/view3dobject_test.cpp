// The base of the 3D scene objects on a real VTK actor: the pose the setters
// store reaches the prop only through applyPose, which maps a point p to
// position + Rx Rz Ry (p - centre) however often and in whatever order poses
// are applied; the pose lock; the one dirty flag of the lazy rebuild; the
// visibility.
#include "scene3d/objects/view3dobject.h"

#include <QMetaObject>
#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>

#include <Eigen/Geometry>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A scene object whose prop is an actor with its mapper; it counts its
// rebuilds.
class ActorObject : public View3DObject
{
public:
    ActorObject()
    {
        // The actor takes its own reference to the mapper, so the mapper outlives the local
        // vtkNew, which gives up its reference when the constructor ends.
        vtkNew<vtkActor> actor;
        vtkNew<vtkPolyDataMapper> polyMapper;
        actor->SetMapper(polyMapper);
        setProp(actor);
        setMapper(polyMapper);
    }

    // Counts the call and reports success; updateIfDirty hands this result on to its caller, so
    // the tests can tell a rebuild that ran from a clean object.
    bool rebuild() override
    {
        ++rebuilds;
        return true;
    }

    bool refresh() override
    {
        ++refreshes;
        return true;
    }

    int rebuilds = 0;
    int refreshes = 0;
};

// Filled by braces in the order of setPose's arguments; the orientation holds degrees about x, y
// and z.
struct Pose
{
    Vec3f position;
    Vec3f orientation;
    Vec3f centre;
};

// Where the pose puts the point, computed apart from the class: the rotation
// about x of the rotation about z of the rotation about y, about the centre.
Vec3f posed(const Pose &pose, const Vec3f &p)
{
    // Eigen wants radians and an axis of unit length: 90 degrees become pi / 2. Returning a matrix
    // keeps the product below a plain matrix product.
    const auto about = [](float degrees, const Vec3f &axis) {
        return Eigen::AngleAxisf(degrees * float(EIGEN_PI) / 180.0f, axis).toRotationMatrix();
    };
    // The rightmost factor acts first, so y turns before z and z before x. vtkProp3D's own
    // SetOrientation composes Rz Rx Ry, which differs as soon as x and z both turn; the two orders
    // must not be mixed.
    const Eigen::Matrix3f rotation = about(pose.orientation.x(), Vec3f::UnitX())
        * about(pose.orientation.z(), Vec3f::UnitZ()) * about(pose.orientation.y(), Vec3f::UnitY());
    // The centre itself lands on the position whatever the angles. With no position or centre and
    // a turn of 90 about y, (1, 0, 0) goes to (0, 0, -1).
    return pose.position + rotation * (p - pose.centre);
}

// Where the prop's matrix puts the point.
Vec3f mapped(View3DObject &object, const Vec3f &p)
{
    // The fourth coordinate of 1 lets the matrix's translation act; a pose is affine, so it stays
    // 1 and the result needs no division.
    double in[4] = {p.x(), p.y(), p.z(), 1.0};
    double out[4];
    object.prop()->GetMatrix()->MultiplyPoint(in, out);
    return Vec3f(float(out[0]), float(out[1]), float(out[2]));
}

const std::vector<Vec3f> &samplePoints()
{
    // The zero point shows the translation and the three unit points the columns of the rotation,
    // which together fix an affine map. The last point lies further out and off the axes, where a
    // small error in angle grows.
    static const std::vector<Vec3f> points = {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1),
                                              Vec3f(3.5f, -2, 7)};
    return points;
}

testing::AssertionResult propShows(View3DObject &object, const Pose &pose)
{
    for (const Vec3f &p : samplePoints()) {
        const Vec3f seen = mapped(object, p);
        const Vec3f expected = posed(pose, p);
        // The expected point is computed in floats and the prop's matrix in doubles, so the two
        // agree only up to rounding. The first point out of tolerance ends the check and is named
        // in the failure.
        if ((seen - expected).norm() > 1e-4f) {
            return testing::AssertionFailure() << "(" << p.x() << ", " << p.y() << ", " << p.z() << ") goes to ("
                                               << seen.x() << ", " << seen.y() << ", " << seen.z() << "), not ("
                                               << expected.x() << ", " << expected.y() << ", " << expected.z() << ")";
        }
    }
    return testing::AssertionSuccess();
}

TEST(View3DObjectTest, aNewObjectIsVisibleUnposedCleanAndAppliesNothing)
{
    ActorObject object;
    EXPECT_TRUE(object.isVisible());
    EXPECT_EQ(object.displayMode(), 0);
    EXPECT_FALSE(object.isDirty());
    EXPECT_FALSE(object.isPoseLocked());
    for (const Vec3f *v : {&object.position(), &object.orientation(), &object.appliedOrientation(), &object.centre()})
        EXPECT_EQ(*v, Vec3f::Zero());
    // The spy starts after construction, so the one signal it counts comes from applyPose, which
    // emits it even though the pose is still all zero.
    QSignalSpy changed(&object, &View3DObject::changed);
    object.applyPose();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(propShows(object, {Vec3f::Zero(), Vec3f::Zero(), Vec3f::Zero()}));
    // The origin is read on its own because the matrix can't show it: without a turn, the shift to
    // the origin and the shift back cancel, and any origin would give the same matrix.
    double origin[3];
    object.prop()->GetOrigin(origin);
    EXPECT_EQ(Vec3f(float(origin[0]), float(origin[1]), float(origin[2])), Vec3f::Zero());
}

// Each pose applied after the one before it, some twice in a row; the prop
// shows each as if it were the only one.
TEST(View3DObjectTest, thePropShowsThePoseLastAppliedWhateverCameBefore)
{
    // The order of the steps matters. The second must leave (1, 0, 0) where it is, while a
    // left-over turn about y would carry it off the x axis; the repeated steps would show a pose
    // added to itself.
    const struct
    {
        const char *what;
        Pose pose;
    } steps[] = {
        {"a turn about y", {Vec3f::Zero(), Vec3f(0, 90, 0), Vec3f::Zero()}},
        {"then about x only: the turn about y is gone", {Vec3f::Zero(), Vec3f(90, 0, 0), Vec3f::Zero()}},
        {"the same again", {Vec3f::Zero(), Vec3f(90, 0, 0), Vec3f::Zero()}},
        {"all three axes, placed and about a centre", {Vec3f(10, -5, 2), Vec3f(30, 45, 60), Vec3f(1, 2, 3)}},
        {"the same again", {Vec3f(10, -5, 2), Vec3f(30, 45, 60), Vec3f(1, 2, 3)}},
        {"negative angles about another centre", {Vec3f(-4, 0, 8), Vec3f(-20, 170, -95), Vec3f(-2, 5, 0)}},
        {"back to no turn", {Vec3f(0, 0, 1), Vec3f::Zero(), Vec3f::Zero()}},
    };
    // One object goes through all the steps; a new one for each would hide whatever an earlier
    // pose leaves behind in the prop.
    ActorObject object;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        object.setPose(step.pose.position, step.pose.orientation, step.pose.centre);
        object.applyPose();
        EXPECT_TRUE(propShows(object, step.pose));
        EXPECT_EQ(object.appliedOrientation(), step.pose.orientation);
    }
}

TEST(View3DObjectTest, singleSettersAndStepsAccumulateAndReachThePropOnlyWhenApplied)
{
    ActorObject object;
    object.setPosition(Vec3f(1, 2, 3));
    object.setOrientation(Vec3f(10, 0, 0));
    object.setCentre(Vec3f(0, 1, 0));
    object.applyPose();
    const Pose applied{Vec3f(1, 2, 3), Vec3f(10, 0, 0), Vec3f(0, 1, 0)};
    // Asserted rather than expected, since the checks further down compare the prop with this same
    // pose to show that it has not moved.
    ASSERT_TRUE(propShows(object, applied));

    object.translateBy(Vec3f(1, 0, -1));
    object.translateBy(Vec3f(0.5f, 0.5f, 0));
    // The steps add up angle by angle and are not composed as rotations: (10, 0, 0) + (5, 20, 0) +
    // (0, 10, -30) gives (15, 30, -30).
    object.rotateBy(Vec3f(5, 20, 0));
    object.rotateBy(Vec3f(0, 10, -30));
    EXPECT_EQ(object.position(), Vec3f(2.5f, 2.5f, 2));
    EXPECT_EQ(object.orientation(), Vec3f(15, 30, -30));
    EXPECT_TRUE(propShows(object, applied)) << "nothing reaches the prop before applyPose";
    // The applied orientation lags behind the stored one until the next applyPose, so the two
    // differ here.
    EXPECT_EQ(object.appliedOrientation(), Vec3f(10, 0, 0));
    object.applyPose();
    EXPECT_TRUE(propShows(object, {Vec3f(2.5f, 2.5f, 2), Vec3f(15, 30, -30), Vec3f(0, 1, 0)}));
}

TEST(View3DObjectTest, theLockedPoseStoresNothing)
{
    ActorObject object;
    const Pose before{Vec3f(1, 1, 1), Vec3f(0, 45, 0), Vec3f(0, 0, 2)};
    // Stored but not applied before the lock, so the prop can show this pose below only if
    // applyPose works while the lock is on.
    object.setPose(before.position, before.orientation, before.centre);
    object.setPoseLocked(true);
    // Every setter is tried under the lock, with values far from the stored ones, so that one that
    // got through would show in the comparisons.
    object.setPose(Vec3f(9, 9, 9), Vec3f(9, 9, 9), Vec3f(9, 9, 9));
    object.setPosition(Vec3f(8, 8, 8));
    object.translateBy(Vec3f(1, 0, 0));
    object.setOrientation(Vec3f(8, 8, 8));
    object.rotateBy(Vec3f(1, 0, 0));
    object.setCentre(Vec3f(8, 8, 8));
    EXPECT_EQ(object.position(), before.position);
    EXPECT_EQ(object.orientation(), before.orientation);
    EXPECT_EQ(object.centre(), before.centre);
    object.applyPose();
    EXPECT_TRUE(propShows(object, before)) << "a locked pose is still applied";

    object.setPoseLocked(false);
    // The refused steps are dropped, not saved up: x goes from 1 to 2, where a remembered
    // translateBy would make it 3.
    object.translateBy(Vec3f(1, 0, 0));
    EXPECT_EQ(object.position(), Vec3f(2, 1, 1));
}

TEST(View3DObjectTest, marksCoalesceIntoOneRebuildAndEachTellsTheView)
{
    ActorObject object;
    QSignalSpy changed(&object, &View3DObject::changed);
    EXPECT_FALSE(object.updateIfDirty()) << "nothing to rebuild";
    EXPECT_EQ(object.rebuilds, 0);

    // The second mark finds the object dirty already and still emits changed; only the rebuild is
    // shared, so two marks give two signals and one rebuild.
    object.markDirty();
    object.markDirty();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(object.isDirty());
    EXPECT_TRUE(object.updateIfDirty());
    EXPECT_EQ(object.rebuilds, 1);
    EXPECT_FALSE(object.isDirty());
    // The first update cleared the flag, so this one returns false without calling rebuild.
    EXPECT_FALSE(object.updateIfDirty());
    EXPECT_EQ(object.rebuilds, 1);
}

// The owner reaches both updates through the slots, as a queued call does.
TEST(View3DObjectTest, theSlotsRunTheDerivedObjectsUpdates)
{
    ActorObject object;
    object.markDirty();
    // Starts as false, so that a true can only have come back from the slot.
    bool rebuilt = false;
    // The object lives in the calling thread, so the call runs directly and the result is there on
    // return; a queued call could not deliver one. The method is looked up by its name at run
    // time, so renaming the slot breaks this line without a compile error.
    ASSERT_TRUE(QMetaObject::invokeMethod(&object, "updateIfDirty", Q_RETURN_ARG(bool, rebuilt)));
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(object.rebuilds, 1);
    bool refreshed = false;
    // The object is clean by now, so refresh runs without regard to the dirty flag.
    ASSERT_TRUE(QMetaObject::invokeMethod(&object, "refresh", Q_RETURN_ARG(bool, refreshed)));
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(object.refreshes, 1);
    EXPECT_EQ(object.rebuilds, 1) << "a refresh rebuilds nothing";
}

TEST(View3DObjectTest, visibilityReachesThePropAtOnceAndTellsNoOne)
{
    ActorObject object;
    QSignalSpy changed(&object, &View3DObject::changed);
    QSignalSpy rebuild(&object, &View3DObject::rebuildRequested);
    object.setVisible(false);
    EXPECT_FALSE(object.isVisible());
    // Read straight after the setter, with no applyPose or updateIfDirty between, so setVisible
    // itself must write to the prop. Since it emits neither signal, a caller can't count on them
    // to learn of the change.
    EXPECT_EQ(object.prop()->GetVisibility(), 0);
    object.setVisible(true);
    EXPECT_EQ(object.prop()->GetVisibility(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(rebuild.count(), 0);
}

} // namespace

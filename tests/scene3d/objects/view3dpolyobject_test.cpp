// The pipeline entries of a drawn object: an entry placed through its prop
// by applyPose and an entry carrying the pose in its transform land every
// point on position + Rx Rz Ry (p - origin); poses compose only through
// transformEntry; unmovable entries stay put; visibility and the wire-only
// switch reach every prop but the marked ones.
#include "scene3d/objects/view3dpolyobject.h"
#include "scene3d/objects/view3dspecularmarkers.h"

#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkCubeSource.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <Eigen/Geometry>

#include <gtest/gtest.h>

#include <vector>

namespace polyobjecttest {

// Two entries over the same small box: entry 0 built with initPipeline, so
// that its filter carries the pose; entry 1 with createActorPair, placed
// through its prop.
class BoxObject : public View3DPolyObject
{
public:
    BoxObject()
    {
        m_box->SetBounds(-1.0, 2.0, 0.0, 1.5, -0.5, 3.0);
        initPipeline();
        currentFilter()->SetInputConnection(m_box->GetOutputPort(0));
        currentFilter()->Update();
        // Taken before the second entry is added, so that it is surely the filter of entry 0.
        filter = currentFilter();
        createActorPair();
        // The mapper is now that of entry 1. It reads the box directly, with no filter between, so
        // only the prop can move these points.
        mapper()->SetInputConnection(m_box->GetOutputPort(0));
    }

    // The box never changes, so there is nothing to rebuild.
    bool rebuild() override { return false; }

    // The corners of the box as the transform filter gives them.
    std::vector<Vec3f> filteredCorners()
    {
        // Nothing is rendered here, so the filter has to be run by hand; without this its output
        // would still hold the points from before the last change of the transform.
        filter->Update();
        std::vector<Vec3f> corners;
        vtkPoints *points = filter->GetOutput()->GetPoints();
        for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i) {
            double p[3];
            points->GetPoint(i, p);
            corners.emplace_back(float(p[0]), float(p[1]), float(p[2]));
        }
        return corners;
    }

    std::vector<Vec3f> modelCorners()
    {
        // The untransformed corners, in the same order as in filteredCorners, because the filter
        // moves points without reordering them. That lets near compare the lists index by index.
        m_box->Update();
        std::vector<Vec3f> corners;
        vtkPoints *points = m_box->GetOutput()->GetPoints();
        for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i) {
            double p[3];
            points->GetPoint(i, p);
            corners.emplace_back(float(p[0]), float(p[1]), float(p[2]));
        }
        return corners;
    }

    vtkSmartPointer<vtkTransformPolyDataFilter> filter;

private:
    vtkNew<vtkCubeSource> m_box;
};

// Starts with no entries; the using declaration lets a test add them from outside, one call at a
// time.
class EmptyObject : public View3DPolyObject
{
public:
    bool rebuild() override { return false; }
    using View3DPolyObject::createActorPair;
};

struct Pose
{
    Vec3f position;
    Vec3f angles;
    Vec3f origin;
};

// Three different angles, none of them zero, make a wrong order of turns visible. The origin (1,
// 1, 1) lands on the position (5, -3, 2).
const Pose kPose{Vec3f(5, -3, 2), Vec3f(30, 45, 10), Vec3f(1, 1, 1)};

// Computed apart from the class: the turn about x of the turn about z of
// the turn about y, about the origin.
Vec3f posed(const Pose &pose, const Vec3f &p)
{
    const auto about = [](float degrees, const Vec3f &axis) {
        return Eigen::AngleAxisf(degrees * float(EIGEN_PI) / 180.0f, axis).toRotationMatrix();
    };
    const Eigen::Matrix3f rotation = about(pose.angles.x(), Vec3f::UnitX()) * about(pose.angles.z(), Vec3f::UnitZ())
        * about(pose.angles.y(), Vec3f::UnitY());
    return pose.position + rotation * (p - pose.origin);
}

// Sees the prop's matrix alone and knows nothing of a transform filter, so it has to be given
// model points, not filtered ones.
Vec3f throughProp(vtkActor *prop, const Vec3f &p)
{
    double in[4] = {p.x(), p.y(), p.z(), 1.0};
    double out[4];
    prop->GetMatrix()->MultiplyPoint(in, out);
    return Vec3f(float(out[0]), float(out[1]), float(out[2]));
}

testing::AssertionResult near(const std::vector<Vec3f> &seen, const std::vector<Vec3f> &expected)
{
    // Checked first, because the loop below indexes both lists by the size of one.
    if (seen.size() != expected.size())
        return testing::AssertionFailure() << seen.size() << " points, not " << expected.size();
    for (size_t i = 0; i < seen.size(); ++i) {
        if ((seen[i] - expected[i]).norm() > 1e-4f)
            return testing::AssertionFailure()
                << "point " << i << " is at (" << seen[i].transpose() << "), not (" << expected[i].transpose() << ")";
    }
    return testing::AssertionSuccess();
}

// Applies the poses in list order, each to the result of the one before; the points come by value
// and serve as the working copy. An empty list of poses returns them unchanged.
std::vector<Vec3f> posedAll(const std::vector<Pose> &poses, std::vector<Vec3f> points)
{
    for (const Pose &pose : poses)
        for (Vec3f &p : points)
            p = posed(pose, p);
    return points;
}

std::vector<Vec3f> throughPropAll(vtkActor *prop, std::vector<Vec3f> points)
{
    for (Vec3f &p : points)
        p = throughProp(prop, p);
    return points;
}

// Both kinds of entry need their own calls: applyPose places the props, transformAll fills the
// transforms. The reset must come before transformAll, since transforms compose and a second call
// would otherwise add its pose to the first.
void bringToPose(BoxObject &object, const Pose &pose)
{
    object.setPose(pose.position, pose.angles, pose.origin);
    object.applyPose();
    object.resetTransforms();
    object.transformAll(pose.position, pose.angles, pose.origin);
}

TEST(View3DPolyObjectTest, bothEntriesPutEveryCornerWhereThePoseSays)
{
    BoxObject object;
    const std::vector<Vec3f> model = object.modelCorners();
    // Six faces with four corners each: the cube source does not share corners between faces, as
    // each face has its own normal.
    ASSERT_EQ(model.size(), 24u);
    EXPECT_EQ(object.entryCount(), 2);
    // Having a transform or not is what tells the two kinds of entry apart.
    EXPECT_TRUE(object.transformAt(0));
    EXPECT_FALSE(object.transformAt(1));
    QSignalSpy changed(&object, &View3DObject::changed);
    bringToPose(object, kPose);
    // Of the four calls in bringToPose only applyPose emits the signal, so one change of pose is
    // announced once.
    EXPECT_EQ(changed.count(), 1);
    const std::vector<Vec3f> expected = posedAll({kPose}, model);
    EXPECT_TRUE(near(object.filteredCorners(), expected)) << "the entry with a transform";
    EXPECT_TRUE(near(throughPropAll(object.vtkObjectAt(1), model), expected)) << "the entry placed through its prop";
    // The entry with a transform is not also moved through its prop.
    EXPECT_TRUE(near(throughPropAll(object.vtkObjectAt(0), model), model));
    EXPECT_EQ(object.appliedOrientation(), kPose.angles);

    SCOPED_TRACE("the same pose again changes nothing");
    bringToPose(object, kPose);
    EXPECT_TRUE(near(object.filteredCorners(), expected));
    EXPECT_TRUE(near(throughPropAll(object.vtkObjectAt(1), model), expected));

    // The earlier trace is still in scope, so a failure from here on prints both messages; the
    // last one tells the step.
    SCOPED_TRACE("another pose replaces the first one");
    const Pose other{Vec3f(-2, 4, 0), Vec3f(-15, 120, 70), Vec3f(0, 2, -1)};
    bringToPose(object, other);
    EXPECT_TRUE(near(object.filteredCorners(), posedAll({other}, model)));
    EXPECT_TRUE(near(throughPropAll(object.vtkObjectAt(1), model), posedAll({other}, model)));
}

TEST(View3DPolyObjectTest, transformEntryComposesUntilTheTransformsAreReset)
{
    BoxObject object;
    const std::vector<Vec3f> model = object.modelCorners();
    const Pose second{Vec3f(0, 1, 0), Vec3f(90, 0, 0), Vec3f::Zero()};
    object.transformEntry(0, kPose.position, kPose.angles, kPose.origin);
    // The second pose acts on the result of the first. The model point (1, 1, 1) goes to (5, -3,
    // 2), the turn of 90 about x takes it to (5, -2, -3), and the shift to (5, -1, -3).
    object.transformEntry(0, second.position, second.angles, second.origin);
    EXPECT_TRUE(near(object.filteredCorners(), posedAll({kPose, second}, model)));
    object.resetTransforms();
    EXPECT_TRUE(near(object.filteredCorners(), model));
    // From reset transforms, transformAll gives just the one pose, with nothing left of the two
    // composed above.
    object.transformAll(kPose.position, kPose.angles, kPose.origin);
    EXPECT_TRUE(near(object.filteredCorners(), posedAll({kPose}, model)));
}

TEST(View3DPolyObjectTest, anUnmovableEntryKeepsItsPlace)
{
    BoxObject object;
    const std::vector<Vec3f> model = object.modelCorners();
    // Marked before any pose arrives, so both entries are still at their model place and must stay
    // there.
    object.setEntryMovable(0, false);
    object.setEntryMovable(1, false);
    EXPECT_FALSE(object.isEntryMovable(0));
    bringToPose(object, kPose);
    // Called directly as well, to show that the mark holds for a single entry and not only for
    // transformAll.
    object.transformEntry(0, kPose.position, kPose.angles, kPose.origin);
    EXPECT_TRUE(near(object.filteredCorners(), model));
    EXPECT_TRUE(near(throughPropAll(object.vtkObjectAt(1), model), model));
    // The orientation counts as applied all the same.
    EXPECT_EQ(object.appliedOrientation(), kPose.angles);
}

TEST(View3DPolyObjectTest, anObjectWithoutEntriesKeepsItsFlagButStillAppliesThePose)
{
    EmptyObject object;
    EXPECT_TRUE(object.vtkProps().isEmpty());
    // With no prop to hide, the call leaves the flag as it was, so the object goes on reporting
    // itself visible.
    object.setVisible(false);
    EXPECT_TRUE(object.isVisible());
    object.setPose(kPose.position, kPose.angles, kPose.origin);
    QSignalSpy changed(&object, &View3DObject::changed);
    object.applyPose();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(object.appliedOrientation(), kPose.angles);
    // These calls have no entry to work on; the test asks only that they return without harm.
    object.resetTransforms();
    object.transformAll(kPose.position, kPose.angles, kPose.origin);
    object.setWireframe(true);

    SCOPED_TRACE("with entries, the flag and every prop follow");
    // Two entries, so that a switch reaching only the first or only the newest one would be
    // noticed.
    object.createActorPair();
    object.createActorPair();
    object.setVisible(false);
    EXPECT_FALSE(object.isVisible());
    for (const auto &prop : object.vtkProps())
        EXPECT_FALSE(prop->GetVisibility());
    object.setVisible(true);
    for (const auto &prop : object.vtkProps())
        EXPECT_TRUE(prop->GetVisibility());
}

TEST(View3DPolyObjectTest, wireOnlyReachesEveryPropButTheMarkedOnes)
{
    // The specular power doubles as the mark that exempts an actor. Only the axes and plain label
    // powers keep their surface; the grey label and fading powers follow the switch like an
    // ordinary one.
    const struct
    {
        const char *what;
        double specularPower;
        bool keeps;
    } cases[] = {
        {"an ordinary surface", 10.0, false},
        {"the default power", 1.0, false},
        {"the axes triad", view3dmarkers::kAxesSpecularPower, true},
        {"a label", view3dmarkers::kLabelSpecularPower, true},
        {"a grey label", view3dmarkers::kGreyLabelSpecularPower, false},
        {"a fading actor", view3dmarkers::kFadingSpecularPower, false},
    };
    EmptyObject object;
    // Entries are added in the order of the table, so entry i belongs to cases[i] in the loop
    // below.
    for (const auto &c : cases)
        object.createActorPair()->GetProperty()->SetSpecularPower(c.specularPower);
    // On, off and on again: the switch must also restore the surface and work a second time.
    for (const bool wire : {true, false, true}) {
        object.setWireframe(wire);
        for (int i = 0; i < object.entryCount(); ++i) {
            SCOPED_TRACE(cases[i].what);
            // A marked prop stays on VTK_SURFACE, the default of a new actor, in both states. With
            // the wire on, the ordinary surface gives VTK_WIREFRAME and the axes triad still
            // VTK_SURFACE.
            const int expected = cases[i].keeps ? VTK_SURFACE : (wire ? VTK_WIREFRAME : VTK_SURFACE);
            EXPECT_EQ(object.vtkObjectAt(i)->GetProperty()->GetRepresentation(), expected);
        }
    }
}

} // namespace polyobjecttest

// The dimension annotations of a drawn object: labels show once they have
// a text, read the length in the display units, sit beside their anchor by
// the alignment code, and follow their marker through the owner's pose
// unless the dimension is fixed; the owner hands its transforms and its
// prop list on to the set while it forwards.
#include "scene3d/dimensions/dimensionlabelalignment.h"
#include "scene3d/dimensions/view3dboundobject.h"
#include "scene3d/dimensions/view3ddimensionline.h"
#include "scene3d/dimensions/view3ddimensionset.h"

#include "common/configtreefixture.h"
#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkLineSource.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>

#include <Eigen/Geometry>

#include <gtest/gtest.h>

namespace dimensionsettest {

// The smallest concrete owner: one actor pair of its own and a dimension set of count dimensions.
// rebuild returns false because these tests call the pose and the forwarding directly. The last
// test relies on the single pair when it expects one prop ahead of the set's.
class BoundBox : public View3DBoundObject
{
public:
    explicit BoundBox(int count)
        : View3DBoundObject(count)
    {
        createActorPair();
    }
    bool rebuild() override { return false; }
};

// VTK keeps positions in double and Vec3f holds floats, so the results are compared through near
// and not for equality.
Vec3f positionOf(vtkActor *prop)
{
    double p[3];
    prop->GetPosition(p);
    return Vec3f(float(p[0]), float(p[1]), float(p[2]));
}

Vec3f centreOf(vtkSphereSource *source)
{
    double p[3];
    source->GetCenter(p);
    return Vec3f(float(p[0]), float(p[1]), float(p[2]));
}

Vec3f through(vtkTransform *transform, const Vec3f &p)
{
    double out[3];
    const double in[3] = {p.x(), p.y(), p.z()};
    transform->TransformPoint(in, out);
    return Vec3f(float(out[0]), float(out[1]), float(out[2]));
}

// The expected pose, worked out with Eigen so that it does not lean on the transforms under test.
// The point is taken relative to origin, then turned about y, then z, then x, since the rightmost
// factor acts first, and moved by position last. With position (5, -3, 2) and origin (1, 1, 1),
// the point (1, 1, 1) lands on (5, -3, 2) whatever the angles.
Vec3f posed(const Vec3f &position, const Vec3f &angles, const Vec3f &origin, const Vec3f &p)
{
    // The angles come in degrees and AngleAxisf takes radians. Returning a matrix by value keeps
    // the product below free of references to temporaries.
    const auto about = [](float degrees, const Vec3f &axis) {
        return Eigen::AngleAxisf(degrees * float(EIGEN_PI) / 180.0f, axis).toRotationMatrix();
    };
    return position
        + about(angles.x(), Vec3f::UnitX()) * about(angles.z(), Vec3f::UnitZ()) * about(angles.y(), Vec3f::UnitY())
        * (p - origin);
}

// Measures the distance between the points, not each coordinate, and accepts a distance equal to
// the tolerance. A NaN coordinate fails, because its comparison is false. The result carries both
// vectors into the failure message.
testing::AssertionResult near(const Vec3f &seen, const Vec3f &expected, float tolerance = 1e-4f)
{
    if ((seen - expected).norm() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << seen.transpose() << ") is not (" << expected.transpose() << ")";
}

class View3DDimensionSetTest : public ConfigTreeTest
{
protected:
    // The locker lives until the end of this function, so the tree is already unlocked when the
    // caller goes on to build a set.
    void setUnitSystem(int value)
    {
        hmi::param::ParamLocker locker;
        hmi::param::unitSystemLeaf()->setValue(TwoWayChoiceY(value));
    }
};

TEST_F(View3DDimensionSetTest, aLabelShowsOnceItHasATextAndAnEmptyTextShowsAnEmptyLabel)
{
    View3DDimensionSet set(2);
    ASSERT_EQ(set.dimensionCount(), 2);
    // Seven props per dimension, written as 2 + 5, which makes 14 for two. The owner's test counts
    // 7 for one, so a prop added to a dimension changes both tests.
    EXPECT_EQ(set.vtkProps().size(), 4 + 2 * 5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(set.labelActor(i)->GetVisibility());
        // VTK leaves a prop with UseBounds off out of the scene's bounds, so a label that is not
        // shown yet cannot influence a camera reset.
        EXPECT_FALSE(set.labelActor(i)->GetUseBounds());
        EXPECT_FALSE(set.markerActor(i)->GetVisibility());
        EXPECT_FALSE(set.markerActor(i)->GetUseBounds());
    }
    // A null string still counts as a text being given: what shows the label is the call, not the
    // content. Label 1 had no such call and stays hidden.
    set.setLabelText(0, QString());
    EXPECT_TRUE(set.labelActor(0)->GetVisibility());
    EXPECT_TRUE(set.labelActor(0)->GetUseBounds());
    EXPECT_EQ(set.labelText(0), QString());
    EXPECT_FALSE(set.labelActor(1)->GetVisibility());

    SCOPED_TRACE("the set shown and hidden as a whole");
    // Showing the whole set overrides the state of single labels: label 1 appears although it
    // never received a text.
    set.setVisible(true);
    for (const auto &prop : set.vtkProps())
        EXPECT_TRUE(prop->GetVisibility());
    set.setVisible(false);
    for (const auto &prop : set.vtkProps())
        EXPECT_FALSE(prop->GetVisibility());
    // Starts from everything hidden, so the visible parts of dimension 1 come from this call
    // alone, and dimension 0 must not come back with them.
    set.setSubObjectVisible(1, true);
    EXPECT_TRUE(set.labelActor(1)->GetVisibility());
    EXPECT_TRUE(set.dimensionLine(1)->isVisible());
    EXPECT_FALSE(set.labelActor(0)->GetVisibility());

    SCOPED_TRACE("a set without dimensions");
    View3DDimensionSet none;
    EXPECT_TRUE(none.vtkProps().isEmpty());
    // With no dimension there is nothing to hide, and the set keeps reporting itself visible even
    // after being told to hide.
    none.setVisible(false);
    EXPECT_TRUE(none.isVisible());
}

TEST_F(View3DDimensionSetTest, lengthsShowInTheDisplayUnits)
{
    // Coordinates are in millimetres; metric text has two decimals and imperial text three. 20 /
    // 25.4 gives 0.787 and the arc's 20.94 / 25.4 gives 0.825.
    const struct
    {
        int unitSystem;
        const char *length;
        const char *arc;
    } cases[] = {
        {MetricUnitSystem, "20.00", "20.94"},
        {ImperialUnitSystem, "0.787", "0.825"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unitSystem);
        setUnitSystem(c.unitSystem);
        // A new set for each unit system, built after the switch, so the test covers labels
        // written under the current units and not the update of labels that already exist.
        View3DDimensionSet set(2);
        set.placeSubObject(0, Vec3f(0, 0, 0), Vec3f(0, -20, 0), Vec3f(15, 0, 0), LabelRight);
        EXPECT_EQ(set.labelText(0), QLatin1String(c.length));
        // An arc of radius 20 over a chord of 20: a sixth of the circle.
        set.placeSubObjectOriented(1, Vec3f(-10, 0, 0), Vec3f(10, 0, 0), Vec3f::Zero(),
                                   {20.0, Vec3f(0, 5, 0), Vec3f::UnitZ()}, LabelRight);
        // The label reads the arc and not its chord: 2 * asin(10 / 20) is 60 degrees, and 20 * pi
        // / 3 is 20.94, while the chord would read 20.00.
        EXPECT_EQ(set.labelText(1), QLatin1String(c.arc));
    }
    // The last case leaves the units imperial. The checks above are EXPECTs, which do not leave
    // the function, so this line is reached even when one of them fails.
    setUnitSystem(MetricUnitSystem);
}

// Each code puts the label's box (offset d from the anchor, width w,
// height h) on its side of the anchor; the marker and the label stand at
// anchor + d, for a movable dimension and for a fixed one alike.
TEST_F(View3DDimensionSetTest, eachAlignmentCodePlacesTheLabelByItsRow)
{
    const Vec3f anchor(3, -4, 5);
    const struct
    {
        int code;
        const char *where;
        // Seen from the anchor the box runs from d.x to d.x + w and from d.y to d.y + h, so d is
        // its lower left corner. With w = 4 and h = 2, an offset of (-5, -1, 0) ends at x = -1 and
        // is centred in height, which satisfies the first row.
        bool (*holds)(const Vec3f &d, float w, float h);
    } cases[] = {
        {LabelLeftCentred, "left of the anchor, centred in height",
         [](const Vec3f &d, float w, float h) {
             return d.x() + w < 0 && std::abs(d.y() + h / 2) < 1e-5f && d.z() == 0;
         }},
        {LabelRight, "right of the anchor",
         [](const Vec3f &d, float, float) { return d.x() > 0 && d.y() == 0 && d.z() == 0; }},
        {LabelCentredShiftedLeft, "centred, shifted left",
         [](const Vec3f &d, float w, float) { return d.x() + w / 2 < 0 && d.x() + w > 0 && d.y() == 0 && d.z() == 0; }},
        {LabelCentredRaised, "centred, raised",
         [](const Vec3f &d, float w, float h) { return std::abs(d.x() + w / 2) < 1e-5f && d.y() == 0 && d.z() > h; }},
        {LabelCentredShiftedLeftDown, "centred, shifted left and down",
         [](const Vec3f &d, float w, float h) {
             // The box's centre lies left of the anchor while its right edge is still to the right
             // of it, and its top edge is below the anchor. With w = 4 and h = 2, the offset (-3,
             // -3, 0) passes.
             return d.x() + w / 2 < 0 && d.x() + w > 0 && d.y() < -h && d.z() == 0;
         }},
        {LabelCentredLowered, "centred, lowered",
         [](const Vec3f &d, float w, float h) { return std::abs(d.x() + w / 2) < 1e-5f && d.y() == 0 && d.z() < -h; }},
        {LabelAtAnchor, "at the anchor", [](const Vec3f &d, float, float) { return d == Vec3f::Zero(); }},
        {9, "a code beyond the table: at the anchor", [](const Vec3f &d, float, float) { return d == Vec3f::Zero(); }},
    };
    for (const bool movable : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.where) + (movable ? ", movable" : ", fixed"));
            View3DDimensionSet set(1);
            set.setDimensionMovable(0, movable);
            set.setDimensionValue(0, 12.5, anchor, c.code);
            double bounds[6];
            // The label's size depends on its text, so the bounds are read after the value is set.
            // Only differences are used, which makes w and h independent of where the label
            // stands.
            set.labelActor(0)->GetBounds(bounds);
            const float w = float(bounds[1] - bounds[0]);
            const float h = float(bounds[3] - bounds[2]);
            ASSERT_GT(w, 0.0f);
            ASSERT_GT(h, 0.0f);
            const Vec3f d = set.labelOffset(0);
            EXPECT_TRUE(c.holds(d, w, h)) << "offset (" << d.transpose() << "), label " << w << " x " << h;
            EXPECT_TRUE(near(centreOf(set.markerSource(0)), anchor + d));
            EXPECT_TRUE(near(positionOf(set.labelActor(0)), anchor + d));
        }
    }
}

TEST_F(View3DDimensionSetTest, aMarkerLabelHangsOnItsLeaderLine)
{
    const Vec3f point(1, 2, 3);
    const Vec3f offset(4, 0, -2);
    View3DDimensionSet set(2);
    set.placeMarkerAt(0, point, QStringLiteral("A"), offset);
    set.placeMarkerFromBounds(1, point, QStringLiteral("B"), offset);
    double bounds[6];
    set.labelActor(1)->GetBounds(bounds);
    // The first label begins at the leader's end, (5, 2, 1). The second is moved left along x by
    // its own width, so that it ends there instead: a label 2 wide would stand at (3, 2, 1).
    const Vec3f ends[] = {point + offset, point + offset - float(bounds[1] - bounds[0]) * Vec3f::UnitX()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The shift by the label's width is part of the marker's place and is not reported as an
        // alignment offset.
        EXPECT_EQ(set.labelOffset(i), Vec3f::Zero());
        EXPECT_TRUE(near(centreOf(set.markerSource(i)), ends[i]));
        EXPECT_TRUE(near(positionOf(set.labelActor(i)), ends[i]));
        // The first extension line serves as the leader. It runs to point + offset in both cases,
        // also where the label itself has been moved to the left.
        vtkLineSource *leader = set.dimensionLine(i)->extension1();
        EXPECT_TRUE(near(Vec3f(leader->GetPoint1()[0], leader->GetPoint1()[1], leader->GetPoint1()[2]), point));
        EXPECT_TRUE(
            near(Vec3f(leader->GetPoint2()[0], leader->GetPoint2()[1], leader->GetPoint2()[2]), point + offset));
        EXPECT_TRUE(set.dimensionLine(i)->isVisible());
    }
    EXPECT_EQ(set.labelText(0), QStringLiteral("A"));
}

TEST_F(View3DDimensionSetTest, movableLabelsFollowTheirMarkersThroughTheOwnersPose)
{
    const Vec3f position(5, -3, 2), angles(30, 45, 10), origin(1, 1, 1);
    BoundBox owner(2);
    View3DDimensionSet *set = owner.dimensionSet();
    // Only dimension 1 is made fixed; dimension 0 is left as constructed, which the checks below
    // expect to be movable.
    set->setDimensionMovable(1, false);
    set->placeSubObject(0, Vec3f(0, 0, 0), Vec3f(0, -20, 0), Vec3f(15, 0, 0), LabelRight);
    set->placeSubObject(1, Vec3f(0, 0, 0), Vec3f(10, 0, 0), Vec3f(0, 5, 0), LabelRight);
    // Read before any pose is applied, so these are the unposed points that posed() and the
    // transforms take as input.
    const Vec3f centres[] = {centreOf(set->markerSource(0)), centreOf(set->markerSource(1))};
    // The second round repeats the reset and the same pose. It would fail if the reset left
    // anything behind, since the pose would then be applied twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first pose" : "the same pose again");
        owner.resetTransforms();
        owner.transformAll(position, angles, origin);
        EXPECT_TRUE(near(positionOf(set->labelActor(0)), posed(position, angles, origin, centres[0]), 1e-3f));
        // The marker of dimension i has its transform at index 2 * i + 1: 1 for the movable
        // dimension here, 3 for the fixed one below.
        EXPECT_TRUE(near(through(set->transformAt(1), centres[0]), posed(position, angles, origin, centres[0]), 1e-3f));
        EXPECT_TRUE(near(through(set->dimensionLine(0)->transformAt(0), Vec3f::Zero()),
                         posed(position, angles, origin, Vec3f::Zero()), 1e-3f));
        // The fixed dimension keeps its label, its marker and its line.
        EXPECT_TRUE(near(positionOf(set->labelActor(1)), centres[1]));
        EXPECT_TRUE(near(through(set->transformAt(3), centres[1]), centres[1]));
        EXPECT_TRUE(near(through(set->dimensionLine(1)->transformAt(0), Vec3f(1, 2, 3)), Vec3f(1, 2, 3)));
    }

    SCOPED_TRACE("without forwarding the set stays where it was");
    // Neither the reset nor the move may reach the set now. A reset that still got through would
    // put label 0 back at centres[0], and the move would shift it by 100.
    owner.setForwardsToSet(false);
    owner.resetTransforms();
    owner.transformAll(Vec3f(100, 0, 0), Vec3f::Zero(), Vec3f::Zero());
    EXPECT_TRUE(near(positionOf(set->labelActor(0)), posed(position, angles, origin, centres[0]), 1e-3f));
    EXPECT_TRUE(near(through(set->transformAt(1), centres[0]), posed(position, angles, origin, centres[0]), 1e-3f));
}

TEST_F(View3DDimensionSetTest, theOwnerListsItsPropsFirstAndPassesTheSetsChangesOn)
{
    BoundBox owner(1);
    // The qualified call bypasses the override and yields the owner's props without those of the
    // set.
    const auto own = owner.View3DPolyObject::vtkProps();
    const auto set = owner.dimensionSet()->vtkProps();
    ASSERT_EQ(own.size(), 1);
    ASSERT_EQ(set.size(), 2 + 5);
    // Lists compare in order, so this also fixes that the owner's own props come before the set's.
    EXPECT_EQ(owner.vtkProps(), own + set);
    QSignalSpy changed(&owner, &View3DObject::changed);
    owner.dimensionSet()->emitChanged();
    EXPECT_EQ(changed.count(), 1);

    // An owner made without a dimension count still has a set to call, though an empty one.
    // Forwarding is reported as on, yet the empty set's change signal is not passed on.
    class Unbound : public View3DBoundObject
    {
    public:
        bool rebuild() override { return false; }
    } unbound;
    EXPECT_EQ(unbound.dimensionSet()->dimensionCount(), 0);
    EXPECT_TRUE(unbound.forwardsToSet());
    EXPECT_TRUE(unbound.vtkProps().isEmpty());
    QSignalSpy unboundChanged(&unbound, &View3DObject::changed);
    unbound.dimensionSet()->emitChanged();
    EXPECT_EQ(unboundChanged.count(), 0);
}

} // namespace dimensionsettest

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/prevalidation.h"
#include "param/values/vectorleaves.h"

#include <QSignalSpy>
#include <QVector2D>
#include <QVector3D>

#include <limits>

using namespace hmi::param;

namespace {

using PlanePoint = ValueLeaf<Vector2DKind>;
using SpacePoint = ValueLeaf<Vector3DKind>;

constexpr double kPointLargest = std::numeric_limits<double>::max();
constexpr double kPointLowest = std::numeric_limits<double>::lowest();
constexpr double kPointNotANumber = std::numeric_limits<double>::quiet_NaN();

class VectorLeavesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        plane = new PlanePoint(group, QStringLiteral("plane"));
        space = new SpacePoint(group, QStringLiteral("space"));
    }

    Param *group = nullptr;
    PlanePoint *plane = nullptr;
    SpacePoint *space = nullptr;
};

// More digits than single precision holds: files keep them, variants do not.
const Point3D kSpaceSample(1.0 / 3.0, -2.5e-7, 12345.678901234);
const Point2D kPlaneSample(-1.0 / 7.0, 9.87654321e10);

TEST_F(VectorLeavesTest, pointsRoundTripThroughTextsAndXml)
{
    ASSERT_TRUE(space->setValue(kSpaceSample));
    ASSERT_TRUE(plane->setValue(kPlaneSample));
    EXPECT_EQ(space->savedValueText(), space->plainValueText());
    const XmlSnapshot snapshot(group);
    space->setValue(Point3D::Zero());
    plane->setValue(Point2D::Zero());
    snapshot.restoreInto(group);
    EXPECT_EQ(space->value(), kSpaceSample);
    EXPECT_EQ(plane->value(), kPlaneSample);

    EXPECT_TRUE(space->setValueText(valueText(Point3D(1.0, 2.0, 3.0))));
    EXPECT_EQ(space->value(), Point3D(1.0, 2.0, 3.0));
}

TEST_F(VectorLeavesTest, pointsTravelInVariantsInSinglePrecision)
{
    space->setValue(kSpaceSample);
    const QVariant variant = space->variantValue();
    ASSERT_EQ(variant.userType(), QMetaType::QVector3D);
    EXPECT_EQ(variant.value<QVector3D>(),
              QVector3D(float(kSpaceSample.x()), float(kSpaceSample.y()), float(kSpaceSample.z())));
    EXPECT_TRUE(space->equalsVariant(variant)) << "the same point in single precision";
    EXPECT_FALSE(space->equalsVariant(QVariant::fromValue(QVector3D(1, 2, 3))));

    EXPECT_TRUE(plane->setValueFromVariant(QVariant::fromValue(QVector2D(1.5f, -2.0f))));
    EXPECT_EQ(plane->value(), Point2D(1.5, -2.0));
    EXPECT_TRUE(plane->equalsVariant(plane->variantValue()));
}

// The zero point is not what a variant of another kind stands for.
TEST_F(VectorLeavesTest, variantsOfAnotherKindAreRefusedAndChangeNothing)
{
    space->setValue(Point3D(1.0, 2.0, 3.0));
    QSignalSpy changed(space, &Param::nodeChanged);
    EXPECT_FALSE(space->setValueFromVariant(QVariant::fromValue(QVector2D(4.0f, 5.0f))));
    EXPECT_FALSE(space->setValueFromVariant(QVariant(7)));
    EXPECT_FALSE(space->setValueFromVariant(QVariant()));
    EXPECT_EQ(space->value(), Point3D(1.0, 2.0, 3.0));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(VectorLeavesTest, anUnreadableTextIsLoggedAndChangesNothing)
{
    space->setValue(Point3D(1.0, 2.0, 3.0));
    EXPECT_FALSE(space->setValueText(QStringLiteral("(1, 2)")));
    EXPECT_FALSE(plane->setValueText(QStringLiteral("north")));
    EXPECT_EQ(space->value(), Point3D(1.0, 2.0, 3.0));
    EXPECT_EQ(plane->value(), Point2D::Zero());
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("/group/space"))) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[1].contains(QStringLiteral("\"north\""))) << qPrintable(errors[1]);
}

TEST_F(VectorLeavesTest, coordinatesAreRoundedOneByOneHalfAwayFromZero)
{
    space->setValue(Point3D(1.5, -1.5, 2.4));
    EXPECT_EQ(space->valueText(), QStringLiteral("(2, -2, 2)"));
    EXPECT_EQ(space->plainValueText(), QStringLiteral("(1.5, -1.5, 2.4)"));
    EXPECT_TRUE(space->isSameValue(Point3D(1.4, 0, 0), Point3D(0.6, 0, 0)));
    EXPECT_FALSE(space->isSameValue(Point3D(1.5, 0, 0), Point3D(1.4, 0, 0)));
    EXPECT_TRUE(plane->isSameValue(Point2D(0.4, 0), Point2D(-0.4, 0)));
}

// A point in space is never refused, so it names no limits and has no traits.
TEST_F(VectorLeavesTest, aPointInSpaceIsTakenWhateverItsCoordinates)
{
    ParamLocker transaction;
    space->setValue(Point3D(kPointNotANumber, kPointLargest, kPointLowest));
    QString message = QStringLiteral("before");
    EXPECT_EQ(space->preValidate(&message), PreValidation::Valid);
    EXPECT_EQ(message, QStringLiteral("before"));
    EXPECT_FALSE(space->traits(false).isValid());
    EXPECT_FALSE(space->traits(true).isValid());
    EXPECT_TRUE(space->allowedValues(true).isEmpty());
    EXPECT_TRUE(space->allowedValues(false).isEmpty());
}

// Exact limits: on a limit in both coordinates or inside it in both.
TEST_F(VectorLeavesTest, aPointInThePlaneIsTakenOnOrWithinItsLimitsInBothCoordinates)
{
    struct Case
    {
        Point2D point;
        bool accepted;
    };
    const Case cases[] = {
        {Point2D(0.0, 0.0), true},
        {Point2D(kPointLowest, kPointLowest), true},
        {Point2D(kPointLargest, kPointLargest), true},
        {Point2D(kPointLowest, 0.0), false},
        {Point2D(0.0, kPointLargest), false},
        {Point2D(kPointNotANumber, 0.0), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plane->accept(c.point), c.accepted) << qPrintable(valueText(c.point));

    ParamLocker transaction;
    plane->setValue(Point2D(kPointLowest, 0.0));
    QString message = QStringLiteral("");
    EXPECT_EQ(plane->preValidate(&message), PreValidation::Invalid);
    EXPECT_EQ(message,
              typedleaf::outOfRangeMessage(QStringLiteral("plane"), plane->displayText(), typedleaf::unlimitedWord(),
                                           valueText(Point2D(kPointLargest, kPointLargest))));
}

TEST_F(VectorLeavesTest, thePlaneHasTraitsInSinglePrecision)
{
    const Leaf::Traits traits = plane->traits(false).value<Leaf::Traits>();
    ASSERT_EQ(traits.size(), 5);
    EXPECT_EQ(traits[0].value<QVector2D>(), QVector2D(float(kPointLowest), float(kPointLowest)));
    EXPECT_EQ(traits[2].value<QVector2D>(), QVector2D(0, 0));
    EXPECT_EQ(traits[3].value<QVector2D>(), QVector2D(0, 0));
    EXPECT_EQ(traits[4], QVariant(0));
    EXPECT_EQ(plane->traits(true).value<Leaf::Traits>(), traits);
}

TEST_F(VectorLeavesTest, typeNamesAndSignatures)
{
    EXPECT_TRUE(SpacePoint::typePath().endsWith(QStringLiteral("[") + SpacePoint::typeName() + QStringLiteral("]")));
    EXPECT_TRUE(space->typeSignature().endsWith(QStringLiteral(":Point3D"))) << qPrintable(space->typeSignature());
    EXPECT_TRUE(plane->typeSignature().endsWith(QStringLiteral(":Point2D")));
    EXPECT_NE(space->metaTypeId(), plane->metaTypeId());
    EXPECT_EQ(QMetaType::type("Point3D"), space->metaTypeId());
}

} // namespace

/*
 * Checks the integer code that wedgeKindFromProbe derives from a probe's configuration, the
 * integer predicates beside it, and the point on a curved part's axis. The table test arranges a
 * real probe, wedge, mode and contact face in the tree for each row and compares the code. Changes
 * to the tree are made under a ParamLocker, taken either here or in the fixture's helpers.
 */
#include "scene3d/wedges/wedgekind.h"

#include "scene3d/wedges/wedgekindcode.h"

#include "config/part/partconfig.h"
#include "config/registeredtypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgevariantalphaderived.h"
#include "config/wedge/wedgevariantbeta.h"
#include "param/enums/partgeometry.h"

#include "../openprobefixture.h"

namespace {

class WedgeKindTest : public OpenProbeTest
{
protected:
    // The probe of the type on a wedge of the class, with the mode and the
    // contact face; false when the tree refuses one of them.
    bool arrange(const QString &probeType, const QString &wedgeType, int mode, int surface)
    {
        // makeProbe takes the lock for itself and replaces the probe, so probe() is asked again
        // below instead of keeping a pointer from before.
        makeProbe(probeType);
        hmi::param::ParamLocker locker;
        auto *wedge = static_cast<WedgeParams *>(setProbeWedgeClass(probe(), wedgeType));
        // A negative mode leaves the member alone. Otherwise the value is read back, since the
        // tree may keep another one than it was given.
        if (mode >= 0) {
            probe()->modeMember()->setValue(ThreeWayChoiceO(mode));
            if (probe()->modeMember()->variantValue().toInt() != mode)
                return false;
        }
        // The contact face must suit the part: try the part's geometries.
        PartConfig::PartGeometry *geometry = file->configRoot()->part()->partGeometry();
        // Flat comes first, and the part keeps the first geometry under which the contact face
        // reads back as asked.
        for (int shape : {FlatPartGeometry, FirstCurvedPartGeometry, SecondCurvedPartGeometry}) {
            geometry->setValue(ThreeWayChoiceE(shape));
            wedge->contactSurface()->setValue(FiveWayChoiceG(surface));
            if (wedge->contactSurface()->variantValue().toInt() == surface)
                return true;
        }
        return false;
    }
};

} // namespace

TEST(WedgeKindPredicateTest, ComparesIntegers)
{
    const struct
    {
        int value, wanted;
        bool equals, nonZero, zero;
    } cases[] = {
        {0, 0, true, false, true}, {1, 0, false, true, false}, {-3, -3, true, true, false}, {4, 1, false, true, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(intEquals(c.value, c.wanted), c.equals) << c.value;
        EXPECT_EQ(intIsNonZero(c.value), c.nonZero) << c.value;
        EXPECT_EQ(intIsZero(c.value), c.zero) << c.value;
    }
}

TEST_F(WedgeKindTest, CodeFollowsWedgeKindProbeTestsAndContactFace)
{
    const QString phased = ProbeVariantAlpha::typeName();
    const QString conventional = ProbeVariantGamma::typeName();
    const QString angled = WedgeVariantBeta::typeName();
    const QString second = WedgeVariantAlpha::typeName();
    const QString none = WedgeVariantAlphaDerived::typeName();
    struct Case
    {
        QString probe, wedge;
        int mode; // -1: the phased-array probe has none
        int surface;
        // With the second wedge and a flat face, mode 1 of the conventional probe gives 4 while
        // modes 0 and 2 give 7; on a curved face mode 1 gives 8 or 9, as the phased-array rows do.
        int code;
    };
    // Contact faces: 0 flat, 1 and 3 curved across the width, 2 and 4 along
    // the length.
    const Case cases[] = {
        {phased, none, -1, 0, 0},        {phased, angled, -1, 0, 1},      {phased, angled, -1, 1, 2},
        {phased, angled, -1, 2, 3},      {phased, angled, -1, 3, 2},      {phased, angled, -1, 4, 3},
        {phased, second, -1, 0, 7},      {phased, second, -1, 1, 8},      {phased, second, -1, 4, 9},
        {conventional, second, 1, 0, 4}, {conventional, second, 0, 0, 7}, {conventional, second, 2, 0, 7},
        {conventional, second, 1, 3, 8}, {conventional, second, 1, 2, 9}, {conventional, angled, 1, 0, 1},
        {conventional, angled, 1, 4, 3}, {conventional, none, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.probe + QLatin1Char(' ') + c.wedge + QStringLiteral(" mode ") + QString::number(c.mode)
                             + QStringLiteral(" face ") + QString::number(c.surface))
                         .toStdString());
        ASSERT_TRUE(arrange(c.probe, c.wedge, c.mode, c.surface));
        // No row expects 5, so a call that leaves kind untouched fails in each of them.
        int kind = 5;
        wedgeKindFromProbe(kind, *probe());
        EXPECT_EQ(kind, c.code);
    }
}

TEST_F(WedgeKindTest, ProbeWithoutWedgeHasNoWedgeObject)
{
    removeWedge();
    int kind = SecondWedgeKindCode;
    wedgeKindFromProbe(kind, *probe());
    EXPECT_EQ(kind, NoWedgeKindCode);
}

TEST_F(WedgeKindTest, AxisPointLiesOneOuterRadiusBelowTheSurface)
{
    PartConfig *part = file->configRoot()->part();
    for (double diameter : {100.0, 250.0}) {
        {
            // The lock ends with this block, before the point is computed. A diameter of 250 must
            // give y = -125.
            hmi::param::ParamLocker locker;
            part->child(QStringLiteral("diameter"))->setValueFromVariant(diameter);
        }
        const Vec3f point = curvedPartAxisPoint(*part);
        EXPECT_FLOAT_EQ(point.x(), 0.0f);
        EXPECT_FLOAT_EQ(point.y(), float(-diameter / 2));
        EXPECT_FLOAT_EQ(point.z(), 0.0f);
    }
}

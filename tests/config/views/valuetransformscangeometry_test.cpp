// The depth transform of a time-of-flight diffraction scan named by its file
// and scan keys: a share of the sample axis to the depth below the surface
// and back, through the scan's own times, the probes' spacing and, on a
// curved part, the sagitta of the probes' chord; none for a scan of another
// kind, and the refusals of a file or scan that is not there.
#include "config/views/valuetransform.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/enums/partgeometry.h"
#include "param/units/unitsystemleaf.h"

#include "common/configtreefixture.h"
#include "common/probewedge.h"
#include "common/testfilenode.h"

#include <cmath>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

constexpr double kSpacing = 40.0;
constexpr double kThickness = 20.0;
// At the surface the depth is the root of a difference of near squares,
// which magnifies the rounding of the times.
constexpr double kAtSurface = 1e-6;

// An open file whose configuration holds a TOFD scan over 0 to 50 with its
// receiver kSpacing from the transmitter, and a plain scan.
class ValueTransformScanGeometryTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        files = new Param(root(), hmi::param::StandardNames::files());
        auto *file = new TestFileNode(files, QStringLiteral("open"));
        config = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        plainScan = config->scans()->childAt(0)->objectName();
        auto *element = static_cast<KindTaggedNode *>(config->scans()->append(SettingsGroupAlpha::typeName()));
        tofdScan = element->objectName();
        tofd = dynamic_cast<TofdScanConfig *>(element->scanParameters());
        ASSERT_NE(tofd, nullptr);

        ProbeConfig *transmitter = tofd->probeNameTx()->target();
        setProbeWedgeClass(transmitter, WedgeParams::typeName());
        auto *receiver = static_cast<ProbeConfig *>(
            config->probes()->createElement(QStringLiteral("receiver"), transmitter->elementTypeName()));
        setProbeWedgeClass(receiver, WedgeParams::typeName());
        tofd->separateRxProbe()->setValue(true);
        tofd->probeNameRx()->setValue(receiver->objectName());
        static_cast<Leaf *>(receiver->wedgePosition()->child(QStringLiteral("scanOffset")))
            ->setValueFromVariant(kSpacing);
        ASSERT_NEAR(tofd->probeCenterSpacing()->value(), kSpacing, 1e-6);

        ASSERT_TRUE(config->part()->thickness()->setValue(kThickness));
        tofd->startPath()->setValue(0.0);
        static_cast<Leaf *>(element->child(QStringLiteral("rangePath")))->setValueFromVariant(50.0);
        // The lateral wave measured a little after its theoretical time.
        tofd->lateralWavePosition()->setValue(tofd->lateralWaveTime()->value() + 1.0);
        velocity = static_cast<Leaf *>(element->child(QStringLiteral("soundVelocity")))->variantValue().toDouble();
        ASSERT_GT(velocity, 0.0);
    }

    void TearDown() override
    {
        {
            ParamLocker locker;
            delete files;
        }
        ConfigTreeTest::TearDown();
    }

    ValueTransform depthOf(const QString &scan, int convertLength = 0) const
    {
        ValueTransform transform;
        transform.setFromScanGeometry(QStringLiteral("open"), scan, convertLength);
        return transform;
    }

    // The share of the sample axis at which a wave that took the time
    // arrives, as the lateral wave's measured arrival shifts it; under the
    // lock.
    double arrivalShare(double time) const
    {
        const double arrival = time - tofd->lateralWaveTime()->value() + tofd->lateralWavePosition()->value();
        return (arrival - tofd->startTime()->value()) / tofd->rangeTime()->value();
    }

    Param *files = nullptr;
    ConfigRoot *config = nullptr;
    TofdScanConfig *tofd = nullptr;
    QString tofdScan;
    QString plainScan;
    double velocity = 0.0;
};

TEST_F(ValueTransformScanGeometryTest, theDepthFollowsTheTimesOfFlightOfTheScan)
{
    ParamLocker locker;
    const ValueTransform transform = depthOf(tofdScan);
    EXPECT_EQ(transform.kind(), ValueTransform::ScanGeometry);
    EXPECT_TRUE(transform.isScanGeometry());

    const double backwall = tofd->backwallTime()->value();
    // The lateral wave runs along the surface, the back-wall echo at the
    // wall's thickness; earlier shares lie on the surface.
    const double lateral = arrivalShare(tofd->lateralWaveTime()->value());
    const double wall = arrivalShare(backwall);
    ASSERT_GT(lateral, 0.0);
    ASSERT_LT(wall, 1.0);
    EXPECT_NEAR(transform.forward(lateral), 0.0, kAtSurface);
    EXPECT_NEAR(transform.forward(wall), kThickness, 1e-9);
    EXPECT_EQ(transform.forward(lateral / 2), 0.0);
    EXPECT_NEAR(transform.inverse(0.0), lateral, 1e-9);
    EXPECT_NEAR(transform.inverse(kThickness), wall, 1e-9);
    // A depth of half the spacing adds a quarter of the path's length.
    const double half = kSpacing / 2;
    const double diagonal = 2 * std::sqrt(half * half + half * half) / velocity;
    EXPECT_NEAR(transform.forward(arrivalShare(diagonal)), half, 1e-9);
    // Depth grows fastest just below the surface, and ever closer to half
    // the velocity a unit of time.
    EXPECT_GT(transform.derivative((lateral + wall) / 2), transform.derivative(wall));
    EXPECT_GT(transform.derivative(wall), velocity / 2);
    EXPECT_EQ(transform.derivative(lateral / 2), 0.0);

    EXPECT_TRUE(transform == depthOf(tofdScan));
    EXPECT_TRUE(transform != depthOf(tofdScan, 1)) << "another unit switch";
    tofd->lateralWavePosition()->setValue(tofd->lateralWavePosition()->value() + 1.0);
    EXPECT_TRUE(transform != depthOf(tofdScan)) << "the map is read from the scan anew";
}

TEST_F(ValueTransformScanGeometryTest, aCurvedPartStartsTheDepthAtTheSagittaOfTheLateralWave)
{
    ParamLocker locker;
    const double lateral = arrivalShare(tofd->lateralWaveTime()->value());
    config->part()->partGeometry()->setValue(FirstCurvedPartGeometry);
    const ValueTransform transform = depthOf(tofdScan);
    const double chord = velocity * tofd->lateralWavePosition()->value() / 2;
    const double radius = config->part()->radius()->value();
    const double sagitta = radius - std::sqrt(radius * radius - chord * chord);
    ASSERT_GT(sagitta, 0.0);
    EXPECT_NEAR(transform.forward(lateral), sagitta, kAtSurface);
    EXPECT_DOUBLE_EQ(transform.forward(lateral / 2), sagitta) << "nothing lies above the surface";
    EXPECT_NEAR(transform.inverse(sagitta), lateral, 1e-9);
    EXPECT_NEAR(transform.inverse(0.0), lateral, 1e-9);

    config->part()->partGeometry()->setValueFromVariant(0u);
    EXPECT_NEAR(depthOf(tofdScan).forward(lateral), 0.0, kAtSurface) << "a flat part starts at the surface";
}

TEST_F(ValueTransformScanGeometryTest, withTheUnitSwitchTheDepthFollowsThePreference)
{
    ParamLocker locker;
    const double wall = arrivalShare(tofd->backwallTime()->value());
    const struct
    {
        int convertLength;
        int unitSystem;
        double depth;
    } cases[] = {
        {0, 1, kThickness},
        {1, 0, kThickness},
        {1, 1, kThickness / 25.4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.convertLength << " units " << c.unitSystem);
        prefs->unitSystem()->setValue(TwoWayChoiceY(c.unitSystem));
        EXPECT_NEAR(depthOf(tofdScan, c.convertLength).forward(wall), c.depth, 1e-9);
    }
}

TEST_F(ValueTransformScanGeometryTest, aScanWithoutTheGeometryClearsTheTransformAndMissingKeysAreRefused)
{
    ParamLocker locker;
    ValueTransform transform = depthOf(tofdScan);
    transform.setFromScanGeometry(QStringLiteral("open"), plainScan, 0);
    EXPECT_TRUE(transform.isIdentity());
    EXPECT_EQ(transform.kind(), ValueTransform::None);
    EXPECT_EQ(transform.forward(0.5), 0.0);

    transform = depthOf(tofdScan);
    EXPECT_THROW(transform.setFromScanGeometry(QStringLiteral("no file"), tofdScan, 0), hmi::param::ParamException);
    EXPECT_THROW(transform.setFromScanGeometry(QStringLiteral("open"), QStringLiteral("no scan"), 0),
                 hmi::param::ParamException);
    EXPECT_TRUE(transform.isScanGeometry()) << "a refusal keeps the map";
}

} // namespace

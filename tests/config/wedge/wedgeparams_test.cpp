// A probe's wedge: Snell's law between the cut and the refracted angle, the
// critical angles, the shape of the contact face, the geometry record, the
// validity of a face curved along the length and the documents of every
// older version.

#include "config/probe/partgeometryboundlist.h"
#include "config/registeredtypes.h"
#include "config/wedge/snellangles.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgevariantbeta.h"

#include "param/catalogue/catalogueparents.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/contactsurface.h"
#include "param/enums/wavemode.h"
#include "param/units/unitsystemleaf.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include <QDomDocument>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The node kind by which a wedge finds its configuration.
class WedgeTestConfigRoot : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

constexpr double kLongitudinal = 5.92;
constexpr double kShear = 3.23;
constexpr double kPartRadius = 50.0;
constexpr double kPartThickness = 2.0;
// offset 0.45 + half of (0.5 x 32 + 0.1 x 31)
constexpr double kProbeCentreFromBack = 10.0;

// A configuration with a part (velocities, geometry) and one probe whose
// wedge list holds the wedge under test.
class WedgeParamsTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        // Before the wedge: its unit holders follow the preference they find.
        if (withPreferences())
            prefs = new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        config = new WedgeTestConfigRoot(root(), QStringLiteral("config"));
        Param *part = new Param(config, QStringLiteral("part"));
        longitudinal = new PlainDoubleLeaf(part, QStringLiteral("longWaveVelocity"), kLongitudinal);
        shear = new PlainDoubleLeaf(part, QStringLiteral("shearWaveVelocity"), kShear);
        geometry = new hmi::param::ValueLeaf<hmi::param::IntKindA>(part, QStringLiteral("partGeometry"), 0);
        new PlainDoubleLeaf(part, QStringLiteral("radius"), kPartRadius);
        new PlainDoubleLeaf(part, QStringLiteral("thickness"), kPartThickness);
        auto *probes = new hmi::param::ParamList(config, QStringLiteral("probes"), 0, hmi::param::ParamList::NoLimit);
        // 32 elements of 0.5 at a pitch of 0.6, one row 10 wide: with these
        // offsets the array is 20 long and 10 wide.
        probe = new ProbeConfig(probes, QStringLiteral("probe0"));
        probe->child(QStringLiteral("elementOffsetDim1"))->setValueFromVariant(0.45);
        probe->child(QStringLiteral("elementOffsetDim2"))->setValueFromVariant(0.0);
        readOnly = dynamic_cast<FlagLeaf *>(probe->child(QStringLiteral("readOnly")));
        wedges = probe->wedgeList();
        // The wedge under test in place of the probe's own.
        probe->wedgeList()->remove(probe->wedge());
        wedge = new WedgeParams(wedges, QStringLiteral("wedge0"));
    }

    virtual bool withPreferences() const { return false; }

    hmi::param::PreferencesNode *prefs = nullptr;
    Param *config = nullptr;
    PlainDoubleLeaf *longitudinal = nullptr;
    PlainDoubleLeaf *shear = nullptr;
    hmi::param::ValueLeaf<hmi::param::IntKindA> *geometry = nullptr;
    ProbeConfig *probe = nullptr;
    FlagLeaf *readOnly = nullptr;
    Param *wedges = nullptr;
    WedgeParams *wedge = nullptr;
};

TEST(SnellAngles, transmittedAndCriticalAnglesFollowSnellsLaw)
{
    struct Case
    {
        const char *what;
        double angle, from, to, expected;
    };
    const Case transmitted[] = {
        {"part to wedge, longitudinal", 60.0, kLongitudinal, 2.33, 19.92874314461356},
        {"part to wedge, shear", 45.0, kShear, 2.33, 30.669166901353197},
        {"wedge to part", 20.0, 2.33, kLongitudinal, 60.34210588106352},
        {"normal incidence", 0.0, 2.33, kLongitudinal, 0.0},
        {"a negative angle", -10.0, 2.33, kLongitudinal, 0.0},
        {"beyond the sine limit", 80.0, kLongitudinal, 6.5, snellangles::kGrazingAngle},
        {"at the sine limit", 90.0, 2.0, 2.0, snellangles::kGrazingAngle},
        {"a part without velocity", 30.0, 0.0, 2.0, snellangles::kGrazingAngle},
        {"a velocity that is not a number", 30.0, std::nan(""), 2.0, 0.0},
    };
    for (const Case &c : transmitted)
        EXPECT_NEAR(snellangles::transmittedAngle(c.angle, c.from, c.to), c.expected, 1e-9) << c.what;

    EXPECT_NEAR(snellangles::criticalAngle(2.33, kLongitudinal), 23.17750906595389, 1e-9);
    EXPECT_NEAR(snellangles::criticalAngle(2.33, kShear), 46.167063416834445, 1e-9);
    EXPECT_EQ(snellangles::criticalAngle(kShear, kShear), snellangles::kGrazingAngle) << "not asin(1)";
    EXPECT_EQ(snellangles::criticalAngle(6.5, kLongitudinal), snellangles::kGrazingAngle)
        << "no critical angle when the wedge is the faster medium";
}

TEST_F(WedgeParamsTest, theWedgeBuildsItsMembersInOrder)
{
    const char *const keys[] = {"index",
                                "type",
                                "manufacturer",
                                "model",
                                "serial",
                                "customizeWedge",
                                "lwVelocity",
                                "waveMode",
                                "criticalAngleLw",
                                "criticalAngleSw",
                                "contactSurface",
                                "cutAngle",
                                "refractedAngle",
                                "diameter",
                                "curvRad",
                                "width",
                                "length",
                                "contactDepth",
                                "height",
                                "backHeight",
                                "roofAngle",
                                "probeCenterDistance",
                                "probeBackDistance",
                                "probeSideDistance",
                                "xOffset",
                                "xOffsetAlongFace",
                                "probeInset",
                                "wedgeGeometry",
                                "wFrame",
                                "exitPt",
                                "probeFrameInTheWedge",
                                "probeOrigin"};
    ParamLocker locker;
    ASSERT_GE(wedge->childCount(), 32);
    for (int index = 0; index < 32; ++index)
        EXPECT_EQ(wedge->childAt(index)->objectName(), QLatin1String(keys[index])) << index + 1;
    EXPECT_EQ(wedge->placement(), wedge->childAt(27));
    EXPECT_EQ(wedge->probeOrigin(), wedge->childAt(31));
}

TEST_F(WedgeParamsTest, aWedgeOutsideAProbeStartsFromItsInitialValues)
{
    struct Case
    {
        const char *key;
        QVariant value;
    };
    const Case cases[] = {
        {"manufacturer", QStringLiteral("Standard")},
        {"model", QString()},
        {"serial", QString()},
        {"customizeWedge", true},
        {"lwVelocity", WedgeParams::initialVelocity},
        {"diameter", WedgeParams::initialDiameter},
        {"width", WedgeParams::initialWidth},
        {"length", WedgeParams::initialLength},
        {"height", WedgeParams::initialHeight},
        {"backHeight", WedgeParams::initialBackHeight},
        {"roofAngle", 0.0},
        {"probeSideDistance", 0.0},
        {"xOffset", WedgeParams::initialXOffset},
        {"probeInset", 0.0},
        {"refractedAngle", WedgeParams::initialRefractedAngle},
    };
    ParamLocker locker;
    WedgeParams alone(root(), QStringLiteral("alone"));
    EXPECT_EQ(static_cast<int>(alone.waveMode()->value()), 0);
    EXPECT_EQ(static_cast<int>(alone.contactSurface()->value()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(alone.child(QLatin1String(c.key))->variantValue(), c.value);
    }
    WedgeParams shear(root(), QStringLiteral("shear"), 1);
    EXPECT_EQ(static_cast<int>(shear.waveMode()->value()), 1) << "the variants' flag 1 starts at shear";
}

TEST_F(WedgeParamsTest, theRefractedAngleSetsTheCutAngleAndTheCutAngleSetsItBack)
{
    ParamLocker locker;
    EXPECT_NEAR(wedge->cutAngle()->value(), 19.92874314461356, 1e-9) << "from the initial refracted angle";
    wedge->refractedAngle()->setValue(0.0);
    EXPECT_EQ(wedge->cutAngle()->value(), 0.0);

    wedge->cutAngle()->setValue(20.0);
    EXPECT_NEAR(wedge->refractedAngle()->value(), 60.34210588106352, 1e-9);

    wedge->lwVelocity()->setValue(6.5);
    wedge->refractedAngle()->setValue(80.0);
    EXPECT_EQ(wedge->cutAngle()->value(), snellangles::kGrazingAngle) << "the ratio reached the sine limit";
}

TEST_F(WedgeParamsTest, theCriticalAnglesFollowBothVelocitiesAndBoundTheCutAngle)
{
    ParamLocker locker;
    EXPECT_NEAR(wedge->firstCriticalAngle()->value(), 23.17750906595389, 1e-9);
    EXPECT_NEAR(wedge->secondCriticalAngle()->value(), 46.167063416834445, 1e-9);
    EXPECT_NEAR(wedge->cutAngle()->maximum(), 23.17750906595389, 1e-9) << "wave mode 0";

    shear->setValue(2.33);
    EXPECT_EQ(wedge->secondCriticalAngle()->value(), snellangles::kGrazingAngle) << "equal velocities";
    longitudinal->setValue(2.0);
    EXPECT_EQ(wedge->firstCriticalAngle()->value(), snellangles::kGrazingAngle) << "a slower part";
    EXPECT_EQ(wedge->cutAngle()->maximum(), snellangles::kGrazingAngle);
}

TEST_F(WedgeParamsTest, changingTheWaveModeRecomputesTheCutAngleWithTheShearVelocity)
{
    ParamLocker locker;
    wedge->refractedAngle()->setValue(45.0);
    ASSERT_TRUE(wedge->computedKindIsFirst()) << "an angled wedge allows shear waves";
    EXPECT_TRUE(wedge->waveMode()->accept(ShearWaveMode));
    wedge->waveMode()->setValue(ShearWaveMode);
    EXPECT_NEAR(wedge->cutAngle()->value(), 30.669166901353197, 1e-9);
    EXPECT_NEAR(wedge->refractedAngle()->value(), 45.0, 1e-9) << "the refracted angle stays";

    std::unique_ptr<WedgeParams> none(new WedgeVariantAlphaDerived(wedges, QStringLiteral("wedge1")));
    EXPECT_FALSE(none->waveMode()->accept(ShearWaveMode)) << "shear only on an angled wedge";
}

TEST_F(WedgeParamsTest, theContactFaceGivesItsSignedArcDepthAndTheOffsetAlongIt)
{
    ParamLocker locker;
    geometry->setValue(1);
    wedge->diameter()->setValue(100.0);
    wedge->width()->setValue(20.0);
    wedge->length()->setValue(40.0);
    struct Case
    {
        int surface;
        double depth;
    };
    const Case cases[] = {
        {0, 0.0}, {1, -1.0102051443364388}, {2, -4.1742430504416035}, {3, 1.0102051443364388}, {4, 4.1742430504416035}};
    for (const Case &c : cases) {
        wedge->contactSurface()->setValue(static_cast<FiveWayChoiceG>(c.surface));
        EXPECT_NEAR(wedge->arcDepth()->value(), c.depth, 1e-9) << "surface " << c.surface;
    }
    EXPECT_EQ(wedge->faceRadius()->value(), 50.0);

    wedge->contactSurface()->setValue(OuterAlongLengthContactSurface);
    wedge->xOffset()->setValue(10.0);
    EXPECT_NEAR(wedge->xOffsetAlongFace()->value(), 10.06789603951654, 1e-9);
    EXPECT_EQ(wedge->xOffset()->maximum(), 25.0) << "half the radius, whatever customizeWedge says";
    wedge->customizeWedge()->setValue(true);
    EXPECT_EQ(wedge->xOffset()->maximum(), 25.0);

    wedge->diameter()->setValue(10.0);
    EXPECT_EQ(wedge->arcDepth()->value(), -5.0) << "half the length limited to the radius";
    wedge->contactSurface()->setValue(FlatContactSurface);
    EXPECT_EQ(wedge->arcDepth()->value(), 0.0) << "a flat face, whatever the radius";
    EXPECT_EQ(wedge->xOffsetAlongFace()->value(), 10.0);
}

TEST_F(WedgeParamsTest, theContactSurfaceFollowsThePartGeometry)
{
    ParamLocker locker;
    EXPECT_EQ(static_cast<int>(wedge->contactSurface()->value()), 0) << "built on a flat part";
    const hmi::param::NamedValueList flat = wedge->contactSurface()->allowedValues(false);
    ASSERT_EQ(flat.size(), 1);
    EXPECT_EQ(static_cast<int>(flat.first().second.value<FiveWayChoiceG>()), 0);

    geometry->setValue(2);
    std::unique_ptr<WedgeParams> curved(new WedgeParams(wedges, QStringLiteral("wedge1")));
    EXPECT_EQ(static_cast<int>(curved->contactSurface()->value()), 4) << "the second curved geometry";
    const hmi::param::NamedValueList values = curved->contactSurface()->allowedValues(false);
    ASSERT_EQ(values.size(), 4);
    for (const auto &pair : values)
        EXPECT_NE(static_cast<int>(pair.second.value<FiveWayChoiceG>()), 0);
    EXPECT_FALSE(curved->contactSurface()->accept(FlatContactSurface));
    EXPECT_TRUE(curved->contactSurface()->accept(OuterAcrossWidthContactSurface));
}

TEST_F(WedgeParamsTest, theProbeSitsBehindItsCentreDistanceAndItsFrameIsATranslationWithoutAngles)
{
    ParamLocker locker;
    wedge->probeCenterDistance()->setValue(20.0);
    EXPECT_NEAR(wedge->probeBackDistance()->value(), 20.0 - kProbeCentreFromBack, 1e-12);

    wedge->probeCenterDistance()->setValue(kProbeCentreFromBack);
    wedge->backHeight()->setValue(0.0);
    wedge->refractedAngle()->setValue(0.0);
    ASSERT_EQ(wedge->cutAngle()->value(), 0.0);
    WedgeParams::ProbeFrame *frame = wedge->probeFrame();
    frame->updateIfNeeded();
    QMatrix4x4 expected;
    expected.translate(10.0f, 5.0f, 0.0f);
    EXPECT_TRUE(qFuzzyCompare(frame->matrix(), expected)) << "half the probe's length and width";

    wedge->backHeight()->setValue(4.0);
    wedge->cutAngle()->setValue(20.0);
    frame->updateIfNeeded();
    const QVector3D origin = frame->matrix().map(QVector3D(0.0f, 0.0f, 0.0f));
    const double tilt = 20.0 * M_PI / 180.0;
    EXPECT_NEAR(origin.x(), 10.0 * std::cos(tilt), 1e-5) << "tilted by the cut angle";
    EXPECT_NEAR(origin.z(), 4.0 - 10.0 * std::sin(tilt), 1e-5);
}

// The wedge's own frame puts the exit point at the origin, centred across
// the width; the probe's frame hangs below it, so a point of the probe maps
// through both.
TEST_F(WedgeParamsTest, theProbesPointsMapThroughTheWedgesFrameToTheExitPoint)
{
    ParamLocker locker;
    wedge->customizeWedge()->setValue(true);
    wedge->width()->setValue(14.0);
    wedge->xOffset()->setValue(12.0);
    WedgeParams::WedgeFrame *frame = wedge->wedgeFrame();
    frame->updateIfNeeded();
    QMatrix4x4 expected;
    expected.translate(-12.0f, -7.0f, 0.0f);
    EXPECT_TRUE(qFuzzyCompare(frame->matrix(), expected));
    EXPECT_EQ(wedge->placement()->placement().xOffset, 12.0);
    EXPECT_EQ(wedge->exitPoint()->point(), Point3D(12.0, 0.0, 0.0));

    wedge->xOffset()->setValue(8.0);
    frame->updateIfNeeded();
    EXPECT_NEAR(frame->matrix().map(QVector3D(8.0f, 7.0f, 0.0f)).length(), 0.0, 1e-6) << "the exit point is the origin";
    EXPECT_EQ(wedge->exitPoint()->point(), Point3D(8.0, 0.0, 0.0));

    int context = 0;
    const hmi::param::FrameChain chain = probe->wedgeFrameChain(&context);
    const Point3D origin = wedge->probeOrigin()->point();
    const Point3D mapped = hmi::param::CoordinateFrame::mapPoint(chain, zeroPoint3D);
    EXPECT_NEAR(mapped.x(), origin.x() - 8.0, 1e-4);
    EXPECT_NEAR(mapped.y(), origin.y() - 7.0, 1e-4);
    EXPECT_NEAR(mapped.z(), origin.z(), 1e-4);
    wedge->probeFrame()->updateIfNeeded();
    const QVector3D direct = wedge->probeFrame()->matrix().map(QVector3D());
    EXPECT_NEAR(origin.x(), direct.x(), 1e-5);
    EXPECT_NEAR(origin.z(), direct.z(), 1e-5);

    // The wedge's members map their points through the chain of its frame.
    EXPECT_EQ(wedge->frameChain().first, frame);
    EXPECT_EQ(wedge->exitPoint()->frameChain().first, frame);
}

// Read while a refused transaction moved the exit point, the wedge's
// computed members come back to the committed offset.
TEST_F(WedgeParamsTest, aRefusedOffsetLeavesTheFrameAndTheExitPointWhereTheyWereCommitted)
{
    {
        ParamLocker locker;
        wedge->customizeWedge()->setValue(true);
        wedge->xOffset()->setValue(12.0);
    }
    ParamLocker locker;
    WedgeParams::WedgeFrame *frame = wedge->wedgeFrame();
    frame->updateIfNeeded();
    const QMatrix4x4 committed = frame->matrix();

    wedge->xOffset()->setValue(8.0);
    frame->updateIfNeeded();
    ASSERT_EQ(wedge->exitPoint()->point(), Point3D(8.0, 0.0, 0.0));
    ASSERT_NE(frame->matrix(), committed);
    hmi::param::ParamSys::rejectPendingChanges();

    EXPECT_EQ(wedge->xOffset()->value(), 12.0);
    EXPECT_EQ(wedge->placement()->placement().xOffset, 12.0);
    EXPECT_EQ(wedge->exitPoint()->point(), Point3D(12.0, 0.0, 0.0));
    frame->updateIfNeeded();
    EXPECT_EQ(frame->matrix(), committed);
}

TEST_F(WedgeParamsTest, labelsNameTheWedgeTypeAndItsOffset)
{
    ParamLocker locker;
    wedge->customizeWedge()->setValue(true);
    wedge->xOffset()->setValue(12.5);
    const QString exitLabel = wedge->exitPoint()->displayName();
    EXPECT_TRUE(exitLabel.contains(QLatin1String("type 1"))) << qPrintable(exitLabel);
    EXPECT_TRUE(exitLabel.contains(Param::valueTextWithUnit(*wedge->xOffset()))) << qPrintable(exitLabel);
    EXPECT_EQ(wedge->refractedAngle()->displayName(), QStringLiteral("Refracted angle"));

    std::unique_ptr<WedgeParams> second(new WedgeVariantAlpha(wedges, QStringLiteral("wedge1")));
    EXPECT_EQ(second->refractedAngle()->displayName(), QStringLiteral("Beam angle"));
    EXPECT_TRUE(second->exitPoint()->displayName().contains(QLatin1String("type 2")));
}

TEST_F(WedgeParamsTest, theGeometryRecordTakesTheMembersOrRefusesAnInvalidOne)
{
    ParamLocker locker;
    wedge->probeSideDistance()->setValue(-2.0);
    wedge->probeInset()->setValue(0.5);
    wedge->probeCenterDistance()->setValue(15.0);
    wedge->height()->setValue(21.0);
    wedge->backHeight()->setValue(6.0);
    wedge->width()->setValue(12.0);
    wedge->length()->setValue(33.0);
    WedgeGeometryRecord record;
    ASSERT_TRUE(wedge->fillGeometryRecord(record));
    EXPECT_TRUE(record.hasWedge);
    EXPECT_EQ(record.contactSurface, 0);
    EXPECT_EQ(record.height, 21.0);
    EXPECT_EQ(record.backHeight, 21.0) << "the variants write the back height";
    EXPECT_EQ(record.width, 12.0);
    EXPECT_EQ(record.length, 33.0);
    EXPECT_NEAR(record.probeBackDistance, 15.0 - kProbeCentreFromBack, 1e-12);
    EXPECT_EQ(record.probeSideDistance, -2.0);
    EXPECT_EQ(record.radius, 0.5 * WedgeParams::initialDiameter);
    EXPECT_EQ(record.velocity, WedgeParams::initialVelocity);
    EXPECT_EQ(record.probeInset, 0.5);
    EXPECT_EQ(record.position, Point3D(WedgeParams::initialXOffset, 0.0, 0.0));
    EXPECT_EQ(record.cutAngle, 0.0) << "left to the variants";

    wedge->width()->setValue(-1.0);
    WedgeGeometryRecord refused;
    EXPECT_FALSE(wedge->fillGeometryRecord(refused));
    EXPECT_EQ(refused.width, 0.0);

    std::unique_ptr<WedgeParams> none(new WedgeVariantAlphaDerived(wedges, QStringLiteral("wedge1")));
    ASSERT_TRUE(none->fillGeometryRecord(record));
    EXPECT_FALSE(record.hasWedge) << "type 0";
}

TEST_F(WedgeParamsTest, aFaceCurvedAlongTheLengthMustClearTheProbeFace)
{
    ParamLocker locker;
    geometry->setValue(1);
    wedge->contactSurface()->setValue(OuterAlongLengthContactSurface);
    wedge->length()->setValue(40.0);
    wedge->diameter()->setValue(100.0);
    wedge->backHeight()->setValue(5.0);
    wedge->cutAngle()->setValue(20.0);
    QString message = QStringLiteral("");
    EXPECT_TRUE(wedge->validate(&message)) << "the back lies above the top of the arc";
    EXPECT_TRUE(wedge->probeFaceClearsContactArc());

    wedge->backHeight()->setValue(1.0);
    wedge->cutAngle()->setValue(5.0);
    EXPECT_FALSE(wedge->probeFaceClearsContactArc());
    EXPECT_FALSE(wedge->validate(&message));
    EXPECT_TRUE(message.contains(wedge->path()));

    wedge->backHeight()->setValue(5.0);
    wedge->diameter()->setValue(30.0);
    EXPECT_FALSE(wedge->probeFaceClearsContactArc()) << "a radius below half the length has no arc";
    EXPECT_FALSE(wedge->validate(nullptr));

    wedge->contactSurface()->setValue(OuterAcrossWidthContactSurface);
    EXPECT_TRUE(wedge->validate(nullptr)) << "only a face curved along the length is judged so";
}

TEST_F(WedgeParamsTest, documentsOfEveryOlderVersionReadIntoTheCurrentMembers)
{
    struct Case
    {
        unsigned version;
        const char *body;
        double diameter;
        bool customized;
    };
    // The back distance and refracted angle of the first version become the
    // centre distance and the cut angle; the diameter of versions up to 2
    // held the radius, versions 3 and 4 wrote it under the radius's key.
    const Case cases[] = {
        {1,
         "<type value=\"1\"/><lwVelocity value=\"2.33\"/><waveMode value=\"Option 1\"/>"
         "<probeBackDistance value=\"5\"/><backHeight value=\"7\"/><refractedAngle value=\"60\"/>"
         "<diameter value=\"30\"/>",
         60.0, true},
        {2, "<diameter value=\"30\"/><probeCenterDistance value=\"12\"/>", 60.0, true},
        {3, "<curvRad value=\"20\"/>", 40.0, true},
        {4, "<curvRad value=\"25\"/><customizeWedge value=\"false\"/>", 50.0, false},
        {5, "<diameter value=\"30\"/><curvRad value=\"99\"/>", 30.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        ParamLocker locker;
        geometry->setValue(1);
        std::unique_ptr<WedgeParams> read(new WedgeParams(wedges, QStringLiteral("old")));
        QDomDocument document;
        // A face curved along the length, so that the diameter is in use.
        ASSERT_TRUE(document.setContent(QStringLiteral("<old ver=\"%1\"><contactSurface value=\"Option 3\"/>%2</old>")
                                            .arg(c.version)
                                            .arg(QLatin1String(c.body))));
        read->readXml(document.documentElement());
        EXPECT_EQ(read->diameter()->value(), c.diameter);
        EXPECT_EQ(read->customizeWedge()->value(), c.customized);
        if (c.version == 1) {
            EXPECT_NEAR(read->probeCenterDistance()->value(), 5.0 + kProbeCentreFromBack, 1e-12);
            EXPECT_NEAR(read->cutAngle()->value(), 19.92874314461356, 1e-9);
            EXPECT_EQ(read->backHeight()->value(), 7.0);
        }
        if (c.version == 2) {
            EXPECT_EQ(read->probeCenterDistance()->value(), 12.0);
        }
    }
}

TEST_F(WedgeParamsTest, aWedgeRoundTripsThroughXmlUnchanged)
{
    ParamLocker locker;
    wedge->refractedAngle()->setValue(52.0);
    wedge->width()->setValue(14.5);
    wedge->probeSideDistance()->setValue(-3.25);
    wedge->customizeWedge()->setValue(true);
    const hmi::param::XmlSnapshot written(wedge);
    EXPECT_TRUE(written.documentElement().hasAttribute(QStringLiteral("ver")));
    std::unique_ptr<WedgeParams> copy(new WedgeParams(wedges, QStringLiteral("copy")));
    written.restoreInto(copy.get());
    copy->setObjectName(wedge->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    EXPECT_NEAR(copy->cutAngle()->value(), wedge->cutAngle()->value(), 1e-9);
    EXPECT_EQ(copy->width()->value(), 14.5);
}

TEST_F(WedgeParamsTest, theInclinedWedgeIsTheVariantOfTypeOneAndOlderDocumentsReadIntoIt)
{
    ParamLocker locker;
    Param *probes = probe->parentParam();
    const auto wedgeOf = [](Param *list) { return list->childCount() == 1 ? list->childAt(0) : nullptr; };

    std::unique_ptr<Param> made(wedgeTypes().create(wedges, QStringLiteral("made"), WedgeParams::typeNameForValue(1)));
    auto *inclined = dynamic_cast<WedgeVariantBeta *>(made.get());
    ASSERT_TRUE(inclined) << "type 1 makes the inclined wedge";
    EXPECT_TRUE(inclined->computedKindIsFirst());
    EXPECT_EQ(static_cast<int>(inclined->waveMode()->value()), 1) << "it starts with the shear wave";
    EXPECT_EQ(inclined->elementTypeName(), WedgeVariantBeta::typeName());
    made.reset();

    // The plain wedge of the fixture is written under the structure's own
    // name, as documents stored the inclined wedge so far.
    wedge->width()->setValue(14.5);
    const hmi::param::XmlSnapshot older(wedges);
    EXPECT_EQ(older.documentElement().firstChildElement().attribute(QStringLiteral("class")), WedgeParams::typeName());
    auto *reader = new ProbeConfig(probes, QStringLiteral("probe1"));
    older.restoreInto(reader->wedgeList());
    auto *read = dynamic_cast<WedgeVariantBeta *>(wedgeOf(reader->wedgeList()));
    ASSERT_TRUE(read) << "the older name reads as the inclined wedge";
    EXPECT_EQ(read->width()->value(), 14.5);

    read->roofAngle()->setValue(3.0);
    const hmi::param::XmlSnapshot written(reader->wedgeList());
    EXPECT_EQ(written.documentElement().firstChildElement().attribute(QStringLiteral("class")),
              WedgeVariantBeta::typeName());
    auto *copy = new ProbeConfig(probes, QStringLiteral("probe2"));
    written.restoreInto(copy->wedgeList());
    auto *kept = dynamic_cast<WedgeVariantBeta *>(wedgeOf(copy->wedgeList()));
    ASSERT_TRUE(kept) << "a round trip keeps the variant";
    EXPECT_EQ(kept->roofAngle()->value(), 3.0);
    EXPECT_EQ(kept->width()->value(), 14.5);
}

TEST_F(WedgeParamsTest, theInclinedWedgeCompletesTheGeometryRecordWithItsAngles)
{
    ParamLocker locker;
    std::unique_ptr<WedgeVariantBeta> inclined(new WedgeVariantBeta(wedges, QStringLiteral("wedge1")));
    inclined->backHeight()->setValue(6.0);
    inclined->refractedAngle()->setValue(45.0);
    inclined->roofAngle()->setValue(4.0);
    WedgeGeometryRecord record;
    ASSERT_TRUE(inclined->fillGeometryRecord(record));
    const double radians = M_PI / 180.0;
    EXPECT_EQ(record.height, inclined->height()->value());
    EXPECT_EQ(record.backHeight, 6.0);
    EXPECT_NEAR(record.cutAngle, inclined->cutAngle()->value() * radians, 1e-12);
    EXPECT_NEAR(record.refractedAngle, 45.0 * radians, 1e-12);
    EXPECT_NEAR(record.roofAngle, 4.0 * radians, 1e-12);

    inclined->backHeight()->setValue(-1.0);
    WedgeGeometryRecord refused;
    EXPECT_FALSE(inclined->fillGeometryRecord(refused)) << "a negative back height";
    EXPECT_EQ(refused.height, inclined->height()->value()) << "what was filled before stays";
    EXPECT_EQ(refused.cutAngle, 0.0);
    EXPECT_EQ(refused.roofAngle, 0.0);
}

TEST_F(WedgeParamsTest, aWedgeOutsideAProbeKeepsItsOwnValues)
{
    ParamLocker locker;
    std::unique_ptr<Param> made(wedgeTypes().create(root(), QStringLiteral("loose"), WedgeParams::typeName()));
    auto *loose = dynamic_cast<WedgeParams *>(made.get());
    ASSERT_TRUE(loose);
    EXPECT_TRUE(loose->customizeWedge()->value());
    EXPECT_EQ(loose->cutAngle()->value(), WedgeParams::initialCutAngle) << "no part to refract into";
    EXPECT_EQ(loose->cutAngle()->maximum(), WedgeParams::cutAngleLimit);
    WedgeGeometryRecord record;
    EXPECT_TRUE(loose->fillGeometryRecord(record));
}

TEST_F(WedgeParamsTest, theDiameterIsBoundedByThePartSurfaceUnderTheFace)
{
    ParamLocker locker;
    geometry->setValue(1);
    struct Case
    {
        int surface;
        bool enabled;
        double minimum, maximum;
    };
    // The outer diameter 100 for faces 1 and 2, the inner 96 for 3 and 4.
    const Case cases[] = {{0, false, 0.0, WedgeParams::diameterDisabledMaximum},
                          {1, true, 90.0, 110.0},
                          {2, true, 95.0, 110.0},
                          {3, true, 86.4, 105.6},
                          {4, true, 91.2, 105.6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.surface);
        wedge->contactSurface()->setValue(static_cast<FiveWayChoiceG>(c.surface));
        EXPECT_EQ(wedge->diameter()->isEnabled(), c.enabled);
        EXPECT_NEAR(wedge->diameter()->minimum(), c.minimum, 1e-9);
        EXPECT_NEAR(wedge->diameter()->maximum(), c.maximum, 1e-9);
    }

    wedge->contactSurface()->setValue(FlatContactSurface);
    wedge->diameter()->setValue(30.0);
    wedge->contactSurface()->setValue(InnerAcrossWidthContactSurface);
    EXPECT_EQ(wedge->diameter()->value(), 96.0) << "an invalid diameter takes the inner diameter of the part";
    wedge->diameter()->setValue(104.0);
    wedge->contactSurface()->setValue(OuterAcrossWidthContactSurface);
    EXPECT_EQ(wedge->diameter()->value(), 104.0) << "a valid one stays";
}

TEST_F(WedgeParamsTest, theProbesReadOnlyFlagFreezesTheMembersThatFollowIt)
{
    ParamLocker locker;
    geometry->setValue(1);
    wedge->contactSurface()->setValue(OuterAlongLengthContactSurface);
    const QStringList frozen = {QStringLiteral("manufacturer"), QStringLiteral("model"), QStringLiteral("lwVelocity"),
                                QStringLiteral("contactSurface")};
    for (const QString &key : frozen)
        EXPECT_TRUE(wedge->child(key)->isEditable()) << key.toStdString();
    // As the loader of the probe database sets it: the flag is locked to
    // the transaction that made it.
    readOnly->claimForCurrentTransaction();
    readOnly->setValue(true);
    for (const QString &key : frozen)
        EXPECT_FALSE(wedge->child(key)->isEditable()) << key.toStdString();
    EXPECT_TRUE(wedge->child(QStringLiteral("serial"))->isEditable()) << "not frozen";
    readOnly->setValue(false);
    wedge->contactSurface()->setActive(false);
    EXPECT_FALSE(wedge->contactSurface()->isEditable()) << "the contact surface also asks to be active";
}

TEST_F(WedgeParamsTest, kindsNameTheirWedgeClassesAndEnumerationTestsReadTheValue)
{
    EXPECT_EQ(WedgeParams::typeNameForValue(1), WedgeVariantBeta::typeName());
    EXPECT_EQ(WedgeParams::typeNameForValue(2), WedgeVariantAlpha::typeName());
    EXPECT_EQ(WedgeParams::typeNameForValue(0), WedgeVariantAlphaDerived::typeName());
    EXPECT_THROW(WedgeParams::typeNameForValue(3), HException);

    ParamLocker locker;
    std::unique_ptr<WedgeParams> second(new WedgeVariantAlpha(wedges, QStringLiteral("wedge1")));
    EXPECT_TRUE(second->computedKindIsSecond());
    EXPECT_FALSE(second->computedKindIsFirst());
    EXPECT_TRUE(wedge->computedKindIsFirst());
    EXPECT_FALSE(wedge->computedKindIsSecond());
    const struct
    {
        int value;
        bool zero, oneOrTwo, oneOrThree, twoOrFour, threeOrFour;
    } cases[] = {{0, true, false, false, false, false},
                 {1, false, true, true, false, false},
                 {2, false, true, false, true, false},
                 {3, false, false, true, false, true},
                 {4, false, false, false, true, true}};
    for (const auto &c : cases) {
        wedge->contactSurface()->setValue(static_cast<FiveWayChoiceG>(c.value));
        const hmi::param::Leaf &surface = *wedge->contactSurface();
        EXPECT_EQ(WedgeParams::isEnumValueZero(surface), c.zero) << c.value;
        EXPECT_EQ(WedgeParams::isEnumValueOneOrTwo(surface), c.oneOrTwo) << c.value;
        EXPECT_EQ(WedgeParams::isEnumValueOneOrThree(surface), c.oneOrThree) << c.value;
        EXPECT_EQ(WedgeParams::isEnumValueTwoOrFour(surface), c.twoOrFour) << c.value;
        EXPECT_EQ(WedgeParams::isEnumValueThreeOrFour(surface), c.threeOrFour) << c.value;
    }
}

TEST_F(WedgeParamsTest, theExitPointOffsetShapesAWedgeThatIsNotCustomized)
{
    ParamLocker locker;
    ASSERT_FALSE(wedge->customizeWedge()->value()) << "a wedge in a probe starts shaped by its offset";

    // Normal incidence: the length is twice the offset, the height half the
    // length, and the probe centre sits at length - offset.
    wedge->refractedAngle()->setValue(0.0);
    wedge->xOffset()->setValue(12.0);
    EXPECT_EQ(wedge->length()->value(), 24.0);
    EXPECT_EQ(wedge->height()->value(), 12.0);
    EXPECT_EQ(wedge->probeCenterDistance()->value(), 12.0);

    // An angled wedge on a flat face: the back rises to keep the probe face
    // clear, the height follows the face.
    wedge->cutAngle()->setValue(20.0);
    wedge->xOffset()->setValue(8.0);
    const double a = 20.0 * M_PI / 180.0;
    const double slope = std::tan((M_PI / 2.0 - a) / 2.0);
    const double rise = 8.0 * slope;
    EXPECT_NEAR(wedge->length()->value(), 16.0, 0.005);
    EXPECT_NEAR(wedge->backHeight()->value(), rise, 0.005);
    EXPECT_NEAR(wedge->height()->value(), std::sin(a) * (2.0 * rise + 0.25) + rise, 0.01);
    const double w = wedge->backHeight()->value();
    EXPECT_NEAR(wedge->probeCenterDistance()->value(),
                (wedge->length()->value() + w / std::tan(a) - 8.0) * std::cos(a) - w / std::sin(a), 0.005);

    // A customized wedge keeps its shape but for the length.
    wedge->customizeWedge()->setValue(true);
    wedge->height()->setValue(30.0);
    wedge->xOffset()->setValue(9.0);
    EXPECT_EQ(wedge->height()->value(), 30.0);
}

TEST_F(WedgeParamsTest, aDocumentReadsWhatItHoldsAndTheRestKeepsItsDefaults)
{
    ParamLocker locker;
    std::unique_ptr<WedgeParams> read(new WedgeParams(wedges, QStringLiteral("read")));
    const double height = read->height()->value();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral("<read ver=\"5\"><unknownMember value=\"3\"/>"
                                                   "<width value=\"-4\"/><serial value=\"W-17\"/>"
                                                   "<roofAngle value=\"2.5\"/></read>")));
    read->readXml(document.documentElement());
    EXPECT_EQ(read->width()->value(), -4.0);
    EXPECT_EQ(read->child(QStringLiteral("serial"))->variantValue().toString(), QStringLiteral("W-17"))
        << "the members after a refused value are read";
    EXPECT_EQ(read->roofAngle()->value(), 2.5);
    EXPECT_EQ(read->height()->value(), height) << "a missing member keeps its value";
    EXPECT_FALSE(read->hasChild(QStringLiteral("unknownMember")));
    QString message = QStringLiteral("");
    EXPECT_FALSE(read->width()->validate(&message)) << "the width below 0 is refused";
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(WedgeParamsTest, aTransactionThatLeavesTheWedgeInvalidIsRejectedWhole)
{
    double cut = 0.0;
    double backHeight = 0.0;
    {
        ParamLocker locker;
        geometry->setValue(1);
        wedge->contactSurface()->setValue(OuterAcrossWidthContactSurface);
        wedge->length()->setValue(40.0);
        cut = wedge->cutAngle()->value();
        backHeight = wedge->backHeight()->value();
    }
    {
        ParamLocker locker;
        wedge->contactSurface()->setValue(OuterAlongLengthContactSurface);
        wedge->backHeight()->setValue(1.0);
        wedge->cutAngle()->setValue(5.0);
        ASSERT_TRUE(wedge->diameter()->validate(nullptr)) << "every member is valid on its own";
        ASSERT_FALSE(wedge->validate(nullptr)) << "the probe face cuts into the arc";
    }
    ParamLocker locker;
    EXPECT_EQ(static_cast<int>(wedge->contactSurface()->value()), 1);
    EXPECT_EQ(wedge->backHeight()->value(), backHeight);
    EXPECT_EQ(wedge->cutAngle()->value(), cut) << "the angles set in the transaction are taken back too";
}

// The twelve members that editors see through unit holders, with a value
// of each in stored units and one beyond its limits (NaN: it has none).
struct HeldMember
{
    enum Quantity {
        Length,
        Velocity,
        Angle
    };

    QString key;
    hmi::param::Leaf *member;
    hmi::param::Leaf *holder;
    Quantity quantity;
    double value;
    double outside;
    std::function<double()> memberMinimum, memberMaximum, holderMinimum, holderMaximum;
};

template <typename Member>
HeldMember heldMember(Member *member, HeldMember::Quantity quantity, double value,
                      double outside = std::numeric_limits<double>::quiet_NaN())
{
    auto *holder = member->unitHolder();
    return {member->objectName(),
            member,
            holder,
            quantity,
            value,
            outside,
            [member] { return member->minimum(); },
            [member] { return member->maximum(); },
            [holder] { return holder->minimum(); },
            [holder] { return holder->maximum(); }};
}

std::vector<HeldMember> heldMembers(WedgeParams *wedge)
{
    using Q = HeldMember;
    return {heldMember(wedge->lwVelocity(), Q::Velocity, 2.7, 25.0),
            // In a probe Snell's law brings the cut angle back within its
            // critical angle.
            heldMember(wedge->cutAngle(), Q::Angle, 15.0), heldMember(wedge->refractedAngle(), Q::Angle, 45.0, 95.0),
            heldMember(wedge->diameter(), Q::Length, 120.0, -1.0), heldMember(wedge->width(), Q::Length, 14.5, -1.0),
            heldMember(wedge->length(), Q::Length, 30.0, -1.0), heldMember(wedge->height(), Q::Length, 22.0, -1.0),
            heldMember(wedge->backHeight(), Q::Length, 6.0, -1.0), heldMember(wedge->roofAngle(), Q::Angle, 2.5),
            heldMember(wedge->probeSideDistance(), Q::Length, -3.25),
            heldMember(wedge->xOffset(), Q::Length, 12.0, WedgeParams::xOffsetFreeMaximum + 1.0),
            heldMember(wedge->probeInset(), Q::Length, 1.5)};
}

double valueOf(const hmi::param::Leaf *leaf)
{
    return leaf->variantValue().toDouble();
}

// Shown = stored x factor in imperial units; the units shown in each system.
struct Display
{
    double imperialFactor;
    int metricUnit, imperialUnit;
};

Display displayOf(HeldMember::Quantity quantity)
{
    constexpr double inch = 25.4;
    switch (quantity) {
    case HeldMember::Length:
        return {1.0 / inch, Unit::Millimetre, Unit::Inch};
    case HeldMember::Velocity:
        return {1.0 / inch, Unit::MillimetrePerMicrosecond, Unit::InchPerMicrosecond};
    case HeldMember::Angle:
        break;
    }
    return {1.0, Unit::DegreeSign, Unit::DegreeSign};
}

TEST_F(WedgeParamsTest, withoutTheUnitPreferenceTheHoldersShowTheStoredMetricValues)
{
    ParamLocker locker;
    for (const HeldMember &m : heldMembers(wedge)) {
        SCOPED_TRACE(m.key.toStdString());
        ASSERT_NE(m.holder, nullptr);
        EXPECT_DOUBLE_EQ(valueOf(m.holder), valueOf(m.member));
        EXPECT_EQ(m.holder->unitCode(), displayOf(m.quantity).metricUnit);
    }
}

// The wedge in a tree with the unit-system preference.
class WedgeUnitHolderTest : public WedgeParamsTest
{
protected:
    bool withPreferences() const override { return true; }

    void setUnitSystem(int value)
    {
        ParamLocker locker;
        prefs->unitSystem()->setValue(TwoWayChoiceY(value));
    }
};

TEST_F(WedgeUnitHolderTest, eachHeldMemberShowsItsValueAndLimitsInTheUnitSystemAndTakesEditsBackInStoredUnits)
{
    for (const HeldMember &m : heldMembers(wedge)) {
        SCOPED_TRACE(m.key.toStdString());
        const Display display = displayOf(m.quantity);
        setUnitSystem(0);
        {
            ParamLocker locker;
            ASSERT_NE(m.holder, nullptr);
            EXPECT_EQ(m.member->traits(), m.holder);
            EXPECT_EQ(m.holder->parentParam(), m.member);
            EXPECT_EQ(m.holder->objectName(), m.key + QStringLiteral("_tr"));
            ASSERT_TRUE(m.member->setValueFromVariant(m.value));
            EXPECT_DOUBLE_EQ(valueOf(m.holder), m.value);
            EXPECT_EQ(m.holder->unitCode(), display.metricUnit);
            EXPECT_DOUBLE_EQ(m.holderMinimum(), m.memberMinimum());
            EXPECT_DOUBLE_EQ(m.holderMaximum(), m.memberMaximum());
        }

        setUnitSystem(1);
        const double edited = m.value * 0.9;
        {
            ParamLocker locker;
            EXPECT_NEAR(valueOf(m.holder), m.value * display.imperialFactor, 1e-12) << "follows the preference";
            EXPECT_EQ(m.holder->unitCode(), display.imperialUnit);
            EXPECT_DOUBLE_EQ(m.holderMinimum(), m.memberMinimum() * display.imperialFactor);
            EXPECT_DOUBLE_EQ(m.holderMaximum(), m.memberMaximum() * display.imperialFactor);
            EXPECT_TRUE(m.holder->setValueFromVariant(edited * display.imperialFactor));
            EXPECT_NEAR(valueOf(m.member), edited, 1e-9) << "lands in stored units";
            EXPECT_EQ(m.member->unitCode(), display.metricUnit);
            EXPECT_TRUE(m.member->validate(nullptr));
        }
        {
            ParamLocker locker;
            EXPECT_NEAR(valueOf(m.member), edited, 1e-9) << "committed";
        }
    }
    setUnitSystem(0);
}

TEST_F(WedgeUnitHolderTest, aRefusedEditThroughAHolderRestoresTheMember)
{
    setUnitSystem(1);
    for (const HeldMember &m : heldMembers(wedge)) {
        SCOPED_TRACE(m.key.toStdString());
        const double factor = displayOf(m.quantity).imperialFactor;
        double committed = 0.0;
        {
            ParamLocker locker;
            committed = valueOf(m.member);
            ASSERT_TRUE(m.holder->setValueFromVariant(m.value * factor));
            hmi::param::ParamSys::rejectPendingChanges();
            EXPECT_EQ(valueOf(m.member), committed) << "the transaction was taken back";
            EXPECT_NEAR(valueOf(m.holder), committed * factor, 1e-12);
        }
        if (std::isnan(m.outside))
            continue;
        {
            ParamLocker locker;
            m.holder->setValueFromVariant(m.outside * factor);
            EXPECT_FALSE(m.member->validate(nullptr)) << "beyond the member's limits";
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
        ParamLocker locker;
        EXPECT_EQ(valueOf(m.member), committed) << "the refused edit leaves the committed value";
    }
    setUnitSystem(0);
}

TEST_F(WedgeUnitHolderTest, editsThroughTheHoldersGoThroughTheMembersOwnSetters)
{
    setUnitSystem(1);
    constexpr double inch = 25.4;
    ParamLocker locker;
    wedge->refractedAngle()->unitHolder()->setValue(45.0);
    EXPECT_NEAR(wedge->cutAngle()->value(), snellangles::transmittedAngle(45.0, kLongitudinal, 2.33), 1e-9)
        << "the refracted angle sets the cut angle";

    // Normal incidence on a wedge that is not customized: the offset shapes
    // it, twice as long as the offset and half as high as long.
    ASSERT_FALSE(wedge->customizeWedge()->value());
    wedge->refractedAngle()->unitHolder()->setValue(0.0);
    wedge->xOffset()->unitHolder()->setValue(12.0 / inch);
    EXPECT_NEAR(wedge->xOffset()->value(), 12.0, 1e-9);
    EXPECT_NEAR(wedge->length()->value(), 24.0, 1e-9);
    EXPECT_NEAR(wedge->height()->value(), 12.0, 1e-9);
    EXPECT_NEAR(wedge->length()->unitHolder()->value(), 24.0 / inch, 1e-9);
    setUnitSystem(0);
}

TEST_F(WedgeUnitHolderTest, theWedgeWritesItsStoredValuesAndNoHolder)
{
    setUnitSystem(1);
    ParamLocker locker;
    wedge->width()->unitHolder()->setValue(14.5 / 25.4);
    wedge->lwVelocity()->unitHolder()->setValue(2.7 / 25.4);
    wedge->customizeWedge()->setValue(true);
    const hmi::param::XmlSnapshot written(wedge);
    // The flat face's diameter is disabled, and not written either.
    for (const HeldMember &m : heldMembers(wedge)) {
        SCOPED_TRACE(m.key.toStdString());
        EXPECT_EQ(written.toString().contains(QLatin1Char('<') + m.key + QLatin1Char(' ')), m.member->isEnabled());
        EXPECT_FALSE(written.toString().contains(m.key + QStringLiteral("_tr")));
    }
    std::unique_ptr<WedgeParams> copy(new WedgeParams(wedges, QStringLiteral("copy")));
    written.restoreInto(copy.get());
    copy->setObjectName(wedge->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    EXPECT_NEAR(copy->width()->value(), 14.5, 1e-9) << "millimetres, whatever the units shown";
    EXPECT_NEAR(copy->lwVelocity()->value(), 2.7, 1e-9);
    EXPECT_NEAR(copy->width()->unitHolder()->value(), 14.5 / 25.4, 1e-9);
    setUnitSystem(0);
}

} // namespace

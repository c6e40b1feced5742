// Where a probe stands on the part: its members, its position and tilt on
// flat and curved parts, its two frames, a probe that follows a master, the
// rules of its rotation and the first version of its document.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/weldlist.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionangles.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/valueleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/probewedge.h"
#include "common/testleaves.h"

#include <QDomDocument>

#include <QSet>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
namespace angles = wedgeposition;

constexpr double kDiameter = 200.0; // the part's radius is 100

// A file whose configuration holds two probes, each with a wedge and its
// position group.
class WedgePositionTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        file = new Param(root(), QStringLiteral("file"));
        configuration = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        part = configuration->part();
        part->child(QStringLiteral("diameter"))->setValueFromVariant(kDiameter);
        // The weld's orientation, where the weld structure has none yet.
        if (!part->firstWeld()->findChild(QStringLiteral("direction")))
            new hmi::param::ValueLeaf<hmi::param::IntKindA>(part->firstWeld(), QStringLiteral("direction"), 0);
        ProbeList *probes = configuration->probes();
        if (probes->count() < 2)
            probes->append(ProbeConfig::typeName());
        for (int i = 0; i < 2; ++i) {
            auto *probe = static_cast<ProbeConfig *>(probes->childAt(i));
            setProbeWedgeClass(probe, WedgeParams::typeName());
            positions[i] = probe->wedgePosition();
        }
        master = positions[0];
        slave = positions[1];
        EXPECT_EQ(takeLoggedErrors(), QStringList());
    }
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete file;
        }
        ParamTreeTest::TearDown();
    }

    // Part geometry, weld orientation and contact surface, stored as they are.
    void shape(int geometry, int orientation, int contact)
    {
        ParamLocker locker;
        // The enumerations take their values as unsigned numbers.
        part->partGeometry()->setValueFromVariant(uint(geometry));
        part->firstWeld()->child(QStringLiteral("direction"))->setValueFromVariant(uint(orientation));
        for (WedgePositionParams *group : positions)
            group->wedge()->contactSurface()->setValueFromVariant(uint(contact));
    }

    void follow(int mode)
    {
        ParamLocker locker;
        slave->masterProbeName()->setTargetName(master->parentParam()->objectName());
        slave->slavePositionMode()->setValue(mode);
    }

    static double read(hmi::param::Leaf *leaf) { return leaf->variantValue().toDouble(); }

    Param *file = nullptr;
    ConfigRoot *configuration = nullptr;
    PartConfig *part = nullptr;
    WedgePositionParams *positions[2] = {nullptr, nullptr};
    WedgePositionParams *master = nullptr;
    WedgePositionParams *slave = nullptr;
};

TEST_F(WedgePositionTest, theGroupBuildsItsFourteenMembersInOrder)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    ParamLocker locker;
    const QStringList keys = {
        QStringLiteral("masterProbeName"),
        QStringLiteral("slavePositionMode"),
        QStringLiteral("probeCenterSpacing"),
        QStringLiteral("indexOffset"),
        QStringLiteral("scanOffset"),
        QString::fromLatin1(WedgePositionParams::xKey),
        QString::fromLatin1(WedgePositionParams::yKey),
        QString::fromLatin1(WedgePositionParams::zKey),
        QString::fromLatin1(WedgePositionParams::rotationXKey),
        QStringLiteral("rotationZ"),
        QString::fromLatin1(WedgePositionParams::rotationYKey),
        QString::fromLatin1(WedgePositionParams::quarterTurnKey),
        QString::fromLatin1(WedgePositionParams::translationKey),
        QString::fromLatin1(WedgePositionParams::rotationFrameKey),
    };
    const QList<int> lengths = {10, 10, 10, 9, 9, 21, 9, 6};
    ASSERT_EQ(master->childCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(master->childAt(i)->objectName(), keys.at(i)) << "position " << i + 1;
    for (int i = 0; i < lengths.size(); ++i) {
        const int member = i < 4 ? 5 + i : 6 + i;
        EXPECT_EQ(keys.at(member).size(), lengths.at(i)) << qPrintable(keys.at(member));
    }
    EXPECT_EQ(master->version(), 2u);
    EXPECT_TRUE(master->masterProbeName()->targetName().isEmpty());
    EXPECT_EQ(master->slavePositionMode()->value(), 0);
    EXPECT_EQ(master->probeCenterSpacing()->value(), 0.0);
    EXPECT_EQ(master->rotationZ()->value(), angles::kReferenceAngle) << "the probe's default rotation";
    EXPECT_FALSE(master->resolveLinkedMember());
}

TEST_F(WedgePositionTest, onAFlatPartTheOffsetsAreThePositionWithoutTilt)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    for (int orientation : {0, 1, 2}) {
        SCOPED_TRACE(orientation);
        shape(0, orientation, 0);
        ParamLocker locker;
        master->indexOffset()->setValue(12.5);
        master->scanOffset()->setValue(-4.0);
        EXPECT_DOUBLE_EQ(master->positionX()->value(), 12.5);
        EXPECT_DOUBLE_EQ(master->positionY()->value(), -4.0);
        EXPECT_DOUBLE_EQ(master->positionZ()->value(), 0.0);
        EXPECT_DOUBLE_EQ(master->rotationX()->value(), 0.0);
        EXPECT_DOUBLE_EQ(master->rotationY()->value(), 0.0);
    }
}

TEST_F(WedgePositionTest, onACurvedPartTheOffsetAroundThePartIsAnArc)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    const double radius = kDiameter / 2.0;
    const double arc = 0.3 * radius; // 0.3 rad around the part
    struct Case
    {
        int orientation;
        bool alongIndex; // the index offset runs around the part
    };
    for (const Case &c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.orientation);
        shape(1, c.orientation, 2);
        ParamLocker locker;
        master->indexOffset()->setValue(c.alongIndex ? arc : 7.0);
        master->scanOffset()->setValue(c.alongIndex ? 7.0 : arc);
        const double around = radius * std::sin(0.3);
        const double depth = radius - std::sqrt(radius * radius - around * around);
        EXPECT_NEAR(master->positionX()->value(), c.alongIndex ? around : 7.0, 1e-9);
        EXPECT_NEAR(master->positionY()->value(), c.alongIndex ? 7.0 : around, 1e-9);
        EXPECT_NEAR(master->positionZ()->value(), depth, 1e-9);
        const double degrees = 0.3 * 180.0 / angles::kPi;
        // The wedge's flat length rests on the arc: half its angle more,
        // as the probe looks a quarter turn the first way.
        const double half = std::asin(master->wedge()->length()->value() / 2.0 / radius) * 180.0 / angles::kPi;
        EXPECT_NEAR(master->rotationY()->value(), c.alongIndex ? -degrees + half : 0.0, 1e-9);
        EXPECT_NEAR(master->rotationX()->value(), c.alongIndex ? 0.0 : degrees, 1e-9) << "negated on geometry 1";
    }
}

// The tilt about y on a curved part with the weld along the index axis: the
// offset's arc angle, corrected by half the angle the wedge's length takes
// on the radius, the way the probe looks; no correction for a wedge its
// probe's file gave, nor for one longer than the part's diameter; an inner
// wedge turns the tilt over.
TEST_F(WedgePositionTest, theTiltAboutYTakesTheWedgesHalfAngleTheWayTheProbeLooks)
{
    ParamLocker outer;
    const double radius = kDiameter / 2.0;
    const double arc = 0.2 * radius;
    const double degrees = 0.2 * 180.0 / angles::kPi;
    struct Case
    {
        const char *what;
        int contact;
        double rotation;
        bool integrated;
        double length;
        double sign;       // of the correction
        double turnedOver; // -1 for an inner wedge
    };
    const Case cases[] = {
        {"quarter turn the first way", 2, 90.0, false, 40.0, 1.0, 1.0},
        {"quarter turn the second way", 2, 270.0, false, 40.0, -1.0, 1.0},
        {"the probe's file gave the wedge", 2, 90.0, true, 40.0, 0.0, 1.0},
        {"longer than the diameter", 2, 90.0, false, 2.5 * radius, 0.0, 1.0},
        {"inner wedge", 4, 90.0, false, 40.0, 1.0, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shape(1, 1, c.contact);
        ParamLocker locker;
        master->probe()->child(QStringLiteral("hasIntegratedWedge"))->setValueFromVariant(c.integrated);
        master->wedge()->length()->setValue(c.length);
        master->rotationZ()->setValue(c.rotation);
        master->indexOffset()->setValue(arc);
        // The inner surface of the part's wall: its radius less the thickness.
        const double onRadius = c.turnedOver < 0.0 ? radius - part->thickness()->value() : radius;
        const double travelled = arc / onRadius * 180.0 / angles::kPi;
        const double half = std::asin(std::min(1.0, c.length / 2.0 / onRadius)) * 180.0 / angles::kPi;
        EXPECT_NEAR(master->rotationY()->value(), c.turnedOver * (-travelled + c.sign * half), 1e-9)
            << "arc angle " << degrees;
    }
}

// The texts the editors show for each probe's position carry the probe's
// number, counted from 1.
TEST_F(WedgePositionTest, theLabelsNameTheProbeByItsNumber)
{
    ParamLocker locker;
    const std::vector<std::function<QString(WedgePositionParams *)>> texts = {
        [](WedgePositionParams *g) { return g->masterProbeName()->displayName(); },
        [](WedgePositionParams *g) { return g->masterProbeName()->translatedSecondText(); },
        [](WedgePositionParams *g) { return g->probeCenterSpacing()->displayName(); },
        [](WedgePositionParams *g) { return g->probeCenterSpacing()->translatedSecondText(); },
        [](WedgePositionParams *g) { return g->indexOffset()->displayName(); },
        [](WedgePositionParams *g) { return g->indexOffset()->translatedSecondText(); },
        [](WedgePositionParams *g) { return g->scanOffset()->displayName(); },
        [](WedgePositionParams *g) { return g->scanOffset()->translatedSecondText(); },
    };
    QSet<QString> distinct;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const QString first = texts[i](master);
        const QString second = texts[i](slave);
        EXPECT_TRUE(first.contains(QLatin1String("probe 1"))) << first.toStdString();
        EXPECT_TRUE(second.contains(QLatin1String("probe 2"))) << second.toStdString();
        EXPECT_FALSE(first.contains(QLatin1String("%"))) << first.toStdString();
        distinct.insert(first);
    }
    EXPECT_EQ(distinct.size(), int(texts.size())) << "eight texts of their own";
}

// On a curved part the index offset is bounded by the scans that use the
// probe: a scan that does not follow the part's paths (flat wedges) bounds
// it to half the circumference around a weld along the index axis; one that
// follows them (wedges curved like the part) by the room the wedge leaves
// beyond its exit point; a probe no scan uses, or a weld across it beside a
// scan that does not follow the paths, keeps the fixed bounds.
TEST_F(WedgePositionTest, theScansThatUseAProbeBoundItsIndexOffsetOnACurvedPart)
{
    ParamLocker outer;
    ASSERT_TRUE(configuration->scans()->append(SettingsGroupBeta::typeName())) << "a scan of the first probe";
    const double halfAround = kDiameter / 2.0 * angles::kPi;
    struct Case
    {
        int geometry;
        int orientation;
        int contact;
        bool usedProbe;
        double minimum;
        double maximum;
    };
    // The upper bound of a scan that follows the paths is the wedge's room.
    const double room = -1.0;
    const Case cases[] = {
        {1, 1, 0, true, -halfAround, halfAround},
        {1, 1, 0, false, angles::kOffsetMinimum, angles::kOffsetMaximum},
        {1, 0, 0, true, angles::kOffsetMinimum, angles::kOffsetMaximum},
        {0, 1, 0, true, angles::kOffsetMinimum, angles::kOffsetMaximum},
        {1, 1, 2, true, -halfAround, room},
        {1, 0, 2, true, -halfAround, room},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.geometry) + " " + std::to_string(c.orientation) + " " + std::to_string(c.contact)
                     + (c.usedProbe ? " used" : ""));
        shape(c.geometry, c.orientation, c.contact);
        ParamLocker locker;
        WedgePositionParams *group = c.usedProbe ? master : slave;
        EXPECT_NEAR(group->indexOffset()->minimum(), c.minimum, 1e-9);
        if (c.maximum == room) {
            EXPECT_GT(group->indexOffset()->maximum(), 0.0);
            EXPECT_LT(group->indexOffset()->maximum(), halfAround / 10.0) << "the wedge's room, not half around";
        } else {
            EXPECT_NEAR(group->indexOffset()->maximum(), c.maximum, 1e-9);
        }
    }
}

TEST_F(WedgePositionTest, aChangeOfThePartMovesTheProbe)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(0, 1, 2);
    ParamLocker locker;
    master->indexOffset()->setValue(30.0);
    EXPECT_DOUBLE_EQ(master->positionX()->value(), 30.0);
    part->partGeometry()->setValueFromVariant(1u);
    EXPECT_NEAR(master->positionX()->value(), 100.0 * std::sin(0.3), 1e-9);
    part->child(QStringLiteral("diameter"))->setValueFromVariant(100.0);
    EXPECT_NEAR(master->positionX()->value(), 50.0 * std::sin(0.6), 1e-9);
}

TEST_F(WedgePositionTest, theRotationFrameSitsInsideTheTranslation)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(0, 0, 0);
    ParamLocker locker;
    master->indexOffset()->setValue(10.0);
    master->scanOffset()->setValue(20.0);
    master->rotationZ()->setValue(angles::kReferenceAngle);
    const hmi::param::FrameChain chain = master->frameChain();
    EXPECT_EQ(chain.first, master->rotationFrame());
    EXPECT_EQ(master->rotationFrame()->parentFrame(chain.context), master->translationFrame());
    master->translationFrame()->updateIfNeeded();
    master->rotationFrame()->updateIfNeeded();
    const QVector3D origin = master->translationFrame()->matrix().map(QVector3D());
    EXPECT_FLOAT_EQ(origin.x(), 10.0f);
    EXPECT_FLOAT_EQ(origin.y(), 20.0f);
    EXPECT_TRUE(master->rotationFrame()->matrix().isIdentity()) << "the reference angle turns nothing";
    master->rotationZ()->setValue(0.0);
    master->rotationFrame()->updateIfNeeded();
    const QVector3D turned = master->rotationFrame()->matrix().map(QVector3D(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(turned.x(), 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y(), 1.0f, 1e-6f);
}

TEST_F(WedgePositionTest, aRefusedMoveAndTurnLeaveBothFramesWhereTheyWereCommitted)
{
    shape(0, 0, 0);
    {
        ParamLocker locker;
        master->indexOffset()->setValue(5.0);
    }
    ParamLocker locker;
    const auto origin = [this] {
        master->translationFrame()->updateIfNeeded();
        return master->translationFrame()->matrix().map(QVector3D());
    };
    const auto axis = [this] {
        master->rotationFrame()->updateIfNeeded();
        return master->rotationFrame()->matrix().map(QVector3D(1.0f, 0.0f, 0.0f));
    };
    const QVector3D committedOrigin = origin();
    const QVector3D committedAxis = axis();
    master->indexOffset()->setValue(9.0);
    master->rotationZ()->setValue(master->rotationZ()->value() + 90.0);
    ASSERT_NE(origin(), committedOrigin);
    ASSERT_NE(axis(), committedAxis);
    hmi::param::ParamSys::rejectPendingChanges();
    EXPECT_EQ(origin(), committedOrigin);
    EXPECT_EQ(axis(), committedAxis);
}

TEST_F(WedgePositionTest, theRotationPredicatesNameTheQuarterAndHalfTurns)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    struct Case
    {
        double angle;
        bool quarterA;
        bool quarterB;
        bool zero;
        bool half;
    };
    const Case cases[] = {
        {90.0, true, false, false, false},   {-270.0, true, false, false, false}, {270.0, false, true, false, false},
        {-90.0, false, true, false, false},  {0.0, false, false, true, false},    {180.0, false, false, false, true},
        {-180.0, false, false, false, true}, {45.0, false, false, false, false},
    };
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        master->rotationZ()->setValue(c.angle);
        EXPECT_EQ(master->isRotationQuarterA(), c.quarterA);
        EXPECT_EQ(master->angleValueUnderLock(), c.quarterB);
        EXPECT_EQ(master->isRotationZero(), c.zero);
        EXPECT_EQ(master->isRotationHalf(), c.half);
        EXPECT_EQ(master->isRotationQuarter(), c.quarterA || c.quarterB);
        EXPECT_EQ(master->isRotationAxial(), c.zero || c.half);
        EXPECT_EQ(read(master->quarterTurn()) != 0.0, c.quarterA || c.quarterB);
    }
}

TEST_F(WedgePositionTest, theDefaultRotationIsZeroOnlyUnderAFaceCurvedAcrossItsWidth)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    struct Case
    {
        int geometry;
        int contact;
        double rotation;
    };
    for (const Case &c : {Case{1, 1, 0.0}, Case{1, 3, 0.0}, Case{1, 2, 90.0}, Case{0, 1, 90.0}, Case{0, 0, 90.0}}) {
        SCOPED_TRACE(c.contact);
        shape(c.geometry, 1, c.contact);
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(master->defaultOffsetForMode(), c.rotation);
    }
}

TEST_F(WedgePositionTest, aCurvedPartAllowsQuarterTurnsOrAxialRotationsByTheWedgeAndTheWeld)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    struct Case
    {
        int orientation;
        int contact;
        double angle;
        bool accepted;
    };
    const Case cases[] = {
        {1, 2, 90.0, true},  {1, 2, 0.0, false},  {1, 1, 0.0, true},    {1, 1, 90.0, false},
        {0, 1, 270.0, true}, {0, 2, 180.0, true}, {0, 2, 270.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("orientation %1 contact %2 angle %3")
                         .arg(c.orientation)
                         .arg(c.contact)
                         .arg(c.angle)
                         .toStdString());
        shape(1, c.orientation, c.contact);
        ParamLocker locker;
        EXPECT_EQ(master->rotationZ()->accept(c.angle), c.accepted);
        master->rotationZ()->setValue(c.angle);
        QString message = QStringLiteral("");
        EXPECT_EQ(master->rotationZ()->isValid(&message), c.accepted) << qPrintable(message);
        EXPECT_EQ(message.contains(QString::number(c.angle, 'g')), !c.accepted) << qPrintable(message);
        master->rotationZ()->reject();
    }
    shape(0, 1, 0);
    ParamLocker locker;
    EXPECT_TRUE(master->rotationZ()->accept(45.0)) << "a flat part leaves the angle free";
    EXPECT_FALSE(master->rotationZ()->accept(400.0));
}

TEST_F(WedgePositionTest, withoutAMasterTheSpacingIsStoredAndMovesNothing)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(0, 0, 0);
    ParamLocker locker;
    slave->indexOffset()->setValue(3.0);
    EXPECT_TRUE(slave->probeCenterSpacing()->setValue(25.0));
    EXPECT_DOUBLE_EQ(slave->probeCenterSpacing()->value(), 25.0);
    EXPECT_DOUBLE_EQ(slave->indexOffset()->value(), 3.0);
    EXPECT_DOUBLE_EQ(slave->scanOffset()->value(), 0.0);
    EXPECT_TRUE(slave->indexOffset()->isEditable());
    EXPECT_FALSE(slave->probeCenterSpacing()->isEditable());
}

TEST_F(WedgePositionTest, theMasterRulesRefuseSelfFollowersSecondFollowersAndChains)
{
    // One transaction: the relations are judged here, not at its end.
    ParamLocker outer;
    ProbeList *probes = configuration->probes();
    probes->append(ProbeConfig::typeName());
    ASSERT_EQ(probes->count(), 3);
    const auto probe = [probes](int i) { return static_cast<ProbeConfig *>(probes->childAt(i)); };
    const auto masterOf = [&probe](int i) { return probe(i)->wedgePosition()->masterProbeName(); };
    struct Follows
    {
        int slave;
        int master;
    };
    const struct
    {
        const char *what;
        std::vector<Follows> before;
        int own;
        int candidate;
        bool accepted;
        const char *reason; // a part of the refusal message
    } cases[] = {
        {"a probe following another", {}, 1, 0, true, ""},
        {"a probe following itself", {}, 0, 0, false, "cannot follow itself"},
        {"a master keeping its follower", {{1, 0}}, 1, 0, true, ""},
        {"a master taking a second follower", {{1, 0}}, 2, 0, false, "is followed by probe"},
        {"a master following another probe", {{1, 0}}, 0, 2, false, "follows this probe"},
        {"a follower followed in turn", {{1, 0}}, 2, 1, false, "follows another probe"},
        {"two followers naming each other", {{0, 1}}, 1, 0, false, "follows this probe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i)
            masterOf(i)->setTargetName(QString());
        for (const Follows &f : c.before)
            ASSERT_TRUE(masterOf(f.slave)->setTargetName(probe(f.master)->objectName()));
        WedgePositionParams::MasterProbe *reference = masterOf(c.own);
        const QString name = probe(c.candidate)->objectName();
        EXPECT_EQ(reference->acceptsTarget(probe(c.candidate)), c.accepted);
        EXPECT_EQ(reference->accept(name), c.accepted);
        const hmi::param::NamedValueList choices = reference->allowedValues(true);
        ASSERT_FALSE(choices.isEmpty());
        EXPECT_TRUE(choices.first().second.toString().isEmpty()) << "following no probe comes first";
        bool offered = false;
        for (const auto &choice : choices)
            offered = offered || choice.second.toString() == name;
        EXPECT_EQ(offered, c.accepted) << "an editor offers only the probes that may be followed";

        reference->setTargetName(name);
        QString message(QStringLiteral(""));
        EXPECT_EQ(reference->isValid(&message), c.accepted);
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << qPrintable(message);
        if (!c.accepted) {
            EXPECT_TRUE(message.contains(reference->path())) << "the message names the reference";
        }
    }
    for (int i = 0; i < 3; ++i)
        masterOf(i)->setTargetName(QString());
    EXPECT_EQ(masterOf(0)->follower(*probe(1)), nullptr);
    masterOf(1)->setTargetName(probe(0)->objectName());
    EXPECT_EQ(masterOf(2)->follower(*probe(0)), probe(1)) << "the follower of a master, asked by any probe";
    EXPECT_TRUE(masterOf(0)->isValid()) << "a master without a master of its own is valid";
    masterOf(1)->setTargetName(QString());
}

// The master reference is offered only while the file holds another probe,
// and its label numbers the probe by its place in the list as the list
// watcher counts it, also after a probe before it has gone.
TEST_F(WedgePositionTest, theMasterIsOfferedWhileAnotherProbeIsThereAndItsLabelFollowsThePlace)
{
    ProbeList *probes = configuration->probes();
    {
        ParamLocker locker;
        probes->append(ProbeConfig::typeName());
    }
    auto *last = static_cast<ProbeConfig *>(probes->childAt(2));
    const struct
    {
        const char *what;
        std::function<void()> change;
        int count;
        int lastNumber;
    } steps[] = {
        {"three probes", [] {}, 3, 3},
        {"the first probe removed", [probes] { probes->remove(probes->childAt(0)); }, 2, 2},
        {"the second probe removed", [probes] { probes->remove(probes->childAt(0)); }, 1, 1},
        {"a probe appended after it", [probes] { probes->append(ProbeConfig::typeName()); }, 2, 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        ParamLocker locker;
        step.change();
        ASSERT_EQ(probes->count(), step.count);
        WedgePositionParams::MasterProbe *reference = last->wedgePosition()->masterProbeName();
        EXPECT_EQ(reference->isAvailable(), step.count > 1);
        EXPECT_EQ(reference->isActive(), step.count > 1);
        EXPECT_EQ(last->wedgePosition()->probeNumber(), step.lastNumber);
        EXPECT_TRUE(reference->displayName().endsWith(QStringLiteral("probe %1").arg(step.lastNumber)))
            << qPrintable(reference->displayName());
        const hmi::param::NamedValueList choices = reference->allowedValues(false);
        EXPECT_EQ(choices.size(), step.count + 1) << "no master, then every probe";
        EXPECT_FALSE(reference->acceptsTarget(last)) << "never itself";
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(WedgePositionTest, aSlaveStandsBesideItsMasterByItsMode)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    struct Case
    {
        int mode;
        double masterRotation;
        double x;
        double y;
        double rotation;
    };
    // The master at (10, 20); a spacing of 5.
    const Case cases[] = {
        {0, 90.0, 15.0, 20.0, 270.0}, // along the index axis, not turned
        {1, 90.0, 10.0, 25.0, 90.0},  // along the scan axis
        {0, 0.0, 10.0, 25.0, 180.0},  // turned a quarter with the master
        {2, 90.0, 0.0, 0.0, 0.0},     // at the origin
    };
    shape(0, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        ParamLocker locker;
        master->indexOffset()->setValue(10.0);
        master->scanOffset()->setValue(20.0);
        master->rotationZ()->setValue(c.masterRotation);
        follow(c.mode);
        ASSERT_TRUE(slave->resolveLinkedMember());
        slave->probeCenterSpacing()->setValue(5.0);
        EXPECT_NEAR(slave->indexOffset()->value(), c.x, 1e-9);
        EXPECT_NEAR(slave->scanOffset()->value(), c.y, 1e-9);
        EXPECT_NEAR(slave->rotationZ()->value(), c.rotation, 1e-9);
        EXPECT_FALSE(slave->indexOffset()->isEditable());
        EXPECT_FALSE(slave->rotationZ()->isEditable());
        EXPECT_TRUE(slave->probeCenterSpacing()->isEditable());
    }
}

TEST_F(WedgePositionTest, aMoveOfTheMasterMovesTheSlaveAndAMoveOfTheSlaveSetsTheSpacing)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(0, 0, 0);
    ParamLocker locker;
    master->rotationZ()->setValue(90.0);
    follow(0);
    slave->probeCenterSpacing()->setValue(5.0);
    master->indexOffset()->setValue(40.0);
    master->translationFrame()->updateIfNeeded();
    EXPECT_NEAR(slave->indexOffset()->value(), 45.0, 1e-9) << "the master's move places the slave again";
    slave->scanOffset()->setValue(12.0);
    slave->translationFrame()->updateIfNeeded();
    EXPECT_NEAR(slave->probeCenterSpacing()->value(), std::hypot(5.0, 12.0), 1e-6)
        << "the slave's own move measures the spacing";
}

TEST_F(WedgePositionTest, onACurvedPartTheSlaveMovesByTheArcOfTheSpacing)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(1, 1, 2);
    ParamLocker locker;
    master->rotationZ()->setValue(90.0);
    master->indexOffset()->setValue(10.0);
    follow(0);
    slave->probeCenterSpacing()->setValue(20.0);
    const double arc = 100.0 * 2.0 * std::asin(20.0 / 200.0);
    EXPECT_NEAR(slave->indexOffset()->value(), 10.0 + arc, 1e-9);
    EXPECT_GT(arc, 20.0);
    EXPECT_DOUBLE_EQ(slave->probeCenterSpacing()->maximum(), 200.0);
}

TEST_F(WedgePositionTest, theScanOffsetAroundTheCurvedPartIsBoundByHalfItsCircumference)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    struct Case
    {
        int geometry;
        int orientation;
        double maximum;
    };
    for (const Case &c :
         {Case{1, 0, 100.0 * angles::kPi}, Case{1, 1, angles::kOffsetMaximum}, Case{0, 0, angles::kOffsetMaximum}}) {
        shape(c.geometry, c.orientation, 2);
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(master->scanOffset()->maximum(), c.maximum);
        EXPECT_DOUBLE_EQ(master->scanOffset()->minimum(), -c.maximum);
    }
}

TEST_F(WedgePositionTest, aFirstVersionDocumentMovesItsOffsetsOutOfTheComputedMembers)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("wedgePos"));
    // A first version writes no version.
    const auto add = [&](const char *key, const QString &value) {
        QDomElement child = document.createElement(QString::fromLatin1(key));
        child.setAttribute(QStringLiteral("value"), value);
        element.appendChild(child);
    };
    add(WedgePositionParams::xKey, QStringLiteral("12.5"));
    add(WedgePositionParams::yKey, QStringLiteral("-3"));
    add(WedgePositionParams::zKey, QStringLiteral("99"));
    add("rotationZ", QStringLiteral("180"));
    shape(0, 0, 0);
    ParamLocker locker;
    master->readXml(element);
    EXPECT_DOUBLE_EQ(master->indexOffset()->value(), 12.5);
    EXPECT_DOUBLE_EQ(master->scanOffset()->value(), -3.0);
    EXPECT_DOUBLE_EQ(master->rotationZ()->value(), 180.0);
    EXPECT_DOUBLE_EQ(master->positionZ()->value(), 0.0);

    element.setAttribute(hmi::param::StandardNames::ver(), 2);
    slave->readXml(element);
    EXPECT_DOUBLE_EQ(slave->indexOffset()->value(), 0.0) << "a second version is read unchanged";
    EXPECT_DOUBLE_EQ(slave->rotationZ()->value(), 180.0);
}

TEST_F(WedgePositionTest, writtenAndReadBackTheGroupIsUnchanged)
{
    // One transaction: the wedge and the part are judged only at its end.
    ParamLocker outer;
    shape(0, 0, 0);
    ParamLocker locker;
    master->indexOffset()->setValue(8.0);
    master->scanOffset()->setValue(-2.5);
    master->rotationZ()->setValue(270.0);
    master->slavePositionMode()->setValue(1);
    hmi::param::XmlSnapshot snapshot;
    const QDomElement written = master->writeXml(snapshot);
    slave->readXml(written);
    EXPECT_DOUBLE_EQ(slave->indexOffset()->value(), 8.0);
    EXPECT_DOUBLE_EQ(slave->scanOffset()->value(), -2.5);
    EXPECT_DOUBLE_EQ(slave->rotationZ()->value(), 270.0);
    EXPECT_EQ(slave->slavePositionMode()->value(), 1);
}

TEST_F(WedgePositionTest, aTransactionThatFailsValidationKeepsTheCommittedPosition)
{
    shape(0, 0, 0);
    {
        ParamLocker locker;
        master->indexOffset()->setValue(5.0);
    }
    {
        ParamLocker locker;
        auto *guard = new testing_leaves::IntLeaf(root(), QStringLiteral("guard"), 0);
        guard->setRange(0, 1);
        master->indexOffset()->setValue(9.0);
        master->rotationZ()->setValue(45.0);
        guard->setValue(2);
    }
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(master->indexOffset()->value(), 5.0);
    EXPECT_DOUBLE_EQ(master->rotationZ()->value(), angles::kReferenceAngle);
    EXPECT_DOUBLE_EQ(master->positionX()->value(), 5.0);
}

} // namespace

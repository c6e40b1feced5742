// The TOFD scan and the other plain scan: the members of the TOFD structure
// in order with their starting values, the times of the scan's range, the
// probes' spacing and the arrival times it gives, the bounds of the lateral
// wave's position and tolerance, the straightening and removal switches and
// zone, the probes the scan takes, what the plain scans do not offer, and a
// trip through XML that keeps every member.

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanrecord.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "scantypefixture.h"

#include "../scan/fixedbeamssolver.h"
#include "common/probewedge.h"

#include <QtMath>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A TOFD scan in a file configuration with its part and probe, both of its
// probe references on that probe.
class TofdScanTest : public ScanTypeFixture<SettingsGroupAlpha>
{
protected:
    // A choice by its number, a length as it is.
    double number(const char *key) const
    {
        // A floating value is read as a double and other kinds go through integerValue, so a
        // switch reads as 0 or 1 and a choice as its number. That lets one table of doubles hold
        // starting values of different kinds.
        const QVariant value = leaf(key)->variantValue();
        return value.type() == QVariant::Double ? value.toDouble() : double(leaf(key)->integerValue());
    }
    // Read from the scan afresh at each call, so an expected time uses the velocity in force at
    // that moment.
    double velocity() const { return number("soundVelocity"); }

    // Degrees, given to both wedges by addReceiver. Snell's law needs v * sin(angle) / lw to stay
    // at or below 1, and the records test shows 20 degrees meeting that where 45 does not.
    static constexpr double receiverCutAngle = 20.0;

    // A probe that receives for the scan's transmitter, with a wedge, and the
    // transmitter's wedge.
    ProbeConfig *addReceiver(const char *name = "receiver")
    {
        // The transmitter gets its wedge first. The new probe then takes the transmitter's element
        // type, so both differ in kind and settings but not in class.
        ProbeConfig *first = params->probeNameTx()->target();
        setProbeWedgeClass(first, WedgeParams::typeName());
        auto *second =
            static_cast<ProbeConfig *>(config->probes()->createElement(QLatin1String(name), first->elementTypeName()));
        // The pointer returned by createElement must not be used past this line, because the
        // change of kind replaces the object. Hence the lookup by name that follows.
        second->kindMember()->setValue(FiveWayChoiceD(2));
        // A probe of another kind is built anew under the same name.
        second = static_cast<ProbeConfig *>(config->probes()->child(QLatin1String(name)));
        // Set after the rebuild, on the probe that is now in the list. A wedge class given earlier
        // would have gone to the replaced object.
        setProbeWedgeClass(second, WedgeParams::typeName());
        // Below the critical angle of the scan's wave on either side.
        first->wedge()->cutAngle()->setValue(receiverCutAngle);
        // The receiver is ready but not yet in use: a test still has to put its name into the
        // scan's probeNameRx.
        second->wedge()->cutAngle()->setValue(receiverCutAngle);
        return second;
    }
};

// Walks a table of keys and checks two things at once: that the members stand in the table's order
// behind valueSettingD, and that those with a fixed start hold it.
TEST_F(TofdScanTest, itsMembersFollowThePlainOnesInOrderWithTheirStartValues)
{
    struct Case
    {
        const char *key;
        // NAN works as the marker because it can't be a real starting value. It has to be tested
        // with isnan, since NAN compares unequal even to itself.
        double value; // NAN: computed
    };
    const Case cases[] = {{"tofdStartTime", NAN},
                          {"tofdStopTime", NAN},
                          {"tofdRangeTime", NAN},
                          {"lateralWavePosition", NAN},
                          {"probeCenterSpacing", NAN},
                          {"beamIntersectionDepth", NAN},
                          {"beamIntersectionDepthPct", NAN},
                          {"probesMidpoint", NAN},
                          {"theoreticalTimeLateralWave", NAN},
                          {"theoreticalTimeBackwall", NAN},
                          {"activateStraightening", 0},
                          {"lateralWaveIFTTolerance", NAN},
                          {"lateralWaveIFTPeakPolarity", 1},
                          {"showStraighteningIndicators", 0},
                          {"lwRemovalActive", 0},
                          {"lWRemovalIndicators", 0},
                          {"lwRemovalThreshold", TofdScanConfig::initialRemovalThreshold},
                          {"lwRemovalZoneStart", 0.0},
                          {"lwRemovalZoneRange", 0.0}};
    ParamLocker locker;
    EXPECT_EQ(scan->scanKind(), 3);
    EXPECT_FALSE(params->isExtended());
    const QList<Param *> &children = scan->children();
    // indexOf gives -1 for a missing child, and then a first member at index 0 would still count
    // as later. The assertion below rules that out.
    int previous = children.indexOf(scan->child(QStringLiteral("valueSettingD")));
    ASSERT_GE(previous, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(leaf(c.key), nullptr);
        const int at = children.indexOf(leaf(c.key));
        // Strictly greater than the last index, so order is checked but not adjacency: other
        // members may stand in between without failing the test.
        EXPECT_GT(at, previous);
        previous = at;
        if (!std::isnan(c.value)) {
            EXPECT_DOUBLE_EQ(number(c.key), c.value);
        }
    }
    // The tolerance is marked as computed in the table because its value is cut to the scan's
    // times. Its starting value can therefore be checked on the request alone.
    EXPECT_EQ(params->lateralWaveTolerance()->request()->value(), TofdScanConfig::initialTolerance);
}

// Checks what a new TOFD scan fixes and hides, then appends a plain scan and checks the same keys
// there. This separates rules shared by both scans from rules of the TOFD scan.
TEST_F(TofdScanTest, aNewScanAcquiresInModeZeroAndOffersNeitherItsModesNorItsRangesOrBeamCount)
{
    struct Case
    {
        const char *key;
        // With -1 the number isn't compared and the row checks the enabled state alone.
        int value; // -1: not fixed
        bool offered;
    };
    const Case cases[] = {{"choiceSettingC", 0, false},
                          {"separateRxProbe", 1, false},
                          {"valueSettingB", -1, false},
                          {"valueSettingC", -1, false},
                          {"choiceSettingB", 2, false},
                          {"choiceSettingD", -1, false},
                          {"firstActiveElementTx", -1, false},
                          {"lastActiveElementRx", -1, false},
                          {"beamQty", -1, false},
                          {"gain", -1, true},
                          {"startPath", -1, true},
                          {"activateStraightening", -1, true}};
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(leaf(c.key), nullptr);
        EXPECT_EQ(leaf(c.key)->isEnabled(), c.offered);
        if (c.value >= 0) {
            EXPECT_EQ(leaf(c.key)->integerValue(), c.value);
        }
    }
    // The list hands out a raw pointer and the test takes ownership of it, so the scan is deleted
    // when the test ends. The cast gives null for another class, which the assertion catches.
    std::unique_ptr<SettingsGroupBeta> plain(
        dynamic_cast<SettingsGroupBeta *>(config->scans()->append(SettingsGroupBeta::typeName())));
    ASSERT_NE(plain, nullptr);
    for (const char *key :
         {"firstActiveElementTx", "lastActiveElementTx", "firstActiveElementRx", "lastActiveElementRx", "beamQty"})
        EXPECT_FALSE(plain->child(QLatin1String(key))->isEnabled()) << key;
    EXPECT_TRUE(plain->child(QStringLiteral("gain"))->isEnabled());
    // These three are disabled on the TOFD scan by the table above, so finding them enabled here
    // shows that the plain scan doesn't share that rule.
    for (const char *key : {"choiceSettingC", "separateRxProbe", "valueSettingB"})
        EXPECT_TRUE(plain->child(QLatin1String(key))->isEnabled()) << key << ": the TOFD scan's own rule";
    // A plain scan starts with one probe, where the TOFD scan holds this switch at 1.
    EXPECT_FALSE(plain->scanParameters()->separateRxProbe()->value());
}

// Paths are one way and times are there and back, so a time is 2 * path / v. A start path of 5
// gives 10 / v and a range of 40 gives 80 / v.
TEST_F(TofdScanTest, theTimesAreTheRoundTripsOfTheRangeAndTheSpacingGivesTheArrivals)
{
    ParamLocker locker;
    ASSERT_TRUE(config->part()->thickness()->setValue(20.0));
    params->startPath()->setValue(5.0);
    leaf("rangePath")->setValueFromVariant(40.0);
    const double v = velocity();
    // The expected times below divide by v, so a zero velocity has to stop the test here.
    ASSERT_GT(v, 0.0);
    EXPECT_DOUBLE_EQ(params->startTime()->value(), 2.0 * 5.0 / v);
    EXPECT_DOUBLE_EQ(params->rangeTime()->value(), 2.0 * 40.0 / v);
    // The stop path is read back from the scan instead of being worked out here, so this line
    // checks the conversion to time and not how the path is derived.
    EXPECT_DOUBLE_EQ(params->stopTime()->value(), 2.0 * number("stopPath") / v);
    params->startPath()->setValue(8.0);
    EXPECT_DOUBLE_EQ(params->startTime()->value(), 2.0 * 8.0 / v) << "computed again after its input moved";

    // One probe on both sides: no spacing, the back wall straight below.
    EXPECT_EQ(params->probeCenterSpacing()->value(), 0.0);
    // The lateral wave runs straight from probe to probe, so with no spacing its time is 0. The
    // back wall echo still needs 2 * 20 / v = 40 / v, and 60 / v once the part is 30 thick.
    EXPECT_EQ(params->lateralWaveTime()->value(), 0.0);
    EXPECT_DOUBLE_EQ(params->backwallTime()->value(), 2.0 * 20.0 / v);
    ASSERT_TRUE(config->part()->thickness()->setValue(30.0));
    EXPECT_DOUBLE_EQ(params->backwallTime()->value(), 2.0 * 30.0 / v);
}

// Puts two like probes in one place, then shifts the receiver by 40. The spacing becomes 40, the
// midpoint moves by 20 and the lateral wave takes 40 / v.
TEST_F(TofdScanTest, aReceiverMovedAlongTheScanAxisSpacesTheProbesAndMovesTheMidpointHalfAsFar)
{
    ParamLocker locker;
    ProbeConfig *first = params->probeNameTx()->target();
    setProbeWedgeClass(first, WedgeParams::typeName());
    auto *second =
        static_cast<ProbeConfig *>(config->probes()->createElement(QStringLiteral("second"), first->elementTypeName()));
    ASSERT_NE(second, nullptr);
    setProbeWedgeClass(second, WedgeParams::typeName());
    params->separateRxProbe()->setValue(true);
    params->probeNameRx()->setValue(second->objectName());
    ASSERT_EQ(params->probeNameRx()->target(), second);
    EXPECT_NEAR(params->probeCenterSpacing()->value(), 0.0, 1e-9) << "two probes in one place";
    // A copy by value, taken before the move. A reference into the member could follow the change
    // and make the difference below zero.
    const Point3D before = params->probesMidpoint()->value();

    static_cast<Leaf *>(second->wedgePosition()->child(QStringLiteral("scanOffset")))->setValueFromVariant(40.0);
    EXPECT_NEAR(params->probeCenterSpacing()->value(), 40.0, 1e-6) << "followed through the probe references";
    EXPECT_NEAR((params->probesMidpoint()->value() - before).norm(), 20.0, 1e-6);
    // Not doubled, unlike the times of the range: the wave crosses the spacing once, from
    // transmitter to receiver.
    EXPECT_NEAR(params->lateralWaveTime()->value(), 40.0 / velocity(), 1e-9);
}

// Fills a scan record for a plain scan with one probe, a plain pair and a TOFD pair, and compares
// distances and refraction angles with values worked out here. A last row goes beyond the critical
// angle, where nothing is filled.
TEST_F(TofdScanTest, theRecordsGiveTheProbesTheirDistancesFromBetweenThemAndTheRefractionBySnellsLaw)
{
    ParamLocker locker;
    ProbeConfig *second = addReceiver();
    static_cast<Leaf *>(second->wedgePosition()->child(QStringLiteral("scanOffset")))->setValueFromVariant(40.0);
    ASSERT_TRUE(second->wedge()->xOffset()->setValue(5.0));
    params->probeNameTx()->target()->wedge()->xOffset()->setValue(3.0);
    // Read back because the expected distance below counts on exactly 3. A value changed on the
    // way in would otherwise show up later as a wrong distance.
    ASSERT_EQ(params->probeNameTx()->target()->wedge()->xOffset()->value(), 3.0);
    std::unique_ptr<SettingsGroupBeta> plain(
        dynamic_cast<SettingsGroupBeta *>(config->scans()->append(SettingsGroupBeta::typeName())));
    ASSERT_NE(plain, nullptr);
    PlainScanConfig *plainParams = plain->scanParameters();
    plainParams->probeNameRx()->setValue(second->objectName());
    params->probeNameRx()->setValue(second->objectName());
    ASSERT_EQ(params->probeNameRx()->target(), second);
    // Measured after both wedge offsets and the scan offset are set, since the expected distances
    // are built from it. Changing an offset later in the test would make this number stale.
    const double spacing = params->probeCenterSpacing()->value();
    ASSERT_GT(spacing, 30.0);
    const double lw = second->wedge()->lwVelocity()->value();
    const double v = velocity();

    struct Case
    {
        const char *what;
        PlainScanConfig *scan;
        bool paired;
        double cutAngle;
        // Expected result of both isValid and fillProbeGeometry. Where it is false the two
        // distances are placeholders and are not compared.
        bool filled;
        double distanceTx;
        double distanceRx;
    };
    // A plain pair gets half the spacing on each side. The TOFD scan adds each wedge's own x
    // offset: with a spacing of 40 that would be 3 + 20 = 23 for the transmitter and 5 + 20 = 25
    // for the receiver.
    const Case cases[] = {
        {"plain, one probe", plainParams, false, 20.0, true, PlainScanConfig::unpairedProbeDistance,
         PlainScanConfig::unpairedProbeDistance},
        {"plain, a pair", plainParams, true, 20.0, true, spacing / 2.0, spacing / 2.0},
        {"TOFD", params, true, 20.0, true, 3.0 + spacing / 2.0, 5.0 + spacing / 2.0},
        {"TOFD beyond the critical angle", params, true, 45.0, false, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.scan->separateRxProbe()->setValue(c.paired);
        // An unpaired scan names the transmitter as its receiver too, so both references lead to
        // one probe. Rows share plainParams, so the switch and the name are both set anew in each
        // pass.
        c.scan->probeNameRx()->setValue(c.paired ? second->objectName() : c.scan->probeNameTx()->value());
        // Both wedges get the row's angle, used or not. A difference between them would fail the
        // scan for probes that refract apart and not for the angle under test.
        for (ProbeConfig *probe : {second, params->probeNameTx()->target()}) {
            probe->wedge()->cutAngle()->setValue(c.cutAngle);
            ASSERT_EQ(probe->wedge()->cutAngle()->value(), c.cutAngle);
        }
        // Snell's law: the sine in the part is the sine in the wedge times v / lw. Above 1 there
        // is no refracted angle, and asin would give NAN.
        const double sine = v * std::sin(qDegreesToRadians(c.cutAngle)) / lw;
        // Checks the table against the velocities in use. If the material changed so that 45
        // degrees became possible, this line would say so before the scan is blamed.
        ASSERT_EQ(sine <= 1.0, c.filled) << "the case's angle";
        // An empty string, not a null one: the reason is written only into a string that isn't
        // null, as the test of wedges that refract apart shows. With a null string the failure
        // text would stay blank.
        QString message = QStringLiteral("");
        ASSERT_EQ(c.scan->element()->isValid(&message), c.filled) << message.toStdString();
        ScanRecord record;
        ASSERT_EQ(c.scan->fillProbeGeometry(record), c.filled);
        if (!c.filled)
            continue;
        EXPECT_NEAR(record.probeDistanceTx, c.distanceTx, 1e-6);
        EXPECT_NEAR(record.probeDistanceRx, c.distanceRx, 1e-6);
        // Record angles are in radians while the wedge's cut angle is in degrees.
        EXPECT_NEAR(record.refractionAngleTx, std::asin(sine), 1e-12);
        EXPECT_EQ(record.refractionAngleRx, record.refractionAngleTx);
    }
}

// Replaces the ray path calculation with a solver that returns set beams, so the depth of the
// intersection depends on an end point chosen here.
TEST_F(TofdScanTest, theBeamsMeetAtTheDepthOfTheEndOfTheFirstReceivingPathBelowTheSurface)
{
    FixedBeamsSolver solver;
    // Declared after the solver and so destroyed before it, which keeps the installed pointer from
    // outliving the object it points to.
    const ScopedRayPathSolver installed(&solver);
    ParamLocker locker;
    ASSERT_TRUE(config->part()->thickness()->setValue(200.0));
    // Has to come before setBeamCount(1) below: it checks that without a beam both the depth and
    // its percentage are 0 and not undefined.
    EXPECT_EQ(params->beamIntersectionDepth()->value(), 0.0) << "no beam";
    EXPECT_EQ(params->beamIntersectionDepthPct()->value(), 0.0);

    ProbeConfig *receiver = addReceiver();
    solver.setBeamCount(1);
    // Two scans whose first beams end 5 mm apart in depth, the second deeper.
    double depths[2] = {0.0, 0.0};
    // Held outside the loop so that the second scan lives until both depths have been compared.
    std::unique_ptr<SettingsGroupAlpha> deeper;
    for (int i = 0; i < 2; ++i) {
        // The end point is negative below the surface: -100 for the first scan and -105 for the
        // second. It is set before the second scan is appended, so that scan is solved with the
        // deeper end.
        solver.prototype.receive.endPoint[1] = -100.0 - 5.0 * i;
        SettingsGroupAlpha *measured = scan.get();
        if (i == 1) {
            deeper.reset(dynamic_cast<SettingsGroupAlpha *>(config->scans()->append(SettingsGroupAlpha::typeName())));
            ASSERT_NE(deeper, nullptr);
            measured = deeper.get();
        }
        // Hides the fixture's params on purpose: the loop body then reads the scan being measured,
        // which in the second pass is not the fixture's.
        TofdScanConfig *params = measured->scanParameters();
        params->probeNameRx()->setValue(receiver->objectName());
        QString message = QStringLiteral("");
        EXPECT_TRUE(measured->isValid(&message)) << message.toStdString();
        depths[i] = params->beamIntersectionDepth()->value();
        // The percentage is relative to the thickness of 200, so a depth of 100 would read as 50.
        EXPECT_NEAR(params->beamIntersectionDepthPct()->value(), depths[i] / 200.0 * 100.0, 1e-9);
    }
    EXPECT_GT(depths[0], 0.0);
    // The difference is checked and not the depth itself, so an offset common to both scans drops
    // out: 105 - 100 leaves 5.
    EXPECT_NEAR(depths[1] - depths[0], 5.0, 1e-3);
}

// The position is kept from one margin after the start to two margins before the stop, and the
// tolerance may reach no further than the nearer of the two times. Requests outside are cut, but
// stay readable as requests.
TEST_F(TofdScanTest, theLateralWavePositionAndToleranceStayInsideTheTimesOfTheRange)
{
    ParamLocker locker;
    params->startPath()->setValue(0.0);
    leaf("rangePath")->setValueFromVariant(50.0);
    const double s = params->startTime()->value();
    const double e = params->stopTime()->value();
    const double m = TofdScanConfig::lateralWaveMargin;
    // Makes room for the cases below. With more than ten margins, a quarter of the range lies over
    // 2.5 margins from the start and over 7.5 from the stop, so the inside position is clear of
    // both bounds.
    ASSERT_GT(e - s, 10.0 * m);
    const double inside = s + 0.25 * (e - s);
    struct Case
    {
        double request;
        double expected;
    };
    // Covers a request before the start, on it, well inside, on the upper bound itself and past
    // the stop. The third and fourth must come back unchanged.
    for (const Case &c : {Case{s - 1.0, s + m}, Case{s, s + m}, Case{inside, inside}, Case{e - 2 * m, e - 2 * m},
                          Case{e + 5.0, e - 2 * m}}) {
        SCOPED_TRACE(c.request);
        params->lateralWavePosition()->setValue(c.request);
        EXPECT_EQ(params->lateralWavePosition()->request()->value(), c.request) << "the request is kept";
        EXPECT_NEAR(params->lateralWavePosition()->value(), c.expected, 1e-3);
    }
    // Around a position at a quarter of the range, a tolerance reaching
    // beyond either time is cut to the nearer one.
    params->lateralWavePosition()->setValue(inside);
    const double p = params->lateralWavePosition()->value();
    // At a quarter of the range the start is nearer than the stop, so p - s is the limit. A
    // request one unit larger is cut to it, while 0.1 fits and stays.
    for (const Case &c : {Case{0.1, 0.1}, Case{p - s + 1.0, p - s}}) {
        SCOPED_TRACE(c.request);
        params->lateralWaveTolerance()->setValue(c.request);
        EXPECT_NEAR(params->lateralWaveTolerance()->value(), c.expected, 1e-3);
    }
    params->lateralWavePosition()->setValue(e - 2 * m);
    // Now the stop is nearer, two margins away, so a request of five margins comes back as two.
    // The start lies more than eight margins off and doesn't matter.
    params->lateralWaveTolerance()->setValue(5 * m);
    EXPECT_NEAR(params->lateralWaveTolerance()->value(), e - params->lateralWavePosition()->value(), 1e-3);
}

// Checks three members in both states of the switch. The indicators are a value as well as an
// offer: they turn on and off with the straightening, without being set here.
TEST_F(TofdScanTest, theStraighteningSettingsAreOfferedWhileItIsOnAndItsIndicatorsFollowIt)
{
    ParamLocker locker;
    Param *gated[] = {params->lateralWaveTolerance(), params->peakPolarity(), params->straighteningIndicators()};
    for (Param *member : gated)
        EXPECT_FALSE(member->isEnabled()) << member->objectName().toStdString();
    params->activateStraightening()->setValue(true);
    for (Param *member : gated)
        EXPECT_TRUE(member->isEnabled()) << member->objectName().toStdString();
    EXPECT_TRUE(params->straighteningIndicators()->value());
    params->activateStraightening()->setValue(false);
    EXPECT_FALSE(params->straighteningIndicators()->value());
}

// Starts with no recorded data, where the removal members are disabled, then sets the flag and
// moves the scan's times around a zone to see how it is pulled back inside.
TEST_F(TofdScanTest, theRemovalIsOfferedWithRecordedDataAndItsZoneStaysInsideTheTimesOfTheRange)
{
    ParamLocker locker;
    Param *removal[] = {params->removalActive(), params->removalIndicators(), params->removalThreshold(),
                        params->removalZoneStart(), params->removalZoneRange()};
    for (Param *member : removal)
        EXPECT_FALSE(member->isEnabled()) << member->objectName().toStdString() << " without recorded data";
    // The flag belongs to the configuration and not to the scan, so the scan's members have to
    // follow a change made outside it.
    config->acquisitionDataFlag()->setValue(true);
    for (Param *member : removal)
        EXPECT_TRUE(member->isEnabled()) << member->objectName().toStdString();
    params->removalActive()->setValue(true);
    EXPECT_TRUE(params->removalIndicators()->value()) << "switched on with the removal";

    params->startPath()->setValue(0.0);
    leaf("rangePath")->setValueFromVariant(50.0);
    const double e = params->stopTime()->value();
    params->removalZoneStart()->setValue(0.25 * e);
    params->removalZoneRange()->setValue(0.5 * e);
    // With a range of 50 from 0 the stop time is 100 / v and the zone starts at 25 / v. A start
    // path of 20 puts the scan's start at 40 / v, past the zone's start, which moves up to it.
    params->startPath()->setValue(20.0);
    EXPECT_DOUBLE_EQ(params->removalZoneStart()->value(), params->startTime()->value()) << "moved to the start";
    leaf("rangePath")->setValueFromVariant(10.0);
    const double stop = params->stopTime()->value();
    EXPECT_DOUBLE_EQ(params->removalZoneStart()->value(), params->startTime()->value());
    // The range time is now 2 * 10 / v = 20 / v, less than the 50 / v asked for the zone, so the
    // zone has to shrink. The small allowance covers rounding in the sum.
    EXPECT_LE(params->removalZoneStart()->value() + params->removalZoneRange()->value(), stop + 1e-9);
    // A start set directly isn't pulled back as it is when the times move. The zone's range gives
    // way instead: it drops to 0 and is disabled.
    params->removalZoneStart()->setValue(stop + 1.0);
    EXPECT_EQ(params->removalZoneRange()->value(), 0.0);
    EXPECT_FALSE(params->removalZoneRange()->isEnabled()) << "no room behind a start beyond the stop";
    EXPECT_EQ(params->removalZoneStart()->value(), stop + 1.0) << "kept until the times move";
}

// An edit made on the companion has to arrive in the zone member, and both must then show the same
// number and unit.
TEST_F(TofdScanTest, theRemovalZoneIsShownAsStoredAndEditedThroughItsCompanion)
{
    ParamLocker locker;
    config->acquisitionDataFlag()->setValue(true);
    params->startPath()->setValue(0.0);
    leaf("rangePath")->setValueFromVariant(50.0);
    const double e = params->stopTime()->value();
    // The start comes first and ends at a quarter of the stop time, which leaves three quarters
    // behind it. The quarter then given to the range fits and isn't cut.
    for (TofdRemovalZone *zone : {params->removalZoneStart(), params->removalZoneRange()}) {
        SCOPED_TRACE(zone->objectName().toStdString());
        TofdRemovalZone::UnitHolder *shown = zone->unitHolder();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parentParam(), zone);
        EXPECT_TRUE(shown->objectName().startsWith(zone->objectName()));
        EXPECT_TRUE(shown->setValue(0.25 * e));
        EXPECT_DOUBLE_EQ(zone->value(), 0.25 * e) << "the edit reaches the member";
        EXPECT_DOUBLE_EQ(shown->value(), 0.25 * e);
        EXPECT_EQ(shown->unitCode(), zone->unitCode());
    }
}

// Takes the stored values out of a snapshot, changes the live members and restores. Members
// without a value must return to their starting values and not keep what they held.
TEST_F(TofdScanTest, aDocumentWithoutStoredRemovalValuesGivesThemTheirStartingValues)
{
    ParamLocker locker;
    config->acquisitionDataFlag()->setValue(true);
    params->activateStraightening()->setValue(true);
    // A start path above 0 makes the start time differ from 0, so the check below can tell the
    // scan's start from a plain zero.
    params->startPath()->setValue(10.0);
    leaf("rangePath")->setValueFromVariant(50.0);
    const double s = params->startTime()->value();
    const double e = params->stopTime()->value();
    hmi::param::XmlSnapshot written(scan.get());
    for (const char *key :
         {"lwRemovalActive", "lWRemovalIndicators", "lwRemovalThreshold", "lwRemovalZoneStart", "lwRemovalZoneRange"}) {
        QDomElement member = written.documentElement().firstChildElement(QLatin1String(key));
        ASSERT_FALSE(member.isNull()) << key;
        // A QDomElement is a handle on the document's node, so this edits the snapshot itself. The
        // element stays and loses just its value.
        member.removeAttribute(QStringLiteral("value"));
    }
    params->removalActive()->setValue(true);
    params->removalThreshold()->setValue(35.0);
    params->removalZoneStart()->setValue(s + 0.5 * (e - s));
    params->removalZoneRange()->setValue(0.1 * (e - s));
    // Changed after the snapshot was taken, and its stored 1 was left in place. Its return to 1
    // shows that the restore really ran and still reads values that are present.
    params->peakPolarity()->setValue(TwoWayChoiceJ(0));
    written.restoreInto(scan.get());
    EXPECT_FALSE(params->removalActive()->value());
    EXPECT_FALSE(params->removalIndicators()->value());
    EXPECT_EQ(params->removalThreshold()->value(), TofdScanConfig::initialRemovalThreshold);
    EXPECT_DOUBLE_EQ(params->removalZoneStart()->value(), s) << "at the scan's start time";
    EXPECT_EQ(params->removalZoneRange()->value(), 0.0);
    EXPECT_EQ(int(params->peakPolarity()->value()), 1) << "a stored value reads as ever";
}

// With one probe on both sides the check passes. It fails once the receiver's wedge refracts 10
// degrees away from the transmitter's, and the message then names the refraction.
TEST_F(TofdScanTest, probesWhoseWedgesRefractApartMakeTheScanInvalidWithTheReason)
{
    ParamLocker locker;
    ProbeConfig *first = params->probeNameTx()->target();
    setProbeWedgeClass(first, WedgeParams::typeName());
    QString message;
    ASSERT_TRUE(params->checkProbes(&message)) << message.toStdString();
    ProbeConfig *second =
        static_cast<ProbeConfig *>(config->probes()->createElement(QStringLiteral("second"), first->elementTypeName()));
    ASSERT_NE(second, nullptr);
    setProbeWedgeClass(second, WedgeParams::typeName());
    const double angle = first->wedge()->refractedAngle()->value();
    second->wedge()->refractedAngle()->setValue(angle + 10.0);
    // Guards the setup: if the wedge had refused the new angle, the probes would agree and the
    // check would rightly pass.
    ASSERT_NE(second->wedge()->refractedAngle()->value(), angle);
    params->probeNameRx()->setValue(second->objectName());
    message = QStringLiteral("");
    EXPECT_FALSE(params->checkProbes(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("refract"))) << message.toStdString();
    // Left null on purpose. A null string means that no reason is wanted, so isValid must fail
    // without writing to it.
    QString untouched;
    EXPECT_FALSE(scan->isValid(&untouched));
    EXPECT_TRUE(untouched.isNull()) << "no message where none was asked for";
}

// Appends a beam scan, two plain scans and a TOFD scan behind the fixture's TOFD scan. A plain
// scan links to the plain and TOFD scans before it, while a beam scan is passed over and a TOFD
// scan makes no links.
TEST_F(TofdScanTest, aPlainScanLinksItsTransmitterWithThoseOfThePlainScansListedBeforeIt)
{
    ParamLocker locker;
    std::vector<std::unique_ptr<KindTaggedNode>> made;
    // Keeps the scan in made and returns its transmitter reference, or null if the cast failed.
    // EXPECT is used because ASSERT returns without a value, which a lambda with a result can't
    // do.
    const auto append = [this, &made](const QString &typeName) {
        made.emplace_back(dynamic_cast<KindTaggedNode *>(config->scans()->append(typeName)));
        EXPECT_NE(made.back(), nullptr) << typeName.toStdString();
        return made.back() ? made.back()->scanParameters()->probeNameTx() : nullptr;
    };
    auto *tofdTx = params->probeNameTx();
    auto *beamTx = append(BeamScan::typeName());
    auto *firstTx = append(SettingsGroupBeta::typeName());
    auto *secondTx = append(SettingsGroupBeta::typeName());
    auto *laterTx = append(SettingsGroupAlpha::typeName());
    ASSERT_TRUE(beamTx && firstTx && secondTx && laterTx);
    // A link means that both sides watch each other. The negative checks below look at one
    // direction at a time, so that a single stray watch is enough to fail.
    const auto linked = [](Param *a, Param *b) {
        return a->watchedParams().contains(b) && b->watchedParams().contains(a);
    };
    EXPECT_TRUE(linked(firstTx, tofdTx));
    EXPECT_TRUE(linked(secondTx, tofdTx));
    EXPECT_TRUE(linked(secondTx, firstTx));
    EXPECT_FALSE(beamTx->watchedParams().contains(firstTx)) << "not a plain scan";
    EXPECT_FALSE(firstTx->watchedParams().contains(beamTx));
    EXPECT_FALSE(laterTx->watchedParams().contains(secondTx)) << "a TOFD scan links nothing";
    EXPECT_FALSE(tofdTx->watchedParams().contains(laterTx));
    // Destroys the appended scans while the fixture's transmitter, which they are linked with,
    // still exists.
    made.clear();
}

// Lists which parts of a plain scan watch which members of its two probes. Two rows expect no
// watch, so that a part watching too much fails as well.
TEST_F(TofdScanTest, aPlainScanFollowsTheWedgesOfItsProbesThroughBothReferences)
{
    ParamLocker locker;
    ProbeConfig *first = params->probeNameTx()->target();
    setProbeWedgeClass(first, WedgeParams::typeName());
    auto *second =
        static_cast<ProbeConfig *>(config->probes()->createElement(QStringLiteral("second"), first->elementTypeName()));
    ASSERT_NE(second, nullptr);
    setProbeWedgeClass(second, WedgeParams::typeName());
    std::unique_ptr<SettingsGroupBeta> plain(
        dynamic_cast<SettingsGroupBeta *>(config->scans()->append(SettingsGroupBeta::typeName())));
    ASSERT_NE(plain, nullptr);
    PlainScanConfig *plainParams = plain->scanParameters();
    // A plain scan starts with one probe, so the pair has to be switched on for the receiver's
    // reference to lead to the second probe.
    plainParams->separateRxProbe()->setValue(true);
    plainParams->probeNameRx()->setValue(second->objectName());
    ASSERT_EQ(plainParams->probeNameRx()->target(), second);
    Param *table = static_cast<BeamRecordTable *>(plainParams->beamRecords())->trigger();
    // Finds a group by its key and returns the trigger through which it follows its probes. The
    // two kinds keep it in different places, hence the casts, and null means that neither kind was
    // found.
    const auto dependent = [&plain](const char *key) -> Param * {
        Param *group = plain->findChild(QLatin1String(key));
        if (auto *contact = dynamic_cast<ScanSubgroupGamma *>(group))
            return contact->partDependentState()->trigger();
        if (auto *dgs = dynamic_cast<ProcessingConfigGroup *>(group))
            return dgs->partDependence()->trigger();
        return nullptr;
    };
    // The loop below calls through these pointers, so a missing group has to stop the test here.
    ASSERT_NE(dependent("subgroupA"), nullptr);
    ASSERT_NE(dependent("dgsParams"), nullptr);

    struct Case
    {
        const char *what;
        Param *watcher;
        ProbeConfig *probe;
        Param *member;
        bool watched;
    };
    const Case cases[] = {
        {"the scan, the transmitter's wedges", plain.get(), first, first->wedgeList(), true},
        {"the scan, the receiver's wedges", plain.get(), second, second->wedgeList(), true},
        {"the records, the transmitter's cut", table, first, first->wedge()->cutAngle(), true},
        {"the records, the receiver's cut", table, second, second->wedge()->cutAngle(), true},
        {"the records, the receiver's offset", table, second, second->wedge()->xOffset(), true},
        {"the records, not the transmitter's offset", table, first, first->wedge()->xOffset(), false},
        {"the contact, the receiver's velocity", dependent("subgroupA"), second, second->wedge()->lwVelocity(), true},
        {"the contact, not the probe's frequency", dependent("subgroupA"), second,
         second->child(QStringLiteral("frequency")), false},
        {"the DGS, the transmitter's frequency", dependent("dgsParams"), first,
         first->child(QStringLiteral("frequency")), true},
        {"the DGS, the receiver's cut", dependent("dgsParams"), second, second->wedge()->cutAngle(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.member, nullptr);
        EXPECT_EQ(c.watcher->watchedParams().contains(c.member), c.watched);
    }
    // The watchers in the table belong to this scan and must not be used after it. The probes and
    // their wedges live on.
    plain.reset();
    // A link left behind by the deleted scan would be followed here, when the wedge reports its
    // change.
    EXPECT_TRUE(second->wedge()->cutAngle()->setValue(15.0)) << "the wedges change after the scan went";
}

// Writes a scan with changed settings, reads it into a new one and compares the new scan's XML
// with the first. The single checks before that tell which member was lost.
TEST_F(TofdScanTest, aTripThroughXmlKeepsEveryMember)
{
    ParamLocker locker;
    config->acquisitionDataFlag()->setValue(true);
    params->activateStraightening()->setValue(true);
    params->lateralWaveTolerance()->setValue(0.3);
    params->peakPolarity()->setValue(TwoWayChoiceJ(0));
    params->removalActive()->setValue(true);
    params->removalThreshold()->setValue(35.0);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<SettingsGroupAlpha> copy(
        dynamic_cast<SettingsGroupAlpha *>(config->scans()->append(SettingsGroupAlpha::typeName())));
    ASSERT_NE(copy, nullptr);
    const QString name = copy->objectName();
    written.restoreInto(copy.get());
    TofdScanConfig *read = copy->scanParameters();
    EXPECT_TRUE(read->activateStraightening()->value());
    // The request is what must survive: the value itself may be cut to the scan's times and so
    // differ from 0.3.
    EXPECT_EQ(read->lateralWaveTolerance()->request()->value(), 0.3);
    EXPECT_EQ(int(read->peakPolarity()->value()), 0);
    // Not set above: it was switched on by the removal and has to come back that way.
    EXPECT_TRUE(read->removalIndicators()->value());
    EXPECT_EQ(read->removalThreshold()->value(), 35.0);
    // The name is part of the XML, so the copy borrows the first scan's name for the comparison
    // and gets its own back afterwards. Comparing the whole text also covers members not checked
    // one by one.
    copy->setObjectName(scan->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    copy->setObjectName(name);
}

} // namespace

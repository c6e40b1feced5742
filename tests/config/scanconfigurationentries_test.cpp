// Every member class of the scan configuration, its extended form, the FMC
// structure, the scan-type structures, the file's extra section and the weld
// answers its row; the clamped computed values of the extended configuration
// stay within their class's bounds; the requested count keeps its request.

#include "config/part/quadgroups.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandependentcountparam.h"
#include "config/scan/scangainparam.h"

#include "param/catalogue/extendedscanentries.h"
#include "param/catalogue/fmcscanentries.h"
#include "param/catalogue/inspectionsettingsentries.h"
#include "param/catalogue/scantypeentries.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/scankind.h"

#include "common/paramtreefixture.h"
#include "entryrow.h"

#include <memory>

namespace {

using namespace entryrow;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Compares the member classes of the scan configuration and its related structures with tables of
// expected properties, then tests the behaviour of a few of them. A row names a class as template
// argument and gives its element name, its text and its values, with the lower bound ahead of the
// upper. The two table tests hand their rows to a shared checker, while the later tests build
// single objects under the fixture's root. Those tests hold a locker for their whole body, since
// they write values and read computed ones.
class ScanConfigurationEntriesTest : public ParamTreeTest
{
};

// Lower bound in the focal law count's row: its range is that of a signed int and does not start
// at zero.
constexpr int kIntLowest = std::numeric_limits<int>::lowest();

TEST_F(ScanConfigurationEntriesTest, scanConfigurationMemberClassesAnswerTheirRows)
{
    using S = ScanConfig;
    using namespace scanentries;
    // The flags are held as QVariant, the form in which the rows also take their enum values, and
    // serve as bounds and as the two values after them.
    const QVariant no = false;
    const QVariant yes = true;
    const QString none;
    // The literals carry the value type of the class: the point count takes 0u and 1u because it
    // is unsigned, the focal law count plain ints, and the lengths doubles. Changing a suffix
    // changes the type of the expected value as well as its spelling. Where a class has no text of
    // its own in the table, nullptr stands in the second column.
    const std::vector<EntryRow> rows = {
        entry<S::ComputedScanKind>("scanKind", "Scan kind", 0, 1, QVariant::fromValue(BeamScanKind),
                                   QVariant::fromValue(ScanTypeOmegaKind), QVariant::fromValue(BeamScanKind),
                                   choice<SevenWayChoiceC>(1)),
        entry<S::FocalLawCount>("focalLawCount", "Focal laws", 0, 1, kIntLowest, kIntLargest, 0, 1),
        entry<S::ScanStartValue>("scanStart", "Scan start", 0, 1, 0.0, kLimit, kStart, kStep, 2, Unit::Millimetre),
        entry<S::ScanBoundDoubleParam>("scanLength", "Scan extent", 0, 1, 0.0, kLimit, kExtent, kStep, 2,
                                       Unit::Millimetre),
        entry<S::ScanEndValue>("scanEnd", "Scan end", 0, 1, 0.0, kEndLimit, kLimit, kStep, 2, Unit::Millimetre),
        entry<S::ScanIndexOffset>("indexOffset", "Index offset", 0, 1, kOffsetFloor, kOffsetLimit, 0.0, 1.0, 2,
                                  Unit::Millimetre),
        entry<S::PointsPerTrace>("points", "Points", 0, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<S::ScanSummary>("summary", "Summary", 0, 1, none, none, none, none, 9999),
        entry<S::ScanEnabled>("enabled", "Enabled", 0x11, 1, no, yes, no, yes),
        entry<S::ScanAcquired>("acquired", nullptr, 0, 1, no, yes, no, yes),
        entry<S::ScanModeDependentValue>("modeValue", nullptr, 0, 1, 0.0, kLargest, 0.0, 1.0, 0, Unit::Byte),
        entry<S::ScanTimeWindow>("timeWindow", nullptr, 0, 1, kLowest, kLargest, 0.0, 1.0, 10, Unit::Microsecond),
        entry<S::ScanVelocityValue>("velocity", "Velocity", 0, 1, 0.0, kLargest, 0.0, 1.0, 3,
                                    Unit::MillimetrePerMicrosecond),
        entry<S::ScanGainValue>("gain", "Gain", 0x09, 1, 0.0, kGainLimit, kGain, 1.0, 1, Unit::Decibel),
        entry<S::FileBoundBoolLeaf>("fileBound", "Bound to the file", 0x01, 1, no, yes, no, yes),
        entry<S::ScanDataPresent>("dataPresent", nullptr, 0, 1, no, yes, no, yes),
        entry<S::ScanSoundPath>("soundPath", "Sound path", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<S::ScanTrueDepth>("trueDepth", "True depth", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<S::ScanProjection>("projection", "Projection", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<S::ScanIndexPosition>("indexPosition", "Index position", 0, 1, kLowest, kLargest, 0.0, 1.0, 2,
                                    Unit::Millimetre),
        entry<S::ScanScanPosition>("scanPosition", "Scan position", 0, 1, kLowest, kLargest, 0.0, 1.0, 2,
                                   Unit::Millimetre),
    };
    // The checker gets only the parent and the rows, so a class is covered by adding a row and
    // needs no object here.
    checkMadeEntries(root(), rows);
}

// The using directives end with the test body, so the names of these catalogues do not reach the
// rows of the other tests.
TEST_F(ScanConfigurationEntriesTest, extendedFmcScanTypeFileAndWeldMemberClassesAnswerTheirRows)
{
    using namespace Parameter;
    using namespace extendedscanentries;
    using namespace fmcscanentries;
    const QVariant no = false;
    const QVariant yes = true;
    // Rows that look alike differ on purpose: the two fit choices share their text, enum and
    // bounds, but the third value is 1 for the mode and 0 for the source. The aperture rows use
    // one constant both as upper bound and as the value after it, so an aperture starts from its
    // largest size. The last two classes are nested in QuadGroupBase and not part of the scan
    // catalogues.
    const std::vector<EntryRow> rows = {
        entry<FitMode>("fitMode", "Fit", 0x01, 1, choice<ThreeWayChoiceR>(0), choice<ThreeWayChoiceR>(2),
                       choice<ThreeWayChoiceR>(1), choice<ThreeWayChoiceR>(1)),
        entry<FitSource>("fitSource", "Fit", 0x01, 1, choice<ThreeWayChoiceR>(0), choice<ThreeWayChoiceR>(2),
                         choice<ThreeWayChoiceR>(0), choice<ThreeWayChoiceR>(1)),
        entry<FittedEchoCount>("echoes", nullptr, 0x09, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<FitWindowLength>("window", nullptr, 0x09, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<FittedAngle>("angle", nullptr, 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<FittedProbeValue>("probeValue", nullptr, 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<FitTolerance>("tolerance", "Tolerance", 0x09, 1, kToleranceFloor, kToleranceLimit, kTolerance,
                            kToleranceFloor, 2, Unit::Percent),
        entry<FileHoldsScans>("holdsScans", nullptr, 0, 1, no, yes, no, yes),
        entry<FileHoldsFmcData>("holdsFmc", nullptr, 0, 1, no, yes, no, yes),
        entry<FmcIndexOrigin>("indexOrigin", "Index origin", 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<FmcScanOrigin>("scanOrigin", "Scan origin", 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<FmcTransmitAperture>("transmit", "Transmit aperture", 0x09, 1, kApertureFloor, kAperture, kAperture, 1.0,
                                   2, Unit::Millimetre),
        entry<FmcReceiveAperture>("receive", "Receive aperture", 0x09, 1, kApertureFloor, kAperture, kAperture, 1.0, 2,
                                  Unit::Millimetre),
        entry<FmcFocusDepth>("focus", "Focus depth", 0x09, 1, kFocusFloor, kFocusLimit, 0.0, 1.0, 10),
        entry<FmcWaveMode>("waveMode", "Wave mode", 0, 1, choice<ThreeWayChoiceI>(0), choice<ThreeWayChoiceI>(2),
                           choice<ThreeWayChoiceI>(0), choice<ThreeWayChoiceI>(1)),
        entry<FmcElementRecords>("records", nullptr, 0, 1),
        entry<BeamTimeStep>("timeStep", "Time step", 0x19, 1, kLowest, 1000.0, 0.1, 1.0, 3, Unit::Microsecond),
        entry<BeamFirstDelay>("firstDelay", "First delay", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 3, Unit::Microsecond),
        entry<BeamLastDelay>("lastDelay", "Last delay", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 3, Unit::Microsecond),
        entry<BeamCoverage>("coverage", "Coverage", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<ScanDirection>("direction", "Direction", 0x19, 1, choice<TwoWayChoiceJ>(0), choice<TwoWayChoiceJ>(1),
                             choice<TwoWayChoiceJ>(0), choice<TwoWayChoiceJ>(1)),
        entry<ReverseBeamOrder>("reverse", "Reverse order", 0x15, 1, no, yes, no, yes),
        entry<BeamRefractedAngle>("refracted", nullptr, 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::DegreeSign),
        entry<BeamSkewAngle>("skew", nullptr, 0x09, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::DegreeSign),
        entry<InspectionSkewAngle>("inspectionSkew", "Skew", 0x01, 1, -360.0, 360.0, 90.0, 45.0, 2, Unit::DegreeSign),
        entry<QuadGroupBase::WeldType>("weldtype", "Weld type", 0x11, 1, choice<SevenWayChoiceD>(0),
                                       choice<SevenWayChoiceD>(6), choice<SevenWayChoiceD>(0),
                                       choice<SevenWayChoiceD>(1)),
        entry<QuadGroupBase::WeldDirection>("direction", "Direction", 0x11, 1, choice<ThreeWayChoiceJ>(0),
                                            choice<ThreeWayChoiceJ>(2), choice<ThreeWayChoiceJ>(2),
                                            choice<ThreeWayChoiceJ>(1)),
    };
    checkMadeEntries(root(), rows);
}

// The computed leaves take two inputs: the end classes add them, and the start classes subtract
// the second from the first. The inputs are chosen so that the first results fall outside the
// bounds on both sides.
TEST_F(ScanConfigurationEntriesTest, clampedValuesStayWithinTheirClassBoundsAndFollowTheirInputs)
{
    using namespace Parameter;
    using namespace extendedscanentries;
    ParamLocker locker;
    // 600 + 700 = 1300 goes past the upper limit, and 600 - 700 = -100 falls below zero, so one
    // pair of inputs exercises both clamps.
    LengthLeaf first(root(), QStringLiteral("first"), 600.0);
    LengthLeaf second(root(), QStringLiteral("second"), 700.0);
    FitWindowEnd sum(root(), QStringLiteral("end"), &first, &second);
    FitWindowStart difference(root(), QStringLiteral("start"), &first, &second);
    checkEntry(&sum,
               entry<FitWindowEnd>("end", nullptr, 0, 1, 0.0, kLengthLimit, kFirstStart, 1.0, 2, Unit::Millimetre));
    checkEntry(
        &difference,
        entry<FitWindowStart>("start", nullptr, 0, 1, 0.0, kLengthLimit, kSecondStart, 1.0, 2, Unit::Millimetre));
    EXPECT_EQ(sum.value(), kLengthLimit) << "the sum above the maximum is lowered to it";
    EXPECT_EQ(difference.value(), 0.0) << "a negative difference is raised to the minimum";
    // With 100 as second input the results are 700 and 500, both inside the bounds, and must come
    // out unclamped. Only the input is written; the computed leaves must notice it by themselves.
    second.setValue(100.0);
    EXPECT_EQ(sum.value(), 700.0);
    EXPECT_EQ(difference.value(), 500.0);

    hmi::param::ValueLeaf<hmi::param::IntKindA> firstIndex(root(), QStringLiteral("firstIndex"), 100);
    hmi::param::ValueLeaf<hmi::param::IntKindA> secondIndex(root(), QStringLiteral("secondIndex"), 40);
    FitElementEnd indexSum(root(), QStringLiteral("indexEnd"), &firstIndex, &secondIndex);
    // The inputs are swapped against the sum above, giving 40 - 100 = -60, which is raised to 0.
    // The sum of 140 is lowered to the index limit.
    FitElementStart indexDifference(root(), QStringLiteral("indexStart"), &secondIndex, &firstIndex);
    checkEntry(&indexSum, entry<FitElementEnd>("indexEnd", nullptr, 0, 1, 0, kIndexLimit, 1, 1));
    checkEntry(&indexDifference, entry<FitElementStart>("indexStart", nullptr, 0, 1, 0, kIndexLimit, 1, 1));
    EXPECT_EQ(indexSum.value(), kIndexLimit);
    EXPECT_EQ(indexDifference.value(), 0);
}

// A write to this count does not set the computed value. It goes to a separate request leaf, from
// which the count is computed again, and the request is what the XML has to carry.
TEST_F(ScanConfigurationEntriesTest, theRequestedCountTakesWritesAsItsRequestAndKeepsItThroughXml)
{
    ParamLocker locker;
    // The value given to the constructor is expected to arrive in the request as well, before any
    // write.
    Uncomputed<Parameter::FittedEchoCount> count(root(), QStringLiteral("echoes"), 1024);
    // Asserted, because the following checks dereference the request.
    ASSERT_NE(count.request(), nullptr);
    EXPECT_EQ(count.request()->value(), 1024u);
    EXPECT_TRUE(count.setValue(512));
    EXPECT_EQ(count.request()->value(), 512u);
    // The write must leave the computed value out of date; reading the count before this line
    // could update it and hide a missing invalidation.
    EXPECT_TRUE(count.isDirty()) << "the request changed, so the count computes again";
    // The return value tells whether the request changed, so the second write of 512 returns false
    // without being an error.
    EXPECT_FALSE(count.setValue(512)) << "the same request again changes nothing";

    const hmi::param::XmlSnapshot written(&count);
    // Made without a starting request and under another name, so the 512 can only come from the
    // snapshot, and restoring cannot depend on the two names matching.
    Uncomputed<Parameter::FittedEchoCount> copy(root(), QStringLiteral("copy"));
    written.restoreInto(&copy);
    EXPECT_EQ(copy.request()->value(), 512u);
}

// Compares the general count with the class derived from it, which adds its own type name but
// shares the displayed name.
TEST_F(ScanConfigurationEntriesTest, scanDependentCountsKeepTheirScanTheirDeviceFlagAndTheirLimit)
{
    ParamLocker locker;
    // Null is enough for the third argument, as the checks read the device flag, the limit and the
    // names, but never the count's value. The last argument is the device flag, set differently on
    // the two objects so that a constructor ignoring it would fail.
    Uncomputed<ScanDependentCountParam> plain(root(), QStringLiteral("dependentCount"), nullptr, false);
    Uncomputed<FmcAlignedSampleCount> fmc(root(), QStringLiteral("alignedCount"), nullptr, true);
    EXPECT_FALSE(plain.limitedByDevice());
    EXPECT_TRUE(fmc.limitedByDevice());
    // The limit belongs to the class and not to the object, so it is the same whatever the device
    // flag says.
    EXPECT_EQ(ScanDependentCountParam::limit, 8192u);
    EXPECT_EQ(plain.elementTypeName(), ScanDependentCountParam::typeName());
    EXPECT_EQ(fmc.elementTypeName(), FmcAlignedSampleCount::typeName());
    // The path of the derived class is the base's path with its own name in brackets appended. The
    // expected text is built from the base's path, so it stays right if the base moves.
    EXPECT_EQ(FmcAlignedSampleCount::typePath(),
              ScanDependentCountParam::typePath() + QStringLiteral("[FmcAlignedSampleCount]"));
    EXPECT_EQ(fmc.displayName(), plain.displayName());
}

} // namespace

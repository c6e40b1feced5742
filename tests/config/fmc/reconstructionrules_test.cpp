// The rules of an FMC scan's reconstruction that need no configuration: the
// aperture and profile checks with their status codes, the aperture
// points, the calculators' step, interface and refusals, the aligned
// sample count and the element records of a recording window.

#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/fmc/raypathcalculators.h"
#include "config/fmc/reconstructionstatus.h"
#include "config/scan/scanrecord.h"

#include "fakereconstructionlibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds small scan and profile records by hand and checks the values and status codes the
// reconstruction rules return for them. Most tests loop over a table of inputs with the expected
// result, and the text or index streamed after a check tells which row failed. The feasibility
// tests hand a workspace that points to a profile to the checks, while the calculator tests pass
// records, legs and elements to the factory functions and read back what a fake library was asked
// to make. That fake has to exist before a calculator is requested, since without one the request
// throws.
ScanRecord rangesOf(int firstTx, int lastTx, int firstRx, int lastRx)
{
    ScanRecord record;
    record.firstElementTx = firstTx;
    record.lastElementTx = lastTx;
    record.firstElementRx = firstRx;
    record.lastElementRx = lastRx;
    return record;
}

// The section profile cases below depend on how p, q and r relate: p and q are compared with each
// other within a tolerance, and r is compared with the wall limit. They count only when curved is
// set.
FmcProfileRecord profileOf(qint32 kind, qint32 count, bool curved, double p, double q, double r)
{
    FmcProfileRecord profile;
    profile.kind = kind;
    profile.count = count;
    profile.curved = curved;
    profile.p = p;
    profile.q = q;
    profile.r = r;
    return profile;
}

TEST(ReconstructionStatusTest, theAperturesAreCheckedBeforeTheProfileInTheirOrder)
{
    const FmcProfileRecord flat = profileOf(FmcProfileRecord::sectionProfile, 1, false, 0.0, 0.0, 20.0);
    const FmcProfileRecord curved = profileOf(FmcProfileRecord::sectionProfile, 1, true, 50.0, 0.0, 20.0);
    // Ranges include both ends, so 0 to 1023 is 1024 elements and 5 to 4 is none. The rows also
    // fix the order of the checks: an empty receive range gives 19 although 2001 transmitters
    // would break the upper limit and the counts differ. Only the counts have to match, not the
    // positions, so element 7 sending and element 9 receiving pass.
    const struct
    {
        const char *what;
        ScanRecord record;
        const FmcProfileRecord *profile;
        qint32 code;
    } cases[] = {
        {"1024 elements pass to the profile", rangesOf(0, 1023, 0, 1023), &flat, 0},
        {"1024 elements, a profile that fails", rangesOf(0, 1023, 0, 1023), &curved, 11},
        {"1025 elements", rangesOf(0, 1024, 0, 1024), &flat, 9},
        {"16 transmit, 8 receive", rangesOf(0, 15, 4, 11), &flat, 17},
        {"no receiver, a transmitter over 1024", rangesOf(0, 2000, 5, 4), &flat, 19},
        {"no transmitter", rangesOf(3, 2, 0, 7), &flat, 19},
        {"one element each", rangesOf(7, 7, 9, 9), &flat, 0},
    };
    for (const auto &c : cases) {
        FmcRayPathWorkspace workspace;
        workspace.profile = c.profile;
        const ReconstructionStatus status = checkFmcFeasibility(c.record, workspace);
        EXPECT_EQ(status.code, c.code) << c.what;
        // The refusals tested here carry their meaning in the code alone, so the other two fields
        // must stay zero for a failure as well as for a pass.
        EXPECT_EQ(status.detail, 0) << c.what;
        EXPECT_EQ(status.extra, 0) << c.what;
    }
}

TEST(ReconstructionStatusTest, theProfileStageDecidesByKindCurvatureContourAndThickness)
{
    const double limit = kFmcContouredWallLimit;
    const double tolerance = kFmcContourTolerance;
    // A point profile with two segments gives 6 even though it is curved with equal p and q, so
    // the segment count is decided before the contour. For a curved section, code 20 needs both p
    // and q within the tolerance and r above the limit: half a tolerance apart passes as
    // contoured, two tolerances do not, and r exactly at the limit still gives 11.
    const struct
    {
        const char *what;
        FmcProfileRecord profile;
        qint32 code;
    } cases[] = {
        {"a point profile of two segments", profileOf(FmcProfileRecord::pointProfile, 2, true, 50.0, 50.0, 80.0), 6},
        {"a point profile of one segment, flat", profileOf(FmcProfileRecord::pointProfile, 1, false, 0, 0, 80.0), 0},
        {"a section profile of two segments, flat", profileOf(FmcProfileRecord::sectionProfile, 2, false, 0, 0, 5), 0},
        {"flat", profileOf(FmcProfileRecord::sectionProfile, 1, false, 50.0, 50.0, 80.0), 0},
        {"contoured over a thick wall", profileOf(1, 1, true, 50.0, 50.0 + 0.5 * tolerance, limit + 1.0), 20},
        {"contoured over the limit's wall", profileOf(1, 1, true, 50.0, 50.0, limit), 11},
        {"nearly contoured over a thick wall", profileOf(1, 1, true, 50.0, 50.0 + 2.0 * tolerance, limit + 1.0), 11},
        {"curved under a flat wedge", profileOf(1, 1, true, 50.0, 0.0, 10.0), 11},
    };
    for (const auto &c : cases) {
        FmcRayPathWorkspace workspace;
        workspace.profile = &c.profile;
        EXPECT_EQ(checkProfileFeasibility(workspace).code, c.code) << c.what;
    }
    // A default workspace has no profile set, and the check must accept that.
    EXPECT_EQ(checkProfileFeasibility(FmcRayPathWorkspace()).code, 0) << "no profile to refuse";
}

TEST(ReconstructionStatusTest, theWorkspaceRefersToTheProbeRecordsProfileAndCopiesItsElements)
{
    FmcProbeRecord record;
    record.profile = profileOf(1, 1, true, 40.0, 0.0, 8.0);
    record.elements.centres = {1.0, 2.0, 3.0};
    FmcRayPathWorkspace workspace;
    solveRayPathWithWorkspace(workspace, record);
    // Comparing addresses proves that the workspace refers to the record's own profile, so the
    // record must outlive any use of the workspace that reads it.
    EXPECT_EQ(workspace.profile, &record.profile);
    EXPECT_EQ(workspace.elements.centres, record.elements.centres);
    EXPECT_TRUE(profileTestFails(workspace));
}

TEST(ReconstructionStatusTest, theAperturePointIsTheMeanCentreOfTheElementsUsed)
{
    FmcRayPathWorkspace workspace;
    // The centres are a flat list with three coordinates per element, so element 1 is (2, 1, -4)
    // and element 2 is (6, 1, 2). Using both gives (8/2, 2/2, -2/2), which is (4, 1, -1).
    workspace.elements.centres = {0.0, 1.0, 0.0, 2.0, 1.0, -4.0, 6.0, 1.0, 2.0};
    QVector<BeamElementEntry> entries(3);
    EXPECT_EQ(aperturePoint(workspace, entries), (std::array<double, 3>{0.0, 0.0, 0.0})) << "none used";
    entries[1].used = 1;
    EXPECT_EQ(aperturePoint(workspace, entries), (std::array<double, 3>{2.0, 1.0, -4.0}));
    entries[2].used = 1;
    EXPECT_EQ(aperturePoint(workspace, entries), (std::array<double, 3>{4.0, 1.0, -1.0}));
    entries.append(BeamElementEntry());
    // This fourth entry must stay out of the divisor as well as the sum: dividing by three would
    // turn the first coordinate from 4 into 8/3.
    entries.last().used = 1;
    EXPECT_EQ(aperturePoint(workspace, entries), (std::array<double, 3>{4.0, 1.0, -1.0}))
        << "an entry past the workspace's elements has no centre";
}

TEST(RayPathCalculatorsTest, theStepIsTheSamplingOverTheComputedCount)
{
    // A count of zero or less acts as one, so 50 with count 0 stays 50 and 12.5 with count -3
    // stays 12.5, with no division by zero or negative step.
    const struct
    {
        double frequency;
        int count;
        double step;
    } cases[] = {{100.0, 1, 100.0}, {100.0, 4, 25.0}, {50.0, 0, 50.0}, {12.5, -3, 12.5}, {25.0, 2, 12.5}};
    for (const auto &c : cases) {
        ScanRecord record;
        record.frequency = c.frequency;
        record.subSamplingFactor = c.count;
        EXPECT_DOUBLE_EQ(fmcCalculatorStep(record), c.step) << c.frequency << " / " << c.count;
    }
}

TEST(RayPathCalculatorsTest, theLibraryGetsTheLegsThicknessInterfaceStepAndElements)
{
    FakeReconstructionLibrary library;
    ScanRecord record;
    record.frequency = 50.0;
    record.subSamplingFactor = 2;
    record.thickness = 12.0;
    FmcProbeRecord onWedge;
    onWedge.wedge.hasWedge = true;
    onWedge.wedge.length = 42.0;
    const FmcProbeRecord inContact;
    const TfmElementSet elements({TfmElement{{0.0, 0.0}, {0.5, 0.0}, 0, 0}}, TfmElementSet::ActiveSet().set());
    const QVector<PathLegs> items = {PathLegs({5.9, 5.9}, 2.7), PathLegs({5.9, 3.2, 3.2}, 2.7)};

    // The wedge call comes first because the loop below relies on the order in which the fake
    // records its models: indexes 0 and 1 are on the wedge, 2 and 3 in contact, and i % 2 picks
    // the legs.
    const PathDelayModel::Models onWedgeModels = makeRayPathCalculators(record, onWedge, items, &elements);
    const PathDelayModel::Models inContactModels = makeRayPathCalculators(record, inContact, items, &elements);
    ASSERT_EQ(onWedgeModels.size(), 2u);
    ASSERT_EQ(library.models.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const FakeDelayModel::Made &made = library.models.at(i);
        const bool wedge = i < 2;
        EXPECT_EQ(made.throughWedge, wedge) << i;
        EXPECT_EQ(made.legs, items.at(int(i % 2))) << i;
        EXPECT_EQ(made.thickness, 12.0) << i;
        EXPECT_EQ(made.interfaceMin, wedge ? 0.0 : kFmcContactInterfaceMin) << i;
        // On a wedge the interface search runs from zero to the wedge length; in contact it falls
        // back to the fixed contact bounds.
        EXPECT_EQ(made.interfaceMax, wedge ? 42.0 : kFmcContactInterfaceMax) << i;
        // The step is 50 / 2 = 25, so the subsampling factor has already been applied when the
        // library receives it.
        EXPECT_EQ(made.sampleScale, 25.0) << i;
        EXPECT_EQ(made.elements, &elements) << i;
    }
    EXPECT_EQ(inContactModels.at(1)->legCount(), 3);
}

TEST(RayPathCalculatorsTest, aLegCountNoClassTakesAndAMissingLibraryAreRefused)
{
    const ScanRecord record;
    const FmcProbeRecord probe;
    const TfmElementSet elements({TfmElement{{0.0, 0.0}, {0.5, 0.0}, 0, 0}}, TfmElementSet::ActiveSet().set());
    // This must run before the fake is constructed. Two legs are a count the library accepts, so
    // the missing library is the reason for the throw.
    EXPECT_THROW(makeRayPathCalculator(record, probe, PathLegs({5.9, 5.9}), &elements), std::logic_error)
        << "no library installed";
    FakeReconstructionLibrary library;
    EXPECT_THROW(makeRayPathCalculator(record, probe, PathLegs(std::vector<double>(8, 5.9)), &elements),
                 std::invalid_argument);
    // The empty list shows that eight legs never reached the library. It has to be checked before
    // the seven-leg request at the end succeeds.
    EXPECT_TRUE(library.models.empty()) << "refused before the library is asked";
    EXPECT_THROW(makeRayPathCalculator(record, probe, PathLegs({5.9}), &elements), std::invalid_argument)
        << "a count the library has no class for";
    EXPECT_TRUE(makeRayPathCalculator(record, probe, PathLegs(std::vector<double>(7, 5.9)), &elements));
}

TEST(FmcScanVariantsTest, theAlignedCountRoundsTheSpanUpToAMultipleOfFour)
{
    // Multiples of four, zero included, stay as they are, and anything between goes up: 5 becomes
    // 8 and 1021 becomes 1024.
    const struct
    {
        int span;
        int aligned;
    } cases[] = {{0, 0}, {1, 4}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {1021, 1024}};
    for (const auto &c : cases)
        EXPECT_EQ(alignedSampleCount(c.span), c.aligned) << c.span;
}

TEST(FmcScanVariantsTest, aWindowGivesOneElementRecordPerOpening)
{
    const LawRecords records = makeFmcElementRecords({12, 0, 37}, 338);
    // A wrong size has to stop the test here, as the loop reads three records by index.
    ASSERT_EQ(records.size(), 3);
    const qint64 shifts[] = {12, 0, 37};
    for (int i = 0; i < 3; ++i) {
        // Each opening shifts both transmit and receive of its own record, and the openings keep
        // their given order without sorting, so 0 stays second.
        EXPECT_EQ(records.at(i).transmit.shift, shifts[i]) << i;
        EXPECT_EQ(records.at(i).receive.shift, shifts[i]) << i;
        EXPECT_EQ(records.at(i).transmit.firstElement, i);
        EXPECT_EQ(records.at(i).value, 338);
        EXPECT_TRUE(records.at(i).transmit.delays.isEmpty()) << "the beams mark them";
    }
    EXPECT_TRUE(makeFmcElementRecords({}, 338).isEmpty());
}

} // namespace

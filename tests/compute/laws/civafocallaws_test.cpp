// A CIVA sequence applied to a placed probe pair: the elements each law
// uses, its entry point and refracted angle, the order of the laws, the
// element delays as law records, and the laws that cannot be applied.

#include "compute/laws/civalawlines.h"
#include "compute/laws/civasequence.h"
#include "compute/laws/civasequencelaw.h"
#include "compute/laws/placedprobepair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The ratio 5.9 / 2.36 is 2.5, so a ray refracts into the part only while the sine of its
// incidence is at most 0.4, which is about 23.6 degrees.
constexpr double kFocalPartVelocity = 5.9;
constexpr double kFocalWedgeVelocity = 2.36;

// Four 1 mm elements with 0.5 mm gaps, in contact with the part.
ProbeDescription focalContactProbe(double wedgeAngle = 0.0)
{
    // The pitch is 1.5 mm, so without a wedge angle the element centres lie at x = 0.5, 2.0, 3.5
    // and 5.0, with their centroid at 2.75. The wedge angle is in radians.
    ProbeDescription d;
    d.elementCount = d.columns = 4;
    d.rows = 1;
    d.gapX = 0.5;
    d.elementWidth = d.elementLength = 1.0;
    d.wedgeAngle = wedgeAngle;
    d.wedgeVelocity = kFocalWedgeVelocity;
    return d;
}

// Elements count from 1 here but from 0 in the resulting laws. The receive delay is twice the
// transmit delay, so that a mix-up of the two sides shows in the results.
LawLineRecord focalElementLine(int law, int element, double delay, bool transmits, bool receives)
{
    LawLineRecord r;
    r.law = law;
    r.element = element;
    r.transmitDelay = delay;
    r.receiveDelay = delay * 2;
    r.transmitFlag = transmits ? CivaSequence::kActivityValue : 0.0f;
    r.receiveFlag = receives ? CivaSequence::kActivityValue : 0.0f;
    return r;
}

// A point has no y of its own; in the focal laws it takes the y of the probe's centroid.
CompanionLineRecord focalPointLine(int law, double x, double z)
{
    CompanionLineRecord r;
    r.law = law;
    r.x = x;
    r.z = z;
    return r;
}

// Law 0 fires element 1 and receives on 1 and 2; law 1 fires and receives
// on element 4. Their points lie at the given x, 10 mm deep.
CivaSequence focalTwoLaws(double firstX, double secondX)
{
    // Element 2 carries a transmit delay although it does not fire, which lets the tests see that
    // a delay without its flag is left out.
    CivaSequence sequence;
    sequence.addLawLine(focalElementLine(0, 1, 0.5, true, true));
    sequence.addLawLine(focalElementLine(0, 2, 0.25, false, true));
    sequence.addLawLine(focalElementLine(1, 4, 0.125, true, true));
    sequence.addCompanionLine(focalPointLine(0, firstX, 10.0));
    sequence.addCompanionLine(focalPointLine(1, secondX, 10.0));
    return sequence;
}

TEST(CivaFocalLaws, eachLawFiresItsElementsTowardsItsPoint)
{
    const PlacedProbePair pair =
        makePlacedProbePair(focalContactProbe(), focalContactProbe(), kFocalPartVelocity, false);
    const FocalLaws laws = focalTwoLaws(1.0, 2.0).focalLaws(pair);
    ASSERT_EQ(laws.size(), 2);
    const FocalLaw &first = laws.first();
    ASSERT_EQ(first.transmit.elements.size(), 4);
    ASSERT_EQ(first.receive.elements.size(), 4);
    EXPECT_TRUE(first.transmit.elements.at(0).active);
    // Element 2 only receives in law 0, so it is inactive on one side and active on the other.
    EXPECT_FALSE(first.transmit.elements.at(1).active);
    EXPECT_TRUE(first.receive.elements.at(1).active);
    EXPECT_EQ(first.receive.elements.at(1).position, Point3D(2.0, 0.5, 0.0));
    EXPECT_EQ(first.transmit.elements.at(3).position, zeroPoint3D) << "an unused element stays at the origin";
    // The point is taken from the element centroid (2.75, 0.5, 0).
    const Point3D entry(3.75, 0.5, 10.0);
    EXPECT_EQ(first.receive.entryPoint, entry);
    const Point3D receiveCentre(1.25, 0.5, 0.0);
    // The reference point is the mean of the active elements alone: (0.5 + 2.0) / 2 = 1.25 on
    // receive, and 0.5 for the single element that fires.
    EXPECT_EQ(first.receive.referencePoint, receiveCentre);
    // The transmit side does not get the law's point: its entry point stays at its own reference
    // point.
    EXPECT_EQ(first.transmit.entryPoint, Point3D(0.5, 0.5, 0.0));
    EXPECT_EQ(first.transmit.referencePoint, Point3D(0.5, 0.5, 0.0));
    // The ray runs 2.5 mm sideways over 10 mm of depth, an incidence of about 14.0 degrees; its
    // sine of 0.243 times 2.5 gives a refracted angle of about 37.3 degrees.
    const double incidence = std::atan2(entry.x() - receiveCentre.x(), entry.z() - receiveCentre.z());
    const double refracted = std::asin(std::sin(incidence) * kFocalPartVelocity / kFocalWedgeVelocity);
    EXPECT_DOUBLE_EQ(first.receive.refractedAngle, refracted);
    EXPECT_DOUBLE_EQ(first.receive.refractedAngleDeg, refracted * 180.0 / M_PI);
}

TEST(CivaFocalLaws, theEntryPointAndTheOrderFollowTheMirror)
{
    // Part and wedge alike, so that every ray goes through.
    const double angle = 0.5;
    // In all three cases the laws come out in rising x of the workspace. Mirroring subtracts x
    // from the centre, so points that go from 2 to 1 already rise there and keep their order.
    const struct
    {
        const char *what;
        bool mirrored;
        double firstX;
        double secondX;
        bool reversed;
    } cases[] = {{"points towards higher x", false, 1.0, 2.0, false},
                 {"points towards lower x", false, 2.0, 1.0, true},
                 {"mirrored, towards lower x", true, 2.0, 1.0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PlacedProbePair pair =
            makePlacedProbePair(focalContactProbe(angle), focalContactProbe(angle), kFocalWedgeVelocity, c.mirrored);
        const CivaSequence sequence = focalTwoLaws(c.firstX, c.secondX);
        const FocalLaws laws = sequence.focalLaws(pair);
        ASSERT_EQ(laws.size(), 2);
        // Law 0, with its one transmitting element 0, comes last when reversed.
        const FocalLaw &lawZero = laws.at(c.reversed ? 1 : 0);
        EXPECT_TRUE(lawZero.transmit.elements.at(0).active);
        const Point3D p(c.firstX, 0.0, 10.0);
        // Turns the point by the wedge angle: (1, 10) becomes about (5.67, 8.30).
        const Point3D turned(p.x() * std::cos(angle) + p.z() * std::sin(angle), 0.0,
                             -p.x() * std::sin(angle) + p.z() * std::cos(angle));
        // A mirrored pair measures the receive entry point from the transmit probe's centroid,
        // with x reversed; otherwise it is the receive probe's own centroid.
        const Point3D o = (c.mirrored ? pair.transmit : pair.receive).placement.workspace.centroid;
        const Point3D expected = c.mirrored ? Point3D(o.x() - turned.x(), o.y(), o.z() + turned.z()) : turned + o;
        EXPECT_NEAR((lawZero.receive.entryPoint - expected).norm(), 0.0, 1e-12);
        // The delay tables follow the same order as long as the probes face
        // each other exactly when the pair is mirrored.
        const LawTimingTables tables = sequence.timingTables(4, 4, c.mirrored);
        // Only law 0 fires the first element, so a delay set there tells where law 0 ended up in
        // the tables.
        EXPECT_TRUE(tables.at(c.reversed ? 1 : 0).transmit.at(0).set);
    }
}

TEST(CivaFocalLaws, aLawThatDoesNotFitTheProbesIsRefused)
{
    const PlacedProbePair pair =
        makePlacedProbePair(focalContactProbe(), focalContactProbe(), kFocalPartVelocity, false);
    CivaSequence beyond;
    // Counting from 1, element 5 is the first one past the four of the probe.
    beyond.addLawLine(focalElementLine(0, 5, 0.5, true, true));
    beyond.addCompanionLine(focalPointLine(0, 0.0, 10.0));
    EXPECT_THROW(beyond.focalLaws(pair), CivaLawElementError) << "element 5 of 4";

    CivaSequence cut;
    cut.addLawLine(focalElementLine(0, 1, 0.5, true, true));
    cut.addLawLine(focalElementLine(1, 2, 0.5, true, true));
    cut.addCompanionLine(focalPointLine(0, 1.0, 10.0));
    EXPECT_THROW(cut.focalLaws(pair), CivaLawError) << "the second law has no point";

    CivaSequence silent;
    silent.addLawLine(focalElementLine(0, 1, 0.5, false, true));
    silent.addCompanionLine(focalPointLine(0, 0.0, 10.0));
    EXPECT_THROW(silent.focalLaws(pair), CivaLawError) << "no element fires";

    // Far to the side and shallow: beyond the critical angle.
    CivaSequence grazing;
    grazing.addLawLine(focalElementLine(0, 1, 0.5, true, true));
    // The point lies at x = 42.75, so the ray from the element at 0.5 runs 42.25 mm sideways over
    // 1 mm of depth. The sine is close to 1, and 2.5 times that has no arcsine.
    grazing.addCompanionLine(focalPointLine(0, 40.0, 1.0));
    // Caught by hand because the error's code is checked as well as its type.
    try {
        grazing.focalLaws(pair);
        ADD_FAILURE() << "a law without refraction";
    } catch (const CivaRefractionError &error) {
        EXPECT_EQ(error.code(), HException::MissingObject);
    }
}

TEST(CivaFocalLaws, theSequenceLawGivesOneLawRecordOfDelaysPerLaw)
{
    const CivaSequenceLaw law(focalTwoLaws(1.0, 2.0));
    // Different element counts, 4 to transmit and 6 to receive, show whether each side gets a
    // table of its own length.
    const LawRecords records = law.makeLawRecords(4, 6, false);
    ASSERT_EQ(records.size(), 2);
    const LawRecord &first = records.first();
    // Delays are scaled by 1000 to whole numbers: 0.5 becomes 500, and its doubled receive delay
    // 1000. Unused elements stay at 0.
    EXPECT_EQ(first.transmit.delays, QVector<std::int64_t>({500, 0, 0, 0}));
    EXPECT_EQ(first.receive.delays, QVector<std::int64_t>({1000, 500, 0, 0, 0, 0}));
    EXPECT_EQ(first.transmit.usedElements, 1);
    EXPECT_EQ(first.receive.usedElements, 2);
    // Law 1 uses element 4 alone, which is index 3.
    EXPECT_EQ(records.last().transmit.firstElement, 3);
    EXPECT_EQ(first.transmit.shift, 0);
    EXPECT_EQ(law.lawValueE(), 1) << "the most elements one law fires";
    EXPECT_EQ(law.lawValueF(), 2) << "the most one law receives on";
    // These two span all the laws: the first receiving element comes from law 0, the last
    // transmitting one from law 1.
    EXPECT_EQ(law.firstElementRx(), 0);
    EXPECT_EQ(law.lastElementTx(), 3);

    ProbeRecord probe;
    probe.elementCount = 5;
    probe.elementsDim1 = 4;
    probe.elementsDim2 = 1;
    probe.wedge.velocity = kFocalWedgeVelocity;
    LawComputationContext context;
    context.setUp(probe, probe, kFocalPartVelocity, false);
    try {
        law.makeBeamRecords(context);
        ADD_FAILURE() << "five elements on a grid of four";
    } catch (const HException &error) {
        // HException is also the type of other errors, so the text has to show that this is the
        // refusal meant.
        EXPECT_TRUE(error.message().contains(QLatin1String("cannot take the laws"))) << error.what();
    }
    // Only the count changes, to match the grid of 4 x 1, which ties the refusal above to the
    // count and to nothing else in the setup.
    probe.elementCount = 4;
    context.setUp(probe, probe, kFocalPartVelocity, false);
    EXPECT_EQ(law.makeBeamRecords(context).size(), 2);
}

} // namespace

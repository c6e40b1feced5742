// The laws of an ESBT file placed on a pair of probes: each side's used
// elements, the law's entry point at its offset from the end of the
// receiving probe's contact, each side's reference point the centre of its
// used elements; and the laws refused when they do not fit the probes.

#include "compute/laws/esbtfocallaws.h"
#include "compute/laws/placedprobepair.h"

#include "config/scan/esbtlawset.h"

#include "support/hexception.h"

#include <gtest/gtest.h>

namespace {

void expectAt(const Point3D &actual, const Point3D &expected, const char *what)
{
    EXPECT_NEAR((actual - expected).norm(), 0.0, 1e-9)
        << what << ": (" << actual.x() << ", " << actual.y() << ", " << actual.z() << ")";
}

// Four 1 mm elements with 0.5 mm gaps: centres at x = 0.5, 2, 3.5 and 5,
// y = 0.5; on a flat wedge 10 mm high and 30 mm long their z is -10.
ProbeDescription esbtProbe(bool wedge)
{
    ProbeDescription d;
    d.elementCount = 4;
    d.columns = 4;
    d.rows = 1;
    d.gapX = d.gapY = 0.5;
    d.elementWidth = d.elementLength = 1.0;
    if (wedge) {
        d.hasWedge = true;
        d.height1 = d.height2 = 10.0;
        d.extentA = 8.0;
        d.extentB = 30.0;
        d.wedgeVelocity = 2.33;
    }
    return d;
}

// Law 1 at -30 degrees, entry offset 0.25 mm: fires elements 1 and 3,
// receives on 2 and 4. Law 2 at 0 degrees: element 2 on both sides. Law 3
// at 30 degrees, offset -1.5 mm: element 4 on both sides.
const QByteArray kEsbtLaws = "ESBT 5.2 3\n"
                             "3; 0; 0; 0; 1; 0; -3000; 1; 2; 250; 0; 6; 0; 0; 0; 0\n"
                             "1; 0; 10; 20; 0; 0\n"
                             "2; 0; 65535; 65535; 0; 0\n"
                             "3; 0; 12; 22; 0; 0\n"
                             "1; 0; 0; 0; 1; 0; 0; 2; 2; 0; 0; 0; 0; 0; 0; 0\n"
                             "1; 0; 5; 5; 0; 0\n"
                             "1; 0; 0; 0; 1; 0; 3000; 4; 4; -1500; 0; 0; 0; 0; 0; 0\n"
                             "1; 0; 5; 5; 0; 0\n";

TEST(EsbtFocalLaws, eachLawEntersAtItsOffsetAndIsReferredToItsUsedElements)
{
    const struct
    {
        const char *what;
        bool wedge;
        // The x distance between the contact's first two corners, and the
        // elements' z.
        double contactLength;
        double z;
    } cases[] = {{"flat part, no wedge", false, 0.0, 0.0}, {"flat wedge", true, 30.0, -10.0}};
    const EsbtLawSet laws = EsbtLawSet::read(kEsbtLaws);
    const struct
    {
        double offset;
        double angleDeg;
        double transmitX;
        double receiveX;
        std::vector<bool> fires;
        std::vector<bool> receives;
    } expected[] = {{0.25, -30.0, 2.0, 3.5, {true, false, true, false}, {false, true, false, true}},
                    {0.0, 0.0, 2.0, 2.0, {false, true, false, false}, {false, true, false, false}},
                    {-1.5, 30.0, 5.0, 5.0, {false, false, false, true}, {false, false, false, true}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PlacedProbePair pair = makePlacedProbePair(esbtProbe(c.wedge), esbtProbe(c.wedge), 5.9, false);
        const FocalLaws focal = esbtFocalLaws(laws, pair);
        ASSERT_EQ(focal.size(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            const auto &e = expected[i];
            const FocalLaw &law = focal.at(i);
            const Point3D entry(e.offset + c.contactLength, 0.5, 0.0);
            expectAt(law.transmit.entryPoint, entry, "transmit entry");
            expectAt(law.receive.entryPoint, entry, "receive entry");
            expectAt(law.transmit.referencePoint, Point3D(e.transmitX, 0.5, c.z), "transmit reference");
            expectAt(law.receive.referencePoint, Point3D(e.receiveX, 0.5, c.z), "receive reference");
            EXPECT_DOUBLE_EQ(law.receive.refractedAngleDeg, e.angleDeg);
            EXPECT_NEAR(law.receive.refractedAngle, e.angleDeg * 3.14159265358979323846 / 180.0, 1e-12);
            ASSERT_EQ(law.transmit.elements.size(), 4);
            ASSERT_EQ(law.receive.elements.size(), 4);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(law.transmit.elements.at(k).active != 0, e.fires[k]) << "element " << k + 1;
                EXPECT_EQ(law.receive.elements.at(k).active != 0, e.receives[k]) << "element " << k + 1;
                if (e.fires[k])
                    expectAt(law.transmit.elements.at(k).position, pair.transmit.placement.element(k).centre,
                             "fired element");
            }
        }
    }
}

TEST(EsbtFocalLaws, aLawThatDoesNotFitTheProbesIsRefusedNamingIt)
{
    const struct
    {
        const char *what;
        QByteArray text;
        const char *message;
    } cases[] = {
        {"fires beyond the probe", "ESBT 5.2 1\n1; 0; 0; 0; 1; 0; 0; 5; 1; 0; 0; 0; 0; 0; 0; 0\n1; 0; 5; 5; 0; 0\n",
         "Law 1 fires element 5, beyond the 4 elements"},
        {"receives beyond the probe",
         "ESBT 5.2 2\n1; 0; 0; 0; 1; 0; 0; 1; 1; 0; 0; 0; 0; 0; 0; 0\n1; 0; 5; 5; 0; 0\n"
         "2; 0; 0; 0; 1; 0; 0; 1; 4; 0; 0; 0; 0; 0; 0; 0\n1; 0; 5; 5; 0; 0\n2; 0; 5; 5; 0; 0\n",
         "Law 2 receives on element 5, beyond the 4 elements"},
        {"fires on no element", "ESBT 5.2 1\n1; 0; 0; 0; 1; 0; 0; 1; 1; 0; 0; 0; 0; 0; 0; 0\n1; 0; 65535; 5; 0; 0\n",
         "Law 1 uses no element"},
    };
    const PlacedProbePair pair = makePlacedProbePair(esbtProbe(true), esbtProbe(true), 5.9, false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            esbtFocalLaws(EsbtLawSet::read(c.text), pair);
            ADD_FAILURE() << "accepted";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::MissingObject);
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.message().toStdString();
        }
    }
}

} // namespace

// The law records of a scan's beams: per side the reference delay as the
// shift, the used elements and the first of them from the active flags, and
// one delay per element of the probe; a build that cannot be made throws
// naming the law and appends nothing.

#include "compute/installcomputations.h"
#include "compute/laws/focallawcomputer.h"
#include "compute/laws/focallawrecordbuilder.h"
#include "compute/laws/focallawrecords.h"

#include "config/scan/probepairrecord.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Two laws of six elements at x = 0 .. 5 behind a wedge 5 mm high; the
// second leaves its first two elements out.
FocalLaws wedgeLaws()
{
    FocalLaws laws;
    for (int l = 0; l < 2; ++l) {
        LawSide side;
        // The focal points lie at x = 2.5 and x = 7.5, so the first law's path below the entry
        // point is 20 mm long and the second's, being oblique, about 20.62 mm. The two laws
        // therefore need different delays, and a record built from the wrong law shows.
        side.focalPoint = Point3D(2.5 + 5 * l, 0, 20);
        side.entryPoint = Point3D(2.5, 0, 0);
        side.referencePoint = Point3D(2.5, 0, -5);
        side.pathLength = (side.focalPoint - side.entryPoint).norm();
        for (int e = 0; e < 6; ++e) {
            LawElement element;
            element.position = Point3D(e, 0, -5);
            element.entryPoint = Point3D(1.5 + 0.4 * e, 0, 0);
            element.pathLength = (side.focalPoint - element.entryPoint).norm();
            // All six elements work in the first law. In the second, elements 0 and 1 are off,
            // which is where the expected 4 used elements and first element 2 come from in the
            // tests below.
            element.active = l == 0 || e >= 2;
            side.elements.append(element);
        }
        FocalLaw law;
        law.transmit = side;
        law.receive = side;
        laws.append(law);
    }
    return laws;
}

// These values must stay equal to the settings written out in
// theStandardLawsHoldTheDelaysOfTheBeamsLaws. That test computes its expected delays from 3.24 and
// 2.33 directly and compares them exactly.
ProbePairRecord wedgePair()
{
    ProbePairRecord pair;
    pair.rxHasWedge = true;
    pair.txHasWedge = true;
    pair.velocity = 3.24;
    pair.rxWedgeValue = 2.33;
    pair.txWedgeValue = 2.33;
    return pair;
}

TEST(FocalLawRecordBuilder, theStartUpInstallsItAndInstallsItAgainAfterAReplacement)
{
    EXPECT_TRUE(dynamic_cast<FocalLawRecordBuilder *>(LawRecordBuilder::installed()));
    // The first check relies on the computations having been installed before any test runs.
    // Taking the builder away here proves that installComputations puts one in place itself, and
    // leaves it there for whatever runs next in the same process.
    LawRecordBuilder::install(nullptr);
    installComputations();
    EXPECT_TRUE(dynamic_cast<FocalLawRecordBuilder *>(LawRecordBuilder::installed()));
}

TEST(FocalLawRecordBuilder, theStandardLawsHoldTheDelaysOfTheBeamsLaws)
{
    const FocalLaws laws = wedgeLaws();
    LawDelayTable expected;
    FocalLawDelaySettings settings;
    settings.receiveWedgeOffset = settings.transmitWedgeOffset = true;
    settings.partVelocity = 3.24;
    settings.receiveWedgeVelocity = settings.transmitWedgeVelocity = 2.33;
    // The expected delays come from running the computer directly on the same laws, so this test
    // checks how the builder passes on settings and fills records, not the delay formula itself.
    ASSERT_EQ(FocalLawComputer(laws, expected, settings).computeLaws().code, FocalLawStatus::Success);

    LawRecords records;
    // A blank record is already in the list, so a builder that cleared or overwrote its output
    // would fail. The two laws land behind it, at indexes 1 and 2, and records.at(2) pairs with
    // expected.at(1).
    records.append(LawRecord());
    FocalLawRecordBuilder().buildStandard(beamRecordsOf(laws), wedgePair(), records);
    ASSERT_EQ(records.size(), 3) << "appended";
    const LawRecordHalf &second = records.at(2).receive;
    EXPECT_EQ(second.shift, expected.at(1).receive.referenceDelay);
    EXPECT_EQ(second.usedElements, 4);
    EXPECT_EQ(second.firstElement, 2);
    ASSERT_EQ(second.delays.size(), 6);
    EXPECT_EQ(second.delays.at(0), 0);
    // Element 0 is switched off in this law and holds a delay of 0, so the comparison with the
    // computed delays starts at the first used element.
    for (int e = 2; e < 6; ++e)
        EXPECT_EQ(second.delays.at(e), expected.at(1).receive.delays.at(e)) << e;
    EXPECT_EQ(records.at(1).transmit.usedElements, 6);
    EXPECT_EQ(records.at(1).transmit.firstElement, 0);
}

TEST(FocalLawRecordBuilder, aDelayCorrectionMovesTheDelaysOfItsLaw)
{
    const BeamRecords beams = beamRecordsOf(wedgeLaws());
    LawRecords plain;
    FocalLawRecordBuilder().buildStandard(beams, wedgePair(), plain);
    ProbePairRecord corrected = wedgePair();
    // The list holds one correction per law. The 0.0 must leave the first law's delays as they
    // were, and the 2.0 must change the second's, which shows that a correction does not spill
    // over to its neighbour.
    corrected.auxiliaryList = {0.0, 2.0};
    LawRecords moved;
    FocalLawRecordBuilder().buildStandard(beams, corrected, moved);
    EXPECT_EQ(moved.at(0).receive.delays, plain.at(0).receive.delays);
    EXPECT_NE(moved.at(1).receive.delays, plain.at(1).receive.delays);
}

TEST(FocalLawRecordBuilder, importedLawsAreCopiedOntoTheBeams)
{
    const BeamRecords beams = beamRecordsOf(wedgeLaws());
    LawRecords imported(2);
    for (LawRecord &record : imported) {
        for (LawRecordHalf *half : {&record.transmit, &record.receive}) {
            half->shift = 77;
            half->delays = {10, 11, 12, 13, 14, 15};
        }
    }
    LawRecords copied;
    FocalLawRecordBuilder().buildFromImportedLaws(beams, imported, wedgePair(), copied);
    ASSERT_EQ(copied.size(), 2);
    EXPECT_EQ(copied.at(1).receive.shift, 77);
    // The second law keeps the imported delays of elements 2 to 5, while 10 and 11 become 0
    // because the beam does not use elements 0 and 1. The shift of 77 is taken over unchanged.
    EXPECT_EQ(copied.at(1).receive.delays, (QVector<std::int64_t>{0, 0, 12, 13, 14, 15}));

    // The custom laws take the delay of the element nearest the reference
    // point, x = 2.5: element 2, the first of the two as near.
    LawRecords custom;
    FocalLawRecordBuilder().buildFromCustomLaws(beams, imported, wedgePair(), custom);
    // Elements 2 and 3 are both 0.5 mm from the reference point. Element 2 has the delay 12 and
    // element 3 has 13, so the value also settles which one wins a tie; the imported shift of 77
    // is not used.
    EXPECT_EQ(custom.at(0).receive.shift, 12);
    EXPECT_EQ(custom.at(0).transmit.shift, 12);

    LawRecords flags;
    // This build is given no delays at all. The counts still come from the active flags, and the
    // delay list keeps its full length of six, filled with zeros.
    FocalLawRecordBuilder().buildFromBeamElements(beams, wedgePair(), flags);
    EXPECT_EQ(flags.at(1).transmit.usedElements, 4);
    EXPECT_EQ(flags.at(1).transmit.firstElement, 2);
    EXPECT_EQ(flags.at(1).transmit.delays, (QVector<std::int64_t>(6, 0)));
}

TEST(FocalLawRecordBuilder, aBuildThatCannotBeMadeNamesItsLawAndAppendsNothing)
{
    const struct
    {
        const char *what;
        int laws;
        int elements;
        double velocity;
        // Laws are counted from 1 in the messages. One imported law for two beams leaves the
        // second beam without one, hence "law 2", although the first could have been built.
        const char *names;
    } rows[] = {
        {"imported laws fewer than the beams", 1, 6, 3.24, "law 2"},
        {"an imported law with fewer elements", 2, 5, 3.24, "law 1"},
        {"a part velocity of zero", 2, 6, 0.0, "law 1"},
    };
    for (const auto &row : rows) {
        const BeamRecords beams = beamRecordsOf(wedgeLaws());
        LawRecords imported(row.laws);
        for (LawRecord &record : imported)
            record.transmit.delays = record.receive.delays = QVector<std::int64_t>(row.elements, 1);
        ProbePairRecord pair = wedgePair();
        pair.velocity = row.velocity;
        LawRecords laws;
        try {
            // The row with a velocity of zero goes through the standard build, which computes
            // delays from the velocity; the other two rows test the imported laws against the
            // beams.
            if (row.velocity > 0.0)
                FocalLawRecordBuilder().buildFromImportedLaws(beams, imported, pair, laws);
            else
                FocalLawRecordBuilder().buildStandard(beams, pair, laws);
            ADD_FAILURE() << row.what << " builds";
        } catch (const std::runtime_error &error) {
            EXPECT_NE(QString::fromLocal8Bit(error.what()).indexOf(QLatin1String(row.names)), -1)
                << row.what << ": " << error.what();
        }
        // The list is new for each row, so anything in it was appended before the throw. The first
        // row matters most here, as its failure comes at the second law.
        EXPECT_TRUE(laws.isEmpty()) << row.what;
    }
}

} // namespace

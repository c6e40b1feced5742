// A law of the law table becomes the beam record a scan keeps of it, word
// for word: the readers of beam records find the law's fields where the
// layout puts them.

#include "compute/laws/focallawrecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every word of a side but its element list, and every word of an element.
template <typename T>
void expectSameLawWords(const T &law, const void *record, int words, const char *what)
{
    // The comparison is made on raw bytes, at eight per word, so it catches a field that moved as
    // well as a value that changed. The count has to stop before a side's element list, whose
    // storage differs between two equal lists.
    EXPECT_EQ(std::memcmp(&law, record, words * 8), 0) << what;
}

TEST(FocalLawRecords, aLawBecomesItsBeamRecordWordForWord)
{
    FocalLaw law;
    LawSide &side = law.receive;
    // One word for the kind, fifteen for the five points, seven single values, three for the
    // reference point and one for the last flag make the 27 words compared below. From the focal
    // point to the reference point, each value equals its word's index, so a misplaced field is
    // easy to trace.
    side.candidateKind = 1;
    side.focalPoint = Point3D(1, 2, 3);
    side.thirdPoint = Point3D(4, 5, 6);
    side.pipePoint = Point3D(7, 8, 9);
    side.entryPoint = Point3D(10, 11, 12);
    side.pipeExitPoint = Point3D(13, 14, 15);
    side.incidenceAngleDeg = 16;
    side.incidenceAngle = 17;
    side.refractedAngleDeg = 18;
    side.refractedAngle = 19;
    side.beamAngle = 20;
    side.pathLength = 21;
    side.beamValue = 22;
    side.referencePoint = Point3D(23, 24, 25);
    side.unfocused = 1;
    LawElement element;
    element.position = Point3D(1, 2, 3);
    element.entryPoint = Point3D(4, 5, 6);
    element.exitPoint = Point3D(7, 8, 9);
    element.pathLength = 10;
    element.active = 1;
    // A default element comes first and the filled one second, so a conversion that mixes up the
    // order fails the isUsed checks. The transmit side has one element, which tells the two sides
    // apart by length.
    side.elements = {LawElement(), element};
    law.transmit.entryPoint = Point3D(-1, -2, -3);
    law.transmit.elements = {element};

    const BeamRecord record = beamRecordOf(law);
    expectSameLawWords(law.receive, &record.receive, 27, "receive side");
    expectSameLawWords(law.transmit, &record.transmit, 27, "transmit side");
    EXPECT_EQ(record.receive.position(), 18.0) << "word 18 is the refracted angle in degrees";
    ASSERT_EQ(record.receive.elements.size(), 2);
    ASSERT_EQ(record.transmit.elements.size(), 1);
    // Three points, the path length and the active flag make up the 11 words of an element.
    expectSameLawWords(element, &record.receive.elements.at(1), 11, "element");
    EXPECT_TRUE(record.receive.elements.at(1).isUsed());
    EXPECT_FALSE(record.receive.elements.at(0).isUsed());
}

TEST(FocalLawRecords, aBeamRecordGivesBackTheLawItWasMadeOf)
{
    FocalLaw law;
    law.receive.focalPoint = Point3D(1, 2, 3);
    law.receive.refractedAngleDeg = 45;
    law.receive.beamValue = 0.5;
    law.receive.unfocused = 1;
    LawElement element;
    element.position = Point3D(4, 5, 6);
    element.pathLength = 12.25;
    element.active = 1;
    law.receive.elements = {element, LawElement()};
    law.transmit.referencePoint = Point3D(-1, 0, 1);
    const FocalLaw back = focalLawOf(beamRecordOf(law));
    // Only the words before the element lists are compared here; the receiving list is checked by
    // its size and its first element.
    EXPECT_EQ(std::memcmp(&back.receive, &law.receive, 27 * 8), 0);
    EXPECT_EQ(std::memcmp(&back.transmit, &law.transmit, 27 * 8), 0);
    ASSERT_EQ(back.receive.elements.size(), 2);
    EXPECT_EQ(std::memcmp(&back.receive.elements.at(0), &element, sizeof(LawElement)), 0);
    EXPECT_EQ(focalLawsOf(beamRecordsOf({law, law})).size(), 2);
}

} // namespace

// A law table holds only finite geometry before its delays are formed: a
// single infinity or NaN in any point, angle or path of either side, or of
// any of its elements, fails the table at that law; the largest and the
// smallest finite values pass.

#include "compute/laws/nonfinitelaw.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Three laws, so that the spoiled one in the middle has index 1, which neither a default of 0 nor
// the last law's index can match by accident.
constexpr int kLaws = 3;
constexpr int kElements = 4;

FocalLaws finiteLaws()
{
    // Fields not set here keep their defaults. The test checks first that this table passes, so a
    // later failure can come only from the word it overwrote.
    FocalLaws laws(kLaws);
    for (FocalLaw &law : laws) {
        for (LawSide *side : {&law.transmit, &law.receive}) {
            side->focalPoint = Point3D(1.0, 2.0, 30.0);
            side->entryPoint = Point3D(1.0, 2.0, 0.0);
            side->pathLength = 30.0;
            side->elements.resize(kElements);
            for (LawElement &element : side->elements) {
                element.position = Point3D(0.5, 0.0, -5.0);
                element.active = 1;
            }
        }
    }
    return laws;
}

TEST(NonFiniteLaw, anyNonFiniteWordFailsItsLawAndFiniteExtremesPass)
{
    using Word = std::function<double &(LawSide &)>;
    const struct
    {
        const char *name;
        // Returns a reference so that the test can write through it. The lambdas need their
        // explicit double & return type, since a deduced one would yield a copy.
        Word word;
    } words[] = {
        {"focal point", [](LawSide &s) -> double & { return s.focalPoint.z(); }},
        {"third point", [](LawSide &s) -> double & { return s.thirdPoint.x(); }},
        {"pipe point", [](LawSide &s) -> double & { return s.pipePoint.y(); }},
        {"entry point", [](LawSide &s) -> double & { return s.entryPoint.x(); }},
        {"pipe exit point", [](LawSide &s) -> double & { return s.pipeExitPoint.z(); }},
        {"reference point", [](LawSide &s) -> double & { return s.referencePoint.y(); }},
        {"incidence in degrees", [](LawSide &s) -> double & { return s.incidenceAngleDeg; }},
        {"incidence", [](LawSide &s) -> double & { return s.incidenceAngle; }},
        {"refraction in degrees", [](LawSide &s) -> double & { return s.refractedAngleDeg; }},
        {"refraction", [](LawSide &s) -> double & { return s.refractedAngle; }},
        {"beam angle", [](LawSide &s) -> double & { return s.beamAngle; }},
        {"side path", [](LawSide &s) -> double & { return s.pathLength; }},
        {"first element's position", [](LawSide &s) -> double & { return s.elements[0].position.x(); }},
        {"an element's entry", [](LawSide &s) -> double & { return s.elements[2].entryPoint.z(); }},
        {"last element's exit", [](LawSide &s) -> double & { return s.elements[kElements - 1].exitPoint.y(); }},
        {"an element's path", [](LawSide &s) -> double & { return s.elements[1].pathLength; }},
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        // The extremes catch a check that calculates with the values instead of classifying each
        // one: the square of the largest double, for instance, is already infinite and would fail
        // a table that must pass.
        double value;
        bool finite;
    } values[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"+infinity", infinity, false},
        {"-infinity", -infinity, false},
        {"the largest double", std::numeric_limits<double>::max(), true},
        {"the lowest double", std::numeric_limits<double>::lowest(), true},
        {"the smallest subnormal", std::numeric_limits<double>::denorm_min(), true},
        {"-0", -0.0, true},
    };
    ASSERT_EQ(nonFiniteLawStatus(finiteLaws()).code, FocalLawStatus::Success);
    for (const auto &w : words) {
        for (const auto &v : values) {
            for (bool transmit : {true, false}) {
                SCOPED_TRACE(std::string(w.name) + " " + v.name + (transmit ? " transmitting" : " receiving"));
                // A new table for each of the 16 × 7 × 2 = 224 combinations, so that exactly one
                // word differs from the finite table and no earlier value carries over.
                FocalLaws laws = finiteLaws();
                // Only one side of law 1 is touched, so a check that looked at the transmit side
                // alone, or at the receive side alone, would miss half of the cases.
                w.word(transmit ? laws[1].transmit : laws[1].receive) = v.value;
                const FocalLawStatus status = nonFiniteLawStatus(laws);
                if (v.finite) {
                    EXPECT_EQ(status.code, FocalLawStatus::Success);
                    continue;
                }
                EXPECT_EQ(status.code, FocalLawStatus::ComputationThrew);
                // The index names the law and not the side or the element, so it is 1 for all
                // sixteen words.
                EXPECT_EQ(status.index, 1);
                EXPECT_EQ(status.value, FocalLawStatus::NonFiniteGeometry);
            }
        }
    }
}

} // namespace

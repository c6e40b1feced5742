// The scan-geometry mapping: depth to axis value through the time of flight
// of a symmetric transmitter-receiver pair and back, its slope, the depth
// offset of a curved part, the unit conversion and equality.

#include "config/scan/geometrytransformrecord.h"

#include "param/units/unitsystemleaf.h"

#include "common/configtreefixture.h"

#include <cmath>

namespace geometrytransformrecordtest {

// The defaults give round numbers to check by hand: forward(10) is (4 - 0.5 + 2 - 1) / 0.01 = 450.
// A test changes the fields it is about and then calls make(), so later changes to the struct do
// not reach a record already built.
struct Geometry
{
    double sampleStep = 0.01;
    double startTime = 1.0;
    double referenceTime = 2.0;
    double delayTime = 0.5;
    double spacing = 0.0;
    double velocity = 5.0;
    double radius = 100.0;
    int convertLength = 0;
    bool curvature = false;

    GeometryTransformRecord make() const
    {
        return GeometryTransformRecord(sampleStep, startTime, referenceTime, delayTime, spacing, velocity, radius,
                                       convertLength, curvature);
    }
};

TEST(GeometryTransformRecord, forwardIsTheTimeOfFlightOnTheAxis)
{
    const GeometryTransformRecord flat = Geometry().make();
    // (2 b / v - delay + reference - start) / step.
    EXPECT_DOUBLE_EQ(flat.forward(10.0), (2.0 * 10.0 / 5.0 - 0.5 + 2.0 - 1.0) / 0.01);
    // NaN never compares equal, so this also demands that forward() turns a NaN depth into an
    // ordinary number, the one for depth 0.
    for (double atOrAbove : {0.0, -3.0, std::nan("")})
        EXPECT_DOUBLE_EQ(flat.forward(atOrAbove), flat.forward(0.0)) << atOrAbove;

    Geometry spaced;
    spaced.spacing = 8.0;
    // Half the spacing and the depth are the legs of the path: 4 and 3 give 5, so the time is 2 *
    // 5 / 5 = 2.
    EXPECT_DOUBLE_EQ(spaced.make().forward(3.0), (2.0 * 5.0 / 5.0 - 0.5 + 2.0 - 1.0) / 0.01);

    Geometry early;
    early.delayTime = 10.0;
    // 2 * 1 / 5 - 10 is -9.6, which is cut to zero and leaves (2 - 1) / 0.01 = 100.
    EXPECT_DOUBLE_EQ(early.make().forward(1.0), (2.0 - 1.0) / 0.01) << "a time before zero is the reference";
}

TEST(GeometryTransformRecord, inverseUndoesForwardAndSlopeIsItsDerivative)
{
    for (double spacing : {0.0, 6.0}) {
        for (bool curvature : {false, true}) {
            Geometry geometry;
            geometry.spacing = spacing;
            geometry.curvature = curvature;
            const GeometryTransformRecord record = geometry.make();
            // Depths whose path takes at least the delay, so that no time is cut.
            for (double depth : {2.0, 4.0, 30.0}) {
                // On a curved part the axis begins at the depth offset, so the offset is added to
                // stay on the invertible stretch. It is 0 for a flat part.
                const double at = depth + record.depthOffset();
                const double value = record.forward(at);
                EXPECT_NEAR(record.inverse(value), at, 1e-9) << spacing << " " << curvature << " " << depth;
                // The slope of the inverse per unscaled time unit.
                const double h = 1e-6;
                // The values count samples, so the step 2h is multiplied by the sample step 0.01
                // to get a difference in time.
                const double numeric = (record.inverse(value + h) - record.inverse(value - h)) / (2.0 * h * 0.01);
                EXPECT_NEAR(record.slope(value), numeric, 1e-4 * std::abs(numeric)) << depth;
            }
        }
    }
}

TEST(GeometryTransformRecord, aTimeBeforeTheReferenceIsTheStartOfThePath)
{
    Geometry curved;
    curved.curvature = true;
    const GeometryTransformRecord record = curved.make();
    // w = v reference / 2 = 5: the sagitta of that half chord on radius 100.
    EXPECT_DOUBLE_EQ(record.depthOffset(), 100.0 - std::sqrt(100.0 * 100.0 - 25.0));
    // Time 1.5 lies between the start 1.0 and the reference 2.0 and gives the value 50. There the
    // inverse stays at the offset, about 0.125, hence the slope of exactly 0.
    const double early = (1.5 - 1.0) / 0.01;
    EXPECT_DOUBLE_EQ(record.inverse(early), record.depthOffset());
    EXPECT_EQ(record.slope(early), 0.0);
    EXPECT_EQ(Geometry().make().depthOffset(), 0.0);
}

TEST(GeometryTransformRecord, equalityIgnoresTheRadiusButNotTheValuesOrTheConversion)
{
    Geometry base;
    // Curvature is on so that the radius is in use, and its being ignored below is a property of
    // equals() itself.
    base.curvature = true;
    Geometry otherRadius = base;
    otherRadius.radius = 50.0;
    Geometry otherSpacing = base;
    otherSpacing.spacing = 1.0;
    Geometry converting = base;
    converting.convertLength = 1;
    const GeometryTransformRecord record = base.make();
    EXPECT_TRUE(record.equals(&record));
    const GeometryTransformRecord sameButRadius = otherRadius.make();
    EXPECT_TRUE(record.equals(&sameButRadius));
    const GeometryTransformRecord spaced = otherSpacing.make();
    EXPECT_FALSE(record.equals(&spaced));
    const GeometryTransformRecord converts = converting.make();
    EXPECT_FALSE(record.equals(&converts));
    EXPECT_FALSE(record.equals(nullptr));
}

class GeometryTransformUnitsTest : public ConfigTreeTest
{
protected:
    void setUnitSystem(int value)
    {
        hmi::param::ParamLocker locker;
        prefs->unitSystem()->setValue(TwoWayChoiceY(value));
    }
};

TEST_F(GeometryTransformUnitsTest, convertingRecordsFollowTheUnitSystem)
{
    Geometry geometry;
    geometry.convertLength = 1;
    // Both records are built before the unit changes, so the conversion has to be looked up at
    // call time, not stored when the record is made.
    const GeometryTransformRecord converting = geometry.make();
    const GeometryTransformRecord plain = Geometry().make();
    const double value = plain.forward(25.4);
    EXPECT_DOUBLE_EQ(converting.forward(25.4), value) << "metric";
    setUnitSystem(1);
    EXPECT_DOUBLE_EQ(converting.forward(1.0), value);
    EXPECT_NEAR(converting.inverse(value), 1.0, 1e-12);
    // The slope is a length per time, so it is divided by 25.4 just as the inverse is.
    EXPECT_DOUBLE_EQ(converting.slope(value), plain.slope(value) / 25.4);
    EXPECT_DOUBLE_EQ(plain.forward(25.4), value) << "only converting records follow";
}

} // namespace geometrytransformrecordtest

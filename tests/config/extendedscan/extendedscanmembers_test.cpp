// The wedge measurement of an extended scan over a scan the test makes up:
// the first values, the line fitted through the echoes by element position
// or, in tangent mode, along the element points, and the angle, height and
// delay read from it.

#include "config/extendedscan/extendedscanmembers.h"

#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "fakescancontext.h"

#include <memory>

namespace {

using hmi::param::ParamLocker;

// An echo at the sample, on a record spanning 0 to 100 of sound path over
// 100 samples: its sound path is the sample.
WedgeMeasurementRecord echoAt(unsigned sample)
{
    WedgeMeasurementRecord record;
    record.sampleIndex = sample;
    record.rangeEnd = 100.0;
    return record;
}

class ExtendedScanMembersTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        element = new hmi::param::Param(root(), QStringLiteral("scan"));
        scan = std::make_unique<FakeScanContext>(element);
        scan->measurement.sampleCount = 100;
        scan->measurement.recordCount = 3;
        scan->measurement.elementSpacing = 2.0;
        scan->measurement.probeLength = 8.0;
        scan->measurement.elementOffset = 1.0;
        scan->measurement.wedgeBackDistance = 3.0;
        scan->measurement.wedgeBackHeight = 2.0;
        scan->measurement.velocity = 4.0;
        members = new ExtendedScanMembers(element, QStringLiteral("extendedMembers"), scan.get());
    }

    hmi::param::Param *element = nullptr;
    std::unique_ptr<FakeScanContext> scan;
    ExtendedScanMembers *members = nullptr;
};

TEST_F(ExtendedScanMembersTest, aMeasurementHoldsItsFirstValuesAndIsComputedOnTheReadAfterAChange)
{
    ParamLocker locker;
    EXPECT_FALSE(members->tangentMode()->value());
    EXPECT_EQ(members->plainDouble()->value(), ExtendedScanMembers::initialPlainDouble);
    EXPECT_EQ(members->lengthA()->value(), ExtendedScanMembers::initialLength);
    EXPECT_EQ(members->lengthB()->value(), ExtendedScanMembers::initialLength);
    EXPECT_EQ(members->measurementRecords()->parentParam(), element) << "the list sits beside the structure";
    members->measurementRecords()->setValue({echoAt(10), echoAt(11), echoAt(12)});
    EXPECT_TRUE(members->fitLine()->isDirty());
    EXPECT_TRUE(members->measuredAngle()->isDirty());
    EXPECT_TRUE(members->measuredDelay()->isDirty()) << "through the height";
    EXPECT_NE(members->measuredDelay()->value(), 0.0);
    EXPECT_FALSE(members->fitLine()->isDirty());
}

TEST_F(ExtendedScanMembersTest, tooFewEchoesOrBeamsGiveNoLine)
{
    struct Case
    {
        const char *what;
        int echoes;
        int records;
    };
    const Case cases[] = {
        {"one echo", 1, 3},
        {"two beam records", 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        scan->measurement.recordCount = c.records;
        ExtendedMeasurementList::List echoes;
        for (int i = 0; i < c.echoes; ++i)
            echoes.append(echoAt(10 + 7 * i));
        members->measurementRecords()->setValue(echoes);
        EXPECT_EQ(members->fitLine()->intercept(), 0.0);
        EXPECT_EQ(members->fitLine()->slope(), 0.0);
        EXPECT_EQ(members->measuredAngle()->value(), 0.0);
        EXPECT_EQ(members->measuredHeight()->value(), 0.0);
    }
}

TEST_F(ExtendedScanMembersTest, echoesOnAStraightLineGiveThatLineItsAngleHeightAndDelay)
{
    ParamLocker locker;
    // The elements sit at 0, 2 and 4; the echoes climb by one sample per
    // element, half a unit of path per unit along the array.
    members->measurementRecords()->setValue({echoAt(10), echoAt(11), echoAt(12)});
    EXPECT_NEAR(members->fitLine()->intercept(), 10.0, 1e-9);
    EXPECT_NEAR(members->fitLine()->slope(), 0.5, 1e-9);
    EXPECT_NEAR(members->measuredAngle()->value(), 30.0, 1e-9);
    // The wedge's back lies 0.5 * 8 + 1 + 3 = 8 before the first element.
    EXPECT_NEAR(members->measuredHeight()->value(), 10.0 - 0.5 * 8.0, 1e-9);
    EXPECT_NEAR(members->measuredDelay()->value(), 2.0 * (6.0 - 2.0) / 4.0, 1e-9);
}

TEST_F(ExtendedScanMembersTest, inTangentModeTheEchoesArePlacedAlongTheElementPoints)
{
    ParamLocker locker;
    // Placed at their sound paths 5, 5 and 25 along these directions the
    // echoes lie on y = x + 5, before the origin (1, 0) is taken off.
    members->setTangentData(QPointF(1.0, 0.0), 0.0, {{-1.0, 0.0}, {0.0, 2.0}, {3.0, 4.0}});
    members->tangentMode()->setValue(true);
    members->measurementRecords()->setValue({echoAt(5), echoAt(5), echoAt(25)});
    EXPECT_NEAR(members->fitLine()->slope(), 1.0, 1e-9);
    EXPECT_NEAR(members->fitLine()->intercept(), 6.0, 1e-9);
    EXPECT_NEAR(members->measuredAngle()->value(), 45.0, 1e-9);
    members->setTangentData(QPointF(0.0, 0.0), 0.0, {{-1.0, 0.0}, {0.0, 2.0}, {3.0, 4.0}});
    EXPECT_NEAR(members->fitLine()->intercept(), 5.0, 1e-9) << "new data fit anew";
}

} // namespace

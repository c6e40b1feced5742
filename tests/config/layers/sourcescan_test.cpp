// The scan that a layer's points read: one beam's angle read without making
// every beam, as the beams give it, and a sample count that every ask reads
// anew.

#include "layerfixture.h"

#include "config/layers/sourcescan.h"

namespace {

using hmi::param::ParamLocker;

class SourceScanTest : public LayerTest
{
};

TEST_F(SourceScanTest, oneBeamsAngleIsTheOneOfTheBeams)
{
    ParamLocker locker;
    const SourceScan source(*scan);
    const QVector<SourceScan::Beam> beams = source.beams();
    ASSERT_EQ(beams.size(), kBeams);
    for (int index : {-1, 0, 1, kBeams - 1, kBeams, kBeams + 3}) {
        bool hasBeams = false;
        const std::optional<double> angle = source.beamAngle(index, &hasBeams);
        EXPECT_TRUE(hasBeams) << index;
        const bool inside = index >= 0 && index < kBeams;
        ASSERT_EQ(angle.has_value(), inside) << index;
        if (inside) {
            EXPECT_EQ(*angle, beams.at(index).angle) << index;
        }
    }
}

TEST_F(SourceScanTest, aScanWithoutBeamsHasNoAngle)
{
    ParamLocker locker;
    FixedBeamsSolver none;
    none.setBeamCount(0);
    KindTaggedNode *empty = appendCountedScan(QStringLiteral("empty"), kSamples, kRange, &none);
    const SourceScan source(*empty);
    ASSERT_TRUE(source.beams().isEmpty());
    bool hasBeams = true;
    EXPECT_FALSE(source.beamAngle(0, &hasBeams).has_value());
    EXPECT_FALSE(hasBeams);
}

// One view of the scan serves a whole placement: each ask of the sample
// count answers the count the scan has then, and one scan's answers are
// never another's.
TEST_F(SourceScanTest, everyAskOfTheSampleCountReadsTheScansCountThen)
{
    ParamLocker locker;
    KindTaggedNode *other = appendCountedScan(QStringLiteral("other"), 2 * kSamples, kRange);
    const SourceScan source(*scan);
    const SourceScan otherSource(*other);
    const int counts[] = {kSamples, kSamples, 17, 17, 1, kSamples + 5, 0};
    for (int count : counts) {
        scan->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(count);
        EXPECT_EQ(source.sampleCount(), count);
        EXPECT_EQ(source.sampleCountLeaf()->integerValue(), count);
        EXPECT_EQ(SourceScan(*scan).sampleCount(), count);
        EXPECT_EQ(otherSource.sampleCount(), 2 * kSamples) << count;
    }
}

} // namespace

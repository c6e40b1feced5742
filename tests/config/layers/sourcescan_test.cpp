// The scan that a layer's points read: one beam's angle read without making
// every beam, as the beams give it.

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
        if (inside)
            EXPECT_EQ(*angle, beams.at(index).angle) << index;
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

} // namespace

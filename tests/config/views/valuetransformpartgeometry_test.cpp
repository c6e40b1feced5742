// The part-geometry transform of a scan named by its file and scan keys:
// the scan's axis range in lengths by its axis mode, and the refusals of a
// file, scan or beam that is not there.
#include "config/views/valuetransform.h"

#include "../layers/layerfixture.h"

#include "param/core/paramexception.h"
#include "param/core/standardnames.h"
#include "param/enums/enumleaf.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

using hmi::param::ParamLocker;

namespace {

using ValueTransformPartGeometryTest = LayerTest;

TEST_F(ValueTransformPartGeometryTest, theAxisRangeIsScaledByTheAxisModeAndEndsAtTheLastSample)
{
    double velocity = 0.0;
    double start = 0.0;
    double range = 0.0;
    {
        ParamLocker locker;
        SourceScan source(*scan);
        velocity = source.mirroredValue()->variantValue().toDouble();
        ASSERT_GT(velocity, 1.0);
        start = source.startValue();
        range = source.rangeValue();
        ASSERT_NE(range, 0.0);
    }
    const double steps = double(kSamples - 1) / kSamples;
    const struct
    {
        int mode;
        double factor;
    } cases[] = {
        {0, ValueTransform::roundTripFactor},
        {1, 1.0},
        {2, velocity * ValueTransform::roundTripFactor},
        {3, velocity},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        ParamLocker locker;
        SourceScan source(*scan);
        hmi::param::Leaf *mode = source.modeSetting();
        if (mode->integerValue() != c.mode && !mode->setValueFromVariant(c.mode))
            mode->setValueText(hmi::param::enumleaf::storedTexts(mode->variantValue().userType(), 4).value(c.mode));
        ASSERT_EQ(mode->integerValue(), c.mode);
        // The fixture's file is no open file, which the change logs.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("changed outside any open file")));
        double scaledStart = start;
        double scaledRange = range;
        EXPECT_EQ(ValueTransform::scaledAxisRange(*scan, scaledStart, scaledRange), kSamples - 1);
        EXPECT_DOUBLE_EQ(scaledStart, start * c.factor);
        EXPECT_DOUBLE_EQ(scaledRange, range * c.factor * steps);
    }
}

TEST_F(ValueTransformPartGeometryTest, aFileScanOrBeamThatIsNotThereIsRefusedAndTheTransformStays)
{
    ParamLocker locker;
    // A file of the tree's file list, with a scan of the fixture's shape.
    auto *files = new hmi::param::Param(root(), hmi::param::StandardNames::files());
    auto *listed = new hmi::param::Param(files, QStringLiteral("listed"));
    auto *listedConfig = new ConfigRoot(listed, QStringLiteral("config"), QStringLiteral("P1"));
    KindTaggedNode *listedScan = appendCountedScan(QStringLiteral("scan1"), kSamples, kRange, nullptr, listedConfig);
    const Point2D p0(0.0, 0.0);
    const Point2D p1(1.0, 10.0);
    ValueTransform transform;
    EXPECT_THROW(transform.setFromPartGeometry(p0, p1, QStringLiteral("no file"), scan->objectName(), 0),
                 hmi::param::ParamException);
    // The fixture's own file is not in the list.
    EXPECT_THROW(transform.setFromPartGeometry(p0, p1, file->objectName(), scan->objectName(), 0),
                 hmi::param::ParamException);
    EXPECT_THROW(transform.setFromPartGeometry(p0, p1, listed->objectName(), QStringLiteral("no scan"), 0),
                 hmi::param::ParamException);
    EXPECT_THROW(transform.setFromPartGeometry(p0, p1, listed->objectName(), listedScan->objectName(), kBeams),
                 HException);
    EXPECT_THROW(transform.setFromPartGeometry(p0, p1, listed->objectName(), listedScan->objectName(), -1), HException);
    EXPECT_TRUE(transform.isIdentity());

    transform.setFromPartGeometry(p0, p1, listed->objectName(), listedScan->objectName(), kBeams - 1);
    EXPECT_EQ(transform.kind(), ValueTransform::PartGeometry);
    EXPECT_DOUBLE_EQ(transform.forward(1.0), 10.0);
    delete files;
}

} // namespace

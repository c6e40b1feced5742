/*
 * Checks how a gate layer's width is tied to its two points, and what copySettingsFrom carries
 * from one gate layer to another. Values are set and read under a ParamLocker, and a copy is
 * judged once the locker of its scope has gone, because a transaction that fails there puts the
 * target back. Gate paths are measured from the start of the scan's ultrasound range, which the
 * fixture reads once in SetUp. Interface gates keep their settings in the configuration of a scan,
 * so their test compares two scans, shown by two views.
 */
#include "layerfixture.h"

#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "param/enums/gatesyncmode.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

using hmi::param::ParamLocker;

namespace {

// Gates of two points on a scan whose ultrasound path runs over kRange from
// its start; the paths of the gates are given from that start.
class CopySettingsTest : public LayerTest
{
protected:
    // The start can be read only once the base fixture has built the scan; gate() and path() both
    // depend on it.
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        start = SourceScan(*scan).startValue();
    }

    // Adds a gate layer and puts its two points at the given distances, shifted by the start
    // because ultrasoundPosition() counts from the scan's own origin. path() takes the same shift
    // off again.
    LayerProperties *gate(const QString &name, double startPath, double endPath)
    {
        LayerProperties *layer = addLayer(name, LayerProperties::gateKind);
        resizePoints(layer, 2);
        ParamLocker locker;
        layer->point(0)->ultrasoundPosition()->setValue(start + startPath);
        layer->point(1)->ultrasoundPosition()->setValue(start + endPath);
        return layer;
    }

    // Measured from the start of the path.
    double path(LayerProperties *layer, int index) const
    {
        ParamLocker locker;
        return layer->point(index)->ultrasoundPosition()->value() - start;
    }

    double start = 0.0;
};

// With the start at 10 the width may be at most kRange - 10. Setting a width leaves point 0 where
// it is and moves point 1, and the width read back comes from where point 1 landed.
TEST_F(CopySettingsTest, aGatesWidthMovesItsEndUpToTheEndOfThePath)
{
    LayerProperties *layer = gate(QStringLiteral("gate"), 10.0, 25.0);
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(layer->width()->maximum(), kRange - 10.0);
    EXPECT_NEAR(layer->width()->value(), 15.0, 1e-9) << "the gate shows the distance of its points";
    // The points at 10 and 25 already give a width of 15, so the setter reports no change and the
    // end stays put.
    EXPECT_FALSE(layer->width()->setValue(15.0));
    EXPECT_NEAR(path(layer, 1), 25.0, 1e-9);
    EXPECT_TRUE(layer->width()->setValue(40.0));
    // Sample i lies i steps from the start, so the last one, kSamples - 1, lies one step short of
    // kRange.
    const double last = kRange - kRange / kSamples;
    EXPECT_NEAR(path(layer, 1), last, 1e-9) << "the end goes no further than the last sample";
    EXPECT_NEAR(layer->width()->value(), last - 10.0, 1e-9) << "the width is what the end reached";
    // The comparison is with the width that was reached, not with the 40 that was asked for.
    EXPECT_FALSE(layer->width()->setValue(last - 10.0)) << "an equal width changes nothing";

    // A layer that is no gate of two points stores the width as given.
    LayerProperties *segment = addLayer(QStringLiteral("segment"), LayerProperties::freehandKind);
    EXPECT_DOUBLE_EQ(segment->width()->maximum(), LayerProperties::Width::freeMaximum);
    EXPECT_TRUE(segment->width()->setValue(123.0));
    EXPECT_DOUBLE_EQ(segment->width()->value(), 123.0);
}

// The source spans 6 to 16 and the target 20 to 22, so the copy has to move the start as well as
// widen the gate. Colour and peak following differ on the source to show that they stay behind.
TEST_F(CopySettingsTest, aGateTakesExactlyTheGateSettingsOfAnother)
{
    LayerProperties *source = gate(QStringLiteral("source"), 6.0, 16.0);
    LayerProperties *target = gate(QStringLiteral("target"), 20.0, 22.0);
    {
        ParamLocker locker;
        source->width()->setValue(10.0);
        source->point(0)->amplitude()->setValue(42.0);
        source->syncMode()->setValue(TrackingGateSync);
        source->syncOffset()->setValue(3.0);
        source->color()->setValueFromVariant(7);
        source->levelFollowsPeak()->setValue(true);
        target->width()->setValue(2.0);
    }
    {
        // The copy has a locker of its own, so its transaction is over before the results are
        // read.
        ParamLocker locker;
        target->copySettingsFrom(*source);
    }
    ParamLocker locker;
    EXPECT_NEAR(path(target, 0), 6.0, 1e-9);
    EXPECT_NEAR(target->width()->value(), 10.0, 1e-9);
    EXPECT_NEAR(target->point(0)->amplitude()->value(), 42.0, 1e-9);
    // TrackingGateSync reads back as 1 through syncModeValue().
    EXPECT_EQ(target->syncModeValue(), 1);
    EXPECT_DOUBLE_EQ(target->syncOffset()->value(), 3.0);
    EXPECT_EQ(target->color()->integerValue(), LayerProperties::initialColor) << "the colour is not copied";
    EXPECT_FALSE(target->levelFollowsPeak()->value()) << "the peak following is not copied";
}

// The copy and an invalid value share one transaction. When it fails as the locker goes, the
// points return to 20 and 22 and the offset to 0, although the copy itself met no obstacle.
TEST_F(CopySettingsTest, aRejectedCopyRestoresTheTarget)
{
    LayerProperties *source = gate(QStringLiteral("source"), 6.0, 16.0);
    LayerProperties *target = gate(QStringLiteral("target"), 20.0, 22.0);
    {
        ParamLocker locker;
        source->syncOffset()->setValue(3.0);
        target->copySettingsFrom(*source);
        // A length below 0 fails the transaction.
        auto *stray = new hmi::param::ValueLeaf<hmi::param::RealKindO>(root(), QStringLiteral("stray"));
        stray->setValue(-1.0);
    }
    ParamLocker locker;
    EXPECT_NEAR(path(target, 0), 20.0, 1e-9);
    EXPECT_NEAR(path(target, 1), 22.0, 1e-9);
    EXPECT_DOUBLE_EQ(target->syncOffset()->value(), 0.0);
}

} // namespace

namespace {

// The layer does not snap to the data, so its points keep the depths they are given.
TEST_F(CopySettingsTest, aGateMeasuredInDepthKeepsItsSpanInDepthWhenMoved)
{
    LayerProperties *layer =
        addLayer(QStringLiteral("gate"), LayerProperties::gateKind, QStringLiteral("view1"), -1, false);
    resizePoints(layer, 2);
    ParamLocker locker;
    // Both options are set before the points are placed; the assertion below makes sure that the
    // layer then measures by its third coordinate.
    view->options()
        ->child(QLatin1String(dataviewoptionkeys::depthPath))
        ->setValueFromVariant(QVariant::fromValue(TwoWayChoiceH(1)));
    view->options()->child(QLatin1String(dataviewoptionkeys::partOverlay))->setValueFromVariant(true);
    ASSERT_TRUE(LayerProperties::usesThirdCoordinate(layer));
    layer->point(0)->setCoordinates(1.0, 0.0, 4.0);
    layer->point(1)->setCoordinates(1.0, 0.0, 9.0);
    // The span is stored once both points are in place: 9 - 4 = 5. When the start goes to 6, the
    // end follows to 6 + 5 = 11.
    layer->storeSpan();
    EXPECT_DOUBLE_EQ(layer->spanFirst(), 5.0);
    // Moving the start moves the whole gate.
    layer->point(0)->setCoordinates(1.0, 0.0, 6.0);
    EXPECT_DOUBLE_EQ(layer->point(1)->dataCoordinates()->thirdValue(), 11.0);
}

} // namespace

namespace {

// Two interface gates, each on a scan of its own.
class InterfaceGateCopyTest : public CopySettingsTest
{
protected:
    // A layer on view2 reaches the settings of scan2, and a layer on the default view those of the
    // fixture's scan, which lets one test copy between two configurations.
    void SetUp() override
    {
        CopySettingsTest::SetUp();
        otherScan = appendCountedScan(QStringLiteral("scan2"), kSamples, kRange);
        DataViewParams *otherView = appendDataView(QStringLiteral("view2"));
        ParamLocker locker;
        otherView->setScan(otherScan);
    }

    static ScanConfig &configOf(KindTaggedNode *element) { return SourceScan(*element).config(); }

    KindTaggedNode *otherScan = nullptr;
};

// Runs the same copy three times, with the target's range writable, held or already equal. Start
// and threshold must arrive in all three cases, so a range that is skipped does not stop the
// settings after it.
TEST_F(InterfaceGateCopyTest, anInterfaceGateTakesTheGateSettingsOfTheOtherScanInOrderLeavingHeldAndEqualOnes)
{
    using Setting = hmi::param::Leaf;
    ScanConfig &target = configOf(scan);
    ScanConfig &source = configOf(otherScan);
    // Both arrays hold start, range and threshold in this order, so an index means the same
    // setting in each; index 1 is the range that the cases vary.
    Setting *const targets[] = {target.iftGateStart(), target.iftGateRange(), target.iftGateThreshold()};
    Setting *const sources[] = {source.iftGateStart(), source.iftGateRange(), source.iftGateThreshold()};
    const double given[] = {1.5, 8.0, 35.0};
    {
        ParamLocker locker;
        for (int i = 0; i < 3; ++i)
            sources[i]->setValueFromVariant(given[i]);
    }
    // The fixture's file is open in no file list: each edit of a setting
    // bound to it logs that instead of marking it.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("changed outside any open file")));
    LayerProperties *from =
        addLayer(QStringLiteral("from"), LayerProperties::interfaceGateKind, QStringLiteral("view2"));
    LayerProperties *to = addLayer(QStringLiteral("to"), LayerProperties::interfaceGateKind);
    LayerProperties *plainGate = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);

    enum class Target {
        Copied,
        Held,
        Equal
    };
    struct Case
    {
        const char *what;
        Target range;
    };
    const Case cases[] = {{"all three copied", Target::Copied},
                          {"the range held by another transaction", Target::Held},
                          {"the range equal within its tolerance", Target::Equal}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            targets[0]->setValueFromVariant(ScanConfig::iftGateStartDefault);
            // 8.0 + 1e-12 differs from the source's 8.0 but lies within the tolerance; 3.0 is far
            // enough away to need the copy.
            targets[1]->setValueFromVariant(c.range == Target::Equal ? given[1] + 1e-12 : 3.0);
            targets[2]->setValueFromVariant(ScanConfig::iftGateThresholdDefault);
            // The claim belongs to the transaction of this scope, which is not the one that copies
            // below.
            if (c.range == Target::Held) {
                targets[1]->setEditState(hmi::param::Param::LockedEdit);
                targets[1]->claimForCurrentTransaction();
            }
        }
        // Takes the marks left by the preparation, so that the count further down covers the
        // copies alone.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("changed outside any open file")));
        double rangeBefore = 0.0;
        quint64 rangeStamp = 0;
        {
            ParamLocker locker;
            // Value and stamp are noted before either copy runs; the stamp would give away a write
            // even if it left the value the same.
            rangeBefore = targets[1]->variantValue().toDouble();
            rangeStamp = targets[1]->modificationStamp();
            plainGate->copySettingsFrom(*from);
        }
        EXPECT_DOUBLE_EQ(targets[0]->variantValue().toDouble(), ScanConfig::iftGateStartDefault)
            << "a gate of kind 5 leaves the interface gate alone";
        {
            ParamLocker locker;
            to->copySettingsFrom(*from);
        }
        const QStringList marks = takeLoggedErrors();
        // One mark is logged for each setting written: three, or two when the range is left alone.
        // The plain gate's copy falls in the same count and must add none.
        EXPECT_EQ(marks.size(), c.range == Target::Copied ? 3 : 2)
            << "a setting left alone marks no file: " << qPrintable(marks.join(QLatin1Char('\n')));
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(targets[0]->variantValue().toDouble(), given[0]);
        EXPECT_DOUBLE_EQ(targets[2]->variantValue().toDouble(), given[2]);
        if (c.range == Target::Copied) {
            EXPECT_DOUBLE_EQ(targets[1]->variantValue().toDouble(), given[1]);
            // Modification stamps grow with each write, so comparing them shows the order in which
            // the settings were written.
            EXPECT_LT(targets[0]->modificationStamp(), targets[1]->modificationStamp()) << "the start first";
            EXPECT_LT(targets[1]->modificationStamp(), targets[2]->modificationStamp()) << "the threshold last";
        } else {
            // Compared exactly, because in the equal case a tolerant comparison would also accept
            // the source's 8.0.
            EXPECT_EQ(targets[1]->variantValue().toDouble(), rangeBefore);
            EXPECT_EQ(targets[1]->modificationStamp(), rangeStamp);
            EXPECT_LT(targets[0]->modificationStamp(), targets[2]->modificationStamp());
        }
        // Lifts the lock of the held case, so that the next case can write the range again.
        targets[1]->setEditState(hmi::param::Param::InheritEdit);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(sources[i]->variantValue().toDouble(), given[i]) << "the other scan keeps its settings";
}

} // namespace

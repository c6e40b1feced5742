// The displayed amplitude thresholds of a 2D data view: their bases on the
// scale that the view's scan shows, -F to F for signed samples and 0 to F
// otherwise, and the rectification of the view's scan, and of no other,
// followed as it changes.

#include "config/layers/sourcescan.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptionmembers.h"
#include "config/views/dataviewoptions.h"

#include "viewcollectionfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

// The amplitude thresholds, low first, and the depth thresholds, which keep
// their bases as they are.
const char *const kLowAmplitude[] = {keys::lowAmplitudeThreshold, keys::lowThresholdC};
const char *const kHighAmplitude[] = {keys::highAmplitudeThreshold, keys::highThresholdC};
const char *const kLowDepth[] = {keys::lowDepthThreshold, keys::lowThresholdD};
const char *const kHighDepth[] = {keys::highDepthThreshold, keys::highThresholdD};

class AmplitudeThresholdsTest : public ViewCollectionTest
{
protected:
    static Leaf *member(DataViewParams *view, const char *key)
    {
        auto *leaf = qobject_cast<Leaf *>(view->options()->findChild(QString::fromLatin1(key)));
        EXPECT_NE(leaf, nullptr) << key;
        return leaf;
    }
    static double value(DataViewParams *view, const char *key)
    {
        ParamLocker locker;
        return member(view, key)->variantValue().toDouble();
    }
    static void setBase(DataViewParams *view, const char *key, double value)
    {
        Leaf *base = member(view, key);
        if (base->variantValue().toDouble() != value) {
            ASSERT_TRUE(base->setValueFromVariant(value)) << key;
        }
    }
    static void setBases(DataViewParams *view, double low, double high)
    {
        ParamLocker locker;
        // The low base stays below the high one on the way.
        setBase(view, keys::lowThresholdBase, 0.0);
        setBase(view, keys::highThresholdBase, high);
        setBase(view, keys::lowThresholdBase, low);
    }
    static void setRectification(KindTaggedNode *scan, int rectification)
    {
        ParamLocker locker;
        Leaf *setting = SourceScan(*scan).rectificationSetting();
        if (setting->integerValue() != rectification) {
            ASSERT_TRUE(setting->setValueFromVariant(rectification));
        }
        ASSERT_EQ(SourceScan(*scan).rectification(), rectification);
    }
    static bool isDirty(DataViewParams *view, const char *key)
    {
        ParamLocker locker;
        return dynamic_cast<AmplitudeThresholdOption *>(member(view, key))->isDirty();
    }
};

TEST_F(AmplitudeThresholdsTest, theBasesShowOnTheScaleOfTheViewsScan)
{
    KindTaggedNode *scan = appendScan(QStringLiteral("scan"), 1);
    const struct
    {
        const char *what;
        bool withScan;
        int rectification;
        double lowBase;
        double highBase;
        double low;
        double high;
    } cases[] = {
        {"no scan", false, 1, 20.0, 80.0, 20.0, 80.0},
        {"rectified samples", true, 1, 20.0, 80.0, 20.0, 80.0},
        {"signed samples", true, 0, 20.0, 80.0, -60.0, 60.0},
        {"signed samples over the whole scale", true, 0, 0.0, 100.0, -100.0, 100.0},
        {"signed samples at the middle", true, 0, 50.0, 75.0, 0.0, 50.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DataViewParams *view = appendDataView(QString::fromLatin1(c.what));
        setRectification(scan, c.rectification);
        {
            ParamLocker locker;
            view->setScan(c.withScan ? scan : nullptr);
        }
        setBases(view, c.lowBase, c.highBase);
        for (const char *key : kLowAmplitude)
            EXPECT_DOUBLE_EQ(value(view, key), c.low) << key;
        for (const char *key : kHighAmplitude)
            EXPECT_DOUBLE_EQ(value(view, key), c.high) << key;
        for (const char *key : kLowDepth)
            EXPECT_DOUBLE_EQ(value(view, key), c.lowBase) << key;
        for (const char *key : kHighDepth)
            EXPECT_DOUBLE_EQ(value(view, key), c.highBase) << key;
    }
}

TEST_F(AmplitudeThresholdsTest, theThresholdsFollowTheRectificationOfTheirOwnScanOnly)
{
    KindTaggedNode *first = appendScan(QStringLiteral("first"), 1);
    KindTaggedNode *second = appendScan(QStringLiteral("second"), 1);
    setRectification(first, 0);
    setRectification(second, 1);
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    setBases(view, 20.0, 80.0);
    {
        ParamLocker locker;
        view->setScan(first);
    }
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), -60.0);

    // The scan's samples rectified: the thresholds are told and show the
    // bases as they are.
    setRectification(first, 1);
    EXPECT_TRUE(isDirty(view, keys::lowAmplitudeThreshold));
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), 20.0);
    EXPECT_DOUBLE_EQ(value(view, keys::highAmplitudeThreshold), 80.0);

    // On another scan, the first one's changes concern them no longer.
    {
        ParamLocker locker;
        view->setScan(second);
    }
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), 20.0);
    setRectification(first, 0);
    EXPECT_FALSE(isDirty(view, keys::lowAmplitudeThreshold));
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), 20.0);
    setRectification(second, 0);
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), -60.0);

    // Without a scan the bases show as they are.
    {
        ParamLocker locker;
        view->setScan(nullptr);
    }
    EXPECT_DOUBLE_EQ(value(view, keys::lowAmplitudeThreshold), 20.0);
    EXPECT_DOUBLE_EQ(value(view, keys::highThresholdC), 80.0);
}

} // namespace

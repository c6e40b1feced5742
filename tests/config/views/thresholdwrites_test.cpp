// The displayed thresholds of a 2D data view as the user edits them: a write
// reaches the base the threshold shows, converted back, and no other; a
// threshold is named after its view; a base out of its range makes the
// threshold invalid with the range it takes.

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/signedamplituderange.h"

#include "viewcollectionfixture.h"

#include <cmath>
#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

// Edits the threshold options of data views and follows the writes to the two base options behind
// them. Four low thresholds share the low base and four high ones the high base, so a write
// through one of them is checked against both. Options are looked up by key among the children of
// the view's options and read as doubles. The tests that change options hold one lock from the
// write to the checks, so they see values that are still pending.
class ThresholdWritesTest : public ViewCollectionTest
{
protected:
    static Leaf *option(DataViewParams *view, const char *name)
    {
        auto *leaf = qobject_cast<Leaf *>(view->options()->findChild(QString::fromLatin1(name)));
        EXPECT_NE(leaf, nullptr) << name;
        return leaf;
    }
    static double valueOf(DataViewParams *view, const char *name)
    {
        return option(view, name)->variantValue().toDouble();
    }
};

TEST_F(ThresholdWritesTest, aWriteReachesTheBaseOfTheThresholdAndNotTheOther)
{
    const struct
    {
        const char *threshold;
        bool low;
    } thresholds[] = {
        {keys::lowAmplitudeThreshold, true}, {keys::highAmplitudeThreshold, false}, {keys::lowDepthThreshold, true},
        {keys::highDepthThreshold, false},   {keys::lowThresholdC, true},           {keys::highThresholdC, false},
        {keys::lowThresholdD, true},         {keys::highThresholdD, false},
    };
    int index = 0;
    for (const auto &t : thresholds) {
        // A new view for each threshold, so the writes of earlier rounds do not show in its bases.
        DataViewParams *view = appendDataView(QStringLiteral("view%1").arg(index++));
        ParamLocker locker;
        const double lowBefore = valueOf(view, keys::lowThresholdBase);
        const double highBefore = valueOf(view, keys::highThresholdBase);
        // Must differ from the value held at first, because writing an equal value returns false,
        // as checked below.
        const double written = t.low ? 20.0 : 60.0;
        Leaf *leaf = option(view, t.threshold);
        ASSERT_TRUE(leaf->setValueFromVariant(written)) << t.threshold;
        // The base on the written side takes the value and the other keeps what it had; for a low
        // threshold that is 20 and highBefore.
        EXPECT_DOUBLE_EQ(valueOf(view, keys::lowThresholdBase), t.low ? written : lowBefore) << t.threshold;
        EXPECT_DOUBLE_EQ(valueOf(view, keys::highThresholdBase), t.low ? highBefore : written) << t.threshold;
        EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), written) << "the threshold shows what it was given";
        EXPECT_FALSE(leaf->setValueFromVariant(written)) << "the value it holds stores nothing";
        EXPECT_FALSE(leaf->setValueFromVariant(std::nan(""))) << "no number stores nothing";
        EXPECT_FALSE(leaf->setValueFromVariant(std::numeric_limits<double>::infinity()));
        EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), written);
    }
}

TEST_F(ThresholdWritesTest, aShownAmplitudeConvertsBackToItsBase)
{
    // For unsigned samples the two scales are one. For signed samples shown values run from
    // -fullScale to fullScale and the base is (shown + fullScale) / 2: -50 of 100 gives 25, and 0
    // of 200 gives 100.
    const struct
    {
        bool signedSamples;
        double fullScale, shown, base;
    } cases[] = {
        {false, 100.0, 40.0, 40.0}, {true, 100.0, -50.0, 25.0}, {true, 100.0, 100.0, 100.0},
        {true, 100.0, -100.0, 0.0}, {true, 200.0, 0.0, 100.0},  {false, 0.0, 5.0, 0.0},
    };
    for (const auto &c : cases) {
        const SignedAmplitudeRange range(c.fullScale, c.signedSamples);
        EXPECT_DOUBLE_EQ(range.base(c.shown), c.base) << c.shown << " of " << c.fullScale;
        // With a full scale of 0 the 5 becomes base 0 and cannot be brought back, so there is no
        // round trip to check.
        if (c.fullScale != 0.0) {
            EXPECT_DOUBLE_EQ(range.shown(range.base(c.shown)), c.shown);
        }
    }
}

TEST_F(ThresholdWritesTest, aThresholdIsNamedAfterItsViewWithLowOrHigh)
{
    // A line break, or a bar with its spaces, becomes a single space in the name; an empty title,
    // or a view of the A-scan type, falls back to Threshold.
    const struct
    {
        int viewType;
        const char *title;
        const char *low;
        const char *high;
    } cases[] = {
        {SceneViewType, "Weld C-scan", "Weld C-scan (low)", "Weld C-scan (high)"},
        {SceneViewType, "Left\nC-scan | gate A", "Left C-scan gate A (low)", "Left C-scan gate A (high)"},
        {SceneViewType, "", "Threshold (low)", "Threshold (high)"},
        {AScanViewType, "Weld A-scan", "Threshold (low)", "Threshold (high)"},
    };
    int index = 0;
    for (const auto &c : cases) {
        DataViewParams *view = appendDataView(QStringLiteral("view%1").arg(index++), c.viewType);
        ParamLocker locker;
        // Setting the empty title may report false without being an error, so the result counts
        // only for a title with text; the call is made either way.
        ASSERT_TRUE(view->titleLeaf()->setValueText(QString::fromUtf8(c.title)) || !*c.title);
        for (const char *low :
             {keys::lowAmplitudeThreshold, keys::lowDepthThreshold, keys::lowThresholdC, keys::lowThresholdD})
            EXPECT_EQ(option(view, low)->displayName(), QString::fromUtf8(c.low)) << low;
        for (const char *high :
             {keys::highAmplitudeThreshold, keys::highDepthThreshold, keys::highThresholdC, keys::highThresholdD})
            EXPECT_EQ(option(view, high)->displayName(), QString::fromUtf8(c.high)) << high;
    }
}

TEST_F(ThresholdWritesTest, aBaseOutOfItsRangeMakesTheThresholdInvalidWithTheRangeItTakes)
{
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    ParamLocker locker;
    Leaf *high = option(view, keys::highDepthThreshold);
    QString message;
    EXPECT_EQ(high->preValidate(&message), hmi::param::PreValidation::Valid);
    option(view, keys::highThresholdBase)->setValueFromVariant(250.0); // above the base's maximum of 100
    message.clear();
    EXPECT_EQ(high->preValidate(&message), hmi::param::PreValidation::Invalid);
    EXPECT_EQ(message, QStringLiteral("The threshold takes values from 1 to 100."));
    EXPECT_EQ(high->preValidate(nullptr), hmi::param::PreValidation::Invalid) << "also without a message";
    // Throws away the 250 before the lock is released, so the transaction does not end on an
    // invalid value.
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(ThresholdWritesTest, theLowBaseStaysBelowTheHighOne)
{
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    ParamLocker locker;
    auto *low = dynamic_cast<Parameter::EntryB018 *>(option(view, keys::lowThresholdBase));
    auto *high = dynamic_cast<Parameter::EntryB018 *>(option(view, keys::highThresholdBase));
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // Fixes the pair at 10 and 40. The cases below only ask and store nothing: had the accepted 39
    // been stored in the low base, 11 would not be accepted for the high one.
    ASSERT_TRUE(high->setValueFromVariant(40.0));
    ASSERT_TRUE(low->setValueFromVariant(10.0));
    const struct
    {
        const char *what;
        Parameter::EntryB018 *base;
        double value;
        bool accepted;
    } cases[] = {
        {"the low base one below the high one", low, 39.0, true},
        {"the low base at the high one", low, 40.0, false},
        {"the low base at 0", low, 0.0, true},
        {"the low base below 0", low, -1.0, false},
        {"the high base one above the low one", high, 11.0, true},
        {"the high base at the low one", high, 10.0, false},
        {"the high base at 100", high, 100.0, true},
        {"the high base above 100", high, 100.5, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.base->accept(c.value), c.accepted) << c.what;
}

} // namespace

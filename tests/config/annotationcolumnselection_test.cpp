// The preferences' choice of annotation columns: every switch true in a
// fresh tree, the switches in the column order of the table whatever set
// holds them, and a cleared switch kept by the saved preferences.

#include "config/annotationcolumnflag.h"
#include "config/annotationcolumnselection.h"
#include "config/preferences.h"
#include "config/selectionflaglist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/memoryfileaccessor.h"
#include "common/paramtreefixture.h"

#include <QSettings>
#include <QSharedPointer>

namespace {

using hmi::param::ParamLocker;

// The settings entry that set-up and tear-down both remove, so that a test neither starts from
// preferences saved by an earlier one nor leaves its own behind.
const QString kStoredKey = QStringLiteral("prefs/xml");

// Runs each test on a parameter tree with freshly created preferences under the key "prefs". The
// tests reach them through prefs(), or reach the column selection directly through
// annotationColumnSettings().
class AnnotationColumnSelectionTest : public ParamTreeTest
{
protected:
    // The base goes first because createPreferences needs the root node to hang the preferences
    // under. The stored entry is removed before they are created.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        QSettings().remove(kStoredKey);
        createPreferences(root(), QStringLiteral("prefs"));
    }
    // Undoes the set-up in reverse: the preferences go while the tree still stands, and the base
    // takes down the tree last.
    void TearDown() override
    {
        destroyPreferences();
        QSettings().remove(kStoredKey);
        ParamTreeTest::TearDown();
    }

    // Looks the node up at every call, so it also finds the preferences that a test has created
    // again. The lock covers the lookup only and ends at the return. A caller may already hold a
    // ParamLocker, as the first test does, or hold none, as the calls to load and save do. The
    // result is null when no node of that key and type is found.
    static Preferences *prefs()
    {
        ParamLocker locker;
        return qobject_cast<Preferences *>(root()->findChild(QStringLiteral("prefs")));
    }
    // Asked anew each time and never kept, because the last test destroys the root and creates
    // another.
    static hmi::param::Param *root() { return hmi::param::ParamSys::rootNode(); }
};

TEST_F(AnnotationColumnSelectionTest, aFreshTreeHasThirtyTrueSwitchesAndFourTrueItemsOfTheirOwnKeys)
{
    ParamLocker locker;
    AnnotationColumnSelection *selection = annotationColumnSettings();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection, prefs()->annotationColumnSelection());
    EXPECT_EQ(selection->parentParam(), prefs());
    // The selection is the last child of the preferences, so a member added after it fails here.
    EXPECT_EQ(prefs()->children().last(), selection);

    const QVector<AnnotationColumnFlag *> flags = selection->columnFlags();
    ASSERT_EQ(flags.size(), 30);
    // Sets drop repeats: a switch listed twice, or two columns sharing a heading, would leave
    // fewer than 30 entries although the list itself has 30.
    QSet<AnnotationColumnFlag *> distinct;
    QSet<QString> labels;
    for (AnnotationColumnFlag *flag : flags) {
        EXPECT_TRUE(flag->value()) << qPrintable(flag->objectName());
        EXPECT_TRUE(flag->isInSubtreeOf(selection));
        distinct << flag;
        labels << flag->displayName();
    }
    EXPECT_EQ(distinct.size(), 30);
    EXPECT_EQ(labels.size(), 30) << "every column has a heading of its own";

    SelectionFlagList *items = selection->itemFlags();
    ASSERT_EQ(items->count(), 4);
    // The four item switches need four different keys, and the set would hold fewer than four if
    // two of them shared one.
    QSet<QString> itemKeys;
    for (int i = 0; i < items->count(); ++i) {
        EXPECT_TRUE(items->itemAt(i)->value()) << i;
        itemKeys << items->itemAt(i)->objectName();
    }
    EXPECT_EQ(itemKeys.size(), 4);
}

// The readers take the switches in the table's order: the first set gives
// the view and kind, the box set A, B, C, the area and D to G, the peak set
// H, J, I, K to Q, the range set R to AA.
TEST_F(AnnotationColumnSelectionTest, theSwitchesComeInTheColumnOrderOfTheTable)
{
    // Each row ties a column code to the key of its switch and the key of the set that holds it.
    // The switch is looked up by the code, so the order of the rows does not matter.
    const struct
    {
        AnnotationColumnCode code;
        const char *set;
        const char *key;
    } columns[] = {
        {ViewAnnotationColumn, "viewAndItems", "viewColumnShown"},
        {KindAnnotationColumn, "viewAndItems", "kindColumnShown"},
        {AnnotationColumnA, "boxMeasurement", "extentA"},
        {AnnotationColumnB, "boxMeasurement", "extentB"},
        {AnnotationColumnC, "boxMeasurement", "extentC"},
        {AreaAnnotationColumn, "boxMeasurement", "area"},
        {AnnotationColumnD, "boxMeasurement", "boxScanPosition"},
        {AnnotationColumnE, "boxMeasurement", "boxIndexPosition"},
        {AnnotationColumnF, "boxMeasurement", "boxDepth"},
        {AnnotationColumnG, "boxMeasurement", "boxLeg"},
        {AnnotationColumnH, "peakMeasurement", "peakAmplitude"},
        {AnnotationColumnJ, "peakMeasurement", "peakAmplitudeDb"},
        {AnnotationColumnI, "peakMeasurement", "secondAmplitude"},
        {AnnotationColumnK, "peakMeasurement", "peakValueA"},
        {AnnotationColumnL, "peakMeasurement", "peakDepth"},
        {AnnotationColumnM, "peakMeasurement", "peakLeg"},
        {AnnotationColumnN, "peakMeasurement", "firstPeakDepth"},
        {AnnotationColumnO, "peakMeasurement", "secondPeakDepth"},
        {AnnotationColumnP, "peakMeasurement", "peakValueB"},
        {AnnotationColumnQ, "peakMeasurement", "peakValueC"},
        {AnnotationColumnR, "rangesAndValues", "scanRangeStart"},
        {AnnotationColumnS, "rangesAndValues", "scanRangeEnd"},
        {AnnotationColumnT, "rangesAndValues", "scanRangeSize"},
        {AnnotationColumnU, "rangesAndValues", "indexRangeStart"},
        {AnnotationColumnV, "rangesAndValues", "indexRangeEnd"},
        {AnnotationColumnW, "rangesAndValues", "indexRangeSize"},
        {AnnotationColumnX, "rangesAndValues", "depthRangeStart"},
        {AnnotationColumnY, "rangesAndValues", "depthRangeEnd"},
        {AnnotationColumnZ, "rangesAndValues", "depthRangeSize"},
        {AnnotationColumnAA, "rangesAndValues", "boxValue"},
    };
    // One row for each code: a column added to the enumeration without a row here stops the test.
    ASSERT_EQ(int(std::size(columns)), int(AnnotationColumnCodeCount));
    ParamLocker locker;
    const QVector<AnnotationColumnFlag *> flags = annotationColumnSettings()->columnFlags();
    for (const auto &column : columns) {
        // The code is itself the index into the list. AreaAnnotationColumn, for example, must lead
        // to the switch "area" of the set "boxMeasurement", whatever place that switch has within
        // its set.
        AnnotationColumnFlag *flag = flags.at(column.code);
        EXPECT_EQ(flag->objectName(), QLatin1String(column.key)) << column.code;
        EXPECT_EQ(flag->parentParam()->objectName(), QLatin1String(column.set)) << column.code;
    }
}

TEST_F(AnnotationColumnSelectionTest, clearedSwitchesComeBackClearedFromTheSavedPreferences)
{
    const QSharedPointer<MemoryFileAccessor> noFile = QSharedPointer<MemoryFileAccessor>::create();
    prefs()->loadPreferences(noFile);
    // One column from each of the four sets: the view and items, the box, the peak and the ranges.
    // A set left out of saving or loading therefore shows up.
    const QList<AnnotationColumnCode> cleared = {KindAnnotationColumn, AreaAnnotationColumn, AnnotationColumnJ,
                                                 AnnotationColumnAA};
    {
        // The lock ends with this block, before the preferences are saved.
        ParamLocker locker;
        const QVector<AnnotationColumnFlag *> flags = annotationColumnSettings()->columnFlags();
        for (AnnotationColumnCode code : cleared)
            flags.at(code)->setValue(false);
        annotationColumnSettings()->itemFlags()->itemAt(2)->setValue(false);
    }
    prefs()->savePreferences();

    // The preferences go before the root that holds them, and both are made anew. The new switches
    // start true, so a false one after loading can only come from what was saved. Tear-down then
    // destroys this second set of preferences.
    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
    hmi::param::ParamSys::createRoot();
    createPreferences(root(), QStringLiteral("prefs"));
    prefs()->loadPreferences(noFile);

    ParamLocker locker;
    const QVector<AnnotationColumnFlag *> flags = annotationColumnSettings()->columnFlags();
    // Both directions are checked: the four cleared switches must be false and the other 26 still
    // true.
    for (int code = 0; code < AnnotationColumnCodeCount; ++code)
        EXPECT_EQ(flags.at(code)->value(), !cleared.contains(AnnotationColumnCode(code))) << code;
    const SelectionFlagList *items = annotationColumnSettings()->itemFlags();
    for (int i = 0; i < items->count(); ++i)
        EXPECT_EQ(items->itemAt(i)->value(), i != 2) << i;
}

} // namespace

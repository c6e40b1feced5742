// Every row of the member tables of the configuration structures, walked
// through the objects that the structures build: type name and path, texts,
// flags, version and the editor traits (limits, default, step, decimals) and
// unit, answered through the node base.

#include "config/tfm/tfmconfig.h"

#include "param/core/paramlocker.h"
#include "param/enums/propagationmode.h"

#include "support/unitname.h"

#include "common/paramtreefixture.h"
#include "entryrow.h"

#include <limits>
#include <memory>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

using namespace entryrow;

// Adds nothing to ParamTreeTest but a suite name of its own.
class CatalogueEntriesTest : public ParamTreeTest
{
};

TEST_F(CatalogueEntriesTest, tfmSettingsMembersAnswerTheirRowsWithTheFlagsTheGroupGaveThem)
{
    using T = TfmConfig;
    // Counted from 0, the choice 16 is the last of the seventeen. The propagation mode rows give
    // it both as the upper limit and as the default.
    const QVariant last = choice<SeventeenWayChoiceC>(16);
    const std::vector<EntryRow> rows = {
        entry<T::RoiMinIndex>("roiMinIndex", "Minimum index", 0x17, 1, kLowest, kLargest, 0.0, 1.0, 2,
                              Unit::Millimetre),
        entry<T::RoiMaxIndex>("roiMaxIndex", "Maximum index", 0x17, 1, kLowest, kLargest, 0.0, 1.0, 2,
                              Unit::Millimetre),
        entry<T::RoiMinDepth>("roiMinDepth", "Minimum depth", 0x17, 1, kLowest, kLargest, 0.0, 1.0, 2,
                              Unit::Millimetre),
        entry<T::RoiMaxDepth>("roiMaxDepth", "Maximum depth", 0x17, 1, kLowest, kLargest, 0.0, 1.0, 2,
                              Unit::Millimetre),
        entry<T::WavePath>("tfmPropagationMode2", "Second propagation mode", 0x15, 3, choice<SeventeenWayChoiceC>(0),
                           last, last, choice<SeventeenWayChoiceC>(1)),
        entry<T::WavePath>("tfmPropagationMode4", "Fourth propagation mode", 0x15, 3, choice<SeventeenWayChoiceC>(0),
                           last, last, choice<SeventeenWayChoiceC>(1)),
        entry<T::IndexResolution>("roiIndexResolution", "Index resolution", 0x15, 1, 0.01, 0.0, 0.0, 0.05, 2,
                                  Unit::Millimetre),
        entry<T::DepthResolution>("roiDepthResolution", "Depth resolution", 0x15, 1, 0.01, 0.0, 0.0, 0.05, 2,
                                  Unit::Millimetre),
        entry<T::FrameCount>("frameCount", "Frames", 0x11, 1, std::numeric_limits<int>::lowest(), kIntLargest, 0, 1),
        entry<T::PointCount>("pointCount", "Points", 0x11, 1, std::numeric_limits<int>::lowest(), kIntLargest,
                             kIntLargest, 1),
        entry<T::FirstPoint>("firstPoint", "First point", 0x11, 1, 0, kIntLargest, 0, 1),
        entry<T::LastPoint>("lastPoint", "Last point", 0x11, 1, 0, kIntLargest, 0, 1),
    };
    // Declared before the group, so the group is destroyed first, while the lock is still held.
    ParamLocker locker;
    auto tfm = std::make_unique<TfmConfig>(root(), QStringLiteral("tfm"));
    // The group's region members derive from these classes and work out
    // their own defaults and limits: the classes are asked as they stand,
    // with the flags the group gives them.
    auto *classes = new Param(tfm.get(), QStringLiteral("classes"));
    // The flags are written twice, here and in the rows above: 0x17 for the four region bounds,
    // 0x15 for the two resolutions and 0x11 for the two counts and the two points. A change to one
    // place needs the same change in the other.
    new T::RoiMinIndex(classes, QStringLiteral("roiMinIndex"), 0x17);
    new T::RoiMaxIndex(classes, QStringLiteral("roiMaxIndex"), 0x17);
    new T::RoiMinDepth(classes, QStringLiteral("roiMinDepth"), 0x17);
    new T::RoiMaxDepth(classes, QStringLiteral("roiMaxDepth"), 0x17);
    new T::IndexResolution(classes, QStringLiteral("roiIndexResolution"), 0x15);
    new T::DepthResolution(classes, QStringLiteral("roiDepthResolution"), 0x15);
    new T::FrameCount(classes, QStringLiteral("frameCount"), 0x11);
    new T::PointCount(classes, QStringLiteral("pointCount"), 0x11);
    new T::FirstPoint(classes, QStringLiteral("firstPoint"), 0x11);
    new T::LastPoint(classes, QStringLiteral("lastPoint"), 0x11);
    // The twelve rows are split by where their nodes live: the two propagation modes are members
    // of the group itself, and the other ten are the nodes just built under "classes".
    std::vector<EntryRow> modes;
    std::vector<EntryRow> regionClasses;
    for (const EntryRow &row : rows)
        (QByteArray(row.key).startsWith("tfmPropagationMode") ? modes : regionClasses).push_back(row);
    checkEntries(tfm.get(), modes);
    checkEntries(classes, regionClasses);
}

TEST_F(CatalogueEntriesTest, computedMembersOfTheTfmSettingsAnswerTheirRows)
{
    // These two members have no label, no flags and version 1. No group is built here, so the
    // helper gets the root and the rows only.
    const std::vector<EntryRow> rows = {
        entry<TfmConfig::TfmGridNode>("grid", nullptr, 0, 1),
        entry<TfmConfig::TfmBoxNode>("box", nullptr, 0, 1),
    };
    checkMadeEntries(root(), rows);
}

TEST_F(CatalogueEntriesTest, oneClassBuiltWithDifferentFlagsAndLabelsAnswersEach)
{
    // The lock, the group and its two extra members leave in reverse order: the members first,
    // then the group they hang under, and the lock last.
    ParamLocker locker;
    TfmConfig tfm(root(), QStringLiteral("tfm"));
    // Flags and label belong to the single object, while the description and the default come from
    // the class. This one gets a label, which must answer for both the display name and the second
    // text; the next one gets other flags and no label.
    TfmConfig::WavePath first(&tfm, QStringLiteral("a"), 0x01, QStringLiteral("held"));
    TfmConfig::WavePath second(&tfm, QStringLiteral("b"), 0x20);
    EXPECT_EQ(first.extraFlags(), 0x01);
    EXPECT_EQ(second.extraFlags(), 0x20);
    EXPECT_EQ(first.displayName(), QStringLiteral("held"));
    EXPECT_EQ(first.translatedSecondText(), QStringLiteral("held"));
    EXPECT_EQ(first.descriptionText(), QStringLiteral("Wave path of the reconstruction"));
    EXPECT_EQ(second.defaultValue(), NoPropagationMode) << "the last of the seventeen values";
}

} // namespace

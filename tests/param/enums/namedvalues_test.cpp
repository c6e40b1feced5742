// The names that code compares stand for the values the registered labels
// describe: the kinds that share a label are the named pairs, the 2D views
// named after an orientation carry its label, and the undetermined scan kind
// lies just past the scan kinds.

#include "param/enums/enumvaluecount.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using hmi::param::enumValueName;

TEST(NamedValuesTest, namedValuesCarryTheLabelsOfTheirMeaning)
{
    EXPECT_EQ(enumValueName(TopViewType), QStringLiteral("Top"));
    EXPECT_EQ(enumValueName(EndViewType), QStringLiteral("End"));

    const std::vector<std::pair<QString, QString>> sharedLabels = {
        {enumValueName(SecondFoxtrotViewType), enumValueName(FoxtrotViewType)},
        {enumValueName(SecondCharlieViewType), enumValueName(CharlieViewType)},
        {enumValueName(ScanTypeOmegaKind), enumValueName(SecondaryTfmScanKind)},
    };
    for (const auto &pair : sharedLabels)
        EXPECT_EQ(pair.first, pair.second);
    EXPECT_NE(enumValueName(SceneViewType), enumValueName(FoxtrotViewType));
}

TEST(NamedValuesTest, theNamesCoverTheValuesOfTheirTypes)
{
    EXPECT_EQ(hmi::param::EnumValueCount<SevenWayChoiceC>::value, UndeterminedScanKind);
    EXPECT_EQ(enumValueName(UndeterminedScanKind), QStringLiteral("SevenWayChoiceC::7(BAD)"));
}

} // namespace

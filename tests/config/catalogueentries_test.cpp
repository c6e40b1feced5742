// Every row of the member tables of the configuration structures, walked
// through the objects that the structures build: type name and path, texts,
// flags, version and the editor traits (limits, default, step, decimals) and
// unit, answered through the node base.

#include "config/partconfig.h"
#include "config/tfmconfig.h"

#include "param/core/paramlocker.h"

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

class CatalogueEntriesTest : public ParamTreeTest
{
};

TEST_F(CatalogueEntriesTest, partSectionMembersAnswerTheirRows)
{
    using P = PartConfig;
    const DoubleIotaParamChild::Range range = DoubleIotaParamChild::range();
    const std::vector<EntryRow> rows = {
        entry<P::PartName>("name", "Part name", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::PartReference>("reference", "Reference", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::SurfaceTemperature>("surfaceTemperature", "Surface temperature", 0, 1, kLowest, kLargest, 0.0,
                                     1.0, 1, Unit::DegreeCelsius),
        entry<P::MaterialName>("material", "Material", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::MaterialGrade>("grade", "Grade", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::HeatNumber>("heatNumber", "Heat number", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::LongitudinalVelocity>("velocityL", "Longitudinal velocity", 16, 1, range.minimum, range.maximum,
                                       5.92, range.step, 3, Unit::MillimetrePerMicrosecond),
        entry<P::ShearVelocity>("velocityT", "Shear velocity", 16, 1, range.minimum, range.maximum, 3.23,
                                range.step, 3, Unit::MillimetrePerMicrosecond),
        entry<P::PartThickness>("thickness", "Thickness", 16, 1, 0.0, 1000.0, 10.0, 0.1, 2, Unit::Millimetre),
        entry<P::PartOwner>("owner", "Owner", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::PartSite>("site", "Site", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::PartDrawing>("drawing", "Drawing", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::PartComment>("comment", "Comment", 0, 1, QString(), QString(), QString(), QString(), 9999),
        entry<P::Attenuation>("attenuation", "Attenuation", 21, 1, 0.0, 10.0, 0.0, 1.0, 4,
                              Unit::DecibelPerMillimetre),
        entry<P::PartShape>("shape", "Shape", 0, 1, choice<ThreeWayChoiceE>(0), choice<ThreeWayChoiceE>(2),
                            choice<ThreeWayChoiceE>(0), choice<ThreeWayChoiceE>(1)),
        entry<P::InspectedSide>("inspectedSide", "Inspected side", 16, 2, choice<TwoWayChoiceL>(0),
                                choice<TwoWayChoiceL>(1), choice<TwoWayChoiceL>(0), choice<TwoWayChoiceL>(1)),
        entry<P::PartLength>("length", "Length", 0, 1, 0.1, 10000.0, 100.0, 10.0, 1, Unit::Millimetre),
        entry<P::PartDiameter>("diameter", "Diameter", 0x11, 1, 0.5, 1000.0, 50.0, 1.0, 2, Unit::Millimetre),
    };
    ParamLocker locker;
    auto part = std::make_unique<PartConfig>(root(), QStringLiteral("part"));
    checkEntries(part.get(), rows);
    EXPECT_EQ(part->version(), 5u);
    EXPECT_EQ(part->children().size(), int(rows.size()) + 1) << "the members, then the weld list";
}

TEST_F(CatalogueEntriesTest, tfmSettingsMembersAnswerTheirRowsWithTheFlagsTheGroupGaveThem)
{
    using T = TfmConfig;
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
        entry<T::WavePath>("firstWavePath", "First wave path", 0x15, 1, choice<SeventeenWayChoiceC>(0), last,
                           last, choice<SeventeenWayChoiceC>(1)),
        entry<T::WavePath>("thirdWavePath", "Third wave path", 0x15, 1, choice<SeventeenWayChoiceC>(0), last,
                           last, choice<SeventeenWayChoiceC>(1)),
        entry<T::IndexResolution>("roiIndexResolution", "Index resolution", 0x15, 1, 0.01, 0.0, 0.0, 0.05, 2,
                                  Unit::Millimetre),
        entry<T::DepthResolution>("roiDepthResolution", "Depth resolution", 0x15, 1, 0.01, 0.0, 0.0, 0.05, 2,
                                  Unit::Millimetre),
        entry<T::FrameCount>("frameCount", "Frames", 0x11, 1, std::numeric_limits<int>::lowest(), kIntLargest, 0,
                             1),
        entry<T::PointCount>("pointCount", "Points", 0x11, 1, std::numeric_limits<int>::lowest(), kIntLargest,
                             kIntLargest, 1),
        entry<T::FirstPoint>("firstPoint", "First point", 0x11, 1, 0, kIntLargest, 0, 1),
        entry<T::LastPoint>("lastPoint", "Last point", 0x11, 1, 0, kIntLargest, 0, 1),
    };
    ParamLocker locker;
    auto tfm = std::make_unique<TfmConfig>(root(), QStringLiteral("tfm"));
    checkEntries(tfm.get(), rows);
}

TEST_F(CatalogueEntriesTest, computedMembersOfThePartAndTfmSettingsAnswerTheirRows)
{
    const std::vector<EntryRow> rows = {
        entry<PartConfig::PartVolume>("volume", nullptr, 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<PartConfig::PartProfile>("profile", nullptr, 0, 1),
        entry<PartConfig::PartWeldGeometry>("weldGeometry", nullptr, 0, 1),
        entry<TfmConfig::TfmGridNode>("grid", nullptr, 0, 1),
        entry<TfmConfig::TfmBoxNode>("box", nullptr, 0, 1),
    };
    checkMadeEntries(root(), rows);
}

TEST_F(CatalogueEntriesTest, partSectionVelocitiesShareTheRangeSetAtStartUp)
{
    const DoubleIotaParamChild::Range saved = DoubleIotaParamChild::range();
    DoubleIotaParamChild::setRange({12.0, 1.5, 0.25});
    {
        ParamLocker locker;
        PartConfig part(root(), QStringLiteral("part"));
        const auto *longitudinal = dynamic_cast<PartConfig::LongitudinalVelocity *>(part.child(QStringLiteral("velocityL")));
        const auto *shear = dynamic_cast<PartConfig::ShearVelocity *>(part.child(QStringLiteral("velocityT")));
        ASSERT_TRUE(longitudinal && shear);
        EXPECT_NE(longitudinal->defaultValue(), shear->defaultValue());
        for (const DoubleIotaParam *velocity : {static_cast<const DoubleIotaParam *>(longitudinal),
                                               static_cast<const DoubleIotaParam *>(shear)}) {
            EXPECT_EQ(velocity->maximum(), 12.0);
            EXPECT_EQ(velocity->minimum(), 1.5);
            EXPECT_EQ(velocity->singleStep(), 0.25);
        }
    }
    DoubleIotaParamChild::setRange(saved);
}

TEST_F(CatalogueEntriesTest, oneClassBuiltWithDifferentFlagsAndLabelsAnswersEach)
{
    ParamLocker locker;
    TfmConfig tfm(root(), QStringLiteral("tfm"));
    TfmConfig::WavePath first(&tfm, QStringLiteral("a"), 0x01, QStringLiteral("held"));
    TfmConfig::WavePath second(&tfm, QStringLiteral("b"), 0x20);
    EXPECT_EQ(first.extraFlags(), 0x01);
    EXPECT_EQ(second.extraFlags(), 0x20);
    EXPECT_EQ(first.displayName(), QStringLiteral("held"));
    EXPECT_EQ(first.translatedSecondText(), QStringLiteral("held"));
    EXPECT_EQ(first.descriptionText(), QStringLiteral("Wave path of the reconstruction"));
    EXPECT_EQ(second.defaultValue(), SeventeenWayChoiceC(16)) << "the last of the seventeen values";
}

} // namespace

// Every member class of a probe definition answers its row, and the tagged
// references answer their tag, flags and shared texts.

#include "config/kindtaggednode.h"
#include "config/registeredtypes.h"

#include "param/catalogue/taggedparamref.h"
#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "entryrow.h"

namespace {

using namespace entryrow;
using probeentries::kElementOffset;
using probeentries::kElementPitchFirst;
using probeentries::kElementPitchSecond;
using probeentries::kElementSize;
using probeentries::kElementStep;

class ProbeEntriesTest : public ParamTreeTest
{
};

TEST_F(ProbeEntriesTest, everyProbeMemberClassAnswersItsRow)
{
    using P = ProbeConfig;
    const QVariant no = false;
    const QVariant yes = true;
    const QString none;
    const std::vector<EntryRow> rows = {
        entry<P::ProbeLeadingFlag>("leading", nullptr, 0, 1, no, yes, no, yes),
        entry<P::ProbeElementTotal>("total", "Elements", 0, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<P::ProbeDelay>("delay", "Probe delay", 0x09, 1, kLowest, 100.0, 0.0, 1.0, 10, Unit::Microsecond),
        entry<P::ProbeReferenceValue>("referenceValue", "Reference value", 0x01, 1, -80.0, 80.0, 0.0, 1.0, 2,
                                      Unit::Decibel),
        entry<P::ProbeFirstElement>("firstElement", "First element", 0, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<P::ProbeSerialNumber>("serial", "Serial number", 0, 1, none, none, none, none, 9999),
        entry<P::ProbeElementLayout>("elementLayout", "Layout", 0, 1, choice<EightWayChoiceA>(0),
                                     choice<EightWayChoiceA>(7), choice<EightWayChoiceA>(0),
                                     choice<EightWayChoiceA>(1)),
        entry<P::ProbeElementFlag>("element", nullptr, 0x01, 1, no, yes, no, yes),
        entry<P::ProbeElementMask>("mask", "Active elements", 0, 1),
        entry<P::ProbeElementsFirstDimension>("nbElementsDim1", "Elements (primary)", 0, 1, 1u, kUnsignedLargest,
                                              32u, 1u),
        entry<P::ProbeElementsSecondDimension>("nbElementsDim2", "Elements (secondary)", 0, 1, 0u, 128u, 2u, 1u),
        entry<P::ProbeElementSizeFirst>("elementSizeDim1", "Element length", 0, 1, kElementStep, kLargest,
                                        kElementSize, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeElementSizeSecond>("elementSizeDim2", "Element width", 0, 1, kElementStep, kLargest,
                                         kElementSize, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeModel>("model", "Model", 0, 1, none, none, none, none, 9999),
        entry<P::ProbeElementPitchFirst>("elementPitchDim1", "Pitch (primary)", 0, 1, kElementSize, kLargest,
                                         kElementPitchFirst, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeElementPitchSecond>("elementPitchDim2", "Pitch (secondary)", 0, 1, kElementSize, kLargest,
                                          kElementPitchSecond, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeElementOffsetFirst>("elementOffsetDim1", "Offset (primary)", 0, 1, 0.0, kLargest,
                                          kElementOffset, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeElementOffsetSecond>("elementOffsetDim2", "Offset (secondary)", 0, 1, 0.0, kLargest,
                                           kElementOffset, kElementStep, 2, Unit::Millimetre),
        entry<P::ProbeContactFlag>("contact", nullptr, 0, 1, no, yes, no, yes),
        entry<P::ProbeImmersion>("immersion", "Immersion", 0, 1, no, yes, no, yes),
        entry<P::ProbeReferenceBlock>("referenceBlock", "Reference block", 0x01, 1, choice<ThreeWayChoiceN>(0),
                                      choice<ThreeWayChoiceN>(2), choice<ThreeWayChoiceN>(0),
                                      choice<ThreeWayChoiceN>(1)),
        entry<P::ProbeSummary>("summary", "Summary", 0, 1, none, none, none, none, 9999),
        entry<P::ProbeManufacturer>("manufacturer", "Manufacturer", 0, 1, none, none, none, none, 9999),
        entry<P::ProbeWedgeSide>("wedgeSide", nullptr, 0, 1, choice<ThreeWayChoiceO>(0), choice<ThreeWayChoiceO>(2),
                                 choice<ThreeWayChoiceO>(0), choice<ThreeWayChoiceO>(1)),
        entry<P::ProbeAperture>("aperture", nullptr, 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
    };
    ASSERT_EQ(rows.size(), 25u) << "with the tagged reference, the probe's 26 member classes";
    checkMadeEntries(root(), rows);
}

TEST_F(ProbeEntriesTest, theSizesOfBothDimensionsShareTheirConstantsAndGroupText)
{
    hmi::param::ParamLocker locker;
    ProbeConfig::ProbeElementSizeFirst first(root(), QStringLiteral("a"));
    ProbeConfig::ProbeElementSizeSecond second(root(), QStringLiteral("b"));
    EXPECT_EQ(first.defaultValue(), second.defaultValue());
    EXPECT_EQ(first.minimum(), second.minimum());
    EXPECT_EQ(first.singleStep(), second.singleStep());
    EXPECT_EQ(first.translatedThirdText(), second.translatedThirdText());
}

TEST_F(ProbeEntriesTest, theComputedFlagBaseIsTrueUntilAClassComputesItsOwnValue)
{
    hmi::param::ParamLocker locker;
    hmi::param::ComputedLeafParam<FlagLeaf> flag(root(), QStringLiteral("flag"));
    EXPECT_TRUE(flag.isDirty());
    EXPECT_TRUE(flag.value());
    EXPECT_FALSE(flag.isDirty());
    ProbeConfig::ProbeElementFlag element(root(), QStringLiteral("element"));
    EXPECT_TRUE(element.value());
    EXPECT_EQ(element.typePath(), flag.typePath() + QStringLiteral("[ProbeConfig::ProbeElementFlag]"));
}

TEST_F(ProbeEntriesTest, taggedReferencesKeepTheirTagAndShareTheirTranslationContext)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param probes(root(), QStringLiteral("probes"));
    new ProbeConfig(&probes, QStringLiteral("probe1"));
    hmi::param::Param scans(root(), QStringLiteral("scans"));
    TaggedParamRef probe(root(), QStringLiteral("probeItem"), &probes, 6, false);
    KindTaggedNode::TaggedParamRefVariant scan(root(), QStringLiteral("scanItem"), &scans, 3);
    EXPECT_EQ(probe.tag(), 6);
    EXPECT_EQ(scan.tag(), 3);
    for (const hmi::param::Param *reference : {static_cast<const hmi::param::Param *>(&probe),
                                               static_cast<const hmi::param::Param *>(&scan)}) {
        EXPECT_EQ(reference->extraFlags(), 0x01);
        EXPECT_FALSE(reference->displayName().isEmpty());
        EXPECT_FALSE(reference->translatedSecondText().isEmpty());
    }
    EXPECT_EQ(probe.elementTypeName(), TaggedParamRef::typeName());
    EXPECT_EQ(scan.elementTypeName(), QStringLiteral("KindTaggedNode::TaggedParamRefVariant"));
    EXPECT_EQ(PairParamTau::typePath(),
              hmi::param::ParamRef::typePath() + QStringLiteral("[QString][int][PairParamTau]"));
    EXPECT_EQ(scan.typePath(), PairParamSigma::typePath() + QStringLiteral("[KindTaggedNode::TaggedParamRefVariant]"));
    EXPECT_TRUE(scan.allowsUnresolved());
    EXPECT_FALSE(probe.allowsUnresolved());
}

} // namespace

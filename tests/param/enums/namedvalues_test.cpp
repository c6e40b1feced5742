// The names that code compares stand for the values the registered labels
// describe: the kinds that share a label are the named pairs, the 2D views
// named after an orientation carry its label, the propagation modes, the
// reception apertures and the 3D view's orientations carry theirs, the
// undetermined scan kind and the extra measure kind lie just past their
// types' values, and the last name of every other named type is its last
// value.

#include "param/enums/amplituderange.h"
#include "param/enums/analysisstate.h"
#include "param/enums/axisidentity.h"
#include "param/enums/axisunitmode.h"
#include "param/enums/configmode.h"
#include "param/enums/encodersetup.h"
#include "param/enums/enumvaluecount.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/gatetrigger.h"
#include "param/enums/hardwareentrykind.h"
#include "param/enums/interfacepalette.h"
#include "param/enums/palettekind.h"
#include "param/enums/probeusertype.h"
#include "param/enums/propagationmode.h"
#include "param/enums/pulsetype.h"
#include "param/enums/receptionaperture.h"
#include "param/enums/samplingratechoice.h"
#include "param/enums/scankind.h"
#include "param/enums/scanpathmode.h"
#include "param/enums/scanusertype.h"
#include "param/enums/subsamplingchoice.h"
#include "param/enums/thresholdside.h"
#include "param/enums/unitsystemchoice.h"
#include "param/enums/valuekind.h"
#include "param/enums/vieworientation.h"
#include "param/enums/viewstructurekind.h"
#include "param/enums/viewtype.h"
#include "param/enums/wedgecontact.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using hmi::param::enumValueName;

TEST(NamedValuesTest, namedValuesCarryTheLabelsOfTheirMeaning)
{
    // No type is written in these calls: the enumerator's own type selects the list of labels the
    // name is taken from.
    EXPECT_EQ(enumValueName(TopViewType), QStringLiteral("Top"));
    EXPECT_EQ(enumValueName(EndViewType), QStringLiteral("End"));

    // Both sides are looked up, so the wording of a shared label may change as long as the two
    // values still agree. Two values with one label cannot be told apart by their text.
    const std::vector<std::pair<QString, QString>> sharedLabels = {
        {enumValueName(SecondMetalPathViewType), enumValueName(MetalPathViewType)},
        {enumValueName(SecondBeamProfileImageViewType), enumValueName(BeamProfileImageViewType)},
        {enumValueName(ScanTypeOmegaKind), enumValueName(SecondaryTfmScanKind)},
        {enumValueName(FmcScanUserType), enumValueName(TfmScanUserType)},
    };
    for (const auto &pair : sharedLabels)
        EXPECT_EQ(pair.first, pair.second);
    // Guards the comparisons above, which would also hold if the function gave one and the same
    // text for different values.
    EXPECT_NE(enumValueName(SceneViewType), enumValueName(MetalPathViewType));

    // These labels are held to their exact wording. They are compared through QLatin1String, which
    // takes each byte as one character, so a text added here has to stay within Latin-1.
    const std::vector<std::pair<QString, const char *>> labelled = {
        {enumValueName(LLPropagationMode), "LL"},
        {enumValueName(TLPropagationMode), "TL"},
        {enumValueName(LLLPropagationMode), "LLL"},
        {enumValueName(TTTPropagationMode), "TTT"},
        {enumValueName(LLTTPropagationMode), "LLTT"},
        {enumValueName(TTTTPropagationMode), "TTTT"},
        {enumValueName(NoPropagationMode), "None"},
        {enumValueName(TransmitterOnlyAperture), "Transmitting element only"},
        {enumValueName(QuarterAperture), "25 % of the elements"},
        {enumValueName(ThreeQuartersAperture), "75 % of the elements"},
        {enumValueName(SevenEighthsAperture), "87.5 % of the elements"},
        {enumValueName(AllElementsAperture), "All elements"},
        {enumValueName(TopViewOrientation), "Top"},
        {enumValueName(SideViewOrientation), "Side"},
        {enumValueName(EndViewOrientation), "End"},
        {enumValueName(FreeViewOrientation), "Free"},
    };
    for (const auto &pair : labelled)
        EXPECT_EQ(pair.first, QLatin1String(pair.second));
}

TEST(NamedValuesTest, theNamesCoverTheValuesOfTheirTypes)
{
    // Values count from 0, so the count is also the first number past the last value.
    // SevenWayChoiceC has the values 0 to 6, and UndeterminedScanKind is 7.
    EXPECT_EQ(hmi::param::EnumValueCount<SevenWayChoiceC>::value, UndeterminedScanKind);
    // Past the last value the name is made of the type's name and the number, here 7. If the type
    // gained a value, 7 would become an ordinary kind with a label of its own, and this line would
    // fail.
    EXPECT_EQ(enumValueName(UndeterminedScanKind), QStringLiteral("SevenWayChoiceC::7(BAD)"));
    // The extra kind has to move when SixWayChoiceD gains a value, or its number would be that of
    // an ordinary value kind.
    EXPECT_EQ(hmi::param::EnumValueCount<SixWayChoiceD>::value, ExtraMeasureValueKind)
        << "the extra measure kind lies just past the value kinds";

    // The names belong to different enumerations, so both columns are kept as plain int: the last
    // name of a type, then the type's number of values. A type with four values numbers them 0 to
    // 3, so its last name must be 3, and 3 + 1 equals the count.
    const std::vector<std::pair<int, int>> lastNamesAndCounts = {
        {NoPropagationMode, hmi::param::EnumValueCount<SeventeenWayChoiceC>::value},
        {AllElementsAperture, hmi::param::EnumValueCount<SixWayChoiceC>::value},
        {OmegaScanEncoderSetup, hmi::param::EnumValueCount<FourWayChoiceK>::value},
        {IndexAxisIdentity, hmi::param::EnumValueCount<TwoWayChoiceU>::value},
        {DarkInterfacePalette, hmi::param::EnumValueCount<TwoWayChoiceQ>::value},
        {DepthPaletteKind, hmi::param::EnumValueCount<TwoWayChoiceF>::value},
        {SetWidthPulseType, hmi::param::EnumValueCount<TwoWayChoiceS>::value},
        {WideAmplitudeRange, hmi::param::EnumValueCount<ThreeWayChoiceM>::value},
        {ThirtySecondSamplingRate, hmi::param::EnumValueCount<SixWayChoiceA>::value},
        {PartnerGateSync, hmi::param::EnumValueCount<ThreeWayChoiceC>::value},
        {ImperialUnitSystem, hmi::param::EnumValueCount<TwoWayChoiceY>::value},
        {ConventionalOnlyConfigMode, hmi::param::EnumValueCount<ThreeWayChoiceD>::value},
        {DualElementUserType, hmi::param::EnumValueCount<FiveWayChoiceE>::value},
        {View3DStructure, hmi::param::EnumValueCount<ThreeWayChoiceU>::value},
        {CrossingTrigger, hmi::param::EnumValueCount<TwoWayChoiceK>::value},
        {OmegaScanUserType, hmi::param::EnumValueCount<ElevenWayChoice>::value},
        {OtherEntryKind, hmi::param::EnumValueCount<ThreeWayChoiceQ>::value},
        {FullPathTime, hmi::param::EnumValueCount<FourWayChoiceF>::value},
        {FullPathTimeAxisMode, hmi::param::EnumValueCount<FourWayChoiceC>::value},
        {RecordingAnalysisState, hmi::param::EnumValueCount<FourWayChoiceM>::value},
        {ThirdWedgeClassContact, hmi::param::EnumValueCount<ThreeWayChoiceR>::value},
        {AutomaticSubSampling, hmi::param::EnumValueCount<NineWayChoice>::value},
        {ThresholdBelowZero, hmi::param::EnumValueCount<ThreeWayChoiceI>::value},
        {FreeViewOrientation, hmi::param::EnumValueCount<FourWayChoiceL>::value},
    };
    // Fails when a value is added at the end of a type and the name is not moved with it. Names
    // before the last one are not checked here.
    for (const auto &pair : lastNamesAndCounts)
        EXPECT_EQ(pair.first + 1, pair.second) << "the last name is not the last value";
}

// A layer shows a scan's values by the path mode it copies as a number.
TEST(NamedValuesTest, theAxisModesAreThePathModesTheyCopy)
{
    // The two enumerations are separate types that have to agree number by number, because the
    // number is all that is copied. The pair's element types also keep a row from being written
    // the wrong way round: one enumeration does not convert to the other, so such a row would not
    // compile.
    const std::vector<std::pair<FourWayChoiceC, FourWayChoiceF>> modes = {
        {HalfPathLengthAxisMode, HalfPathLength},
        {FullPathLengthAxisMode, FullPathLength},
        {HalfPathTimeAxisMode, HalfPathTime},
        {FullPathTimeAxisMode, FullPathTime},
    };
    // The casts compare the bare numbers, which is what a copy carries over; the label in the
    // message tells which mode went out of step.
    for (const auto &pair : modes)
        EXPECT_EQ(qint32(pair.first), qint32(pair.second)) << qPrintable(hmi::param::enumValueName(pair.second));
}

} // namespace

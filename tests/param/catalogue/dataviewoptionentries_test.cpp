// The rows of the 2D data-view options and the first 3D view options, walked
// through the objects they make; the flag-dependent labels, the show-flags
// test of the line colours and the grids written only above the identity
// mode.

#include "catalogueentryrows.h"

#include "common/paramtreefixture.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"

namespace {

namespace rowsDataViewOption = catalogueentryrows;
using hmi::param::Param;
using hmi::param::ParamLocker;
using rowsDataViewOption::record;

// Builds the option text expected of a row: the name that SixWayChoiceD has for the code, a colon,
// then the C++ value type. The name comes from the lookup itself, so a renamed label does not
// break this table.
QString optionDataViewOption(int code, const char *valueType)
{
    return QStringLiteral("option ") + hmi::param::enumValueName<SixWayChoiceD>(code) + QLatin1Char(':')
        + QLatin1String(valueType);
}

// Makes the expected value carry the enumeration's own type. A bare 0 would become a QVariant
// holding an int, which is not the type that the row deals in. E must be declared to Qt's meta
// type system, or fromValue() does not compile.
template <typename E>
QVariant choiceDataViewOption(int value)
{
    return QVariant::fromValue(static_cast<E>(value));
}

using DataViewOptionEntriesTest = ParamTreeTest;

TEST_F(DataViewOptionEntriesTest, everyRowAnswersItsTypePathTextsConstantsAndLimits)
{
    using namespace Parameter;
    // Shared by the rows whose seventh value is true.
    const QVariant on(true);
    // The options over the thin leaf classes name their kind.
    const int thin = ThinLeafValueKind;
    // The seventh to ninth places hold a value and its lower and upper limit: NbSkips has 3
    // between 1 and 50, Zoom gives only a lower limit of 1.0, EntryB021 only an upper one of 10.0.
    // Literals carry their type, so 3u goes in as unsigned int and 10.0 as double. The option text
    // sits in the twelfth place, so EntryB001 has to spell out the eleven before it. Two line
    // colours are taken from Qt's own list by index, 10 and 2, and follow the order of that list.
    const std::vector<rowsDataViewOption::Record> rows = {
        record<EntryB001>({"Parameter::EntryB001",
                           nullptr,
                           0,
                           {},
                           {},
                           {},
                           {},
                           {},
                           {},
                           -1,
                           -1,
                           optionDataViewOption(thin, "QString")}),
        record<EntryB002>(
            {"Parameter::EntryB002", nullptr, 0, {}, {}, {}, {}, {}, {}, -1, -1, optionDataViewOption(thin, "bool")}),
        record<EntryB003>({"Parameter::EntryB003",
                           nullptr,
                           0,
                           {},
                           {},
                           {},
                           {},
                           {},
                           {},
                           -1,
                           -1,
                           optionDataViewOption(thin, "unsigned int")}),
        record<EntryB004>(
            {"Parameter::EntryB004", nullptr, 0, {}, {}, {}, {}, {}, {}, -1, -1, optionDataViewOption(0, "int")}),
        record<EntryB005>({"Parameter::EntryB005",
                           nullptr,
                           0,
                           {},
                           {},
                           {},
                           {},
                           {},
                           {},
                           -1,
                           -1,
                           optionDataViewOption(thin, "unsigned int")}),
        record<EntryB006>(
            {"Parameter::EntryB006", nullptr, 0, {}, {}, {}, {}, {}, {}, -1, -1, optionDataViewOption(0, "double")}),
        record<EntryB007>(
            {"Parameter::EntryB007", nullptr, 0, {}, {}, {}, {}, {}, {}, -1, -1, optionDataViewOption(thin, "double")}),
        record<EntryB008>({"Parameter::EntryB008"}),
        record<EntryB029>({"Parameter::EntryB029"}),
        record<EntryB009>({"Parameter::EntryB009", "Depth of the focus", 0, {}, {1.0}}),
        record<EntryB010>({"Parameter::EntryB010", "Visible frames", 29}),
        record<FrameStart>({"Parameter::FrameStart", "First frame", 29, {}, {}, {}, 0u, 0u}),
        record<IftCulling>({"Parameter::IftCulling", "Interface culling", 0, {}, {}, {}, false}),
        record<EntryB011>({"Parameter::EntryB011", "Vertical axis", 21}),
        record<EntryB012>({"Parameter::EntryB012", "Horizontal axis", 21}),
        record<Orientation>(
            {"Parameter::Orientation", "Orientation", 21, {}, {}, {}, choiceDataViewOption<FourWayChoiceD>(0)}),
        record<PartOverlay>({"Parameter::PartOverlay", "Part overlay", 21}),
        record<EntryB013>({"Parameter::EntryB013", "Smooth curves", 21}),
        record<AvgLineColor>(
            {"Parameter::AvgLineColor", "Average line colour", 0, {}, {}, {}, QColor::colorNames().value(10)}),
        record<CurLineColor>({"Parameter::CurLineColor", "Current line colour", 0, {}, {}, {}, QStringLiteral("None")}),
        record<MaxLineColor>({"Parameter::MaxLineColor", "Maximum line colour", 0, {}, {}, {}, QStringLiteral("None")}),
        record<MinLineColor>(
            {"Parameter::MinLineColor", "Minimum line colour", 0, {}, {}, {}, QColor::colorNames().value(2)}),
        record<EntryB014>({"Parameter::EntryB014", "Frame grid", 21}),
        record<CircularRuler>({"Parameter::CircularRuler", "Circular ruler", 21}),
        record<EntryB015>(
            {"Parameter::EntryB015", "Option flags", 21, {}, {}, {}, choiceDataViewOption<TwoWayChoiceD>(0)}),
        record<ScrollingMode>(
            {"Parameter::ScrollingMode", "Scrolling mode", 21, {}, {}, {}, choiceDataViewOption<TwoWayChoiceE>(0)}),
        record<DepthAmplitude>({"Parameter::DepthAmplitude", "Depth or amplitude", 23}),
        record<EntryB016>({"Parameter::EntryB016", "Thickness grid", 21}),
        record<NbSkips>({"Parameter::NbSkips", "Number of skips", 31, {}, {}, {}, 3u, 1u, 50u}),
        record<ReferenceAScan>({"Parameter::ReferenceAScan", "Reference A-scan", 21, {1}}),
        record<EntryB017>({"Parameter::EntryB017",
                           nullptr,
                           0,
                           {},
                           {},
                           {"Position of the view's origin", "Origin position", "Origin position"}}),
        record<PalettePos>(
            {"Parameter::PalettePos", "Palette position", 23, {}, {}, {}, choiceDataViewOption<TwoWayChoiceF>(0)}),
        record<EntryB018>({"Parameter::EntryB018", "Gain (low)", 29, {}, {}, {}, {}, 0.0, 100.0}),
        record<EntryB019>({"Parameter::EntryB019", nullptr, 0, {2}}),
        record<EntryB020>({"Parameter::EntryB020", "Line colour", 31, {1}}),
        record<ViewGateIndication>({"Parameter::ViewGateIndication", "Gate indication", 21, {}, {}, {}, on}),
        record<EncodedScrollingMode>({"Parameter::EncodedScrollingMode", "Scrolling mode", 21}),
        record<ExtractionResolution>({"Parameter::ExtractionResolution", "Extraction resolution", 17}),
        record<EntryB021>({"Parameter::EntryB021", "Index scale", 29, {}, {}, {}, 10.0, {}, 10.0}),
        record<AspectRatioModeToggle>({"Parameter::AspectRatioModeToggle", "Keep aspect ratio", 21}),
        record<EntryB022>({"Parameter::EntryB022", nullptr, 0, {0}}),
        record<Grids>({"Parameter::Grids", "Grids", 21, {0}, {}, {}, choiceDataViewOption<FiveWayChoiceB>(0)}),
        record<Rulers>({"Parameter::Rulers", "Rulers", 21, {}, {}, {}, choiceDataViewOption<TwelveWayChoice>(0)}),
        record<CurveEdit>({"Parameter::CurveEdit", "Curve editing", 23, {}, {}, {}, on}),
        record<DgsShow>({"Parameter::DgsShow", "DGS curves", 23, {}, {}, {}, on}),
        record<DacShow>({"Parameter::DacShow", "DAC curves", 23, {}, {}, {}, on}),
        record<Palette>({"Parameter::Palette", "Palette", 23, {1}}),
        record<TcgShow>({"Parameter::TcgShow", "TCG curves", 23, {}, {}, {}, on}),
        record<ViewTag>({"Parameter::ViewTag", "View tag", 21, {}, {}, {}, on}),
        record<EntryB023>({"Parameter::EntryB023", "Scan", 21, {3}}),
        record<EntryB024>({"Parameter::EntryB024", "Beam overlay", 21}),
        record<EntryB025>({"Parameter::EntryB025", "Legend", 21}),
        record<Zoom>({"Parameter::Zoom", "Zoom", 29, {}, {}, {}, {}, 1.0}),
        record<DepthPath>({"Parameter::DepthPath", "Depth path", 23, {0}}),
        record<EntryB026>({"Parameter::EntryB026", "Depth axis", 21}),
        record<EntryB027>({"Parameter::EntryB027", "Scan offset", 29, {}, {}, {}, 0.0}),
        record<ShowBScan>({"Parameter::ShowBScan", "B-scan", 21, {}, {}, {}, on}),
        record<ScanZoomBar>({"Parameter::ScanZoomBar", "Scan zoom bar", 21}),
        record<EntryB028>({"Parameter::EntryB028", "Scan scale", 29, {}, {}, {}, 10.0, {}, 10.0}),
        record<EntryB030>({"Parameter::EntryB030", "Amplitude of the focus"}),
        record<View3DHaz>({"Parameter::View3DHaz", "Heat-affected zone", 21}),
        record<View3DPcs>({"Parameter::View3DPcs", "Probe centre separation", 21}),
        record<View3DAxis>({"Parameter::View3DAxis", "Axes", 21}),
        record<View3DBeam>({"Parameter::View3DBeam", "Beams", 21}),
        record<View3DDisplayMode>({"Parameter::View3DDisplayMode", "Display mode", 23}),
        record<View3DPart>({"Parameter::View3DPart", "Part", 21}),
        record<View3DWireOnly>({"Parameter::View3DWireOnly", "Wire frame only", 21, {}, {}, {}, on}),
        record<View3DWedge>({"Parameter::View3DWedge", "Wedge", 21}),
    };
    // EntryB001 to EntryB030 make 30 rows, the rows with names of their own another 38. Both
    // groups have to be counted again when the table changes.
    EXPECT_EQ(rows.size(), 68u);
    // Unlike the cursor rows, these are checked directly under root(), without an owner that is
    // filled with members first.
    rowsDataViewOption::checkRecords(root(), rows);
}

// The checks with startsWith() hold for a base at any depth, while the one with basePathOfRow()
// asks for the exact base.
TEST_F(DataViewOptionEntriesTest, pathsOfThePlainNodesAndTheSetUpOptionsNestTheirBases)
{
    // EntryB029 nests in EntryB008, and CircularRuler names EntryB029 as its base. A change to the
    // path of EntryB008 therefore reaches the rows above it as well.
    EXPECT_TRUE(Parameter::EntryB029::typePath().startsWith(Parameter::EntryB008::typePath()));
    EXPECT_EQ(Parameter::CircularRuler::basePathOfRow(), Parameter::EntryB029::typePath());
    // Two links of one chain: the path of EntryB009 starts with that of the set-up length leaf,
    // which in turn starts with that of the plain length leaf.
    EXPECT_TRUE(Parameter::EntryB009::typePath().startsWith(ComputedSetupLengthLeaf::typePath()));
    EXPECT_TRUE(ComputedSetupLengthLeaf::typePath().startsWith(ComputedLengthLeaf::typePath()));
    // EntryB005 is an option over unsigned int, which fits the 0u values that the table expects of
    // FrameStart.
    EXPECT_TRUE(Parameter::FrameStart::typePath().startsWith(Parameter::EntryB005::typePath()));
}

// The flag is handed over when the node is made and picks one word within an otherwise fixed
// label. Both values are tried, since the table above sees just one wording of each row.
TEST_F(DataViewOptionEntriesTest, flagDependentLabelsInsertTheWordOfTheNodesFlag)
{
    ParamLocker locker;
    // The third argument is the flag: true gives "low", the wording that the table also expects,
    // and false gives "high".
    Parameter::EntryB018 first(root(), QStringLiteral("firstGainKey"), true);
    Parameter::EntryB018 second(root(), QStringLiteral("secondGainKey"), false);
    EXPECT_EQ(first.displayName(), QStringLiteral("Gain (low)"));
    EXPECT_EQ(second.displayName(), QStringLiteral("Gain (high)"));
    // With the flag false the label ends in "reconstruction", where the table has "focus".
    rowsDataViewOption::Computed<Parameter::EntryB030> clear(root(), QStringLiteral("amplitude"), false);
    EXPECT_EQ(clear.displayName(), QStringLiteral("Amplitude of the reconstruction"));
    // The second text has a wording of its own and is not a shortened display name, so it has to
    // be checked separately.
    EXPECT_EQ(clear.translatedSecondText(), QStringLiteral("Gain (auto)"));
}

// The colour row holds no show state. It asks the show options that stand beside it under the same
// parent, so all four have to be made in one group. One option with its first flag set is enough,
// and the second flag does not count.
TEST_F(DataViewOptionEntriesTest, lineColoursAreShownWhileAnyShowOptionHasItsFirstFlag)
{
    ParamLocker locker;
    Param group(root(), QStringLiteral("options"));
    auto *tcg = new Parameter::TcgShow(&group, QStringLiteral("tcgShow"));
    auto *dac = new Parameter::DacShow(&group, QStringLiteral("dacShow"));
    auto *dgs = new Parameter::DgsShow(&group, QStringLiteral("dgsShow"));
    auto *colour = new Parameter::EntryB020(&group, QStringLiteral("lineColor"));
    // Newly made options have their first flag unset, so the answer starts as false.
    EXPECT_FALSE(colour->anyShowOptionShown());
    // Round 0 sets the first flag of tcg alone, round 1 that of dac, round 2 that of dgs. The same
    // three calls clear it in the other two, so a row that left out one of the options would fail
    // in that option's round.
    for (int shown = 0; shown < 3; ++shown) {
        SCOPED_TRACE(shown);
        // The second flag of tcg stays set in each round, also in those where its first flag is
        // off and another option has to give the answer.
        tcg->setOptionFlags(shown == 0, true);
        dac->setOptionFlags(shown == 1, false);
        dgs->setOptionFlags(shown == 2, false);
        EXPECT_TRUE(colour->anyShowOptionShown());
    }
    // Round 2 left the first flag of dgs set, and this call clears it. Afterwards no option has
    // its first flag, while tcg and dgs both have the second, so an answer of true could only come
    // from the wrong flag.
    dgs->setOptionFlags(false, true);
    EXPECT_FALSE(colour->anyShowOptionShown()) << "the second flag alone";

    Parameter::EntryB020 alone(nullptr, QStringLiteral("alone"));
    // Without a parent there is no group to ask, and the row throws instead of answering false.
    EXPECT_THROW(alone.anyShowOptionShown(), HException);
}

// The rulers serve as the comparison: they sit in the same node and are written in each mode, so a
// missing grids element is due to the grids row and not to the snapshot.
TEST_F(DataViewOptionEntriesTest, gridsAreWrittenOnlyAboveTheIdentityMode)
{
    ParamLocker locker;
    Param options(root(), QStringLiteral("options"));
    auto *grids = new rowsDataViewOption::Computed<Parameter::Grids>(&options, QStringLiteral("grids"));
    auto *rulers = new rowsDataViewOption::Computed<Parameter::Rulers>(&options, QStringLiteral("rulers"));
    // The test relies on the numeric order of the modes: file, normal and identity count as low,
    // observation and debug lie above. A new mode placed between them would move this boundary.
    for (hmi::param::XmlMode mode : {hmi::param::XmlFromFile, hmi::param::XmlNormal, hmi::param::XmlIdentity,
                                     hmi::param::XmlObservation, hmi::param::XmlDebug}) {
        SCOPED_TRACE(int(mode));
        // A snapshot is bound to one mode, so each round needs its own.
        hmi::param::XmlSnapshot snapshot(&options, mode);
        // Called directly to see the returned element. A null element is how a row says that it
        // writes nothing in this mode.
        EXPECT_FALSE(rulers->writeXml(snapshot).isNull()) << "an option like the grids";
        // Both sides are booleans: the grids must return null in the three low modes and a real
        // element in the other two.
        EXPECT_EQ(grids->writeXml(snapshot).isNull(), mode <= hmi::param::XmlIdentity);
        // The document element stands for the options node, and its child elements carry the names
        // that the params were given.
        const QDomElement element = snapshot.documentElement();
        // In the low modes the null return above is the whole check. Above them the element must
        // also be found in the document under the name "grids".
        if (mode > hmi::param::XmlIdentity) {
            EXPECT_FALSE(element.firstChildElement(QStringLiteral("grids")).isNull());
        }
    }
}

} // namespace

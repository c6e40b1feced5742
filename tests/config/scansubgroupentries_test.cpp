// Every member class of the scan's sub-group and of its processing group
// answers its row; the processing list makes processing groups; the scan
// list makes scans by type name and carries them through XML unchanged.

#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "config/scan/processingconfiggroup.h"
#include "config/scan/scansubgroupgamma.h"
#include "param/catalogue/extendedscanentries.h"
#include "param/catalogue/scanstructures.h"
#include "param/catalogue/scantypeentries.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "common/testfilenode.h"
#include "entryrow.h"

#include <memory>

namespace {

using namespace entryrow;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

class ScanSubgroupEntriesTest : public ParamTreeTest
{
};

TEST_F(ScanSubgroupEntriesTest, subgroupMemberClassesAnswerTheirRows)
{
    using G = ScanSubgroupGamma;
    using namespace scansubgroupgamma;
    // The four values after the flags and the 1 run from the lowest and the highest to the first
    // value and the step. The focus mode reads 0, 2, 2, 1: three choices, starting on the last,
    // which is also what a new beam scan holds. StepEnd starts with kApertureEnd, so a change of
    // that constant moves two rows.
    const std::vector<EntryRow> rows = {
        entry<G::FocusMode>("focusMode", "Focus", 0x01, 1, choice<ThreeWayChoiceR>(0), choice<ThreeWayChoiceR>(2),
                            choice<ThreeWayChoiceR>(2), choice<ThreeWayChoiceR>(1)),
        entry<G::ApertureStart>("apertureStart", "First aperture", 0x09, 1, 0.0, kApertureLimit, kApertureStart,
                                kApertureStep, 2, Unit::Millimetre),
        entry<G::ApertureEnd>("apertureEnd", "Last aperture", 0x09, 1, 0.0, kApertureLimit, kApertureEnd, kApertureStep,
                              2, Unit::Millimetre),
        entry<G::FocusOffset>("focusOffset", "Focus offset", 0x09, 1, -200.0, 200.0, kFocusOffset, 1.0, 1,
                              Unit::Percent),
        entry<G::StepStart>("stepStart", "First step", 0x09, 1, 0.0, kApertureLimit, kStepStart, kApertureStep, 2,
                            Unit::Millimetre),
        entry<G::StepEnd>("stepEnd", "Last step", 0x09, 1, 0.0, kApertureLimit, kApertureEnd, kApertureStep, 2,
                          Unit::Millimetre),
        entry<G::SweepDirection>("sweep", "Sweep", 0x09, 1, choice<TwoWayChoiceJ>(0), choice<TwoWayChoiceJ>(1),
                                 choice<TwoWayChoiceJ>(0), choice<TwoWayChoiceJ>(1)),
        entry<G::FocusDepthValue>("focusDepth", nullptr, 0x11, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<G::ElementPattern>("pattern", "Pattern", 0x09, 1, choice<ThreeWayChoiceB>(0), choice<ThreeWayChoiceB>(2),
                                 choice<ThreeWayChoiceB>(0), choice<ThreeWayChoiceB>(1)),
    };
    checkMadeEntries(root(), rows);
}

TEST_F(ScanSubgroupEntriesTest, processingGroupMemberClassesAnswerTheirRows)
{
    using P = ProcessingConfigGroup;
    using namespace processingconfiggroup;
    // The rows state what the classes answer when they are made for the check. The bounds are
    // written with the group's own constants where it has them, so a changed limit moves the row
    // along, while a changed key, label or flag has to be edited here. ElementLimit takes unsigned
    // literals for an unsigned count: 0 to 3, starting at 2, in steps of 1.
    const std::vector<EntryRow> rows = {
        entry<P::FilterEnabled>("filter", "Filter", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<P::FilterAutomatic>("automatic", "Automatic", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<P::Rectify>("rectify", "Rectify", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<P::FilterGain>("gain", "Filter gain", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 1, Unit::Decibel),
        entry<P::FilterVelocity>("velocity", "Velocity", 0x01, 1, kVelocityFloor, kVelocityLimit, kVelocity, kStep, 3,
                                 Unit::MillimetrePerMicrosecond),
        entry<P::FilterAttenuation>("attenuation", "Attenuation", 0x01, 1, 0.0, kAttenuationLimit, 0.0, kStep, 4,
                                    Unit::DecibelPerMillimetre),
        entry<P::FilterRatio>("ratio", "Ratio", 0, 1, kLowest, kLargest, 0.0, 1.0, 10),
        entry<P::FilterThreshold>("threshold", "Threshold", 0x01, 1, kLowest, kCutLimit, 0.0, 1.0, 1, Unit::Decibel),
        entry<P::FilterResponse>("diameter", "Diameter", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::FilterShape>("shape", "Shape", 0x01, 1, choice<ThreeWayChoiceF>(0), choice<ThreeWayChoiceF>(2),
                              choice<ThreeWayChoiceF>(0), choice<ThreeWayChoiceF>(1)),
        entry<P::FilterLowCut>("lowCut", "Low cut", 0x01, 1, 0.0, kCutLimit, 0.0, 1.0, 1, Unit::Millimetre),
        entry<P::CommonElementValue>("common", "Common value", 0x0B, 1, 0.0, kCutLimit, kCommonValue, 1.0, 1,
                                     Unit::Millimetre),
        entry<P::ElementLimit>("limit", "Element limit", 0x01, 1, 0u, 3u, 2u, 1u),
        entry<P::ElementMode>("mode", "Element mode", 0x01, 1, choice<ThreeWayChoiceB>(0), choice<ThreeWayChoiceB>(2),
                              choice<ThreeWayChoiceB>(0), choice<ThreeWayChoiceB>(1)),
        entry<P::ProcessingWindow>("window", "Window", 0x01, 1, choice<ThreeWayChoiceF>(0), choice<ThreeWayChoiceF>(2),
                                   choice<ThreeWayChoiceF>(0), choice<ThreeWayChoiceF>(1)),
        entry<P::ProcessingLogged>("logged", "Log", 0x17, 1, kNo, kYes, kNo, kYes),
    };
    checkMadeEntries(root(), rows);
    // The expected path is spelled out as text and hung on the path of the enumeration parameter.
    // Renaming one of the three classes, or taking a level out, therefore fails here even when the
    // classes still agree among themselves.
    EXPECT_EQ(P::ProcessingWindow::typePath(),
              hmi::param::EnumParam<ThreeWayChoiceF>::typePath()
                  + QStringLiteral("[Parameter::WindowChoiceBase][Parameter::WindowChoice]"
                                   "[ProcessingConfigGroup::ProcessingWindow]"))
        << "three levels below the enumeration leaf";
}

TEST_F(ScanSubgroupEntriesTest, structureAndFurtherMemberClassesAnswerTheirRows)
{
    using namespace Parameter;
    // The switches and times carry a range, the groups at the end do not, since they hold members
    // and no value of their own. The leading :: picks the sub-group classes at global scope, which
    // the using directive for Parameter could otherwise make ambiguous.
    const std::vector<EntryRow> rows = {
        entry<FitShown>("fitShown", "Fitted line", 0x01, 1, kNo, kYes, kNo, kYes),
        entry<FileHoldsEncodedScans>("encoded", nullptr, 0, 1, kNo, kYes, kNo, kYes),
        entry<FileHoldsTfmData>("tfm", nullptr, 0, 1, kNo, kYes, kNo, kYes),
        entry<FileHoldsProcessing>("processing", nullptr, 0, 1, kNo, kYes, kNo, kYes),
        entry<FileHoldsCursors>("cursors", nullptr, 0, 1, kNo, kYes, kNo, kYes),
        entry<SettingsGroupDelay>("delay", "Group delay", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 2, Unit::Microsecond),
        entry<SettingsGroupDuration>("duration", "Group duration", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 2,
                                     Unit::Microsecond),
        entry<SettingsGroupPeriod>("period", "Group period", 0x01, 1, kLowest, kLargest, 0.0, 1.0, 2,
                                   Unit::Microsecond),
        entry<::ScanSubgroupAlpha>("subgroupAlpha", nullptr, 0, 1),
        entry<::ScanSubgroupBeta>("subgroupBeta", nullptr, 0, 1),
        entry<OmegaScanGroup>("omega", nullptr, 0, 1),
        entry<BeamValueGroup>("beams", nullptr, 0, 1),
        entry<FmcReconstructionGroup>("reconstruction", nullptr, 0, 1),
    };
    checkMadeEntries(root(), rows);
}

TEST_F(ScanSubgroupEntriesTest, theIndexedValuesAreOneClassToldApartByTheirIndex)
{
    ParamLocker locker;
    // The group is declared before its two values, so it is destroyed after them and is still
    // there as their parent when they go.
    ScanSubgroupGamma group(root(), QStringLiteral("gamma"));
    ScanSubgroupGamma::SubgroupIndexedValue first(&group, QStringLiteral("first"), 1);
    ScanSubgroupGamma::SubgroupIndexedValue second(&group, QStringLiteral("second"), 2);
    // The index comes in through the constructor and belongs to the object, not to the class. Code
    // that looks at the type name alone cannot tell the two values apart and has to ask
    // memberIndex().
    EXPECT_EQ(first.elementTypeName(), second.elementTypeName());
    EXPECT_EQ(first.elementTypeName(), QStringLiteral("ScanSubgroupGamma::SubgroupIndexedValue"));
    EXPECT_EQ(first.memberIndex(), 1);
    EXPECT_EQ(second.memberIndex(), 2);
    // Flags and bounds do not depend on the index, so the same expectations serve both.
    for (const auto *value : {&first, &second}) {
        EXPECT_EQ(value->extraFlags(), 0x01);
        EXPECT_EQ(value->maximum(), scansubgroupgamma::kIndexedLimit);
        EXPECT_EQ(value->minimum(), scansubgroupgamma::kIndexedFloor);
    }
}

TEST_F(ScanSubgroupEntriesTest, theProcessingListMakesProcessingGroupsAndRefusesOtherNodes)
{
    ParamLocker locker;
    ProcessingConfigGroup group(root(), QStringLiteral("processing"));
    // The list may be empty and has no upper limit, so the number of elements gives checkCount no
    // reason to fail in this test. What makes it fail below is the class of an element.
    ProcessingConfigGroup::ProcessingElements list(&group, QStringLiteral("elements"), 0,
                                                   hmi::param::ParamList::NoLimit);
    EXPECT_EQ(list.elementTypeName(), QStringLiteral("ProcessingConfigGroup::ProcessingElements"));
    ASSERT_NE(list.append(ProcessingGroup::typeName()), nullptr);
    ASSERT_NE(list.append(QString()), nullptr) << "the default element is a processing group";
    ASSERT_EQ(list.count(), 2);
    // Index 1 is the element appended without a type name, so this cast is what proves the
    // default. The ASSERT on the count keeps at(1) within the list.
    EXPECT_NE(dynamic_cast<ProcessingGroup *>(list.children().at(1)), nullptr);
    QString message = QStringLiteral("");
    EXPECT_TRUE(list.checkCount(false, &message));
    // The node gets into the list through its parent argument and not through append(), so no type
    // name is looked up for it. checkCount has to notice it afterwards: it passed a moment ago
    // with the same list and now fails, naming the newcomer.
    new Param(&list, QStringLiteral("stranger"));
    EXPECT_FALSE(list.checkCount(false, &message));
    EXPECT_TRUE(message.contains(QLatin1String("stranger"))) << message.toStdString();
}

TEST_F(ScanSubgroupEntriesTest, theScanListMakesScansByTypeNameAndCarriesThemThroughXml)
{
    ParamLocker locker;
    TestFileNode file(root(), QStringLiteral("file"));
    ScanList scans(&file, QStringLiteral("scans"));
    Param *fmc = scans.append(FmcScan::typeName());
    Param *omega = scans.append(ScanTypeOmega::typeName());
    // These assertions must hold before the next step, which reaches the scan with an unchecked
    // static_cast.
    ASSERT_NE(dynamic_cast<FmcScan *>(fmc), nullptr);
    ASSERT_NE(dynamic_cast<ScanTypeOmega *>(omega), nullptr);
    static_cast<FmcScan *>(fmc)->scanParameters()->scanStartValue()->setValue(7.5);

    // The identity form names each element's type.
    const XmlSnapshot written(&scans, hmi::param::XmlIdentity);
    ScanList copy(&file, QStringLiteral("copy"));
    // The snapshot is restored into an empty list beside the first one, so the scans in it can
    // come only from the type names in the XML.
    written.restoreInto(&copy);
    // The written form contains the list's own key. Without the same name the two texts would
    // differ in that place even if all the scans agreed.
    copy.setObjectName(QStringLiteral("scans"));
    // Comparing the whole text covers every member that is written, including those this test does
    // not name. The checks below then look at the restored objects themselves.
    EXPECT_EQ(XmlSnapshot(&copy, hmi::param::XmlIdentity).toString(), written.toString());
    ASSERT_EQ(copy.count(), 2);
    // The order of the elements is kept, so the FMC scan is at 0 and the omega scan at 1. The
    // value 7.5 set before writing has to be found again in the first.
    auto *fmcCopy = dynamic_cast<FmcScan *>(copy.children().at(0));
    ASSERT_NE(fmcCopy, nullptr);
    EXPECT_EQ(fmcCopy->scanParameters()->scanStartValue()->value(), 7.5);
    EXPECT_EQ(static_cast<KindTaggedNode *>(copy.children().at(1))->scanKind(), 6);
}

} // namespace

// Which options of a 2-D view a frame offers for the view's type and scan, on
// a view structure of a real open file: the shown marks and reset values by
// view type, scan kind and scan flags, the display switches handed back, the
// second run that tells nobody, and the two options carried into the view.
#include "testview.h"

#include "views/framework/optionapplicability.h"
#include "views/framework/paletteregistry.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"
#include "common/testleaves.h"

#include <QVariant>

#include <vector>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;
using namespace optionapplicability;

namespace {

// A view's structure in the file's list of views, on the file's first scan.
class OptionApplicabilityTest : public OpenFileTest
{
protected:
    // Runs the base set-up first, since the open file it provides is where both the scan list and
    // the view list come from. The new view is appended with the type name of DataViewParams,
    // which is what makes the cast of the result valid, and is tied to the first scan by key.
    void SetUp() override
    {
        OpenFileTest::SetUp();
        ParamLocker locker;
        scans = file->configRoot()->scans();
        scanKey = scans->childAt(0)->objectName();
        view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        view->setScanKey(scanKey);
    }

    // The scan with its kind, its own receiver flag and its path mode.
    void setScan(int kind, bool separateReceiver, int pathMode)
    {
        // The lock covers the whole change, so the kind, the receiver flag and the path mode are
        // written under one hold.
        ParamLocker locker;
        auto *element = static_cast<KindTaggedNode *>(scans->child(scanKey));
        // A kind set by an earlier table row stays on the scan, so the switch is made only when
        // the row asks for another one.
        if (element->scanKind() != kind) {
            ASSERT_TRUE(element->scanParameters()->scanKind()->setKind(kind));
        }
        // Looked up again by key, because the pointer from before the kind change need not be the
        // element that now stands under that key. Everything after this line must use the new
        // pointer.
        element = static_cast<KindTaggedNode *>(scans->child(scanKey));
        element->scanParameters()->separateRxProbe()->setValue(separateReceiver);
        leaf(element, "choiceSettingB")->setValueFromVariant(uint(pathMode));
        // Reads the path mode back, so that a value the leaf did not take fails here and not later
        // as a puzzling mark.
        ASSERT_EQ(leaf(element, "choiceSettingB")->integerValue(), pathMode);
    }

    // Finds a leaf by key below the group. The cast gives null both for a missing child and for a
    // child that is not a leaf, and the key is printed with the failure.
    static Leaf *leaf(Param *group, const char *key)
    {
        auto *found = qobject_cast<Leaf *>(group->findChild(QLatin1String(key)));
        EXPECT_NE(found, nullptr) << key;
        return found;
    }

    Leaf *option(const char *key) const { return leaf(view->options(), key); }
    bool isShown(const char *key) const
    {
        // The shown mark belongs to ShownOption, a class beside Leaf, hence the cross cast. Being
        // a cast to a reference, it throws std::bad_cast for an option without a mark, so isShown
        // suits only keys that carry one.
        return dynamic_cast<hmi::param::ShownOption &>(*option(key)).firstOptionFlag();
    }

    // Stores the type in the view's own structure. The functions under test also take a view type
    // as an argument, so the table test passes the same number to both.
    void setViewType(int type)
    {
        ParamLocker locker;
        static_cast<Parameter::EntryA029 *>(view->viewTypeLeaf())->setValue(ThirtyFourWayChoice(type));
    }

    // Both pointers are borrowed from the open file's tree; the fixture never deletes them. The
    // scan is held by key instead of by pointer, as setScan may change its element.
    ScanList *scans = nullptr;
    QString scanKey;
    DataViewParams *view = nullptr;
};

// An option's mark after the run, and its value where the row checks one.
struct Mark
{
    const char *key;
    bool shown;
    // An invalid variant, the default, means that only the mark is checked. An int is compared as
    // an integer and everything else as text, so a bool true is matched as "true".
    QVariant value = QVariant();
};

// One row of the table: the inputs of setScan and setViewType, then what the run must leave
// behind. Options that a row does not list are not checked for it.
struct Case
{
    const char *name;
    int viewType;
    int scanKind;
    bool separateReceiver;
    int pathMode;
    std::vector<Mark> marks;
    // Tells whether the circular ruler's switch survives the run. It decides the expected return
    // value, apart from the marks, and only the beam scan's content scene sets it.
    bool keepsCircularRuler;
};

// Differs from the no-reference text, so a reset of the option can be told from a value that was
// kept.
const char kReference[] = "none of the file's";
constexpr int kAllSwitches = TopRulerSwitch | BottomRulerSwitch | LeftRulerSwitch | RightRulerSwitch
    | VerticalGridSwitch | HorizontalGridSwitch | GridDotsSwitch | CircularRulerSwitch;

// All rows work on the same view and scan, so each one first puts the options into a known state.
// It then runs the function, checks the marks and the returned switches, and runs it again to show
// that a settled view is left alone.
TEST_F(OptionApplicabilityTest, eachViewTypeAndScanShowsItsOptionsAndResetsTheRestOnce)
{
    // Besides the reference option, this text is also the value expected of the hidden minimum,
    // maximum and average line colours in the plain scan's row.
    const QString noReference = DataViewOptions::noReferenceText();
    const QString rainbow = PaletteRegistry::defaultPaletteName();
    const QString yellow = QStringLiteral("yellow");
    // Several rows differ in one input to isolate a rule. The last two change only the path mode:
    // 0 offers the depth path to a TFM scan and 2 does not. Mode 0 alone is not enough, since the
    // full-matrix and secondary TFM rows also use it and expect the option hidden.
    const Case cases[] = {
        {"an A-scan shows its curves and no palette",
         AScanViewType,
         BeamScanKind,
         false,
         1,
         {{keys::palette, false},
          {keys::palettePos, false},
          {keys::dacShow, true},
          {keys::dgsShow, true},
          {keys::tcgShow, true},
          {keys::curveEdit, true},
          {keys::viewGateIndication, true},
          {keys::iftCulling, true},
          {keys::partOverlay, true, true},
          {keys::nbSkips, true},
          {keys::circularRuler, false, false},
          {keys::aspectRatioModeToggle, false},
          {keys::envelopeMode, true, true},
          {keys::referenceAScan, true, kReference},
          {keys::depthPath, true},
          {keys::scrollingMode, false},
          {keys::viewTag, true, true},
          {keys::depthAmplitude, false},
          {keys::showBScan, false},
          {keys::curLineColor, false}},
         false},
        {"a scene of a full-matrix capture has no circular ruler and keeps its aspect",
         SceneViewType,
         FmcScanKind,
         false,
         0,
         {{keys::circularRuler, false, false},
          {keys::aspectRatioModeToggle, true},
          {keys::partOverlay, true, true},
          {keys::nbSkips, true},
          {keys::iftCulling, true},
          {keys::palette, true},
          {keys::dacShow, false},
          {keys::curveEdit, false},
          {keys::viewGateIndication, false},
          {keys::viewTag, true, true},
          {keys::envelopeMode, false, false},
          {keys::referenceAScan, false, noReference},
          {keys::depthAmplitude, false},
          {keys::extractionResolution, false},
          {keys::depthPath, false}},
         false},
        {"a scene of a beam scan keeps its circular ruler",
         ContentSceneViewType,
         BeamScanKind,
         false,
         1,
         {{keys::circularRuler, true, true}, {keys::aspectRatioModeToggle, false}, {keys::iftCulling, true}},
         true},
        {"a line graph draws its envelope",
         FocalLawGraphViewType,
         BeamScanKind,
         false,
         1,
         {{keys::envelopeMode, true, true},
          {keys::referenceAScan, true, kReference},
          {keys::viewTag, true, true},
          {keys::palette, true},
          {keys::partOverlay, false, false},
          {keys::nbSkips, false},
          {keys::circularRuler, false, false}},
         false},
        {"a B-scan with its own receiver has no reference and no depth path",
         SecondMetalPathViewType,
         BeamScanKind,
         true,
         1,
         {{keys::envelopeMode, false, false},
          {keys::referenceAScan, false, noReference},
          {keys::viewTag, false, false},
          {keys::auxValueA, true},
          {keys::auxValueB, true},
          {keys::partOverlay, true, true},
          {keys::depthPath, false},
          {keys::aspectRatioModeToggle, false}},
         false},
        {"a plain scan's line graph shows only the current line",
         BeamSectionViewType,
         PlainScanKind,
         false,
         1,
         {{keys::showBScan, true},
          {keys::curLineColor, true, yellow},
          {keys::minLineColor, false, noReference},
          {keys::maxLineColor, false, noReference},
          {keys::avgLineColor, false, noReference},
          {keys::depthAmplitude, true},
          {keys::depthPath, false, 1},
          {keys::viewTag, true, true},
          {keys::auxValueA, true}},
         false},
        {"a secondary TFM scan's line graph shows all four lines",
         BeamProfileImageViewType,
         SecondaryTfmScanKind,
         false,
         0,
         {{keys::curLineColor, true},
          {keys::minLineColor, true},
          {keys::maxLineColor, true},
          {keys::avgLineColor, true},
          {keys::depthPath, false, 1}},
         false},
        {"a scrolling value view of a full-matrix capture offers its resolution",
         MasterRegionEndViewType,
         FmcScanKind,
         false,
         0,
         {{keys::scrollingMode, true},
          {keys::depthAmplitude, true},
          {keys::extractionResolution, true},
          {keys::partOverlay, true, true},
          {keys::aspectRatioModeToggle, false},
          {keys::showBScan, false},
          {keys::auxValueA, false}},
         false},
        {"a fixed-palette view hides its palette",
         GeometricDepthViewType,
         BeamScanKind,
         false,
         1,
         {{keys::palette, false, rainbow},
          {keys::scrollingMode, true},
          {keys::partOverlay, false, false},
          {keys::nbSkips, false},
          {keys::auxValueA, false}},
         false},
        {"the encoded view scrolls with the encoder",
         CursorProjectionTopViewType,
         BeamScanKind,
         false,
         1,
         {{keys::encodedScrollingMode, true}, {keys::scrollingMode, false}, {keys::depthAmplitude, true}},
         false},
        {"a TFM scan measured along its path offers the depth path",
         MetalPathViewType,
         TfmScanKind,
         false,
         0,
         {{keys::depthPath, true}, {keys::partOverlay, true, true}, {keys::auxValueA, true}},
         false},
        {"a TFM scan in another path mode does not",
         MetalPathViewType,
         TfmScanKind,
         false,
         2,
         {{keys::depthPath, false}},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setScan(c.scanKind, c.separateReceiver, c.pathMode);
        setViewType(c.viewType);
        {
            // Every option shown and set away from the neutral values, then
            // the switches as the view container's actions left them.
            ParamLocker locker;
            // With every mark raised beforehand, a hidden option after the run is the work of that
            // run and not left over from an earlier row. Members that have no mark are passed
            // over.
            for (Param *member : view->options()->children()) {
                if (auto *shown = dynamic_cast<hmi::param::ShownOption *>(member))
                    shown->setShown(true);
            }
            // These start as true so that a reset to false shows. The receiver row, for example,
            // expects the envelope mode and the view tag to come back as false.
            for (const char *key : {keys::partOverlay, keys::envelopeMode, keys::viewTag})
                option(key)->setValueFromVariant(true);
            option(keys::referenceAScan)->setValueFromVariant(QString::fromLatin1(kReference));
            // Any name other than the default palette would do: the fixed-palette row expects the
            // default back.
            option(keys::palette)->setValueFromVariant(QStringLiteral("Grey"));
            // Starts at 0 because the reset value is 1, as the plain scan and secondary TFM rows
            // check.
            option(keys::depthPath)->setValueFromVariant(0u);
            for (const char *key : {keys::rulerFlagA, keys::rulerFlagB, keys::rulerFlagC, keys::rulerFlagD})
                option(key)->setValueFromVariant(true);
            option(keys::gridFlagC)->setValueFromVariant(true);
            option(keys::circularRuler)->setValueFromVariant(true);
        }
        option(keys::gridFlagA)->setValueFromVariant(true);
        option(keys::gridFlagB)->setValueFromVariant(true);
        // All eight switches were just turned on, so the run must hand back all of them, less the
        // circular ruler's bit where that option is hidden and reset to false.
        const int expectedSwitches = c.keepsCircularRuler ? kAllSwitches : kAllSwitches & ~CircularRulerSwitch;
        // The test's own ParamLocker has gone out of scope by now; this holds for each call of the
        // function in these tests.
        EXPECT_EQ(applyOptionApplicability(view, c.viewType), std::optional<int>(expectedSwitches));
        {
            ParamLocker locker;
            for (const Mark &mark : c.marks) {
                SCOPED_TRACE(mark.key);
                EXPECT_EQ(isShown(mark.key), mark.shown);
                // The integer branch serves the depth path rows, whose expected value is 1. Bools,
                // names and colours go through the text comparison below.
                if (mark.value.userType() == QMetaType::Int) {
                    EXPECT_EQ(option(mark.key)->integerValue(), mark.value.toInt());
                } else if (mark.value.isValid()) {
                    EXPECT_EQ(option(mark.key)->variantValue().toString(), mark.value.toString());
                }
            }
        }

        // Created only after the first run, so the changes made by that run are not counted. It
        // watches each member of the options.
        testing_leaves::CountingObserver *observer = nullptr;
        {
            ParamLocker locker;
            observer = new testing_leaves::CountingObserver(root(), QStringLiteral("observer"));
            for (Param *member : view->options()->children())
                observer->watch(member);
        }
        // Taken just before the second run. The observer's count covers notifications, while an
        // equal stamp also rules out a change that was made without one.
        const quint64 stamp = view->options()->modificationStamp(true);
        EXPECT_EQ(applyOptionApplicability(view, c.viewType), std::optional<int>(expectedSwitches));
        EXPECT_EQ(observer->calls, 0) << "the second run tells nobody";
        EXPECT_EQ(view->options()->modificationStamp(true), stamp);
        // The observer was given the tree's root as parent, so it is removed under the lock. It
        // goes at the end of each row, before the next row rewrites the options.
        ParamLocker locker;
        delete observer;
    }
}

// Goes through three things that can be absent, one after the other: the view type, the scan
// behind the key, and the view's structure itself.
TEST_F(OptionApplicabilityTest, withoutAViewOrAScanFewOptionsAreOfferedAndAMissingStructureIsLogged)
{
    // With this same scan the table's A-scan row offers the depth path. That it is hidden further
    // down therefore comes from the missing view type and not from the scan.
    setScan(BeamScanKind, false, 1);
    {
        ParamLocker locker;
        option(keys::rulerFlagB)->setValueFromVariant(true);
        option(keys::palette)->setValueFromVariant(QStringLiteral("Grey"));
    }
    // Read before the run, which has to return the same set. Other switches may be on by default,
    // so only the bottom ruler's bit is checked by name, which also shows that the set is not
    // empty.
    const int bottomOnly = displaySwitchesOf(view);
    EXPECT_EQ(applyOptionApplicability(view, std::nullopt), std::optional<int>(bottomOnly));
    EXPECT_TRUE(bottomOnly & BottomRulerSwitch);
    {
        ParamLocker locker;
        for (const char *key : {keys::scrollingMode, keys::encodedScrollingMode, keys::auxValueA, keys::auxValueB,
                                keys::iftCulling, keys::depthPath}) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(isShown(key));
        }
        for (const char *key : {keys::palette, keys::dacShow, keys::circularRuler, keys::referenceAScan}) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(isShown(key));
        }
        // The palette stays offered without a view type, so the name written above must survive
        // instead of being reset to the default.
        EXPECT_EQ(option(keys::palette)->valueText(), QStringLiteral("Grey"));
    }

    // A scan key that names no scan of the file matches no scan kind and
    // offers no depth path.
    {
        ParamLocker locker;
        view->setScanKey(QStringLiteral("no such scan"));
    }
    EXPECT_EQ(applyOptionApplicability(view, SceneViewType), std::optional<int>(displaySwitchesOf(view)));
    {
        ParamLocker locker;
        // The full-matrix row of the table expects the opposite of both marks for this view type,
        // so an unknown scan is not taken for a full-matrix one.
        EXPECT_TRUE(isShown(keys::circularRuler));
        EXPECT_FALSE(isShown(keys::aspectRatioModeToggle));
    }
    // An A-scan view offered the depth path for the beam scan in the table; with no scan to be
    // found it must not.
    applyOptionApplicability(view, AScanViewType);
    {
        ParamLocker locker;
        EXPECT_FALSE(isShown(keys::depthPath));
    }

    // Without a structure the result is an empty optional, which differs from a set of switches
    // that is 0, and an error is logged. displaySwitchesOf has no such distinction and gives plain
    // 0.
    EXPECT_EQ(applyOptionApplicability(nullptr, AScanViewType), std::nullopt);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no parameter structure")));
    EXPECT_EQ(displaySwitchesOf(nullptr), 0);
}

// Writes the two options and reads them back through the functions that carry them to the view.
// Both functions also accept a null view and then give false and no samples.
TEST_F(OptionApplicabilityTest, theEnvelopeAndTheReferenceAScanReachTheViewFromTheOptions)
{
    const ReferenceAScan::Samples samples{3, -7, 12};
    QString known;
    {
        ParamLocker locker;
        // The returned string is what the reference option must hold to find these samples again,
        // as the first row below does.
        known = addReferenceAScan(file->configRoot()->referenceAScans(), QStringLiteral("weld root"), samples);
    }
    EXPECT_FALSE(envelopeModeOf(nullptr));
    EXPECT_TRUE(referenceAScanSamplesOf(nullptr).isEmpty());
    // Both values are tried, so an answer that ignores the option fails on one of them.
    for (bool envelope : {true, false}) {
        option(keys::envelopeMode)->setValueFromVariant(envelope);
        EXPECT_EQ(envelopeModeOf(view), envelope);
    }

    struct Row
    {
        QString name;
        ReferenceAScan::Samples samples;
        const char *logged; // null when nothing is logged
    };
    // Two of the rows give no samples, for different reasons. A name that the file's list does not
    // hold is logged as an error, while the no-reference text is an ordinary choice.
    const Row rows[] = {
        {known, samples, nullptr},
        {QStringLiteral("removed reference"), {}, "reference A-scan"},
        {DataViewOptions::noReferenceText(), {}, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        option(keys::referenceAScan)->setValueFromVariant(row.name);
        EXPECT_EQ(referenceAScanSamplesOf(view), row.samples);
        if (row.logged) {
            EXPECT_TRUE(tookLoggedError(QString::fromLatin1(row.logged)));
        }
    }
}

} // namespace

namespace {

// Writes sets of switches one after another to the same view and reads each back, then repeats the
// last write to show that unchanged values notify nobody.
TEST_F(OptionApplicabilityTest, displaySwitchesAreWrittenBackWithTheirShownMarks)
{
    struct Row
    {
        std::optional<int> viewType;
        int switches;
        bool gridsOffered;
    };
    // Neighbouring rows share few bits, so a write must clear switches as well as set them; the
    // row with 0 clears all that the one before it set. The third row keeps its horizontal grid
    // bit although the grids are not offered: hiding a switch does not change its value. The last
    // row must stay as it is, because the observer check after the loop relies on the state it
    // leaves.
    const Row rows[] = {
        {std::nullopt, TopRulerSwitch | GridDotsSwitch, true},
        {SceneViewType, LeftRulerSwitch | VerticalGridSwitch | CircularRulerSwitch, true},
        {GeometricDepthViewType, BottomRulerSwitch | RightRulerSwitch | HorizontalGridSwitch, false},
        {DepthScanViewType, 0, false},
        {FixedScaleDepthViewType, TopRulerSwitch, false},
        {BeamSectionViewType, kAllSwitches, true},
    };
    // The circular ruler is in neither list, so its value is checked through the switches but its
    // mark is not.
    const char *const rulers[] = {keys::rulerFlagA, keys::rulerFlagB, keys::rulerFlagC, keys::rulerFlagD};
    const char *const grids[] = {keys::gridFlagA, keys::gridFlagB, keys::gridFlagC};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.switches);
        EXPECT_EQ(gridSwitchesOffered(row.viewType), row.gridsOffered);
        {
            ParamLocker locker;
            // Lowered first, so that the raised marks checked below can only come from the write.
            for (const char *key : rulers)
                dynamic_cast<hmi::param::ShownOption &>(*option(key)).setShown(false);
        }
        writeDisplaySwitches(view, row.switches, row.gridsOffered);
        EXPECT_EQ(displaySwitchesOf(view), row.switches);
        ParamLocker locker;
        for (const char *key : rulers)
            EXPECT_TRUE(isShown(key)) << key;
        // The grids' marks follow the argument in both directions: they are offered in the first
        // two rows, hidden in the next three and offered again in the last.
        for (const char *key : grids)
            EXPECT_EQ(isShown(key), row.gridsOffered) << key;
    }

    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new testing_leaves::CountingObserver(root(), QStringLiteral("observer"));
        for (const char *key : rulers)
            observer->watch(option(key));
    }
    // Repeats exactly what the last row wrote, all switches on and the grids offered, so no ruler
    // has anything to report.
    writeDisplaySwitches(view, kAllSwitches, true);
    EXPECT_EQ(observer->calls, 0) << "unchanged switches tell nobody";
    // A null view has nothing to write to; the call only has to return.
    writeDisplaySwitches(nullptr, kAllSwitches, true);
    ParamLocker locker;
    delete observer;
}

} // namespace

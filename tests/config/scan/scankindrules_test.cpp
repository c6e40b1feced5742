// Members of a scan change their first value, their accepted values and
// their availability with the scan kind and a few switches; the instrument
// and the transmitting probe choose the acquisition frequency; the FMC
// scan's geometry table takes its probe watches once.

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scan/singleentrychoiceparam.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgevariantalpha.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/propagationmode.h"
#include "param/values/enumtypedleaf.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"
#include "common/testfilenode.h"
#include "common/testleaves.h"

#include <QDomDocument>
#include <QTextStream>

#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A scan of kind 5 with the bare extended structure: the kind's rules
// without the values an FMC scan sets over them.
class KindFiveTestScan : public ScanKindNode
{
public:
    // The base is complete before m_parameters is built, so scanKind() already answers 5 if the
    // parameters ask for it while they are being constructed.
    KindFiveTestScan(Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this, true)
    {
    }
    int scanKind() const override { return 5; }
    ScanConfig *scanParameters() override { return &m_parameters; }

private:
    // Held by value, so the pointer from scanParameters() is good for as long as the node lives,
    // and no longer.
    ScanConfig m_parameters;
};

// The tests build real configurations below one file node and read the scans' members back by
// name. The helpers number() and set() take their own ParamLocker, so a call made outside another
// lock is a transaction of its own and its effects have settled when it returns. Called under a
// lock the test already holds, they join that longer transaction, which is why several tests close
// a lock in an inner block before they go on.
class ScanKindRulesTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        // The base class makes root(), so its SetUp has to come first; the configurations are then
        // made below this node.
        m_file = new TestFileNode(root(), QStringLiteral("file"));
    }
    void TearDown() override
    {
        {
            // The inner block releases the lock before the base class takes down the tree, and the
            // file node has to go while its parent root still exists.
            ParamLocker locker;
            delete m_file;
        }
        ConfigTreeTest::TearDown();
    }

    // A configuration of its own (the list's kind rules keep some kinds
    // apart) for an instrument with these properties, whose first probe's
    // pulse has this width.
    ConfigRoot *configuration(const QByteArray &properties = QByteArray(), double pulseWidth = 0.0)
    {
        // The counter is static because the fixture is built anew for each test: ids run on as
        // rules1, rules2 and so on through the whole process, so no two configurations share an id
        // or a written profile.
        static int count = 0;
        const QString id = QStringLiteral("rules%1").arg(++count);
        // The profile is written before ConfigRoot is built with the same id. The check is an
        // EXPECT since the ASSERT macros return without a value and cannot stand in a function
        // that returns a pointer.
        EXPECT_TRUE(m_profiles.write(id, properties));
        ParamLocker locker;
        auto *made = new ConfigRoot(m_file, id, id);
        // The configuration's first probe, which a new scan designates.
        Param *probe = made->probes()->childCount() > 0
            ? made->probes()->childAt(0)
            : made->probes()->createElement(QStringLiteral("A"), ProbeConfig::typeName());
        // Set even for the default of 0.0, so the expected frequencies do not depend on the width
        // a new probe starts with. It is done before a scan is appended, so the scan finds the
        // width in place.
        static_cast<Leaf *>(probe->child(QStringLiteral("pulseWidth")))->setValueFromVariant(pulseWidth);
        return made;
    }
    // Without a configuration given, a fresh one is made, so two calls yield scans that do not
    // share a list or a probe. The result is null when the list made a node of another class;
    // callers therefore assert on it before use.
    template <typename T>
    ScanConfig *scanOf(ConfigRoot *in = nullptr)
    {
        ConfigRoot *where = in ? in : configuration();
        ParamLocker locker;
        auto *scan = dynamic_cast<T *>(where->scans()->append(T::typeName()));
        EXPECT_NE(scan, nullptr) << T::typeName().toStdString();
        return scan ? scan->scanParameters() : nullptr;
    }
    // The kind numbers of the tests become scan classes here: 4 gives a TfmScan and 5 an FmcScan.
    // A number outside 0 to 5 ends in the default branch, which the tests use for kind 6.
    ScanConfig *scanOfKind(int kind)
    {
        switch (kind) {
        case 0:
            return scanOf<BeamScan>();
        case 1:
            return scanOf<SecondaryTfmScan>();
        case 2:
            return scanOf<SettingsGroupBeta>();
        case 3:
            return scanOf<SettingsGroupAlpha>();
        case 4:
            return scanOf<TfmScan>();
        case 5:
            return scanOf<FmcScan>();
        default:
            return scanOf<ScanTypeOmega>();
        }
    }
    // The cast is not checked at run time, so the name must be that of a leaf directly below the
    // scan's element. Callers that need a more special class cast the result again.
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(name)));
    }
    static int number(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return member(scan, name)->integerValue();
    }
    // Choices take their value as an unsigned number.
    static bool set(ScanConfig *scan, const char *name, const QVariant &value)
    {
        ParamLocker locker;
        Leaf *leaf = member(scan, name);
        // Only an int given to an enumerated leaf is converted; a bool or a double, and an int for
        // a plain number, pass through as they are. The result is the leaf's own answer, so tests
        // that may set a value already held also compare the value.
        const bool choice = leaf->isEnumerated() && value.userType() == QMetaType::Int;
        return leaf->setValueFromVariant(choice ? QVariant(value.toUInt()) : value);
    }

private:
    // GoogleTest calls TearDown before it destroys the fixture's members, so the profile folder
    // outlives the file node deleted there.
    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
};

// Kind 4 is the one that differs in both respects: it starts at 0 and takes 0 and 2 only. The
// other kinds listed take all four values and start at 1.
TEST_F(ScanKindRulesTest, theFourWayChoiceStartsAndNarrowsWithTheKind)
{
    struct Case
    {
        int kind;
        int initial;
        QList<int> accepted;
    };
    // The FMC scan, the scan of kind 5, sets 1 over the 0 its kind gives.
    const Case cases[] = {{0, 1, {0, 1, 2, 3}}, {4, 0, {0, 2}}, {5, 1, {0, 1, 2, 3}}, {2, 1, {0, 1, 2, 3}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        ScanConfig *scan = scanOfKind(c.kind);
        ASSERT_NE(scan, nullptr);
        EXPECT_EQ(number(scan, "choiceSettingB"), c.initial);
        ParamLocker locker;
        QList<int> accepted;
        // The second half of a pair is the value. The lists are compared as they stand, so the
        // order in which the values are offered is checked too.
        for (const auto &pair : member(scan, "choiceSettingB")->allowedValues(true))
            accepted.append(pair.second.toInt());
        EXPECT_EQ(accepted, c.accepted);
    }
}

// The counterpart of the kind 5 row above: the FMC scan shows 1, while a node of the same kind
// without the FMC scan's own values shows 0. Together they prove that the 1 comes from the scan
// class and not from the kind.
TEST_F(ScanKindRulesTest, theFourWayChoiceOfABareKindFiveStructureStartsAtZero)
{
    ConfigRoot *where = configuration();
    ParamLocker locker;
    // Declared after the locker, so it is destroyed first, while the tree is still locked.
    const std::unique_ptr<KindFiveTestScan> scan(new KindFiveTestScan(where->scans(), QStringLiteral("kindFive")));
    EXPECT_EQ(number(scan->scanParameters(), "choiceSettingB"), 0);
}

// The TFM scan can hold a refused value; it is the validation that objects. The beam scan gets the
// same four values as a control and has to pass with each of them.
TEST_F(ScanKindRulesTest, aTfmScansFourWayChoiceOfAValueItDoesNotTakeIsInvalidAndSaysWhy)
{
    ScanConfig *tfm = scanOfKind(4);
    ScanConfig *beam = scanOfKind(0);
    ASSERT_TRUE(tfm && beam);
    for (int value = 0; value < 4; ++value) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        ParamLocker locker;
        for (ScanConfig *scan : {tfm, beam}) {
            Leaf *choice = member(scan, "choiceSettingB");
            // The choice may already stand at the value, as with 0 after the reset below; then it
            // is enough that it holds it.
            ASSERT_TRUE(choice->setValueFromVariant(QVariant(uint(value))) || choice->integerValue() == value);
            QString message = QStringLiteral("");
            const bool refused = scan == tfm && (value == 1 || value == 3);
            EXPECT_EQ(choice->preValidate(&message) == hmi::param::PreValidation::Invalid, refused);
            // The reason names the values a TFM scan takes, and the one it has.
            const auto named = [&message](int n) {
                return message.contains(hmi::param::enumValueName<FourWayChoiceF>(n));
            };
            // All three names have to appear exactly when the value is refused. With 3 on the TFM
            // scan the message must name 0, 2 and 3; with 2 it must not name them all.
            EXPECT_EQ(named(0) && named(2) && named(value), refused) << message.toStdString();
            // Back to a value both scans take, so that the lock is not released with a refused
            // value in the tree.
            choice->setValueFromVariant(QVariant(uint(0)));
        }
    }
}

// The flag depends on two inputs. Kind 5 has it at 1 from the start, kind 4 has it at 0 while the
// choice is 8 and at 1 once the choice is 0, and kind 0 keeps it at 0 even with the choice at 0.
TEST_F(ScanKindRulesTest, theKindFlagFollowsTheKindAndTheSubSamplingChoice)
{
    ScanConfig *tfm = scanOfKind(4);
    ScanConfig *fmc = scanOfKind(5);
    ScanConfig *beam = scanOfKind(0);
    ASSERT_TRUE(tfm && fmc && beam);
    EXPECT_EQ(number(tfm, "subSamplingSelector"), 8);
    EXPECT_EQ(number(tfm, "computedFlagB"), 0);
    EXPECT_EQ(number(fmc, "computedFlagB"), 1);
    // Both scans get the same choice, so the different flags read next can only come from their
    // kinds.
    ASSERT_TRUE(set(tfm, "subSamplingSelector", 0));
    ASSERT_TRUE(set(beam, "subSamplingSelector", 0));
    EXPECT_EQ(number(tfm, "computedFlagB"), 1) << "kind 4 with the choice at 0";
    EXPECT_EQ(number(beam, "computedFlagB"), 0) << "never for kind 0";
}

TEST_F(ScanKindRulesTest, theInterfaceTriggerIsOfferedByKind)
{
    // Indexed by the kind: 1, 2 and 6 offer the trigger.
    const bool offered[] = {false, true, true, false, false, false, true};
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        ScanConfig *scan = scanOfKind(kind);
        ASSERT_NE(scan, nullptr);
        ParamLocker locker;
        EXPECT_EQ(scan->iftActive()->isEnabled(), offered[kind]);
    }
    ScanConfig *kindOne = scanOfKind(1);
    ASSERT_NE(kindOne, nullptr);
    ASSERT_TRUE(set(kindOne, "separateRxProbe", true));
    ParamLocker locker;
    EXPECT_FALSE(kindOne->iftActive()->isEnabled()) << "kind 1 with a receiver of its own";
}

// Losing availability also turns the switch off, and regaining it does not turn it on again. Kinds
// 2 and 6 serve as controls: a separate receiver does not disable their trigger, so it stays on.
TEST_F(ScanKindRulesTest, theInterfaceTriggerTurnsOffOnlyWhenAReceiverOfItsOwnDisablesIt)
{
    struct Case
    {
        int kind;
        bool staysOn;
    };
    // Each scan is given a receiver of its own while its switch is on.
    const Case cases[] = {{1, false}, {2, true}, {6, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        ScanConfig *scan = scanOfKind(c.kind);
        ASSERT_NE(scan, nullptr);
        // The trigger has to be turned on before the receiver is separated, because for kind 1 it
        // is no longer available afterwards.
        ASSERT_TRUE(set(scan, "iftActive", true));
        ASSERT_TRUE(set(scan, "separateRxProbe", true));
        ParamLocker locker;
        EXPECT_EQ(scan->iftActive()->value(), c.staysOn);
        EXPECT_EQ(scan->iftActive()->isEnabled(), c.staysOn);
    }
    ScanConfig *kindOne = scanOfKind(1);
    ASSERT_NE(kindOne, nullptr);
    ASSERT_TRUE(set(kindOne, "iftActive", true));
    ASSERT_TRUE(set(kindOne, "separateRxProbe", true));
    // The receiver is joined again in a transaction of its own, after the one that turned the
    // trigger off has ended.
    ASSERT_TRUE(set(kindOne, "separateRxProbe", false));
    ParamLocker locker;
    EXPECT_TRUE(kindOne->iftActive()->isEnabled());
    EXPECT_FALSE(kindOne->iftActive()->value()) << "offered again, it stays off until turned on";
}

// Both directions of the switch have to mark the value and lead to a successful computation,
// although the result is 0.0 either way; the dirty mark is therefore what tells a computation from
// a stale value.
TEST_F(ScanKindRulesTest, theTriggerZeroedValueComputesWithTheSwitchOnAndOff)
{
    ScanConfig *scan = scanOfKind(2);
    ASSERT_NE(scan, nullptr);
    auto *zeroed = dynamic_cast<TriggerZeroedDoubleParam *>(member(scan, "computedValueF"));
    ASSERT_NE(zeroed, nullptr);
    // On comes first because the switch is off in a new scan; so each pass is a real change that
    // can mark the value.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        ASSERT_TRUE(set(scan, "iftActive", on));
        ParamLocker locker;
        // This has to be asked before value(), which computes and thereby clears the mark.
        EXPECT_TRUE(zeroed->isDirty()) << "the switch marks the value";
        EXPECT_EQ(zeroed->value(), 0.0);
        EXPECT_FALSE(zeroed->isDirty()) << "the computation succeeds";
    }
}

// For kind 0 with mode 0 the result is 0 even though the threshold is negative. With mode 1, or
// for kind 3 in mode 0, the sign decides: -1.0 gives 2, while 0.0 and 1.0 give 1, so zero counts
// with the positive side.
TEST_F(ScanKindRulesTest, theThresholdChoiceFollowsModeKindAndSign)
{
    struct Case
    {
        int kind;
        int mode;
        double threshold;
        int expected;
    };
    const Case cases[] = {{0, 0, -1.0, 0}, {0, 1, -1.0, 2}, {0, 1, 0.0, 1}, {3, 0, -1.0, 2}, {3, 0, 1.0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", mode " << c.mode << ", threshold " << c.threshold);
        ScanConfig *scan = scanOfKind(c.kind);
        ASSERT_NE(scan, nullptr);
        // The mode may be the one the scan starts with, so a false from set() is accepted when the
        // value is right.
        ASSERT_TRUE(set(scan, "choiceSettingC", c.mode) || number(scan, "choiceSettingC") == c.mode);
        ASSERT_TRUE(set(scan, "storedValueC", c.threshold) || c.threshold == 0.0);
        EXPECT_EQ(number(scan, "computedChoiceA"), c.expected);
        ParamLocker locker;
        EXPECT_FALSE(member(scan, "computedChoiceA")->isEnabled()) << "the interface trigger is off";
    }
}

// Two independent conditions govern the choice. Its switch being off makes it read-only and puts
// it back to 0; acquired data makes it read-only while the switch is on.
TEST_F(ScanKindRulesTest, theGatedChoiceResetsWithItsSwitchAndStaysWithAcquiredData)
{
    ConfigRoot *root = configuration();
    ScanConfig *scan = scanOf<BeamScan>(root);
    ASSERT_NE(scan, nullptr);
    {
        ParamLocker locker;
        EXPECT_FALSE(member(scan, "fmcPropagationModes")->isEditable()) << "its switch is off";
    }
    ASSERT_TRUE(set(scan, "autoFitAScan", true));
    ASSERT_TRUE(set(scan, "fmcPropagationModes", 2));
    {
        ParamLocker locker;
        EXPECT_TRUE(member(scan, "fmcPropagationModes")->isEditable());
    }
    // The choice stands at 2 here, so the 0 read next shows a reset and not merely a starting
    // value.
    ASSERT_TRUE(set(scan, "autoFitAScan", false));
    EXPECT_EQ(number(scan, "fmcPropagationModes"), 0);

    // The switch goes on again first, so that the acquisition flag is the only thing left that can
    // block editing.
    ASSERT_TRUE(set(scan, "autoFitAScan", true));
    ParamLocker locker;
    root->acquisitionDataFlag()->setValue(true);
    EXPECT_FALSE(member(scan, "fmcPropagationModes")->isEditable()) << "the file holds acquisition data";
}

// The choice offers 13 of its 17 modes. When read from XML, a name it no longer offers becomes 0
// and a missing value leaves the choice alone; only a file with acquisition data refuses an
// excluded name, since there a silent change of mode is not accepted.
TEST_F(ScanKindRulesTest, theGatedChoiceOffersNoExcludedModeAndReadsOlderNames)
{
    ConfigRoot *root = configuration();
    ScanConfig *scan = scanOf<BeamScan>(root);
    ASSERT_NE(scan, nullptr);
    auto *choice = dynamic_cast<SwitchGatedChoiceParam *>(member(scan, "fmcPropagationModes"));
    ASSERT_NE(choice, nullptr);
    ParamLocker locker;
    QStringList offered;
    // The offered values arrive as variants; indexOf turns each into its enum index, from which
    // the name is taken for comparison with the excluded names.
    for (const auto &pair : choice->allowedValues(false))
        offered.append(hmi::param::enumValueName<SeventeenWayChoiceC>(
            hmi::param::enumtypedleaf::indexOf(pair.second, qMetaTypeId<SeventeenWayChoiceC>())));
    EXPECT_EQ(offered.size(), 17 - 4);
    for (const QString &excluded : choice->excludedNames())
        EXPECT_FALSE(offered.contains(excluded)) << excluded.toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("LLT")));

    QDomDocument document;
    // A null pointer yields an element with no value attribute at all, which the reader has to
    // tell apart from one with a value it does not know.
    const auto element = [&document](const QString *value) {
        QDomElement e = document.createElement(QStringLiteral("fmcPropagationModes"));
        if (value)
            e.setAttribute(QStringLiteral("value"), *value);
        return e;
    };
    const QString second = hmi::param::enumValueName<SeventeenWayChoiceC>(LTPropagationMode);
    const QString obsolete = SwitchGatedChoiceParam::obsoleteName();
    const QString excluded = choice->excludedNames().at(1);
    const struct
    {
        const QString *stored; // null: no value attribute
        int expected;
    } cases[] = {{&second, 2}, {&obsolete, 0}, {&excluded, 0}, {nullptr, 0}};
    for (const auto &c : cases) {
        // LLT is 5, a result none of the stored names leads to, so a read that did nothing cannot
        // pass for one that gave 2 or 0.
        choice->setValue(LLTPropagationMode);
        const QDomElement e = element(c.stored);
        // A QDomElement is a handle to shared data, so passing it by const reference does not keep
        // the reader from altering the document. The text before and after is compared instead.
        const QString before = [&e] {
            QString text;
            QTextStream stream(&text);
            e.save(stream, 0);
            return text;
        }();
        choice->readXml(e);
        // Without an attribute the 5 set above has to survive, so the expected value in the table
        // counts only for rows with a stored name.
        EXPECT_EQ(number(scan, "fmcPropagationModes"), c.stored ? c.expected : 5)
            << (c.stored ? c.stored->toStdString() : "none");
        QString after;
        QTextStream stream(&after);
        e.save(stream, 0);
        EXPECT_EQ(after, before) << "the document is not changed";
    }
    EXPECT_EQ(SwitchGatedChoiceParam::defaultNames().first(),
              hmi::param::enumValueName<SeventeenWayChoiceC>(LLPropagationMode));

    root->acquisitionDataFlag()->setValue(true);
    // TL is 3, so both a fallback to 0 and a partly done read would show after the exception.
    choice->setValue(TLPropagationMode);
    try {
        choice->readXml(element(&excluded));
        ADD_FAILURE() << "a file of acquisition data cannot hold an excluded mode";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingObject);
        EXPECT_TRUE(e.message().contains(excluded)) << e.message().toStdString();
    }
    EXPECT_EQ(number(scan, "fmcPropagationModes"), 3) << "nothing was read";
    choice->readXml(element(&obsolete));
    EXPECT_EQ(number(scan, "fmcPropagationModes"), 0) << "an older name is read in any file";
}

// The property is a bit mask in which bit n offers value n: 4 offers only 2, and 6 offers 1 and 2.
// The pulse width picks a wanted value, and if that is not offered the lowest offered one is
// taken. With 31, the bits 0 to 4, the 5 wanted for a width of 1.0 is missing and 0 results. A
// width equal to a threshold does not yet count as beyond it.
TEST_F(ScanKindRulesTest, theAcquisitionFrequencyTakesTheOfferedValueNearestThePulse)
{
    struct Case
    {
        const char *properties;
        double pulseWidth;
        int expected;
    };
    const Case cases[] = {
        {"acquisitionFrequencies=4\n", 1.0, 2}, // only value 2 offered
        {"", 1.0, 5},                           // beyond both thresholds
        {"", SingleEntryChoiceParam::secondThreshold, 3},
        {"", SingleEntryChoiceParam::firstThreshold, 0},
        {"acquisitionFrequencies=31\n", 1.0, 0}, // 5 not offered: the first offered
        {"acquisitionFrequencies=6\n", 0.0, 1},  // the first offered from 0 upwards
        {"acquisitionFrequencies=0\n", 1.0, 0},  // none offered
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.properties << " pulse " << c.pulseWidth);
        ScanConfig *scan = scanOf<BeamScan>(configuration(c.properties, c.pulseWidth));
        ASSERT_NE(scan, nullptr);
        EXPECT_EQ(number(scan, "acquisitionFreqSelect"), c.expected);
    }
}

// Without the property all values but 4 are accepted. The exception belongs to the default only:
// 63 sets all six bits and brings 4 back, and 16 offers it alone.
TEST_F(ScanKindRulesTest, anInstrumentThatNamesNoFrequenciesOffersAllButTheFifth)
{
    const struct
    {
        const char *properties;
        QList<int> accepted;
    } cases[] = {
        {"", {0, 1, 2, 3, 5}},
        {"acquisitionFrequencies=63\n", {0, 1, 2, 3, 4, 5}},
        {"acquisitionFrequencies=16\n", {4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.properties);
        ScanConfig *scan = scanOf<BeamScan>(configuration(c.properties));
        ASSERT_NE(scan, nullptr);
        ParamLocker locker;
        auto *frequency = static_cast<SingleEntryChoiceParam *>(member(scan, "acquisitionFreqSelect"));
        QList<int> accepted;
        // The loop starts below the first value and runs up to valueCount itself, so numbers at
        // both ends of the enumeration are shown to be refused.
        for (int value = -1; value <= SingleEntryChoiceParam::valueCount; ++value) {
            if (frequency->accept(SixWayChoiceA(value)))
                accepted.append(value);
        }
        EXPECT_EQ(accepted, c.accepted);
    }
}

// The first row gives the two scans separate masks: 8 is bit 3 and 3 is bits 0 and 1. The other
// rows name one specific mask, and the scan without one falls back to the common 6, which is {1,
// 2}.
TEST_F(ScanKindRulesTest, theFrequenciesComeFromTheChannelsOfTheScansKind)
{
    // An extended scan drives multi-element channels, a plain scan a
    // single-element one; each block's set stands before the common one.
    const struct
    {
        const char *properties;
        QList<int> extended;
        QList<int> plain;
    } cases[] = {
        {"acquisitionFrequenciesMultiElement=8\nacquisitionFrequenciesSingleElement=3\n", {3}, {0, 1}},
        {"acquisitionFrequencies=6\nacquisitionFrequenciesSingleElement=32\n", {1, 2}, {5}},
        {"acquisitionFrequencies=6\nacquisitionFrequenciesMultiElement=48\n", {4, 5}, {1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.properties);
        // The local variable hides the fixture's function of the same name, hence the call through
        // this.
        ConfigRoot *configuration = this->configuration(c.properties);
        ScanConfig *extended = scanOf<BeamScan>(configuration);
        ScanConfig *plain = scanOf<SettingsGroupBeta>(configuration);
        ASSERT_NE(extended, nullptr);
        ASSERT_NE(plain, nullptr);
        ParamLocker locker;
        // The premise of the table, checked first: were both scans of the same structure, the two
        // expected lists would mean nothing.
        ASSERT_TRUE(extended->isExtended());
        ASSERT_FALSE(plain->isExtended());
        EXPECT_EQ(static_cast<SingleEntryChoiceParam *>(member(extended, "acquisitionFreqSelect"))->offeredValues(),
                  c.extended);
        EXPECT_EQ(static_cast<SingleEntryChoiceParam *>(member(plain, "acquisitionFreqSelect"))->offeredValues(),
                  c.plain);
    }
}

// Editing is blocked only when the single offered value is already in place. Mask 8 leaves just 3,
// which the scan takes by itself; mask 40 leaves 3 and 5, a real choice. With mask 0 the value
// rests at 0 without being accepted, so it is invalid and has to stay editable. In all four cases
// the leaf remains enabled.
TEST_F(ScanKindRulesTest, aFrequencyWithoutAlternativeIsNotEdited)
{
    const struct
    {
        const char *properties;
        bool valid;
        bool editable;
    } cases[] = {
        {"acquisitionFrequencies=8\n", true, false}, // one value: nothing to choose
        {"acquisitionFrequencies=0\n", false, true}, // none, and 0 is not offered: the user must mend it
        {"acquisitionFrequencies=40\n", true, true}, // two values
        {"", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.properties);
        ScanConfig *scan = scanOf<BeamScan>(configuration(c.properties));
        ASSERT_NE(scan, nullptr);
        ParamLocker locker;
        Leaf *frequency = member(scan, "acquisitionFreqSelect");
        EXPECT_EQ(frequency->isValid(), c.valid);
        EXPECT_TRUE(frequency->isEnabled(nullptr));
        EXPECT_EQ(frequency->isEditable(), c.editable);
    }
}

TEST_F(ScanKindRulesTest, theObservationFormOfTheFrequencyCarriesNoValue)
{
    ScanConfig *scan = scanOf<BeamScan>(configuration("acquisitionFrequencies=40\n"));
    ASSERT_NE(scan, nullptr);
    ParamLocker locker;
    Leaf *frequency = member(scan, "acquisitionFreqSelect");
    // Mask 40 offers 3 and 5, so 5 is a legal choice and there is a definite value that the other
    // forms have to write.
    ASSERT_TRUE(set(scan, "acquisitionFreqSelect", 5));
    frequency->commit();
    for (const hmi::param::XmlMode mode :
         {hmi::param::XmlNormal, hmi::param::XmlIdentity, hmi::param::XmlObservation, hmi::param::XmlDebug}) {
        SCOPED_TRACE(int(mode));
        hmi::param::XmlSnapshot snapshot(frequency, mode);
        const QDomElement element = snapshot.documentElement();
        EXPECT_EQ(element.tagName(), QStringLiteral("acquisitionFreqSelect"));
        // The element itself appears in all four modes; only the observation form leaves the
        // attribute out.
        EXPECT_EQ(element.hasAttribute(QStringLiteral("value")), mode != hmi::param::XmlObservation);
    }
}

// A change of the cut angle and a change of the wedge's class both have to reach whoever watches
// the wave mode, because either can alter which modes are accepted. The wedge is fetched from the
// probe at each use instead of being kept, as its class changes in between.
TEST_F(ScanKindRulesTest, theWaveModeIsTheWedgesChoiceAndHearsOfTheFirstWedge)
{
    ConfigRoot *root = configuration();
    ScanConfig *scan = scanOf<BeamScan>(root);
    ASSERT_NE(scan, nullptr);
    ParamLocker locker;
    auto *probe = static_cast<ProbeConfig *>(root->probes()->childAt(0));
    setProbeWedgeClass(probe, WedgeParams::typeName());
    auto *waveMode = dynamic_cast<hmi::param::EnumParam<TwoWayChoiceX> *>(member(scan, "waveMode"));
    ASSERT_NE(waveMode, nullptr) << "the wedge's own two-valued choice";
    EXPECT_TRUE(ScanWaveModeParam::typePath().contains(QStringLiteral("EnumParam<TwoWayChoiceX>")));
    auto *observer = new testing_leaves::CountingObserver(root, QStringLiteral("observer"));
    observer->watch(waveMode);
    // Added to the present angle, so it is a change whatever angle the wedge starts with.
    probe->wedge()->cutAngle()->setValueFromVariant(probe->wedge()->cutAngle()->value() + 5.0);
    EXPECT_GE(observer->calls, 1) << "a cut angle that may no longer suit the mode";
    // The count so far is kept so that the next check sees only calls caused by the change of
    // class.
    const int calls = observer->calls;
    setProbeWedgeClass(probe, WedgeVariantAlpha::typeName());
    EXPECT_GT(observer->calls, calls) << "the wedge list";
    // The wedge class of the start is put back, because the cases below cut this kind of wedge.
    setProbeWedgeClass(probe, WedgeParams::typeName());
    EXPECT_EQ(ScanWaveModeParam::wedgePaths().size(), 4);
    // A shear wave needs a cut wedge under the probe.
    const struct
    {
        double cutAngle;
        int mode;
        bool accepted;
    } cases[] = {{0.0, 1, false}, {0.0, 0, true}, {30.0, 1, true}};
    for (const auto &c : cases) {
        probe->wedge()->cutAngle()->setValueFromVariant(c.cutAngle);
        EXPECT_EQ(waveMode->accept(TwoWayChoiceX(c.mode)), c.accepted) << c.cutAngle << " " << c.mode;
    }
    // The last case left the cut at 30 degrees, where mode 1 is accepted.
    waveMode->setValue(TwoWayChoiceX(1));
    EXPECT_EQ(int(waveMode->value()), 1);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

// Mode 0 with a cut one degree beyond the first critical angle is invalid for kind 2 but valid for
// kind 0. For kind 2, either going one degree below the angle or changing to mode 1 makes it valid
// again. The reason has to name the wedge's path exactly when the scan is refused.
TEST_F(ScanKindRulesTest, aSingleElementScansWaveStaysBelowItsWedgesCriticalAngle)
{
    for (int kind : {2, 0}) {
        SCOPED_TRACE(kind);
        ScanConfig *scan = scanOfKind(kind);
        ASSERT_NE(scan, nullptr);
        ParamLocker locker;
        // Taken through the scan's own transmitter reference, so the wedge changed below is the
        // one this scan is judged by.
        auto *probe = dynamic_cast<ProbeConfig *>(scan->probeNameTx()->target());
        ASSERT_NE(probe, nullptr);
        setProbeWedgeClass(probe, WedgeParams::typeName());
        WedgeParams *wedge = probe->wedge();
        // A shear-wave wedge (type 1), which may be cut beyond the first
        // critical angle.
        ASSERT_EQ(int(wedge->type()->value()), 1);
        // The wedge's own wave mode is set before its critical angle is read and its cut changed;
        // the scan's wave mode is a separate value, set in each case.
        wedge->waveMode()->setValue(TwoWayChoiceX(1));
        ASSERT_EQ(int(wedge->waveMode()->value()), 1);
        const double first = wedge->firstCriticalAngle()->value();
        auto *waveMode = static_cast<ScanWaveModeParam *>(member(scan, "waveMode"));
        const struct
        {
            int mode;
            double cut;
            bool valid;
        } cases[] = {
            {0, first - 1.0, true}, {0, first + 1.0, kind != 2}, {1, first + 1.0, true}, {0, first - 1.0, true}};
        for (const auto &c : cases) {
            wedge->cutAngle()->setValueFromVariant(c.cut);
            // If the wedge did not take the cut, the case would judge another angle than the one
            // it names.
            ASSERT_DOUBLE_EQ(wedge->cutAngle()->value(), c.cut);
            waveMode->setValue(TwoWayChoiceX(c.mode));
            QString message(QLatin1String(""));
            EXPECT_EQ(waveMode->preValidate(&message) != hmi::param::PreValidation::Invalid, c.valid)
                << c.mode << " " << c.cut;
            EXPECT_EQ(message.contains(wedge->pathText()), !c.valid) << message.toStdString();
        }
    }
}

// The scan's frequency follows a probe that arrives after it, until the user chooses. The three
// values can be told apart: a width of 1.0 gives 5, the user picks 1, and going back to a width of
// 0.0 would give 0 if the scan still followed the probe.
TEST_F(ScanKindRulesTest, aScanBuiltBeforeItsFileHadProbesTakesTheFrequencyOfItsFirstProbe)
{
    ConfigRoot *root = configuration();
    {
        ParamLocker locker;
        // Deleting a probe takes it out of the list, so the count is asked again and the first
        // child is always the next to go.
        while (root->probes()->childCount() > 0)
            delete root->probes()->childAt(0);
    }
    ScanConfig *scan = scanOf<BeamScan>(root);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(number(scan, "acquisitionFreqSelect"), 0);
    {
        ParamLocker locker;
        Param *probe = root->probes()->createElement(QStringLiteral("late"), ProbeConfig::typeName());
        static_cast<Leaf *>(probe->child(QStringLiteral("pulseWidth")))->setValueFromVariant(1.0);
    }
    EXPECT_EQ(number(scan, "acquisitionFreqSelect"), 5);
    ASSERT_TRUE(set(scan, "acquisitionFreqSelect", 1));
    {
        ParamLocker locker;
        static_cast<Leaf *>(root->probes()->childAt(0)->child(QStringLiteral("pulseWidth")))->setValueFromVariant(0.0);
    }
    EXPECT_EQ(number(scan, "acquisitionFreqSelect"), 1) << "the user's choice stays";
}

// The FMC table's trigger watches paths below both probe references, the beam table's does not.
// Registering them again at each change would let the lists grow, so the test counts them after
// several changes.
TEST_F(ScanKindRulesTest, theFmcGeometryTableTakesItsProbeWatchesOnce)
{
    ScanConfig *fmc = scanOfKind(5);
    ScanConfig *beam = scanOfKind(0);
    ASSERT_TRUE(fmc && beam);
    auto *fmcTable =
        dynamic_cast<ProbeDependentArrayParam *>(fmc->element()->child(QStringLiteral("beamGeometryTable")));
    auto *beamTable =
        dynamic_cast<ProbeDependentArrayParam *>(beam->element()->child(QStringLiteral("beamGeometryTable")));
    ASSERT_TRUE(fmcTable && beamTable);
    // Three different values in separate transactions give the tables repeated occasions to update
    // before the registrations are counted.
    for (double start : {1.0, 2.0, 3.0}) {
        ASSERT_TRUE(set(fmc, "startPath", start));
        ASSERT_TRUE(set(beam, "startPath", start));
    }
    ParamLocker locker;
    // The registry is shared by the whole process, but it is asked for one pair of reference and
    // trigger at a time, so watches of other scans do not enter the counts.
    auto &registry = hmi::param::PathWatchRegistry::instance();
    EXPECT_TRUE(fmcTable->hasProbeWatches());
    const int paths = ProbeDependentArrayParam::probePaths().size();
    EXPECT_EQ(registry.pathLists(fmc->probeNameTx(), fmcTable->trigger()).size(), paths) << "registered once";
    EXPECT_EQ(registry.pathLists(fmc->probeNameRx(), fmcTable->trigger()).size(), paths);
    EXPECT_TRUE(fmcTable->trigger()->watchedParams().contains(
        fmc->element()->child(QStringLiteral("referenceAmplitudeDistance"))));
    EXPECT_FALSE(beamTable->hasProbeWatches());
    EXPECT_TRUE(registry.pathLists(beam->probeNameTx(), beamTable->trigger()).isEmpty());
}

} // namespace

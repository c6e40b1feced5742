// A scan's contact sub-group and its DGS group build their members with
// their keys and first values; the DGS switch and curve mode govern their
// dependents, the tolerances carry their numbers and defaults, the indexed
// lengths name the focus mode; a scan carries every member through XML, and a
// scan written before the members existed still reads.

#include "config/processing/dataprocessingnode.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/wedge/wedgeparams.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/testleaves.h"

#include "common/probewedge.h"
#include "scanfixture.h"

#include <QDomDocument>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// The fixture has one beam scan, with its contact sub-group and its DGS group looked up by key.
// The three pointers are views into the tree and are not deleted here. A dynamic_cast gives null
// when the class does not match, which the first test below asserts before it uses them.
class ScanSubgroupMembersTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        scan = appendScan<BeamScan>();
        ParamLocker locker;
        gamma = dynamic_cast<ScanSubgroupGamma *>(scan->child(QStringLiteral("subgroupA")));
        dgs = dynamic_cast<ProcessingConfigGroup *>(scan->child(QStringLiteral("dgsParams")));
    }

    // The result is null when the child is not a leaf. Most callers use it straight away, so a key
    // passed here has to name a leaf of that group.
    static Leaf *leaf(Param *group, const char *key) { return dynamic_cast<Leaf *>(group->child(QLatin1String(key))); }

    // A transmitter of 1 MHz with a near field of 9 mm: the effective
    // diameter, and with it the range of the gain offset, is not 0.
    void giveTransmitterAnElement()
    {
        // At a velocity of 5.92 mm/us this gives 2 sqrt(5.92 x 9), about 14.6 mm across. With a
        // near field of 0 the diameter would be 0, and the range of the gain offset would shrink
        // to nothing.
        leaf(probeA, "frequency")->setValueFromVariant(1.0e6);
        leaf(probeA, "nearField")->setValueFromVariant(9.0);
    }

    BeamScan *scan = nullptr;
    ScanSubgroupGamma *gamma = nullptr;
    ProcessingConfigGroup *dgs = nullptr;
};

template <typename E>
QVariant choice(int value)
{
    // The variant holds the enumeration itself and not an int, so its type is that of the member
    // it is compared with or written to. numberOf relies on this in its default branch.
    return QVariant::fromValue(E(value));
}

// A selector value other than the one a case sets, so that setting it is a
// change.
constexpr int kDgsSelectorBefore(int selector)
{
    // For 0, 1 and 3 the start is 2, the one selector that leaves the DGS switch on; for 2 itself
    // the start is 0.
    return selector == 2 ? 0 : 2;
}

// The tables of these rows serve several tests: the first values, the order of the members and the
// way through XML. The two values of a row must differ, because a copy that ignored the XML would
// otherwise pass with its first value.
struct MemberRow
{
    const char *key;
    QVariant first;  // the value a new scan holds
    QVariant edited; // a value that differs from it
};

// The rows stand in the order in which the group builds its members, and the first test checks
// that order. Members that are not listed may lie between them, as the computed effectiveLength
// does after lengthSelection. The second length starts at twice the first.
const MemberRow kGammaMembers[] = {
    {"type", choice<ThreeWayChoiceR>(2), choice<ThreeWayChoiceR>(0)},
    {"firstLength", scansubgroupgamma::kIndexedLength, 3.5},
    {"secondLength", 2 * scansubgroupgamma::kIndexedLength, 7.5},
    {"unitValueA", scansubgroupgamma::kApertureStart, 2.5},
    {"unitValueB", scansubgroupgamma::kApertureEnd, 20.0},
    {"preferenceValueA", scansubgroupgamma::kFocusOffset, 4.0},
    {"unitValueC", scansubgroupgamma::kStepStart, 5.0},
    {"unitValueD", scansubgroupgamma::kApertureEnd, 30.0},
    {"preferenceValueB", scansubgroupgamma::kFocusOffset, 6.0},
    {"lengthSelection", choice<TwoWayChoiceJ>(0), choice<TwoWayChoiceJ>(1)},
    {"unitValueE", 0.0, 1.25},
    {"unitValueF", 0.0, 2.25},
    {"companionValue", 0.0, 5.9},
    {"plainValue", 0.0, -3.0},
    {"partDependentState", choice<FourWayChoiceE>(0), choice<FourWayChoiceE>(1)},
};

// The row order matters here for a second reason: the edited values are written from top to
// bottom, so filterVelocity is in place before filterShape selects a curve mode and the gain
// offset is checked. The tolerances are a list and not a leaf, so they have no row and the tests
// handle them separately.
const MemberRow kDgsMembers[] = {
    {"filterEnabled", false, true},
    {"dgsSplit", false, true},
    {"rectify", false, true},
    {"filterGain", 0.0, 6.0},
    {"filterVelocity", processingconfiggroup::kVelocity, 3.23},
    {"filterAttenuation", 0.0, 0.25},
    {"filterRatio", 0.0, 1.5},
    {"filterThreshold", 0.0, 12.0},
    {"filterShape", choice<ThreeWayChoiceF>(0), choice<ThreeWayChoiceF>(1)},
    {"filterLowCut", 0.0, 4.0},
    {"dgsRegLevel", processingconfiggroup::kCommonValue, 40.0},
    {"dgsNbrSubDGS", 2u, 3u},
    {"dgsUnits", choice<ThreeWayChoiceB>(0), choice<ThreeWayChoiceB>(2)},
    {"geometric", choice<FourWayChoiceE>(0), choice<FourWayChoiceE>(1)},
    {"dgsRefCorrect", false, true},
};

// The values compare as numbers: a choice travels as its own enumeration
// type, four bytes.
double numberOf(const QVariant &value)
{
    // The standard number types are converted, so a row with 2u matches a member whatever integer
    // type it answers with. For 32-bit integers the way through double loses nothing.
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
        return value.toDouble();
    default:
        // Here the four bytes of the stored enumeration are read as they are. A new member type,
        // such as a string, needs a case of its own above, because its content would be taken for
        // a number without a warning.
        return *static_cast<const qint32 *>(value.constData());
    }
}

TEST_F(ScanSubgroupMembersTest, aNewScanHoldsEveryMemberOfBothGroupsInOrderWithItsFirstValue)
{
    ParamLocker locker;
    ASSERT_NE(gamma, nullptr);
    ASSERT_NE(dgs, nullptr);
    const std::pair<Param *, const MemberRow *> groups[] = {{gamma, kGammaMembers}, {dgs, kDgsMembers}};
    // The pairs above keep only a pointer to the first row, so the lengths travel in this second
    // array, which must list the groups in the same order.
    const size_t counts[] = {std::size(kGammaMembers), std::size(kDgsMembers)};
    for (size_t g = 0; g < 2; ++g) {
        // Starting at -1 lets the first member stand at position 0. Just the relative order is
        // checked, so unlisted children do not disturb it.
        int previous = -1;
        for (size_t i = 0; i < counts[g]; ++i) {
            const MemberRow &row = groups[g].second[i];
            SCOPED_TRACE(row.key);
            Leaf *member = leaf(groups[g].first, row.key);
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(numberOf(member->variantValue()), numberOf(row.first));
            const int position = groups[g].first->children().indexOf(member);
            EXPECT_GT(position, previous) << "built in order";
            previous = position;
        }
    }
    ASSERT_EQ(dgs->tolerances()->count(), ProcessingConfigGroup::kToleranceCount);
    // The tolerances have no row in the table, so their place is pinned here: directly behind the
    // element mode. The reference correction closes the group.
    EXPECT_EQ(dgs->children().indexOf(dgs->tolerances()), dgs->children().indexOf(dgs->elementMode()) + 1);
    EXPECT_EQ(dgs->children().indexOf(dgs->referenceCorrection()), dgs->children().size() - 1);
}

TEST_F(ScanSubgroupMembersTest, theScanOutputFollowsTheDgsSwitchesWhenNoOtherProcessingIsOn)
{
    ParamLocker locker;
    // All four combinations of the two switches are listed, and the DGS output is selected with
    // both on. In the other three the scan answers null, not some other node.
    const struct
    {
        bool on;
        bool split;
        bool selected;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << c.split);
        dgs->mainFlag()->setValue(c.on);
        dgs->split()->setValue(c.split);
        Param *selected = scan->selectedSourceValue();
        EXPECT_EQ(selected, c.selected ? scan->child(QStringLiteral("processingNodeE")) : nullptr);
    }
}

TEST_F(ScanSubgroupMembersTest, theDgsSwitchAndCurveModeGovernTheAvailabilityOfTheirDependents)
{
    ParamLocker locker;
    // The first list depends on the DGS switch, the second does not. The loop runs through off and
    // on, so a member in the wrong list fails in one of the two passes.
    const std::vector<Param *> switched = {dgs->split(), dgs->subCurveCount(), dgs->elementMode(),
                                           dgs->referenceCorrection()};
    const std::vector<Param *> free = {dgs->linear(), dgs->velocity(), dgs->commonElementValue(), dgs->tolerances()};
    for (const bool on : {false, true}) {
        dgs->mainFlag()->setValue(on);
        for (Param *member : switched)
            EXPECT_EQ(member->isEnabled(), on) << member->objectName().toStdString();
        for (Param *member : free)
            EXPECT_TRUE(member->isEnabled()) << member->objectName().toStdString();
    }
    // The split asks nobody but the switch, whoever asks it.
    dgs->mainFlag()->setValue(false);
    // The loop left the switch on, so it was turned off again first. The argument is the node that
    // asks; neither the split itself nor the switch gets a different answer.
    EXPECT_FALSE(dgs->split()->isEnabled(dgs->split()));
    EXPECT_FALSE(dgs->split()->isEnabled(dgs->mainFlag()));

    // Mode 0 means that there is no curve mode, so it disables the offset; 1 and 2 both enable it.
    for (const int mode : {0, 1, 2}) {
        dgs->curveMode()->setValue(ThreeWayChoiceF(mode));
        EXPECT_EQ(dgs->gainOffset()->isEnabled(), mode != 0) << mode;
    }
    // Without a curve mode there is no offset. With one, its range follows
    // the transmitter's element (2 sqrt(5.92 x 9) mm across).
    giveTransmitterAnElement();
    dgs->curveMode()->setValue(ThreeWayChoiceF(1));
    // The curve mode had to be set first: in mode 0 the range is 0 to 0, and 4.0 would not be a
    // valid offset. The ASSERT makes sure that 4.0 was taken before the checks build on it.
    ASSERT_TRUE(dgs->gainOffset()->setValue(4.0));
    dgs->curveMode()->setValue(ThreeWayChoiceF(2));
    EXPECT_EQ(dgs->gainOffset()->value(), 4.0) << "a valid offset stays";
    dgs->curveMode()->setValue(ThreeWayChoiceF(0));
    EXPECT_EQ(dgs->gainOffset()->value(), 0.0);
}

TEST_F(ScanSubgroupMembersTest, membersWithoutTheirGroupThrowTheMissingElementError)
{
    ParamLocker locker;
    // The three cases lack their group in two ways: the first two have no parent at all, while the
    // selection below has one, but of a plain class that is no sub-group. All of them must end in
    // the same error code.
    ProcessingConfigGroup::FilterAutomatic orphan(nullptr, QStringLiteral("orphan"));
    ScanSubgroupGamma::SubgroupIndexedValue length(nullptr, QStringLiteral("length"), 1);
    Param stranger(root(), QStringLiteral("stranger"));
    ScanSubgroupGamma::SweepDirection selection(&stranger, QStringLiteral("selection"));
    const std::function<void()> asks[] = {[&] { orphan.isEnabled(); }, [&] { length.displayName(); },
                                          [&] { selection.selectedLength(); }};
    for (const auto &ask : asks) {
        try {
            ask();
            // ADD_FAILURE records the failure and goes on, so one member that does not throw does
            // not hide the others.
            ADD_FAILURE() << "no parent to ask";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::MissingElement);
        }
    }
}

TEST_F(ScanSubgroupMembersTest, theTolerancesCarryTheirNumbersAndTheDefaultsOfTheirPlaces)
{
    ParamLocker locker;
    using Value = Parameter::ProcessingElementValue;
    // There is one default for each place, and the loop reads an entry for every tolerance.
    // Raising kToleranceCount therefore needs another default here too.
    const double defaults[] = {Value::kElementDefault0, Value::kElementDefault1, Value::kElementDefault2};
    for (int i = 0; i < ProcessingConfigGroup::kToleranceCount; ++i) {
        SCOPED_TRACE(i);
        Param *element = dgs->tolerances()->children().at(i);
        // Keys and labels count from 1, elementIndex() from 0: the element at place 0 is called
        // tolerance1 and its label ends in 1.
        EXPECT_EQ(element->objectName(), QStringLiteral("tolerance%1").arg(i + 1));
        auto *value = dynamic_cast<Value *>(element->child(QStringLiteral("tol")));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->elementIndex(), i);
        EXPECT_EQ(value->value(), defaults[i]);
        EXPECT_EQ(value->defaultValue(), defaults[i]);
        EXPECT_TRUE(value->displayName().endsWith(QString::number(i + 1))) << value->displayName().toStdString();
        EXPECT_EQ(value->translatedSecondText(), value->displayName());
    }
    auto *first = static_cast<Value *>(dgs->tolerances()->children().at(0)->child(QStringLiteral("tol")));
    // The function goes by its argument and not by the element it is called on. Indexes outside
    // the three places, 3 as the first one past the end and also a negative one, fall back to the
    // default of place 0.
    for (const int index : {3, -1, 100})
        EXPECT_EQ(first->defaultForIndex(index), Value::kElementDefault0) << index;

    // In the common mode every tolerance defaults to the registration level.
    dgs->commonElementValue()->setValue(42.0);
    dgs->elementMode()->setValue(ThreeWayChoiceB(ProcessingConfigGroup::CommonElementMode));
    // What is checked is defaultValue(), which now comes from the common value of 42 and no longer
    // from the place.
    for (Param *element : dgs->tolerances()->children())
        EXPECT_EQ(static_cast<Value *>(element->child(QStringLiteral("tol")))->defaultValue(), 42.0);
}

TEST_F(ScanSubgroupMembersTest, theIndexedLengthsNameTheFocusModeAndTheirIndex)
{
    ParamLocker locker;
    const auto *first = gamma->firstLength();
    const auto *second = gamma->secondLength();
    for (const int mode : {0, 2}) {
        gamma->focusMode()->setValue(ThreeWayChoiceR(mode));
        const QString shown = Param::valueTextWithUnit(*gamma->focusMode());
        // Every text starts with an empty one, so without this assertion the startsWith below
        // could pass and prove nothing.
        ASSERT_FALSE(shown.isEmpty());
        for (const auto *length : {first, second}) {
            const QString label = length->displayName();
            EXPECT_TRUE(label.startsWith(shown)) << label.toStdString();
            // The label starts with the text of the current mode and ends with the index, 1 or 2.
            // As the mode changes in the loop, a label built once and kept would fail in the
            // second pass.
            EXPECT_TRUE(label.endsWith(QString::number(length->memberIndex()))) << label.toStdString();
            EXPECT_EQ(length->translatedSecondText(), label);
        }
    }
    // contains() respects case, so the ordinal must occur in both spellings, the lower-case one
    // and the capitalized one.
    EXPECT_TRUE(first->descriptionText().contains(QLatin1String("first")));
    EXPECT_TRUE(first->descriptionText().contains(QLatin1String("First")));
    EXPECT_TRUE(second->descriptionText().contains(QLatin1String("second")));
    EXPECT_TRUE(second->descriptionText().contains(QLatin1String("Second")));
    EXPECT_NE(first->displayName(), second->displayName());

    // The selection chooses between the two lengths.
    gamma->firstLength()->setValue(3.0);
    gamma->secondLength()->setValue(8.0);
    // Selection 0 answers the first length, 3.0, and 1 the second, 8.0. The two are set to
    // different values so that a mix-up shows.
    for (const int selection : {0, 1}) {
        gamma->lengthSelection()->setValue(TwoWayChoiceJ(selection));
        EXPECT_EQ(gamma->lengthSelection()->selectedLength(), selection ? 8.0 : 3.0) << selection;
    }
}

TEST_F(ScanSubgroupMembersTest, theContactTypeIsValidOnlyWhereTheFirstWedgeAgreesAndFollowsIt)
{
    ParamLocker locker;
    auto *probe = static_cast<ProbeConfig *>(probeA);
    // The change is made on probe A, which a new scan names on both sides.
    const auto useWedge = [&](const QString &type) { setProbeWedgeClass(probe, type); };
    // Type 1 needs the curved wedge, type 0 the flat one, and type 2 agrees with both. That gives
    // six cases, and two of them are invalid.
    const struct
    {
        QString wedge;
        int type;
        bool valid;
    } cases[] = {
        // The base wedge is the curved one, the derived variant the flat one.
        {WedgeParams::typeName(), 1, true},
        {WedgeParams::typeName(), 0, false},
        {WedgeParams::typeName(), 2, true},
        {WedgeVariantAlphaDerived::typeName(), 1, false},
        {WedgeVariantAlphaDerived::typeName(), 0, true},
        {WedgeVariantAlphaDerived::typeName(), 2, true},
    };
    ScanSubgroupGamma::FocusMode *type = gamma->focusMode();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.wedge.toStdString() << ", type " << c.type);
        // The wedge is changed before the type is set, because a wedge that contradicts the type
        // resets it to 2, as the end of this test shows. In the other order the invalid pairs
        // would be gone before isValid is asked.
        useWedge(c.wedge);
        type->setValue(ThreeWayChoiceR(c.type));
        QString message;
        EXPECT_EQ(type->isValid(&message), c.valid);
        EXPECT_EQ(message.isEmpty(), c.valid) << message.toStdString();
    }
    // A wedge that contradicts the type takes it back to the default, and a
    // stale part dependence is checked again.
    useWedge(WedgeParams::typeName());
    // Type 1 agrees with the curved wedge that is in place now, so it stays until the flat wedge
    // comes in and takes it back to 2. The part dependence is set to 3 and must come out of the
    // same change as 2.
    type->setValue(ThreeWayChoiceR(1));
    gamma->partDependentState()->setValue(FourWayChoiceE(3));
    useWedge(WedgeVariantAlphaDerived::typeName());
    EXPECT_EQ(int(type->value()), 2);
    EXPECT_EQ(int(gamma->partDependentState()->value()), 2);
}

TEST_F(ScanSubgroupMembersTest, theContactTypeStartsAndIsLimitedByTheScanKind)
{
    // The scan is made by a function and not in the table itself, so it comes into being when its
    // case runs. The three further kinds each go into a configuration of their own. The accepted
    // flags are indexed by the contact type.
    const struct
    {
        std::function<Param *()> make;
        int kind;
        int first;
        bool accepted[3];
    } cases[] = {
        {[&] { return scan; }, 0, 2, {true, true, true}},
        {[&] { return appendScan<SettingsGroupBeta>(addConfiguration(QStringLiteral("two"))); },
         2,
         2,
         {true, true, true}},
        {[&] { return appendScan<FmcScan>(addConfiguration(QStringLiteral("five"))); }, 5, 2, {true, false, true}},
        {[&] { return appendScan<ScanTypeOmega>(addConfiguration(QStringLiteral("six"))); },
         6,
         0,
         {true, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        Param *made = c.make();
        ParamLocker locker;
        auto *group = dynamic_cast<ScanSubgroupGamma *>(made->child(QStringLiteral("subgroupA")));
        ASSERT_NE(group, nullptr);
        // This ties the row to the scan actually made. With another kind the limits below would be
        // checked against the wrong row.
        ASSERT_EQ(group->owningScan()->scanKind()->currentKind(), c.kind);
        EXPECT_EQ(int(group->focusMode()->value()), c.first);
        // accept() is asked about every type without setting it. An FMC scan refuses type 1. An
        // omega scan takes type 0 alone, which is why it starts with 0 while the others start with
        // 2.
        for (int value = 0; value < 3; ++value)
            EXPECT_EQ(group->focusMode()->accept(ThreeWayChoiceR(value)), c.accepted[value]) << value;
    }
}

TEST_F(ScanSubgroupMembersTest, theCompanionValueReachesThePartDependenceEvenWithoutAPartSection)
{
    ParamLocker locker;
    ASSERT_EQ(scan->scanParameters()->part(), nullptr) << "the fixture's configuration has no part section";
    testing_leaves::CountingObserver observer(root(), QStringLiteral("observer"));
    // The observer watches the part dependence and not the companion value that is edited. A call
    // can therefore reach it only if the change is passed on, and lastSource confirms from which
    // node it came.
    observer.watch(gamma->partDependentState());
    static_cast<Leaf *>(gamma->child(QStringLiteral("companionValue")))->setValueFromVariant(5.9);
    EXPECT_GT(observer.calls, 0);
    EXPECT_EQ(observer.lastSource, gamma->partDependentState());
}

TEST_F(ScanSubgroupMembersTest, theDgsSwitchFollowsThePrimarySelectorAndNeedsTheReceiversNearField)
{
    ParamLocker locker;
    Leaf *selector = leaf(scan, "choiceSettingD");
    const struct
    {
        int selector;
        bool staysOn;
    } selections[] = {{2, true}, {0, false}, {3, false}, {1, false}};
    for (const auto &c : selections) {
        SCOPED_TRACE(c.selector);
        // The order is needed: the selector first goes to another value, then the switch is turned
        // on, then the selector takes the value of the case. For selector 3 that is 2, on, 3, and
        // the switch must be off. Turned on earlier, the switch could already be cleared by the
        // first step.
        selector->setValueFromVariant(choice<FourWayChoiceF>(kDgsSelectorBefore(c.selector)));
        dgs->mainFlag()->setValue(true);
        selector->setValueFromVariant(choice<FourWayChoiceF>(c.selector));
        EXPECT_EQ(dgs->mainFlag()->value(), c.staysOn);
    }
    // A conventional receiver offers its near field: 0 makes the switch
    // invalid, with the reason; the phased-array receiver does not offer it.
    Param *conventional = probes->createElement(QStringLiteral("C"), ProbeVariantGamma::typeName());
    const struct
    {
        const char *probe;
        double nearField;
        bool on;
        bool valid;
    } cases[] = {
        {"C", 0.0, true, false},
        {"C", 0.0, false, true},
        {"C", 12.0, true, true},
        {"A", 0.0, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.probe << ", near field " << c.nearField << ", on " << c.on);
        leaf(conventional, "nearField")->setValueFromVariant(c.nearField);
        // Both probes get the same near field. So the last case has 0 on A as well and is valid
        // all the same, which shows that the class of the receiver decides and not the number
        // alone.
        leaf(probeA, "nearField")->setValueFromVariant(c.nearField);
        // The transmitter is set, and the receiver follows because no separate one is switched on.
        // The rule looks at the receiver, so the next line asserts that it has followed.
        scan->scanParameters()->probeNameTx()->setValue(QLatin1String(c.probe));
        ASSERT_EQ(scan->scanParameters()->probeNameRx()->value(), QLatin1String(c.probe));
        dgs->mainFlag()->setValue(c.on);
        QString message;
        EXPECT_EQ(dgs->mainFlag()->isValid(&message), c.valid);
        // The message has to be filled exactly when the switch is invalid, so a valid case must
        // not leave a text behind.
        EXPECT_EQ(message.isEmpty(), c.valid) << message.toStdString();
    }
}

TEST_F(ScanSubgroupMembersTest, theEffectiveDiameterFollowsTheVelocityAndTheTransmittersFrequencyAndNearField)
{
    ParamLocker locker;
    // Velocity times 1e6 is in mm/s, and divided by the frequency it gives a wavelength in mm. The
    // second case: 6.25e6 / 4e6 is 1.5625, times 16 is 25, and twice the root is 10 mm. A near
    // field of 0 gives 0 and no error.
    const struct
    {
        double velocity;  // mm/us
        double frequency; // Hz
        double nearField; // mm
        double diameter;  // 2 sqrt(velocity x 1e6 / frequency x near field)
    } cases[] = {
        {4.0, 1.0e6, 9.0, 12.0},
        {6.25, 4.0e6, 16.0, 10.0},
        {1.0, 2.5e5, 1.0, 4.0},
        {5.92, 5.0e6, 0.0, 0.0},
    };
    // One scan, changed from case to case: the diameter follows the probe.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity << " at " << c.frequency << " Hz, near field " << c.nearField);
        dgs->velocity()->setValue(c.velocity);
        leaf(probeA, "frequency")->setValueFromVariant(c.frequency);
        leaf(probeA, "nearField")->setValueFromVariant(c.nearField);
        EXPECT_DOUBLE_EQ(dgs->effectiveDiameter()->value(), c.diameter);
    }
    // Another transmitter gives its own values.
    leaf(probeB, "frequency")->setValueFromVariant(1.0e6);
    leaf(probeB, "nearField")->setValueFromVariant(4.0);
    dgs->velocity()->setValue(4.0);
    // Probe B got its values beforehand, so changing the transmitter is what brings them in: 2
    // sqrt(4 x 4) is 8 mm. The velocity was set back to 4 because the last case left it at 5.92.
    scan->scanParameters()->probeNameTx()->setValue(QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(dgs->effectiveDiameter()->value(), 8.0);
}

TEST_F(ScanSubgroupMembersTest, aScanCarriesEveryMemberOfBothGroupsThroughXml)
{
    const std::pair<const char *, const MemberRow *> groups[] = {{"subgroupA", kGammaMembers},
                                                                 {"dgsParams", kDgsMembers}};
    const size_t counts[] = {std::size(kGammaMembers), std::size(kDgsMembers)};
    {
        ParamLocker locker;
        // The velocity is edited to 3.23 before the curve mode, so the element is 2 sqrt(3.23 x
        // 9), about 10.8 mm, across when the offset of 6 is checked. The copy names the same
        // transmitter, so the offset is valid there too.
        giveTransmitterAnElement(); // so that the edited gain offset lies in its range
        for (size_t g = 0; g < 2; ++g)
            for (size_t i = 0; i < counts[g]; ++i)
                leaf(scan->child(QLatin1String(groups[g].first)), groups[g].second[i].key)
                    ->setValueFromVariant(groups[g].second[i].edited);
        static_cast<Leaf *>(dgs->tolerances()->children().at(1)->child(QStringLiteral("tol")))
            ->setValueFromVariant(33.0);
    }
    ParamLocker locker;
    // The snapshot is taken after the edits. The copy is built afresh with the first values, and
    // since these differ from the edited ones, each match below must come from the XML.
    const XmlSnapshot written(scan);
    BeamScan *copy = appendScan<BeamScan>();
    written.restoreInto(copy);
    for (size_t g = 0; g < 2; ++g) {
        Param *group = copy->child(QLatin1String(groups[g].first));
        for (size_t i = 0; i < counts[g]; ++i) {
            SCOPED_TRACE(groups[g].second[i].key);
            EXPECT_EQ(numberOf(leaf(group, groups[g].second[i].key)->variantValue()),
                      numberOf(groups[g].second[i].edited));
        }
    }
    auto *tolerances = static_cast<ProcessingConfigGroup *>(copy->child(QStringLiteral("dgsParams")))->tolerances();
    // Restoring fills the tolerances that the new scan already has; it must not add the written
    // ones behind them. Place 1 then holds the 33 set above.
    ASSERT_EQ(tolerances->count(), ProcessingConfigGroup::kToleranceCount);
    EXPECT_EQ(static_cast<Leaf *>(tolerances->children().at(1)->child(QStringLiteral("tol")))->variantValue(), 33.0);
}

TEST_F(ScanSubgroupMembersTest, aScanWrittenBeforeTheMembersExistedReadsWithTheirFirstValues)
{
    ParamLocker locker;
    const XmlSnapshot written(scan);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(written.toString()));
    for (const char *key : {"subgroupA", "dgsParams"}) {
        QDomElement group = document.documentElement().firstChildElement(QLatin1String(key));
        // Without this assertion a wrong key would give a null element, the loop below would
        // remove nothing, and the test would read a complete scan.
        ASSERT_FALSE(group.isNull()) << key;
        // The group elements stay in the document and lose just their content, so the reader finds
        // the groups but none of their members.
        while (!group.firstChild().isNull())
            group.removeChild(group.firstChild());
    }
    BeamScan *copy = appendScan<BeamScan>();
    copy->readXml(document.documentElement());
    auto *readDgs = static_cast<ProcessingConfigGroup *>(copy->child(QStringLiteral("dgsParams")));
    auto *readGamma = static_cast<ScanSubgroupGamma *>(copy->child(QStringLiteral("subgroupA")));
    // Both pairs are brought to the same type, a Param pointer and a pointer to the first row,
    // because a braced list needs equal elements. The length of the table is lost on the way and
    // is found again through the group pointer.
    for (const auto &group : {std::make_pair(static_cast<Param *>(readDgs), &kDgsMembers[0]),
                              std::make_pair(static_cast<Param *>(readGamma), &kGammaMembers[0])}) {
        const size_t count = group.first == readDgs ? std::size(kDgsMembers) : std::size(kGammaMembers);
        for (size_t i = 0; i < count; ++i) {
            Leaf *member = leaf(group.first, group.second[i].key);
            ASSERT_NE(member, nullptr) << group.second[i].key;
            EXPECT_EQ(numberOf(member->variantValue()), numberOf(group.second[i].first)) << group.second[i].key;
        }
    }
    // A tolerance list that is missing in the XML must leave the new scan's own list at its full
    // number.
    EXPECT_EQ(readDgs->tolerances()->count(), ProcessingConfigGroup::kToleranceCount);
}

TEST_F(ScanSubgroupMembersTest, theDgsMembersThatVersionEightKeptUnderTheScanMoveIntoTheGroup)
{
    // The members that a version-8 file stores under the scan under their
    // keys of today; the others keep their first values.
    const char *moved[] = {"filterEnabled", "dgsSplit", "dgsRegLevel", "dgsNbrSubDGS", "dgsUnits", "dgsRefCorrect"};
    // The keys are compared by their characters with qstrcmp, which answers 0 for equal ones;
    // comparing the pointers would not be reliable for two separate literals.
    const auto isMoved = [&](const MemberRow &row) {
        return std::any_of(std::begin(moved), std::end(moved),
                           [&](const char *key) { return qstrcmp(key, row.key) == 0; });
    };
    ParamLocker locker;
    // Only the moved members are edited. In the copy these must show their edited values and all
    // the others their first ones, so a value that is lost and one that lands in the wrong member
    // both show.
    for (const MemberRow &row : kDgsMembers)
        if (isMoved(row))
            leaf(dgs, row.key)->setValueFromVariant(row.edited);
    static_cast<Leaf *>(dgs->tolerances()->children().at(1)->child(QStringLiteral("tol")))->setValueFromVariant(33.0);
    const XmlSnapshot written(scan);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(written.toString()));
    QDomElement element = document.documentElement();
    QDomElement group = element.firstChildElement(QStringLiteral("dgsParams"));
    // appendChild does not copy an element that already has a parent, it moves it. The members
    // thus leave the group and hang directly under the scan, where they survive the removal of the
    // group further down.
    for (const char *key : moved)
        element.appendChild(group.firstChildElement(QLatin1String(key)));
    element.appendChild(group.firstChildElement(QStringLiteral("dgsTolerance")));
    element.removeChild(group);
    // The version tells the reader which layout to expect. With 8 it looks for these members under
    // the scan and puts them into the group.
    hmi::param::setXmlVersionAttribute(element, 8);

    BeamScan *copy = appendScan<BeamScan>();
    copy->readXml(element);
    auto *readDgs = static_cast<ProcessingConfigGroup *>(copy->child(QStringLiteral("dgsParams")));
    for (const MemberRow &row : kDgsMembers)
        EXPECT_EQ(numberOf(leaf(readDgs, row.key)->variantValue()), numberOf(isMoved(row) ? row.edited : row.first))
            << row.key;
    Param *tolerance = readDgs->tolerances()->children().at(1)->child(QStringLiteral("tol"));
    EXPECT_EQ(static_cast<Leaf *>(tolerance)->variantValue(), 33.0);
}

TEST_F(ScanSubgroupMembersTest, theEffectiveLengthIsTheLengthThatTheFocusModeUses)
{
    ParamLocker locker;
    auto *effective = dynamic_cast<Leaf *>(gamma->child(QStringLiteral("effectiveLength")));
    ASSERT_NE(effective, nullptr);
    // The computed length must stand directly behind the selection. It has no row in the member
    // table, so its place is checked here.
    EXPECT_EQ(gamma->children().indexOf(effective), gamma->children().indexOf(gamma->child("lengthSelection")) + 1);
    gamma->firstLength()->setValue(3.5);
    gamma->secondLength()->setValue(7.0);
    // Mode 0 uses the first length as it is, mode 2 the second one multiplied by its share. The
    // two lengths differ, so taking the wrong one shows.
    const struct
    {
        int mode;
        double length;
    } cases[] = {{0, 3.5}, {2, 7.0 * scansubgroupgamma::kSecondLengthShare}};
    for (const auto &c : cases) {
        gamma->focusMode()->setValue(ThreeWayChoiceR(c.mode));
        // The mode is read back first, because a refused mode would make the length below look
        // wrong for another reason.
        ASSERT_EQ(gamma->focusMode()->integerValue(), c.mode);
        EXPECT_DOUBLE_EQ(effective->variantValue().toDouble(), c.length) << c.mode;
    }
    // The mode is still 2 and is not touched: the change of the second length alone must reach the
    // computed value.
    gamma->secondLength()->setValue(9.0);
    EXPECT_DOUBLE_EQ(effective->variantValue().toDouble(), 9.0 * scansubgroupgamma::kSecondLengthShare)
        << "it follows its inputs";
}

TEST_F(ScanSubgroupMembersTest, theGainOffsetRangeFollowsTheEffectiveDiameterAndTheCurveMode)
{
    ParamLocker locker;
    // A transmitter whose element is 12 mm across: 2 sqrt(4 x 1e6 / 1e6 x 9).
    dgs->velocity()->setValue(4.0);
    leaf(probeA, "frequency")->setValueFromVariant(1.0e6);
    leaf(probeA, "nearField")->setValueFromVariant(9.0);
    using namespace processingconfiggroup;
    // The limits are the diameter of 12 mm times the two factors. They are calculated here from
    // the same constants, so the cases hold when a factor is changed.
    const double lower = 12.0 * kDiameterLowerFactor;
    const double upper = 12.0 * kDiameterUpperFactor;
    // An offset outside the range goes to the minimum and not to the nearer limit: upper + 5 ends
    // at lower. The upper limit itself belongs to the range. In mode 0 both limits and the value
    // are 0.
    const struct
    {
        double offset; // the value before the curve mode changes
        int mode;
        double minimum;
        double maximum;
        double after;
    } cases[] = {
        {upper + 5.0, 0, 0.0, 0.0, 0.0},         // no curve mode: no offset, no range
        {upper + 5.0, 1, lower, upper, lower},   // beyond the range: to the minimum
        {upper / 2, 2, lower, upper, upper / 2}, // a valid offset stays
        {0.0, 1, lower, upper, lower},           // below the range: to the minimum
        {upper, 2, lower, upper, upper},         // at the limit: valid
        {upper / 2, 0, 0.0, 0.0, 0.0},
    };
    FilterShapeParent *mode = dgs->curveMode();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", mode " << c.mode);
        // From another mode, so that setting the case's mode is a change.
        mode->setValue(ThreeWayChoiceF(c.mode == 1 ? 2 : 1));
        // The offset is set after the detour mode, because each change of mode checks the value
        // again. Set before it, the offset could be altered before the case begins.
        dgs->gainOffset()->setValue(c.offset);
        mode->setValue(ThreeWayChoiceF(c.mode));
        EXPECT_EQ(dgs->gainOffset()->isEnabled(), c.mode != 0);
        EXPECT_DOUBLE_EQ(dgs->gainOffset()->minimum(), c.minimum);
        EXPECT_DOUBLE_EQ(dgs->gainOffset()->maximum(), c.maximum);
        EXPECT_DOUBLE_EQ(dgs->gainOffset()->value(), c.after);
    }
    // Another near field moves the range with the diameter (16 mm).
    mode->setValue(ThreeWayChoiceF(1));
    // The diameter becomes 2 sqrt(4 x 16), which is 16 mm. The mode stays at 1, so the limits must
    // follow the probe without a change of mode.
    leaf(probeA, "nearField")->setValueFromVariant(16.0);
    EXPECT_DOUBLE_EQ(dgs->gainOffset()->minimum(), 16.0 * kDiameterLowerFactor);
    EXPECT_DOUBLE_EQ(dgs->gainOffset()->maximum(), 16.0 * kDiameterUpperFactor);
}

TEST_F(ScanSubgroupMembersTest, theFocusOffsetsFollowTheScanModeAndTheAmplitudeRange)
{
    BeamScan *made = nullptr;
    hmi::param::AmplitudeRangeChoice *range = nullptr;
    {
        ParamLocker locker;
        // The preferences node is given as the parent, and the choice has to exist before the scan
        // is built. The scan from SetUp was built without it, so the test goes on with a second
        // one.
        range = new hmi::param::AmplitudeRangeChoice(prefs, QStringLiteral("amplitudeRange"));
    }
    // A scan built with the range in place follows it.
    made = appendScan<BeamScan>();
    ParamLocker locker;
    auto *group = static_cast<ScanSubgroupGamma *>(made->child(QStringLiteral("subgroupA")));
    Leaf *scanMode = leaf(made, "choiceSettingC");
    // The group must use the very leaf that the test changes by its key; otherwise the cases would
    // turn a setting that the offsets do not watch.
    ASSERT_EQ(group->scanModeSetting(), scanMode);
    ASSERT_EQ(scanMode->integerValue(), 1) << "the scan builds its mode setting with 1";
    using scansubgroupgamma::kFocusOffset;
    const double kFocusOffsetFloor = hmi::param::DoubleValueLeafCharlie::constants.minimum;
    // An invalid offset goes back to the default and not to the nearest limit: -5 under mode 1
    // becomes kFocusOffset, not 0. The order of the rows matters, because the last three leave the
    // scan mode as it is. It is still 2 from the row before them, and so their minimum is 0.
    const struct
    {
        double offset; // the value before the change
        int scanMode;  // -1: the amplitude range changes instead
        double minimum;
        double after;
    } cases[] = {
        {-5.0, 0, kFocusOffsetFloor, -5.0}, // mode 0 reaches below 0
        {-5.0, 1, 0.0, kFocusOffset},       // another mode does not: back to the default
        {kFocusOffsetFloor - 1.0, 0, kFocusOffsetFloor, kFocusOffset},
        {50.0, 0, kFocusOffsetFloor, 50.0},
        {50.0, 2, 0.0, 50.0},
        {-1.0, -1, 0.0, kFocusOffset},  // the range re-checks the offset
        {250.0, -1, 0.0, kFocusOffset}, // beyond the maximum
        {7.0, -1, 0.0, 7.0},
    };
    // The counter gives 1, 2 and 0 for the three rows that change the amplitude range, so each of
    // them sets another choice than the one before.
    int rangeChoice = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", scan mode " << c.scanMode);
        if (c.scanMode >= 0)
            scanMode->setValueFromVariant(choice<FourWayChoiceG>(c.scanMode == 0 ? 3 : 0));
        for (ScanSubgroupGamma::FocusOffset *offset : {group->firstOffset(), group->secondOffset()})
            offset->setValue(c.offset);
        // The offsets are already in place here, so the change that follows is what makes them
        // check their value. For mode 0 the step comes from 3, for the other modes from 0, and so
        // it is a real change.
        if (c.scanMode >= 0)
            scanMode->setValueFromVariant(choice<FourWayChoiceG>(c.scanMode));
        else
            range->setValue(ThreeWayChoiceM(rangeChoice = (rangeChoice + 1) % 3));
        for (ScanSubgroupGamma::FocusOffset *offset : {group->firstOffset(), group->secondOffset()}) {
            EXPECT_DOUBLE_EQ(offset->minimum(), c.minimum);
            EXPECT_DOUBLE_EQ(offset->value(), c.after);
            // The offsets also show their value with the factor of the chosen amplitude range, and
            // this holds after a change of the scan mode too.
            EXPECT_DOUBLE_EQ(offset->displayFactor(), range->selectedFactor());
        }
    }
}

} // namespace

// A scan answers its kind from the class of its element and the kind
// predicates from it; the user scan type writes the kind and its two flags,
// replacing the element when the kind changes, and refuses what does not
// exist.

#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "common/loggederrors.h"
#include "scanfixture.h"

#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A scan element whose kind a test chooses, counting how often it is asked.
class ChosenKindScan : public ScanKindNode
{
public:
    ChosenKindScan(Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this)
    {
    }
    // Counts the call before answering, so a test can tell a kept kind from one that was asked for
    // again.
    int scanKind() const override
    {
        ++asked;
        return kind;
    }
    ScanConfig *scanParameters() override { return &m_parameters; }

    int kind = UndeterminedScanKind;
    // Mutable because scanKind() is const and still has to count.
    mutable int asked = 0;

private:
    // Declared after the two public members, so both already have their values when this
    // constructor is handed the node as its parent.
    ScanConfig m_parameters;
};

class ScanKindTest : public ScanFixture
{
};

TEST_F(ScanKindTest, everyKindAnswersItsPredicates)
{
    // The predicates in order: zero .. six, one-or-six, two-or-three,
    // zero-one-or-six, not-two-or-three.
    const std::vector<std::pair<int, QString>> cases = {
        {BeamScanKind, QStringLiteral("10000000011")},      {SecondaryTfmScanKind, QStringLiteral("01000001011")},
        {PlainScanKind, QStringLiteral("00100000100")},     {TofdScanKind, QStringLiteral("00010000100")},
        {TfmScanKind, QStringLiteral("00001000001")},       {FmcScanKind, QStringLiteral("00000100001")},
        {ScanTypeOmegaKind, QStringLiteral("00000011011")}, {UndeterminedScanKind, QStringLiteral("00000000000")}};
    ParamLocker locker;
    auto *element = new ChosenKindScan(scans, QStringLiteral("chosen"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        element->kind = c.first;
        // A known kind is kept once read, so without this the predicates would go on answering for
        // the kind of the previous case.
        element->scanParameters()->scanKind()->invalidate();
        const ScanConfig *s = element->scanParameters();
        // The order must match the digits of the expected texts. For a TOFD scan the fourth and
        // ninth answers are true, giving 00010000100. The undetermined kind answers false even to
        // the last predicate, which is therefore not the plain opposite of isPlainOrTofdScan().
        const bool answers[] = {s->isBeamScan(),
                                s->isSecondaryTfmScan(),
                                s->isPlainScan(),
                                s->isTofdScan(),
                                s->isTfmScan(),
                                s->isFmcScan(),
                                s->isOmegaScan(),
                                s->isSecondaryTfmOrOmegaScan(),
                                s->isPlainOrTofdScan(),
                                s->isBeamSecondaryTfmOrOmegaScan(),
                                s->isNeitherPlainNorTofdScan()};
        QString text;
        for (bool answer : answers)
            text.append(answer ? QLatin1Char('1') : QLatin1Char('0'));
        EXPECT_EQ(text, c.second);
    }
    delete element;
}

// The scan's kind is the member's value, not its kind as a node: whatever
// the scan's kind, the member is a value leaf inside its configuration.
TEST_F(ScanKindTest, theKindMemberIsAValueLeafOfItsConfigurationWhateverTheScansKind)
{
    ParamLocker locker;
    auto *element = new ChosenKindScan(scans, QStringLiteral("chosen"));
    ScanKindParam *member = element->scanParameters()->scanKind();
    // Read through the base class, so that kind() below is the node's kind and not the scan's.
    const Param *node = member;
    // Runs up to and including the undetermined kind, since the member must stay a value leaf for
    // that one too.
    for (int kind = BeamScanKind; kind <= UndeterminedScanKind; ++kind) {
        SCOPED_TRACE(kind);
        element->kind = kind;
        member->invalidate();
        EXPECT_EQ(element->scanParameters()->isSecondaryTfmScan(), kind == SecondaryTfmScanKind);
        EXPECT_EQ(node->kind(), Param::ValueKind);
        EXPECT_EQ(hmi::param::findConfigRoot(node), scans->parentParam());
    }
    delete element;
}

TEST_F(ScanKindTest, aKnownKindIsAskedOnceAndAnUndeterminedOneOnEveryRead)
{
    ParamLocker locker;
    auto *element = new ChosenKindScan(scans, QStringLiteral("chosen"));
    ScanKindParam *kind = element->scanParameters()->scanKind();
    element->asked = 0;
    kind->invalidate();
    // The element starts with the undetermined kind, for which both combined predicates must be
    // false.
    EXPECT_FALSE(element->scanParameters()->isBeamSecondaryTfmOrOmegaScan());
    EXPECT_FALSE(element->scanParameters()->isNeitherPlainNorTofdScan());
    EXPECT_TRUE(kind->isDirty()) << "an undetermined kind is never kept";
    // Reset, because the predicates above have already asked the element.
    element->asked = 0;
    // The answers are ignored here; two reads must cost two questions.
    element->scanParameters()->isBeamScan();
    element->scanParameters()->isBeamScan();
    EXPECT_EQ(element->asked, 2);
    // No invalidate() is needed: the undetermined kind was not kept, so the next read asks again
    // and finds the new one. That answer is kept, and the second read leaves the count at 1.
    element->kind = TfmScanKind;
    element->asked = 0;
    EXPECT_TRUE(element->scanParameters()->isTfmScan());
    EXPECT_FALSE(kind->isDirty());
    EXPECT_TRUE(element->scanParameters()->isTfmScan());
    EXPECT_EQ(element->asked, 1);
    delete element;
}

TEST_F(ScanKindTest, aUserTypeOfTheCurrentTripleChangesNothing)
{
    BeamScan *element = appendScan<BeamScan>();
    ParamLocker locker;
    // False here means that nothing changed: kind and both flags already match this user type.
    EXPECT_FALSE(element->scanParameters()->userType()->setValue(BeamScanUserType));
    EXPECT_EQ(scans->childAt(0), element);
    EXPECT_EQ(element->scanParameters()->userType()->value(), BeamScanUserType);
    EXPECT_TRUE(element->scanParameters()->userType()->setValue(SeparateReceiverBeamScanUserType))
        << "the receiver flag only";
    // The same pointer as before: a change of flag alone must not replace the element, so pointers
    // to the scan stay valid.
    EXPECT_EQ(scans->childAt(0), element);
    EXPECT_TRUE(element->scanParameters()->separateRxProbe()->value());
    EXPECT_EQ(element->scanParameters()->userType()->value(), SeparateReceiverBeamScanUserType);
}

TEST_F(ScanKindTest, aUserTypeOfAnotherKindReplacesTheElementInItsPlace)
{
    // One scan goes before and one after the tested scan, so a replacement put at either end of
    // the list would be noticed.
    appendScan<BeamScan>();
    BeamScan *element = appendScan<BeamScan>();
    appendScan<BeamScan>();
    ParamLocker locker;
    // Copied before the change. Afterwards the checks fetch the scan from the list again, because
    // the old element has been replaced and must not be used.
    const QString name = element->objectName();
    // A setting that both scan types have, written so that its transfer to the new element can be
    // seen.
    static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("gain")))->setValueText(QStringLiteral("42"));
    EXPECT_TRUE(element->scanParameters()->userType()->setValue(SecondaryTfmVariantScanUserType));
    auto *replaced = dynamic_cast<SecondaryTfmScan *>(scans->childAt(1));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->objectName(), name);
    // Still three, so the new element took the place of the old one and was not added beside it.
    EXPECT_EQ(scans->childCount(), 3);
    ScanConfig *scan = replaced->scanParameters();
    EXPECT_TRUE(scan->isSecondaryTfmScan());
    EXPECT_TRUE(scan->kindVariantFlag()->value());
    EXPECT_EQ(scan->userType()->value(), SecondaryTfmVariantScanUserType);
    EXPECT_EQ(replaced->child(QStringLiteral("gain"))->variantValue().toDouble(), 42.0) << "settings carried over";
}

TEST_F(ScanKindTest, aUserTypeOrKindThatDoesNotExistIsRefusedAndTheScanStays)
{
    BeamScan *element = appendScan<BeamScan>();
    ParamLocker locker;
    ScanConfig *scan = element->scanParameters();
    EXPECT_FALSE(scan->userType()->setValue(ElevenWayChoice(11)));
    EXPECT_EQ(takeLoggedErrors().size(), 1);
    // The refusal must come before anything is written: neither flag may be touched when the user
    // type is unknown.
    EXPECT_FALSE(scan->separateRxProbe()->isChanged());
    EXPECT_FALSE(scan->kindVariantFlag()->isChanged());
    EXPECT_FALSE(scan->scanKind()->setKind(9));
    // Kept in a variable because both the number of errors and the text of the first are checked;
    // the text must name the path of the kind member.
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(scan->scanKind()->path())) << errors.first().toStdString();
    EXPECT_EQ(scans->childAt(0), element);
    EXPECT_TRUE(scan->isBeamScan());
    // Also false, but for another reason than the 9 above: there is nothing to change. The return
    // value alone does not separate the two cases; the logged error does.
    EXPECT_FALSE(scan->scanKind()->setKind(BeamScanKind)) << "the current kind";
}

TEST_F(ScanKindTest, everyKindHasARegisteredTypeOfThatKind)
{
    ParamLocker locker;
    // Stops short of the undetermined kind, which is left out of the kinds that must have a type.
    for (int kind = BeamScanKind; kind < UndeterminedScanKind; ++kind) {
        SCOPED_TRACE(kind);
        // Appended and checked under one locker. Unlike appendScan(), this sets no receiver for a
        // scan that pairs its probes, so the elements are not used after the locker ends.
        Param *made = scans->append(ScanKindParam::typeNameOfKind(kind));
        auto *element = dynamic_cast<KindTaggedNode *>(made);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->scanKind(), kind);
        // The element's own answer and the kind member of its configuration must agree.
        EXPECT_EQ(element->scanParameters()->scanKind()->currentKind(), kind);
    }
}

} // namespace

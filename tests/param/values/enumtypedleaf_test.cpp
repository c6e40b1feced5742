/*
 * Exercises enumeration leaves through their range check, validation messages, allowed values,
 * traits, variant comparison and texts. Small subclasses override single virtuals to show which
 * results follow from a narrowed bound, a condition of their own, a separate holder or a tighter
 * edit bound. A value outside the range can be stored while a ParamLocker is open and is rejected
 * when the transaction ends, so tests of bad values look at the leaf while the locker still lives.
 */
#include "common/paramtreefixture.h"

#include "param/enums/enumleaf.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/scankind.h"
#include "param/enums/schemaenumtypes.h"
#include "param/units/namedvaluelist.h"
#include "param/values/prevalidation.h"

#include <QStringList>
#include <QVariant>

#include <vector>

using namespace hmi::param;

namespace {

// Takes the expected name from the registry's label list, with the value as the index, so that the
// tests need not repeat the labels. The value has to be a valid index of that list.
QString valueNameOf(int typeId, int value)
{
    return EnumTypeRegistry::labels(typeId)->at(value);
}

// A catalogue class that narrows the upper bound and counts how often the
// bounds are asked.
class NarrowedChoice : public EnumLeaf<FiveWayChoiceA>
{
public:
    using EnumLeaf::EnumLeaf;

    FiveWayChoiceA minimum() const override
    {
        ++minimumCalls;
        return FiveWayChoiceA(0);
    }
    FiveWayChoiceA maximum() const override
    {
        ++maximumCalls;
        return FiveWayChoiceA(2);
    }
    QString labelText() const override { return QStringLiteral("Narrowed"); }

    // Mutable because the bounds are const members. The counts run from construction on and are
    // not reset.
    mutable int minimumCalls = 0;
    mutable int maximumCalls = 0;
};

// Refuses one value within the bounds, as a class with its own conditions.
class PickyChoice : public EnumLeaf<TwoWayChoiceA>
{
public:
    using EnumLeaf::EnumLeaf;

    // Refuses 1 although it lies within the bounds, so that validation fails with no bound to
    // blame.
    bool accept(const TwoWayChoiceA &value) const override { return value != TwoWayChoiceA(1); }
    QString labelText() const override { return QStringLiteral("Picky"); }
};

// A separate traits holder with a pre-check of its own.
class RefusingHolder : public EnumLeaf<TwoWayChoiceE>
{
public:
    using EnumLeaf::EnumLeaf;

    // Writes through the pointer at once, so this holder may only be validated with a string to
    // fill, unlike a plain leaf, which also takes null.
    int preValidate(QString *message) override
    {
        *message = QStringLiteral("refused by the holder");
        return PreValidation::Invalid;
    }
};

// An editor that may only offer the first value.
class EditLimitedChoice : public EnumLeaf<ThreeWayChoiceA>
{
public:
    using EnumLeaf::EnumLeaf;

    // Only the edit bound is lowered to 0. The maximum itself stays at 2, which lets the traits
    // test tell the two apart.
    ThreeWayChoiceA editMaximum() const override { return ThreeWayChoiceA(0); }
};

class EnumTypedLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        kind = new EnumLeaf<SevenWayChoiceC>(group, QStringLiteral("kind"));
        narrowed = new NarrowedChoice(group, QStringLiteral("narrowed"));
        mode = new EnumLeaf<FourWayChoiceM>(group, QStringLiteral("mode"));
    }

    Param *group = nullptr;
    EnumLeaf<SevenWayChoiceC> *kind = nullptr;
    NarrowedChoice *narrowed = nullptr;
    EnumLeaf<FourWayChoiceM> *mode = nullptr;
};

TEST_F(EnumTypedLeafTest, acceptTakesTheRangeAndAsksTheMaximumOnlyForAValueNotBelowTheMinimum)
{
    EXPECT_TRUE(kind->accept(BeamScanKind));
    EXPECT_TRUE(kind->accept(ScanTypeOmegaKind));
    EXPECT_FALSE(kind->accept(UndeterminedScanKind));
    EXPECT_FALSE(kind->accept(SevenWayChoiceC(-1)));

    // -1 already fails at the minimum, so the maximum is not asked. 3 passes the minimum of 0 and
    // fails against the narrowed 2, which asks the maximum once. As the counts are totals, they
    // also expect that SetUp asked neither bound.
    EXPECT_FALSE(narrowed->accept(FiveWayChoiceA(-1)));
    EXPECT_EQ(narrowed->minimumCalls, 1);
    EXPECT_EQ(narrowed->maximumCalls, 0);
    EXPECT_FALSE(narrowed->accept(FiveWayChoiceA(3)));
    EXPECT_EQ(narrowed->maximumCalls, 1);
}

TEST_F(EnumTypedLeafTest, constantsOfTheFamily)
{
    EXPECT_EQ(kind->minimum(), BeamScanKind);
    EXPECT_EQ(kind->maximum(), ScanTypeOmegaKind);
    EXPECT_EQ(kind->editMinimum(), BeamScanKind);
    EXPECT_EQ(kind->editMaximum(), ScanTypeOmegaKind);
    EXPECT_EQ(kind->defaultValue(), BeamScanKind);
    EXPECT_EQ(kind->singleStep(), SevenWayChoiceC(1));
    EXPECT_EQ(kind->metaTypeId(), qMetaTypeId<SevenWayChoiceC>());
    EXPECT_EQ(narrowed->editMaximum(), FiveWayChoiceA(2)) << "the edit bound follows a narrowed bound";
    EXPECT_EQ(mode->maximum(), FourWayChoiceM(3)) << "the type's fifth label names no value";
    // The loop starts at -1, which accept() refuses: comparing and rounding do not depend on the
    // bounds, and rounding gives the value back unchanged.
    for (int v = -1; v < 8; ++v) {
        EXPECT_TRUE(kind->isSameValue(SevenWayChoiceC(v), SevenWayChoiceC(v))) << v;
        EXPECT_EQ(kind->roundedValue(SevenWayChoiceC(v)), SevenWayChoiceC(v)) << v;
    }
}

TEST_F(EnumTypedLeafTest, anAcceptedValueIsValidAndTheMessageIsLeftAsItWas)
{
    kind->setValue(ScanTypeOmegaKind);
    QString message = QStringLiteral("kept");
    EXPECT_EQ(kind->preValidate(&message), PreValidation::Valid);
    EXPECT_EQ(message, QStringLiteral("kept"));
    // Null is allowed here and means that the caller wants only the verdict.
    EXPECT_EQ(kind->preValidate(nullptr), PreValidation::Valid);
}

TEST_F(EnumTypedLeafTest, aRefusedValueGivesTheOutOfRangeMessageOnlyWhenOneIsWanted)
{
    // Held for the whole test: 4 lies above the maximum of 3, and the end of the transaction would
    // reject it before it could be examined.
    ParamLocker locker;
    mode->setValue(FourWayChoiceM(4));
    // A default-constructed QString is null, which stands for a caller that wants no message, so
    // it has to be null afterwards as well.
    QString none;
    EXPECT_EQ(mode->preValidate(&none), PreValidation::Invalid);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(mode->preValidate(nullptr), PreValidation::Invalid);

    QString message(QLatin1String(""));
    EXPECT_EQ(mode->preValidate(&message), PreValidation::Invalid);
    const int typeId = qMetaTypeId<FourWayChoiceM>();
    const QStringList parts = {mode->labelText(), mode->displayText(), valueNameOf(typeId, 0), valueNameOf(typeId, 3)};
    // Each search starts behind the previous hit, so the loop checks the order too: label, shown
    // value, lower bound, upper bound.
    int from = 0;
    for (const QString &part : parts) {
        const int at = message.indexOf(part, from);
        EXPECT_GE(at, 0) << qPrintable(part) << " in " << qPrintable(message);
        from = at + part.size();
    }
    EXPECT_EQ(valueNameOf(typeId, 0).size(), 6) << "a name of six characters stands as it is";
    EXPECT_TRUE(mode->displayText().contains(QStringLiteral("FourWayChoiceM::4(BAD)")));
}

TEST_F(EnumTypedLeafTest, aLongNameOfTheLowerBoundStandsAsAWordAndTheUpperBoundAsItsName)
{
    ParamLocker locker;
    // 4 is above the narrowed maximum of 2, so the message has to name value 2 as the upper bound
    // and not the last value of the type.
    narrowed->setValue(FiveWayChoiceA(4));
    QString message(QLatin1String(""));
    EXPECT_EQ(narrowed->preValidate(&message), PreValidation::Invalid);
    const int typeId = qMetaTypeId<FiveWayChoiceA>();
    // Whether the lower bound is written as a name or as a word depends on the length of the name.
    // With six characters or fewer the checks below would prove nothing, so the test stops here in
    // that case.
    ASSERT_GT(valueNameOf(typeId, 0).size(), 6);
    EXPECT_FALSE(message.contains(valueNameOf(typeId, 0))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QStringLiteral("unlimited"))) << qPrintable(message);
    EXPECT_TRUE(message.contains(valueNameOf(typeId, 2))) << "the narrowed bound: " << qPrintable(message);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Narrowed"))) << qPrintable(message);
}

TEST_F(EnumTypedLeafTest, aValueWithinTheBoundsThatAcceptRefusesGivesTheRefusalText)
{
    ParamLocker locker;
    auto *picky = new PickyChoice(group, QStringLiteral("picky"));
    picky->setValue(TwoWayChoiceA(1));
    QString message(QLatin1String(""));
    EXPECT_EQ(picky->preValidate(&message), PreValidation::Invalid);
    EXPECT_TRUE(message.contains(QStringLiteral("Picky"))) << qPrintable(message);
    EXPECT_TRUE(message.contains(picky->displayText())) << qPrintable(message);
    // The value lies inside both bounds, so the message must not be the one about the range, which
    // would quote them.
    EXPECT_FALSE(message.contains(QStringLiteral("unlimited"))) << qPrintable(message);
}

TEST_F(EnumTypedLeafTest, aSeparateHolderThatRefusesWritesTheOnlyMessage)
{
    ParamLocker locker;
    auto *leaf = new EnumLeaf<TwoWayChoiceE>(group, QStringLiteral("held"));
    leaf->setTraits(new RefusingHolder(nullptr, QStringLiteral("holder")));
    leaf->setValue(TwoWayChoiceE(2));
    QString message(QLatin1String(""));
    EXPECT_EQ(leaf->preValidate(&message), PreValidation::Invalid);
    // Compared as a whole and not with contains(), because the leaf must add no text of its own
    // once its holder has refused.
    EXPECT_EQ(message, QStringLiteral("refused by the holder"));
    EXPECT_EQ(leaf->traitsHolder()->objectName(), QStringLiteral("holder"));
}

TEST_F(EnumTypedLeafTest, filteredAllowedValuesFollowANarrowedBoundInOrder)
{
    const NamedValueList all = narrowed->allowedValues(false);
    ASSERT_EQ(all.size(), 5);
    const NamedValueList kept = narrowed->allowedValues(true);
    ASSERT_EQ(kept.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Filtering drops the entries above the narrowed maximum and keeps the names and the order
        // of the rest: of positions 0 to 4, positions 0 to 2 remain.
        EXPECT_EQ(kept.at(i).first, all.at(i).first);
        EXPECT_EQ(kept.at(i).second.value<FiveWayChoiceA>(), FiveWayChoiceA(i));
    }
    EXPECT_EQ(all.size(), 5) << "the unfiltered list is untouched";
}

TEST_F(EnumTypedLeafTest, traitsHoldTheBoundsDefaultStepAndDecimalsAndTheEditBoundsWhenAsked)
{
    EditLimitedChoice *limited = nullptr;
    {
        ParamLocker locker;
        limited = new EditLimitedChoice(group, QStringLiteral("limited"));
    }
    const Leaf::Traits plain = limited->traits(false).value<Leaf::Traits>();
    const Leaf::Traits edit = limited->traits(true).value<Leaf::Traits>();
    ASSERT_EQ(plain.size(), 5);
    ASSERT_EQ(edit.size(), 5);
    // The positions in the traits list are fixed: 0 minimum, 1 maximum, 2 default, 3 single step,
    // 4 decimals. Asking for the edit bounds changes what stands at position 1, here from 2 to 0,
    // and not the layout.
    EXPECT_EQ(plain.at(0).value<ThreeWayChoiceA>(), ThreeWayChoiceA(0));
    EXPECT_EQ(plain.at(1).value<ThreeWayChoiceA>(), ThreeWayChoiceA(2));
    EXPECT_EQ(edit.at(1).value<ThreeWayChoiceA>(), ThreeWayChoiceA(0));
    EXPECT_EQ(plain.at(2).value<ThreeWayChoiceA>(), ThreeWayChoiceA(0));
    EXPECT_EQ(plain.at(3).value<ThreeWayChoiceA>(), ThreeWayChoiceA(1));
    EXPECT_EQ(plain.at(4), QVariant(0));
    // This leaf has no edit bound of its own, so both lists agree on the maximum.
    EXPECT_EQ(kind->traits(true).value<Leaf::Traits>().at(1).value<SevenWayChoiceC>(),
              kind->traits(false).value<Leaf::Traits>().at(1).value<SevenWayChoiceC>());
}

// A variant that does not hold the leaf's own enumeration type is compared as if it held zero. An
// int 3 therefore equals the leaf while that is at 0 and differs from it at 3, and an invalid
// variant behaves the same way.
TEST_F(EnumTypedLeafTest, aVariantOfAnotherTypeEqualsTheValueExactlyWhenItIsZero)
{
    struct Case
    {
        const char *what;
        QVariant variant;
        // The expected answers of equalsVariant() with the leaf at 0 and at 3.
        bool atZero;
        bool atThree;
    };
    const std::vector<Case> cases = {
        {"own type holding 3", QVariant::fromValue(SevenWayChoiceC(3)), false, true},
        {"own type holding 0", QVariant::fromValue(BeamScanKind), true, false},
        {"int 3", QVariant(3), true, false},
        {"text", QVariant(QStringLiteral("3")), true, false},
        {"another enumeration holding 3", QVariant::fromValue(ElevenWayChoice(3)), true, false},
        {"invalid", QVariant(), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kind->setValue(BeamScanKind);
        EXPECT_EQ(kind->equalsVariant(c.variant), c.atZero);
        kind->setValue(SevenWayChoiceC(3));
        EXPECT_EQ(kind->equalsVariant(c.variant), c.atThree);
    }
    EXPECT_EQ(kind->variantValue().userType(), qMetaTypeId<SevenWayChoiceC>());
    EXPECT_EQ(kind->variantValue().value<SevenWayChoiceC>(), SevenWayChoiceC(3));
}

TEST_F(EnumTypedLeafTest, textsNameTheValueAndTheSavedValueAndAValueOutsideTheTypeHasTheFallback)
{
    const int typeId = qMetaTypeId<SevenWayChoiceC>();
    // Set without a locker around it, so 3 is committed at once and becomes the saved value that
    // the lines below compare with.
    kind->setValue(SevenWayChoiceC(3));
    {
        ParamLocker locker;
        kind->setValue(SevenWayChoiceC(4));
        EXPECT_EQ(kind->valueText(), valueNameOf(typeId, 4));
        EXPECT_EQ(kind->plainValueText(), valueNameOf(typeId, 4));
        EXPECT_EQ(kind->savedValueText(), valueNameOf(typeId, 3)) << "the value of the last commit";
        EXPECT_EQ(kind->displayText(), valueNameOf(typeId, 4));
        // 17 has no label, so valueText() falls back to type, number and a mark, and
        // plainValueText() to the bare number. The transaction ends with this value in place and
        // is therefore rejected, which leaves 3 as the saved value.
        kind->setValue(SevenWayChoiceC(17));
        EXPECT_EQ(kind->valueText(), QStringLiteral("SevenWayChoiceC::17(BAD)"));
        EXPECT_EQ(kind->plainValueText(), QStringLiteral("17"));
    }
    EXPECT_EQ(kind->savedValueText(), valueNameOf(typeId, 3)) << "rejected";
    EXPECT_TRUE(kind->typeSignature().endsWith(QStringLiteral(":SevenWayChoiceC")))
        << qPrintable(kind->typeSignature());
}

TEST_F(EnumTypedLeafTest, theValueClassAndTheLeafShareTypeNameAndTypePath)
{
    // The addresses are compared, not the texts: both classes have to hand out the very same
    // string object.
    EXPECT_EQ(&TypedLeaf<FiveWayChoiceA>::typePath(), &EnumLeaf<FiveWayChoiceA>::typePath());
    EXPECT_EQ(&TypedLeaf<FiveWayChoiceA>::typeName(), &EnumLeaf<FiveWayChoiceA>::typeName());
    EXPECT_EQ(TypedLeaf<FourWayChoiceM>::typeName(), QStringLiteral("param::EnumLeaf<FourWayChoiceM>"));
}

} // namespace

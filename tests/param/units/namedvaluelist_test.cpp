/*
 * Covers lookups in both directions through an ordered list of name and value pairs: valueOf goes
 * from a name to its value, indexOfValueIn from a value to its position. Duplicates are allowed
 * and the earliest pair wins, while a miss gives back the caller's fallback pointer or -1. The
 * last test separates a plain copy, which shares storage with the original, from a deep copy,
 * which does not.
 */
#include "param/enums/enumtypes.h"
#include "param/units/namedvaluelist.h"

#include <gtest/gtest.h>

namespace {

using hmi::param::indexOfValueIn;
using hmi::param::makeNamedValueList;
using hmi::param::NamedValueList;

TEST(NamedValueList, valueOfTakesTheFirstPairOfTheExactName)
{
    const QVariant fallback(QStringLiteral("fallback"));
    EXPECT_EQ(NamedValueList().valueOf(QStringLiteral("a"), &fallback), &fallback);

    const NamedValueList list{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("a"), 3}};
    EXPECT_EQ(*list.valueOf(QStringLiteral("a"), &fallback), QVariant(1));
    EXPECT_EQ(*list.valueOf(QStringLiteral("b"), &fallback), QVariant(2));
    EXPECT_EQ(list.valueOf(QStringLiteral("A"), &fallback), &fallback) << "names are case-sensitive";
    // A hit returns the address of the value inside the list itself, so the pointer is good only
    // while that list lives unchanged. A null fallback is allowed.
    EXPECT_EQ(list.valueOf(QStringLiteral("a"), nullptr), &list.at(0).second);
}

TEST(NamedValueList, indexOfValueComparesVariantsAndTakesTheFirstMatch)
{
    const NamedValueList list{
        {QStringLiteral("one"), 1.0}, {QStringLiteral("two"), QStringLiteral("2")}, {QStringLiteral("also one"), 1}};
    // Position 2 holds an exact integer 1, yet 0 wins: the first match counts, not the closest
    // type.
    EXPECT_EQ(indexOfValueIn(list, QVariant(1)), 0) << "the integer 1 matches the double 1.0";
    EXPECT_EQ(indexOfValueIn(list, QVariant(2)), 1) << "and the text 2 matches the integer 2";
    EXPECT_EQ(indexOfValueIn(list, QVariant(7)), -1);
    EXPECT_EQ(indexOfValueIn(NamedValueList(), QVariant(1)), -1);
}

TEST(NamedValueList, userTypeValuesMatchByTheirStreamForm)
{
    const auto choice = [](int value) { return QVariant::fromValue(static_cast<FourWayChoiceC>(value)); };
    const QVariant otherType = QVariant::fromValue(static_cast<ThreeWayChoiceB>(2));
    // The first two pairs also carry the number 2, as a plain int and as another enum type. A
    // search for choice(2) has to pass both and end at 3.
    const NamedValueList list{{QStringLiteral("plain 2"), 2},
                              {QStringLiteral("other type"), otherType},
                              {QStringLiteral("first"), choice(1)},
                              {QStringLiteral("second"), choice(2)}};
    EXPECT_EQ(indexOfValueIn(list, choice(2)), 3) << "a separate variant of the same value matches";
    EXPECT_EQ(indexOfValueIn(list, choice(1)), 2);
    EXPECT_EQ(indexOfValueIn(list, choice(3)), -1);
}

TEST(NamedValueList, deepCopySharesNothingWithTheOriginal)
{
    const NamedValueList original = makeNamedValueList(QStringLiteral("a"), 1);
    NamedValueList shared = original;
    EXPECT_TRUE(shared.isSharedWith(original));
    NamedValueList copy = NamedValueList::deepCopy(original);
    EXPECT_FALSE(copy.isSharedWith(original));
    EXPECT_EQ(copy, original);
    // Appending to the copy must leave the original with its single pair.
    copy.append(qMakePair(QStringLiteral("b"), QVariant(2)));
    EXPECT_EQ(original.size(), 1);
}

} // namespace

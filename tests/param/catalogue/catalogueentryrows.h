/*
 * Turns catalogue classes of unrelated types into plain records and checks them against
 * hand-written expectations. The record template reads a class's names, paths and constant lists
 * at once and keeps function pointers for what needs an object; checkRecords later uses these to
 * make a node, question it through Param and Leaf, and delete it. Detection templates decide at
 * compile time which optional members a class has, so a class without them yields an empty list or
 * a null pointer. The node's answers are read while checkRecords holds the ParamLocker.
 */
#pragma once

// A row of a catalogue table as its class answers it, beside what the row
// must answer: one small record per class, compared at run time by one
// non-template check. A null text, an empty list or an invalid variant is
// not checked; the constant lists are always compared.

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <type_traits>
#include <vector>

namespace catalogueentryrows {

// The general case says no; the specialization below is chosen when the expression inside void_t
// compiles for C. Members inherited from a parent class count too, because the lookup goes through
// the bases.
template <typename C, typename = void>
struct HasIntegers : std::false_type
{
};
template <typename C>
struct HasIntegers<C, std::void_t<decltype(C::integerConstantCount)>> : std::true_type
{
};
template <typename C, typename = void>
struct HasDoubles : std::false_type
{
};
template <typename C>
struct HasDoubles<C, std::void_t<decltype(C::doubleConstantCount)>> : std::true_type
{
};
template <typename C, typename = void>
struct HasTexts : std::false_type
{
};
template <typename C>
struct HasTexts<C, std::void_t<decltype(C::fixedTextCount)>> : std::true_type
{
};
template <typename C, typename = void>
struct HasDescription : std::false_type
{
};
// Asks on a const object, so a typeDescription that is not const does not count as present.
template <typename C>
struct HasDescription<C, std::void_t<decltype(std::declval<const C &>().typeDescription())>> : std::true_type
{
};

// A computed row is made with a computation that keeps the initial value.
template <typename C>
class Computed final : public C
{
public:
    using C::C;

protected:
    bool recompute() override { return true; }
};
// Serves classes based on ComputedParam, whose hook is named compute instead of recompute; the
// override keyword makes the compiler refuse the wrong one of the two wrappers.
template <typename C>
class ComputedNode final : public C
{
public:
    using C::C;

protected:
    bool compute() override { return true; }
};

// Fields after the name have defaults, so a row can stop at the last one it needs.
struct Expectation
{
    const char *typeName;
    const char *label = nullptr;
    // Compared for every record, so leaving it out demands flags of 0 and does not skip the check.
    int flags = 0;
    std::vector<int> integers = {};
    std::vector<double> doubles = {};
    std::vector<const char *> texts = {};
    QVariant defaultValue = {};
    QVariant minimum = {};
    QVariant maximum = {};
    // A negative number means not checked, because 0 is a real answer for decimals; the unit below
    // works the same way.
    int decimals = -1;
    int unit = -1;
    QString description = {};
};

// Has no template parameter, so records of different classes fit into one vector and share one
// check.
struct Record
{
    Expectation expected;
    QString typeName;
    QString typePath;
    QString parentTypePath;
    hmi::param::Param *(*make)(hmi::param::Param *);
    std::vector<int> integers;
    std::vector<double> doubles;
    std::vector<QString> texts;
    // Null when the class has no typeDescription.
    QString (*description)(const hmi::param::Param *);
};

// The parent defaults to the one the class declares, and can be named explicitly when the path has
// to continue from another class.
template <typename C, typename Parent = typename C::CatalogueParent>
Record record(Expectation expected)
{
    Record r{expected, C::typeName(), C::typePath(), Parent::typePath(), nullptr, {}, {}, {}, nullptr};
    // ComputedParam is tested first because its wrapper needs compute, whatever else holds for the
    // class. Branches not taken are discarded, so an abstract class never reaches a plain new C,
    // which would not compile.
    r.make = [](hmi::param::Param *parent) -> hmi::param::Param * {
        if constexpr (std::is_base_of<hmi::param::ComputedParam, C>::value)
            return new ComputedNode<C>(parent, QStringLiteral("member"));
        else if constexpr (std::is_abstract<C>::value)
            return new Computed<C>(parent, QStringLiteral("member"));
        else
            return new C(parent, QStringLiteral("member"));
    };
    if constexpr (HasIntegers<C>::value)
        for (int i = 0; i < C::integerConstantCount; ++i)
            r.integers.push_back(C::integerConstant(i));
    if constexpr (HasDoubles<C>::value)
        for (int i = 0; i < C::doubleConstantCount; ++i)
            r.doubles.push_back(C::doubleConstant(i));
    if constexpr (HasTexts<C>::value)
        for (int i = 0; i < C::fixedTextCount; ++i)
            r.texts.push_back(C::fixedText(i));
    // The static_cast relies on being given the node that this same record's make produced.
    if constexpr (HasDescription<C>::value)
        r.description = [](const hmi::param::Param *node) { return static_cast<const C *>(node)->typeDescription(); };
    return r;
}

inline void checkRecords(hmi::param::Param *parent, const std::vector<Record> &rows)
{
    hmi::param::ParamLocker locker;
    for (const Record &r : rows) {
        const Expectation &e = r.expected;
        SCOPED_TRACE(e.typeName);
        EXPECT_EQ(r.typeName, QLatin1String(e.typeName));
        EXPECT_EQ(r.typePath, r.parentTypePath + QLatin1Char('[') + r.typeName + QLatin1Char(']'));
        EXPECT_EQ(r.integers, e.integers);
        EXPECT_EQ(r.doubles, e.doubles);
        std::vector<QString> texts;
        for (const char *text : e.texts)
            texts.push_back(QLatin1String(text));
        EXPECT_EQ(r.texts, texts);

        hmi::param::Param *node = r.make(parent);
        EXPECT_EQ(node->elementTypeName(), r.typeName);
        if (e.label) {
            EXPECT_EQ(node->displayName(), QLatin1String(e.label));
        }
        EXPECT_EQ(node->extraFlags(), e.flags);
        if (!e.description.isNull()) {
            // Reports a missing typeDescription as a failure, and the test after it keeps the null
            // pointer from being called.
            EXPECT_TRUE(bool(r.description));
            if (r.description) {
                EXPECT_EQ(r.description(node), e.description);
            }
        }
        if (auto *leaf = qobject_cast<hmi::param::Leaf *>(node)) {
            const hmi::param::Leaf::Traits traits = leaf->traits(false).value<hmi::param::Leaf::Traits>();
            EXPECT_EQ(traits.size(), 5);
            // value() returns an invalid variant for an index past the end, so a list that is too
            // short fails the checks without stopping the remaining rows.
            if (e.minimum.isValid()) {
                EXPECT_EQ(traits.value(0), e.minimum);
            }
            if (e.maximum.isValid()) {
                EXPECT_EQ(traits.value(1), e.maximum);
            }
            if (e.defaultValue.isValid()) {
                EXPECT_EQ(traits.value(2), e.defaultValue);
            }
            if (e.decimals >= 0) {
                EXPECT_EQ(traits.value(4), QVariant(e.decimals));
            }
            if (e.unit >= 0) {
                EXPECT_EQ(leaf->unitCode(), e.unit);
            }
        } else {
            // Limits or a default expected of a node that is no Leaf would otherwise go
            // uncompared, so they count as a failure.
            EXPECT_FALSE(e.defaultValue.isValid() || e.minimum.isValid() || e.maximum.isValid());
        }
        // Deleted before the next row, whose node is made under the same parent with the same
        // name.
        delete node;
    }
}

} // namespace catalogueentryrows

#pragma once

// A row of a catalogue table as a test expects it: the member under a key of
// a structure, or an object of the class made for the test, must answer its
// type name and path, label, flags, version and the editor traits (limits,
// default, step, decimals) and unit through the node base.

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/param.h"

#include "support/unitname.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <limits>
#include <type_traits>
#include <vector>

namespace entryrow {

// The two flag values that rows expect.
inline const QVariant kNo = false;
inline const QVariant kYes = true;

// What the member must answer; a null text is not checked, an invalid
// minimum stands for a node without editor traits. make builds an object of
// the class for the rows that no structure of the test builds.
struct EntryRow
{
    const char *key;
    QString typeName;
    const QString &(*typePath)();
    const QString &(*parentTypePath)();
    const char *label;
    int flags;
    unsigned version;
    QVariant minimum;
    QVariant maximum;
    QVariant defaultValue;
    QVariant step;
    int decimals;
    int unit;
    hmi::param::Param *(*make)(hmi::param::Param *parent, const QString &key);
};

// A class whose computation lies elsewhere, made so that its constants can be
// asked: it computes nothing.
template <typename C>
class Uncomputed final : public C
{
public:
    using C::C;

protected:
    bool recompute() override { return false; }
};

// The same for a computed node.
template <typename C>
class UncomputedNode final : public C
{
public:
    using C::C;

    bool compute() override { return false; }
};

template <typename C>
hmi::param::Param *makeEntry(hmi::param::Param *parent, const QString &key)
{
    if constexpr (!std::is_abstract<C>::value)
        return new C(parent, key);
    else if constexpr (std::is_base_of<hmi::param::ComputedParam, C>::value)
        return new UncomputedNode<C>(parent, key);
    else
        return new Uncomputed<C>(parent, key);
}

template <typename C>
EntryRow entry(const char *key, const char *label, int flags, unsigned version, QVariant minimum = {},
               QVariant maximum = {}, QVariant defaultValue = {}, QVariant step = {}, int decimals = 0,
               int unit = Unit::None)
{
    hmi::param::Param *(*make)(hmi::param::Param *, const QString &) = nullptr;
    if constexpr (std::is_constructible<C, hmi::param::Param *, const QString &>::value || std::is_abstract<C>::value)
        make = &makeEntry<C>;
    return EntryRow{key,     C::typeName(), &C::typePath, &C::CatalogueParent::typePath,
                    label,   flags,         version,      minimum,
                    maximum, defaultValue,  step,         decimals,
                    unit,    make};
}

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr int kIntLargest = std::numeric_limits<int>::max();
constexpr unsigned kUnsignedLargest = std::numeric_limits<unsigned>::max();

template <typename E>
QVariant choice(int value)
{
    return QVariant::fromValue(static_cast<E>(value));
}

void checkEntry(hmi::param::Param *node, const EntryRow &r);

// The members that the structure built, found by key.
void checkEntries(hmi::param::Param *structure, const std::vector<EntryRow> &rows);
// Objects of the rows' classes, made under the parent one by one.
void checkMadeEntries(hmi::param::Param *parent, const std::vector<EntryRow> &rows);

} // namespace entryrow

/*
 * Checks that demangledTypeName turns a compiler's type name into readable text, drops every
 * "hmi::" from it unless the second argument is true, and gives an empty string for input it
 * cannot demangle. The types declared here exist just to supply such names through typeid.
 */
#include "support/demangledtypename.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace hmi {
namespace param {
struct Leaf
{
};
// A template, so that the qualifier can occur a second time, inside the argument.
template <typename T>
struct Holder
{
};
} // namespace param
} // namespace hmi

struct PlainClass
{
};

TEST(DemangledTypeName, removesQualifier)
{
    EXPECT_EQ(demangledTypeName(typeid(hmi::param::Leaf).name()), QStringLiteral("param::Leaf"));
    EXPECT_EQ(demangledTypeName(typeid(PlainClass).name()), QStringLiteral("PlainClass"));
}

TEST(DemangledTypeName, removesEveryOccurrence)
{
    EXPECT_EQ(demangledTypeName(typeid(hmi::param::Holder<hmi::param::Leaf>).name()),
              QStringLiteral("param::Holder<param::Leaf>"));
}

TEST(DemangledTypeName, keepQualifierGivesFullName)
{
    EXPECT_EQ(demangledTypeName(typeid(hmi::param::Holder<hmi::param::Leaf>).name(), true),
              QStringLiteral("hmi::param::Holder<hmi::param::Leaf>"));
    EXPECT_EQ(demangledTypeName(typeid(hmi::param::Leaf).name(), true), QStringLiteral("hmi::param::Leaf"));
}

// The mangled name is written by hand: N and E enclose a nested name, and each part follows its
// length.
TEST(DemangledTypeName, caseSensitive)
{
    // "HMI::" is not the qualifier; only the exact text is removed.
    EXPECT_EQ(demangledTypeName("N3HMI4LeafE"), QStringLiteral("HMI::Leaf"));
}

TEST(DemangledTypeName, builtinTypes)
{
    EXPECT_EQ(demangledTypeName(typeid(int).name()), QStringLiteral("int"));
    EXPECT_EQ(demangledTypeName(typeid(double).name()), QStringLiteral("double"));
}

TEST(DemangledTypeName, undemangleableNameIsEmpty)
{
    EXPECT_TRUE(demangledTypeName("_Z!!not a mangled name").isEmpty());
    EXPECT_TRUE(demangledTypeName("").isEmpty());
    // A null pointer is valid input and is treated like an empty name.
    EXPECT_TRUE(demangledTypeName(nullptr).isEmpty());
}

#pragma once

#include "param/values/typedleaf.h" // base class

// A leaf holding a text of at most decimals() characters (9999 unless a
// subclass says otherwise).
class StringLeaf : public hmi::param::TypedLeaf<QString, StringLeaf>
{
public:
    using TypedLeaf::TypedLeaf;

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

#pragma once

#include "param/values/typedleaf.h" // base class

// The integer leaf of the cursors (a frame or position index), over the
// whole int range.
class CursorLeaf : public hmi::param::TypedLeaf<int, CursorLeaf>
{
public:
    using TypedLeaf::TypedLeaf;

    // No values to choose from: editors take the limits.
    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

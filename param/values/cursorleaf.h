#pragma once

#include "param/values/typedleaf.h" // base class

// The signed integer leaf of the configuration sections and the cursors (a
// frame or position index), over the whole int range.
class CursorLeaf : public hmi::param::TypedLeaf<int, CursorLeaf>
{
public:
    using TypedLeaf::TypedLeaf;

    // The leading signed number of the text as a C-locale stream reads it
    // (blanks skipped, reading stops at the first character that cannot
    // continue it); a text without one sets 0. Never refused, never logged.
    bool setValueText(const QString &text) override;

    // No values to choose from: editors take the limits.
    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

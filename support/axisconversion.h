#pragma once

// Base of the conversions between the scales of two axes. Conversions are
// compared through equals, which answers whether the other object describes
// the same conversion.
class AxisConversion
{
public:
    virtual ~AxisConversion() = default;
    virtual bool equals(const AxisConversion *other) const = 0;
};

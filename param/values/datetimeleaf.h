#pragma once

#include "param/values/typeddatetimeleaf.h" // base class

// A leaf holding a date and time, null until one is set; files keep it in
// universal time.
class DateTimeLeaf : public hmi::param::TypedLeaf<QDateTime, DateTimeLeaf>
{
public:
    using TypedLeaf::TypedLeaf;
};

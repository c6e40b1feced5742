#pragma once

#include "param/core/typepath.h"
#include "param/enums/thinenumleaves.h" // base class

// The enumerations of the FMC scan structure: a level of type path of their
// own over the enumeration parameter.
template <typename E>
class EnumParamPhi : public hmi::param::EnumParam<E>
{
    HMI_PARAM_TYPE(EnumParamPhi, hmi::param::EnumParam<E>)

public:
    using hmi::param::EnumParam<E>::EnumParam;
};

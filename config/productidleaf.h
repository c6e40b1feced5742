#pragma once

#include "param/core/typepath.h"
#include "param/values/stringleaf.h" // base class

// The product whose profile a configuration targets.
class ProductIdLeaf : public StringLeaf
{
    HMI_PARAM_TYPE(ProductIdLeaf, StringLeaf)

public:
    using StringLeaf::StringLeaf;
};

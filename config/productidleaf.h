#pragma once

#include "param/core/typepath.h"
#include "param/values/stringleaf.h" // base class

// The product whose profile a configuration targets. It starts from the
// product this build is made for and offers the products whose profiles the
// program knows, by their labels; a stored id of another product is kept.
class ProductIdLeaf : public StringLeaf
{
    HMI_PARAM_TYPE(ProductIdLeaf, StringLeaf)

public:
    using StringLeaf::StringLeaf;

    QString defaultValue() const override;
    hmi::param::NamedValueList allowedValues(bool filter) const override;
};

/*
 * Takes the start value and the selectable choices of the product id from the product profile
 * functions.
 */
#include "config/productidleaf.h"

#include "support/productprofile.h"

QString ProductIdLeaf::defaultValue() const
{
    return currentProductId();
}

hmi::param::NamedValueList ProductIdLeaf::allowedValues(bool) const
{
    const QList<ProductNameChoice> &choices = productNameChoices();
    return hmi::param::NamedValueList(choices.cbegin(), choices.cend());
}

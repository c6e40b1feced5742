#pragma once

#include "param/core/paramlocker.h"
#include "param/units/valuetext.h"
#include "param/values/prevalidation.h"

#include "support/logging.h"

#include <QString>

// Reads a leaf from its stored element and refuses, on its own, a stored
// value that the leaf does not accept: the refusal is logged with the leaf's
// validation message and the value it had is kept, so that one bad value
// does not make the transaction of the whole document fail.
template <typename LeafClass, typename Read>
void readRefusingInvalidValue(LeafClass &leaf, Read &&read)
{
    hmi::param::ParamLocker locker;
    const auto before = leaf.value();
    read();
    // A text, not the null one: the leaf words its reason into it.
    QString message = QStringLiteral("");
    if (leaf.preValidate(&message) != hmi::param::PreValidation::Invalid)
        return;
    logError(QStringLiteral("%1: the stored value is refused, %2 is kept: %3")
                 .arg(leaf.path(), hmi::param::valueText(before), message));
    leaf.setValue(before);
}

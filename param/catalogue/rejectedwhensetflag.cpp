/*
 * Makes validation fail whenever the flag is set; an unset flag is left to the base class's check.
 */
#include "param/catalogue/rejectedwhensetflag.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

namespace Parameter {

RejectedWhenSetFlag::~RejectedWhenSetFlag() = default;

int RejectedWhenSetFlag::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!value())
        return LeafParamAlt::preValidate(message);
    // Text is added only if the caller passes a string that is not null in Qt's sense; a
    // default-constructed QString stays untouched, yet the result is still Invalid.
    if (message && !message->isNull())
        message->append(
            QCoreApplication::translate("Parameter::RejectedWhenSetFlag", "%1 must not be set.").arg(labelText()));
    return hmi::param::PreValidation::Invalid;
}

} // namespace Parameter

#include "param/catalogue/activeelements.h"

#include "param/values/prevalidation.h"

#include <QCoreApplication>

namespace Parameter {

int ActiveElements::preValidate(QString *message)
{
    if (anyFlagSet())
        return hmi::param::PreValidation::Valid;
    if (message && !message->isNull())
        *message += QCoreApplication::translate("Parameter::ActiveElements", "%1: no element of the probe is active.")
                        .arg(path());
    return hmi::param::PreValidation::Invalid;
}

} // namespace Parameter

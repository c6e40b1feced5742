/*
 * Checks a view reference before use: a name that hits a node of another class is Invalid at once,
 * otherwise the base check decides.
 */
#include "config/views/viewreference.h"

#include "config/views/referenceleaf.h"

#include "param/values/prevalidation.h"

#include <QCoreApplication>

ViewReference::~ViewReference() = default;

int ViewReference::preValidate(QString *message)
{
    if (namesForeignTarget(*this, QCoreApplication::translate("ViewReference", "view structure"), message))
        return hmi::param::PreValidation::Invalid;
    return TypedParamRef::preValidate(message);
}

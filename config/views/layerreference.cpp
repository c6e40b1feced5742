#include "config/views/layerreference.h"

#include "config/views/referenceleaf.h"

#include "param/values/prevalidation.h"

#include <QCoreApplication>

LayerReference::~LayerReference() = default;

int LayerReference::preValidate(QString *message)
{
    if (namesForeignTarget(*this, QCoreApplication::translate("LayerReference", "layer"), message))
        return hmi::param::PreValidation::Invalid;
    return TypedParamRef::preValidate(message);
}

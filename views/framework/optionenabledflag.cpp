/*
 * Sets the flag before notifying, so whoever is told reads the new value.
 */
#include "views/framework/optionenabledflag.h"

#include "param/core/param.h"

void setOptionEnabled(hmi::param::Param *option, bool enabled)
{
    if (option->isActiveFlag() == enabled)
        return;
    option->setActive(enabled);
    option->notifyChanged();
}

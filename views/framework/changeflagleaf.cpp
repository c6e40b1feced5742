#include "views/framework/changeflagleaf.h"

ChangeFlagLeaf::ChangeFlagLeaf(hmi::param::Param *parent, const QString &name)
    : hmi::param::BoolLeaf(parent, name, false)
{
}

void ChangeFlagLeaf::watchedParamChanged(hmi::param::Param *)
{
    // An already raised flag stays as it is: its signal is on its way.
    setValue(true);
}

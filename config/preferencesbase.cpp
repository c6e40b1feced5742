#include "config/preferencesbase.h"

PreferencesBase::PreferencesBase(hmi::param::Param *parent, const QString &name)
    : PreferencesNode(parent, name)
{
}

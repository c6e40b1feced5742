#include "config/preferencesbase.h"

#define QUILLON_PREFERENCES_MEMBER_DEFINITION(Name, Parent, members)                               \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(PreferencesBase, Name, Parent, members)
QUILLON_PREFERENCES_ENTRIES(QUILLON_PREFERENCES_MEMBER_DEFINITION)
#undef QUILLON_PREFERENCES_MEMBER_DEFINITION

PreferencesBase::PreferencesBase(hmi::param::Param *parent, const QString &name)
    : PreferencesNode(parent, name)
{
}

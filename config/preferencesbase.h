#pragma once

#include "param/catalogue/preferencesentries.h" // the member classes are nested
#include "param/core/preferencesnode.h"

// The general preferences, between the preferences node and Preferences;
// declares the classes of the preferences' members.
class PreferencesBase : public hmi::param::PreferencesNode
{
    Q_OBJECT

public:
#define QUILLON_PREFERENCES_MEMBER(Name, Parent, members)                                          \
    QUILLON_NESTED_CATALOGUE_CLASS(PreferencesBase, Name, Parent, members)
    QUILLON_PREFERENCES_ENTRIES(QUILLON_PREFERENCES_MEMBER)
#undef QUILLON_PREFERENCES_MEMBER

    PreferencesBase(hmi::param::Param *parent, const QString &name);
};

#pragma once

#include "param/core/preferencesnode.h"

// The general preferences, between the preferences node and Preferences.
class PreferencesBase : public hmi::param::PreferencesNode
{
    Q_OBJECT

public:
    PreferencesBase(hmi::param::Param *parent, const QString &name);
};

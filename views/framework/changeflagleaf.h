#pragma once

#include "param/values/boolleaf.h" // base class

// A view's change flag: a boolean flag that raises itself whenever a node
// it watches changes, so that the view learns of the change through the
// flag's own change signal and lowers it once it has taken the change in.
class ChangeFlagLeaf : public hmi::param::BoolLeaf
{
    HMI_PARAM_TYPE(ChangeFlagLeaf, hmi::param::BoolLeaf)

public:
    ChangeFlagLeaf(hmi::param::Param *parent, const QString &name);

    void watchedParamChanged(hmi::param::Param *source) override;
};

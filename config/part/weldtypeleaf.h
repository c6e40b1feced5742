#pragma once

#include "config/part/quadgroups.h" // base class, nested in the weld

// The "weldtype" member of a weld: computed from the weld's class. Setting
// another code replaces the weld in its list by one of the class made for
// that code.
class WeldTypeLeaf : public QuadGroupBase::WeldType
{
    HMI_PARAM_TYPE(WeldTypeLeaf, QuadGroupBase::WeldType)

public:
    WeldTypeLeaf(hmi::param::Param *weld, const QString &name);
    ~WeldTypeLeaf() override;

    // True when the weld was replaced; the leaf is then gone with the old
    // weld. Refused while another transaction holds the leaf, while it is
    // being destroyed, for the current code and when the replacement fails
    // (logged, the old weld stays).
    bool setValue(const SevenWayChoiceD &code) override;

protected:
    bool recompute() override;
};

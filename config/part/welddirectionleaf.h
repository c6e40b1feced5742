#pragma once

#include "config/part/quadgroups.h" // base class, nested in the weld

// The "direction" member of a weld: the direction of the weld on a curved
// part, which lays the part's cylinder axis. Only a bevelled weld on a curved
// part has one to choose.
class WeldDirectionLeaf : public QuadGroupBase::WeldDirection
{
    HMI_PARAM_TYPE(WeldDirectionLeaf, QuadGroupBase::WeldDirection)

public:
    static constexpr ThreeWayChoiceJ initialDirection = ThreeWayChoiceJ(1);

    WeldDirectionLeaf(hmi::param::Param *weld, const QString &name);
    ~WeldDirectionLeaf() override;

    ThreeWayChoiceJ defaultValue() const override { return initialDirection; }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    bool isEditable() const override;
};

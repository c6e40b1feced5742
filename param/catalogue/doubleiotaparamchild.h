#pragma once

#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/editflags.h" // the flags answered inline

// The part section's doubles that share one range, set once at start-up from
// the section's constant data before any parameter exists.
class DoubleIotaParamChild : public DoubleIotaParam
{
    HMI_PARAM_TYPE(DoubleIotaParamChild, DoubleIotaParam)

public:
    using DoubleIotaParam::DoubleIotaParam;
    ~DoubleIotaParamChild() override;

    struct Range
    {
        double maximum;
        double minimum;
        double step;
    };
    // The range every object answers; the part section's module sets it at
    // start-up.
    static const Range &range();
    static void setRange(const Range &range);

    QString elementTypeName() const override { return typeName(); }
    int extraFlags() const override { return hmi::param::EditableWithAcquisitionData; }
    double maximum() const override { return range().maximum; }
    double minimum() const override { return range().minimum; }
    double singleStep() const override { return range().step; }
};

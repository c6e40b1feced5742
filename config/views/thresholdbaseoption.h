#pragma once

// One of the two threshold bases of a 2D view's palette, low or high. The
// two never meet: the low base stays at least one below the high one, the
// high base at least one above the low one; the other ends are the row's.

#include "param/catalogue/dataviewoptionentries.h" // the option's row

class ThresholdBaseOption : public Parameter::EntryB018
{
    HMI_PARAM_TYPE(ThresholdBaseOption, Parameter::EntryB018)

public:
    // The least distance between the two bases.
    static constexpr double gap = 1.0;

    using EntryB018::EntryB018;
    ~ThresholdBaseOption() override;

    double minimum() const override;
    double maximum() const override;

private:
    // The other base of the group; null while it is not made yet.
    const hmi::param::Leaf *otherBase() const;
};

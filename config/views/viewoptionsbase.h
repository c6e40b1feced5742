#pragma once

#include "param/catalogue/dataviewoptionentries.h" // the plain node it extends
#include "param/catalogue/editflags.h"             // the flags it answers

// The base of the options groups of the 2D data views and of the 3D view: a
// plain node that holds no member of its own. The groups name the plain
// option node as the parent level of their type paths.
class ViewOptionsBase : public Parameter::EntryB008
{
    HMI_PARAM_TYPE(ViewOptionsBase, Parameter::EntryB008)

public:
    using EntryB008::EntryB008;
    ~ViewOptionsBase() override;

    // The flag set that the options groups answer, as their bool options do.
    static constexpr int groupFlags =
        hmi::param::EditableInModeOne | hmi::param::EditableInModeTwo | hmi::param::EditableWithAcquisitionData;
    int extraFlags() const override { return groupFlags; }

protected:
    // A member built by a group: both option flags set.
    template <typename Option>
    static Option *withOptionFlags(Option *option)
    {
        option->setOptionFlags(true, true);
        return option;
    }
};

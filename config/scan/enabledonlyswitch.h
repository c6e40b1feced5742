#pragma once

#include "param/core/param.h" // the watched node
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

// A switch that never stays on while its rules disable it: whenever a
// watched node changes and the switch finds itself disabled, it turns off;
// either way it tells its watchers, who may follow the watched change.
template <typename Base>
class EnabledOnlySwitch : public Base
{
    HMI_PARAM_TYPE(EnabledOnlySwitch, Base)

public:
    using Base::Base;

    void watchedParamChanged(hmi::param::Param *) override
    {
        hmi::param::ParamLocker locker;
        if (!this->isEnabled())
            this->setValue(false);
        this->notifyChanged();
    }
};

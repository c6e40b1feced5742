#pragma once

#include "config/scan/scanconfig.h" // holdsAcquisitionData

#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

// A member that a data file fixes: the recorded frames were acquired with
// it, so while the file holds acquisition data it answers inactive whatever
// its own active flag says.
template <typename Base>
class AcquisitionLockedParam : public Base
{
    HMI_PARAM_TYPE(AcquisitionLockedParam, Base)

public:
    using Base::Base;

    bool isActive() const override
    {
        hmi::param::ParamLocker locker;
        return !ScanConfig::holdsAcquisitionData(this) && Base::isActive();
    }
};

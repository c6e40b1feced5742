#pragma once

#include "config/inspection/inspectionconfig.h" // isLawChoice
#include "config/scan/acquisitiondatareading.h" // the loader's scope

#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

// A switch that a new choice of the inspection's focal laws (their source
// or the custom law file) turns off, since what it stands for was made from
// the former laws. While its file is read it keeps the state the file
// stores, whatever order the members are read in. Every watched change is
// passed on to its watchers.
template <typename Base>
class InspectionResetSwitch : public Base
{
    HMI_PARAM_TYPE(InspectionResetSwitch, Base)

public:
    using Base::Base;

    void watchedParamChanged(hmi::param::Param *source) override
    {
        hmi::param::ParamLocker locker;
        if (InspectionConfig::isLawChoice(source)
            && AcquisitionDataReading::readingOf(this) == AcquisitionDataReading::NotBeingRead)
            this->setValue(false);
        this->notifyChanged();
    }
};

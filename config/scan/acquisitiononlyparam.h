#pragma once

#include "config/scan/acquisitiondatareading.h" // the loader's scope

#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

#include <QDomElement>

// A member that only a data file restores: its XML is read while it is being
// read from a data file, and outside a file's reading while the file that
// holds it has acquisition data; a configuration file leaves the member as
// it is.
template <typename Base>
class AcquisitionOnlyParam : public Base
{
    HMI_PARAM_TYPE(AcquisitionOnlyParam, Base)

public:
    using Base::Base;

    void readXml(const QDomElement &element) override
    {
        hmi::param::ParamLocker locker;
        if (holdsAcquisitionData())
            Base::readXml(element);
    }

protected:
    bool holdsAcquisitionData() const { return AcquisitionDataReading::holdsAcquisitionData(this); }
};

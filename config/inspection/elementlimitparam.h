#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <QPointer>

class HardwareProfileRef;

// The most elements a scan may activate: the element total of the
// hardware profile's phased-array channels, followed wherever the
// configuration's profile reference points. Without a profile the limit
// is the largest probe's element count, so that only the probe bounds the
// scans.
class ElementLimitParam : public Parameter::InspectionMaxActiveElements
{
    HMI_PARAM_TYPE(ElementLimitParam, Parameter::InspectionMaxActiveElements)

public:
    ElementLimitParam(hmi::param::Param *parent, const QString &name, HardwareProfileRef *profile);
    ~ElementLimitParam() override;

protected:
    bool recompute() override;

private:
    QPointer<HardwareProfileRef> m_profile;
};

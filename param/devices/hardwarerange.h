#pragma once

#include "param/values/boolvalueleaf.h"        // members
#include "param/values/doublevalueleafdelta.h" // members

namespace hmi {
namespace param {

// A frequency range of a device with its middle and a switch for each end.
// Descriptions without the middle get the middle of their ends on reading.
class HardwareRange : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(HardwareRange, Param)

public:
    HardwareRange(Param *parent, const QString &name);
    ~HardwareRange() override;

    QString elementTypeName() const override;
    // The caller's element is never changed.
    void readXml(const QDomElement &element) override;

    BoolValueLeaf &hasMinimum() { return m_hasMinimum; }
    BoolValueLeaf &hasMaximum() { return m_hasMaximum; }
    DoubleValueLeafDelta &low() { return m_low; }
    DoubleValueLeafDelta &middle() { return m_middle; }
    DoubleValueLeafDelta &high() { return m_high; }

private:
    BoolValueLeaf m_hasMinimum;
    BoolValueLeaf m_hasMaximum;
    DoubleValueLeafDelta m_low;
    DoubleValueLeafDelta m_middle;
    DoubleValueLeafDelta m_high;
};

} // namespace param
} // namespace hmi

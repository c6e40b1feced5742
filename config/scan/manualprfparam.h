#pragma once

#include "param/catalogue/catalogueparents.h" // PlainDoubleLeaf

class ScanConfig;

namespace hmi {
namespace param {
class Trigger;
}
} // namespace hmi

// The pulse rate the user gives a scan (its manualPrf). When prfControl
// turns to 1 it starts from the rate the scan could take itself: the
// smaller of the instrument's limit (prfLimit) and the rate the range
// allows (computedValueR), the limit when they are equal or not
// comparable. A change of prfControl to another value, or of the limit,
// only tells its observers.
class ManualPrfParam : public PlainDoubleLeaf
{
    HMI_PARAM_TYPE(ManualPrfParam, PlainDoubleLeaf)

public:
    // Watches prfControl and prfLimit; its trigger watches prfControl.
    ManualPrfParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Leaf *prfControl,
                   hmi::param::Leaf *prfLimit);
    ~ManualPrfParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_prfControl;
    hmi::param::Leaf *m_prfLimit;
    hmi::param::Trigger *m_trigger;
};

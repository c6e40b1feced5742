#pragma once

#include "param/core/typepath.h"
#include "param/values/valueleaf.h" // base class

namespace hmi {
namespace param {
class BoolValueLeaf;
} // namespace param
} // namespace hmi

// The first active element of a scan's receiving side. While the scan has no
// receiving probe of its own it takes the transmitting side's first element
// in the transaction that changed it; otherwise a watched change is only
// told to its observers.
class ReceiverFirstElementParam : public hmi::param::ValueLeaf<hmi::param::IntKindA>
{
    HMI_PARAM_TYPE(ReceiverFirstElementParam, hmi::param::ValueLeaf<hmi::param::IntKindA>)

public:
    // Watches both the transmitting side's first element and the flag.
    ReceiverFirstElementParam(hmi::param::Param *parent, const QString &name,
                              hmi::param::ValueLeaf<hmi::param::IntKindA> *transmitterFirst,
                              hmi::param::BoolValueLeaf *separateRxProbe);
    ~ReceiverFirstElementParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    hmi::param::ValueLeaf<hmi::param::IntKindA> *m_transmitterFirst;
    hmi::param::BoolValueLeaf *m_separateRxProbe;
};

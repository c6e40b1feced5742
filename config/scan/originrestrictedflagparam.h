#pragma once

#include "param/catalogue/catalogueparents.h" // FlagLeaf
#include "param/core/typepath.h"

class ScanConfig;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A flag of a scan that only a scan whose data come from the first origin
// (the data-origin choice at 1) and that is not a TFM scan may set: any
// watched change clears it otherwise, in the same transaction.
class OriginRestrictedFlagParam : public FlagLeaf
{
    HMI_PARAM_TYPE(OriginRestrictedFlagParam, FlagLeaf)

public:
    // Watches the data-origin choice and the scan's kind.
    OriginRestrictedFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                              hmi::param::Leaf *dataOrigin);
    ~OriginRestrictedFlagParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_dataOrigin;
};

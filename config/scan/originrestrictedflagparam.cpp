#include "config/scan/originrestrictedflagparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

namespace {

// The data-origin choice's value that allows the flag.
constexpr int kAllowingOrigin = 1;

} // namespace

OriginRestrictedFlagParam::OriginRestrictedFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                                     hmi::param::Leaf *dataOrigin)
    : FlagLeaf(parent, name)
    , m_scan(scan)
    , m_dataOrigin(dataOrigin)
{
    hmi::param::ParamLocker locker;
    watch(dataOrigin);
    watch(scan->scanKind());
}

OriginRestrictedFlagParam::~OriginRestrictedFlagParam() = default;

void OriginRestrictedFlagParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    const bool forbidden =
        m_dataOrigin->integerValue() != kAllowingOrigin || m_scan->scanKind()->currentKind() == TfmScanKind;
    if (forbidden && setValue(false))
        return;
    notifyChanged();
}

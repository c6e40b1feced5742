#include "config/scan/manualprfparam.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"

namespace {

const QString kManualPrfTriggerName = QStringLiteral("manualPrfTrigger");
// prfControl's value for the user's rate.
constexpr int kUserRate = 1;

} // namespace

ManualPrfParam::ManualPrfParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                               hmi::param::Leaf *prfControl, hmi::param::Leaf *prfLimit)
    : PlainDoubleLeaf(parent, name)
    , m_scan(scan)
    , m_prfControl(prfControl)
    , m_prfLimit(prfLimit)
    , m_trigger(new hmi::param::Trigger(this, kManualPrfTriggerName))
{
    hmi::param::ParamLocker locker;
    watch(prfControl);
    watch(prfLimit);
    m_trigger->watch(prfControl);
    watch(m_trigger);
}

ManualPrfParam::~ManualPrfParam() = default;

void ManualPrfParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source != m_trigger) {
        markChanged(false);
        return;
    }
    m_trigger->acknowledge(hmi::param::ParamSys::nextStamp());
    if (m_prfControl->integerValue() != kUserRate)
        return;
    const double limit = m_prfLimit->variantValue().toDouble();
    auto *rangeRate = static_cast<hmi::param::Leaf *>(m_scan->element()->child(QStringLiteral("computedValueR")));
    const double rate = rangeRate->variantValue().toDouble();
    setValue(rate < limit ? rate : limit);
}

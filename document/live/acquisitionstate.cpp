#include "document/live/acquisitionstate.h"

#include "hcl/hclinstrument.h"

#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/boolvalueleaf.h"

namespace {

const char *const kAcquisitionTriggerNames[] = {
    "instrumentTrigger", "reconfigureTrigger",   "scanAcquisitionTrigger", "scanOptionTrigger",
    "positionsTrigger",  "encoderOptionTrigger", "firstOutputTrigger",     "secondOutputTrigger",
};
static_assert(sizeof(kAcquisitionTriggerNames) / sizeof(kAcquisitionTriggerNames[0]) == AcquisitionState::TriggerCount,
              "one name per trigger");

} // namespace

AcquisitionState::AcquisitionState(hmi::param::Param *link)
    : rateEstimator(nullptr, true)
{
    hmi::param::ParamLocker locker;
    for (int role = 0; role < TriggerCount; ++role)
        triggers[std::size_t(role)] = new hmi::param::Trigger(link, QLatin1String(kAcquisitionTriggerNames[role]));
    enabled = new hmi::param::BoolValueLeaf(link, QStringLiteral("enabled"), true);
    rateEstimator.setScale(1.0);
}

AcquisitionState::~AcquisitionState()
{
    hmi::param::ParamLocker locker;
    delete enabled;
    for (auto it = triggers.rbegin(); it != triggers.rend(); ++it)
        delete *it;
}

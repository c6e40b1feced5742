/*
 * Tests the two pulser voltages of the inspection against one limit, and each of them only while
 * the inspection's state lets it count. recompute stores the outcome, and generalMessages gives
 * one text for a failure that does not tell which voltage caused it.
 */
#include "document/checks/pulservoltagecheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/pulservoltageparam.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

namespace {

const char kPulserVoltageContext[] = "PulserVoltageCheck";

// The limit itself counts as reached: 150 V fails, and so does a value just below it within the
// comparison tolerance.
bool reachesLimit(double voltage)
{
    return voltage >= PulserVoltageCheck::kVoltageLimit
        || fuzzyEqual(voltage, PulserVoltageCheck::kVoltageLimit, configcheckinputs::kTolerance);
}

} // namespace

PulserVoltageCheck::PulserVoltageCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->inspection()->voltageMono());
    watchNode(config()->inspection()->voltagePA());
}

PulserVoltageCheck::~PulserVoltageCheck() = default;

QString PulserVoltageCheck::label()
{
    return checkText(kPulserVoltageContext, "Pulser voltages");
}

bool PulserVoltageCheck::recompute()
{
    const InspectionConfig *inspection = config()->inspection();
    bool passes = true;
    // A voltage whose state test is false is ignored, however high it is. The second voltage is
    // looked at when the first has not already failed the check.
    if (ConfigRoot::stateIsNotOne(inspection) && reachesLimit(inspection->voltageMono()->value()))
        passes = false;
    else if (ConfigRoot::stateIsNotTwo(inspection) && reachesLimit(inspection->voltagePA()->value()))
        passes = false;
    setComputedValue(passes);
    return true;
}

QStringList PulserVoltageCheck::generalMessages()
{
    if (value())
        return {};
    return {checkText(kPulserVoltageContext, "A pulser voltage reaches the limit of %1 V.").arg(kVoltageLimit)};
}

#include "document/checks/dataratecheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/inspectionconfig.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

namespace {

const char kDataRateContext[] = "DataRateCheck";

} // namespace

DataRateCheck::DataRateCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->inspection()->dataRate());
}

DataRateCheck::~DataRateCheck() = default;

QString DataRateCheck::label()
{
    return checkText(kDataRateContext, "Data rate");
}

bool DataRateCheck::recompute()
{
    const double rate = config()->inspection()->dataRate()->value();
    setComputedValue(rate <= kMaximumDataRate || fuzzyEqual(rate, kMaximumDataRate, configcheckinputs::kTolerance));
    return true;
}

QStringList DataRateCheck::generalMessages()
{
    if (value())
        return {};
    return {checkText(kDataRateContext, "The scans deliver more data per second than an acquisition can record.")};
}

#include "document/checks/encodingspeedcheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/inspectionconfig.h"

#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"

#include "support/fuzzycompare.h"
#include "support/unitname.h"

#include <cmath>
#include <limits>

namespace {

const char kEncodingSpeedContext[] = "EncodingSpeedCheck";

} // namespace

EncodingSpeedCheck::EncodingSpeedCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->inspection()->encodingSpeedPhysicMax());
    watchNode(config()->encoders()->scanAxis()->countPeriod());
}

EncodingSpeedCheck::~EncodingSpeedCheck() = default;

QString EncodingSpeedCheck::label()
{
    return checkText(kEncodingSpeedContext, "Encoding speed");
}

double EncodingSpeedCheck::speedLimit() const
{
    hmi::param::ParamLocker locker;
    const EncoderAxisConfig *axis = config()->encoders()->scanAxis();
    const double resolution = axis->resolutionValue();
    const double period = axis->countPeriod()->value();
    const double limit = 1.0 / (resolution * period);
    return std::isfinite(limit) && limit > 0.0 ? limit : std::numeric_limits<double>::infinity();
}

bool EncodingSpeedCheck::recompute()
{
    const double speed = config()->inspection()->encodingSpeedPhysicMax()->value();
    const double limit = speedLimit();
    setComputedValue(speed <= limit || fuzzyEqual(speed, limit, configcheckinputs::kTolerance));
    return true;
}

QStringList EncodingSpeedCheck::generalMessages()
{
    hmi::param::ParamLocker locker;
    const bool imperial = hmi::param::unitSystemValue() != MetricUnitSystem;
    const double shown = imperial ? speedLimit() / kImperialFactor : speedLimit();
    const QString unit = unitName(imperial ? Unit::InchPerSecond : Unit::MillimetrePerSecond, true);
    return {checkText(kEncodingSpeedContext, "The scan must move no faster than %1.")
                .arg(QString::number(shown, 'f', 2) + unit)};
}

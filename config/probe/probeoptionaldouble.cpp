#include "config/probe/probeoptionaldouble.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>

namespace {

// Values that round to the same shown value within this count as equal.
constexpr double kDefaultTolerance = 1e-9;

} // namespace

ProbeConfig::ProbeOptionalDouble::~ProbeOptionalDouble() = default;

QString ProbeConfig::ProbeOptionalDouble::displayName() const
{
    return QCoreApplication::translate("ProbeConfig::ProbeOptionalDouble", "Footprint offset");
}

int ProbeConfig::ProbeOptionalDouble::extraFlags() const
{
    return hmi::param::EditFlags(hmi::param::EditableInModeOne);
}

bool ProbeConfig::ProbeOptionalDouble::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    const auto *probe = dynamic_cast<const ProbeConfig *>(parentParam());
    if (!probe || !probe->usesWedgePlacement())
        return false;
    return LengthLeaf::isEnabled(askingChild);
}

ProbeConfig::ProbeOptionalDouble::Display::Display(hmi::param::Param *parent, const QString &name,
                                                   ProbeOptionalDouble *source)
    : ComputedLeafParamExt(parent, name)
    , m_source(source)
{
    hmi::param::ParamLocker locker;
    addDependency(source);
}

ProbeConfig::ProbeOptionalDouble::Display::~Display() = default;

QString ProbeConfig::ProbeOptionalDouble::Display::displayName() const
{
    return QCoreApplication::translate("ProbeConfig::ProbeOptionalDouble::Display", "Footprint offset");
}

QString ProbeConfig::ProbeOptionalDouble::Display::translatedSecondText() const
{
    return QCoreApplication::translate("ProbeConfig::ProbeOptionalDouble::Display", "Offset of the footprint");
}

QString ProbeConfig::ProbeOptionalDouble::Display::descriptionText() const
{
    return QCoreApplication::translate("ProbeConfig::ProbeOptionalDouble::Display",
                                       "Offset of the probe's footprint on its wedge");
}

QString ProbeConfig::ProbeOptionalDouble::Display::displayText() const
{
    hmi::param::ParamLocker locker;
    if (!m_source)
        return QString();
    const double shownDefault = roundedValue(m_source->defaultValue());
    if (fuzzyEqual(value(), shownDefault, kDefaultTolerance))
        return QCoreApplication::translate("ProbeConfig::ProbeOptionalDouble::Display", "default");
    return valueTextWithUnit(*this);
}

bool ProbeConfig::ProbeOptionalDouble::Display::recompute()
{
    if (!m_source)
        return false;
    setComputedValue(m_source->value());
    return true;
}

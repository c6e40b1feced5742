/*
 * Computes, bounds and gates settings of a TOFD scan. A bounded request keeps what was asked for
 * in a child leaf and derives its own value from it through a bound function that works in whole
 * grid steps. Flags and choices are offered while their gate is on, and a flag can also be told to
 * copy its gate. The removal settings need acquisition data to be offered; a zone's start is held
 * between the start and stop times, and its length to what remains after that start.
 */
#include "config/scantypes/tofdmembers.h"

#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"

#include <cmath>

namespace {

// The request's child, the same name for both bounded settings.
const QString kTofdRequestName = QStringLiteral("requested");

} // namespace

TofdMidpoint::TofdMidpoint(hmi::param::Param *parent, const QString &name, Formula formula)
    : ComputedLeaf(parent, name, zeroPoint3D)
    , m_formula(std::move(formula))
{
}

TofdMidpoint::~TofdMidpoint() = default;

bool TofdMidpoint::recompute()
{
    Point3D point = zeroPoint3D;
    // When the formula fails, the local point is dropped and the last computed value is not
    // replaced.
    if (!m_formula(&point))
        return false;
    setComputedValue(point);
    return true;
}

TofdBoundedRequest::TofdBoundedRequest(hmi::param::Param *parent, const QString &name, double request, Bound bound,
                                       FlagLeaf *gate)
    : ComputedDoubleLeafCharlie(parent, name, false)
    , m_request(nullptr)
    , m_bound(std::move(bound))
    , m_gate(gate)
{
    hmi::param::ParamLocker locker;
    // Created in the body because it is a child of this leaf; it must exist before it can be added
    // as a dependency.
    m_request = new RequestLeaf(this, kTofdRequestName, request);
    addDependency(m_request);
}

// The request goes first: the computed part must not see it half destroyed.
TofdBoundedRequest::~TofdBoundedRequest()
{
    hmi::param::ParamLocker locker;
    delete m_request;
}

// Writes the request, not the computed value, so a value read back can differ from the one set.
// The request itself is not cut down, and applies again once the bound allows it.
bool TofdBoundedRequest::setValue(const double &value)
{
    return m_request->setValue(value);
}

bool TofdBoundedRequest::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    // A null gate means that the setting is not gated.
    return (!m_gate || m_gate->value()) && ComputedDoubleLeafCharlie::isEnabled(askingChild);
}

long long TofdBoundedRequest::toGrid(double value)
{
    // Rounds to the nearest step, halves away from zero, so a value a hair below a step through
    // floating-point error still lands on it.
    return std::llround(value * gridSteps);
}

bool TofdBoundedRequest::recompute()
{
    long long value = 0;
    // The bound receives and returns whole steps, which keeps its comparisons exact; the result is
    // turned back into a double below.
    if (!m_bound(toGrid(m_request->value()), &value))
        return false;
    setComputedValue(double(value) / gridSteps);
    return true;
}

TofdGatedFlag::TofdGatedFlag(hmi::param::Param *parent, const QString &name, FlagLeaf *gate, bool follows)
    : FlagLeaf(parent, name, false)
    , m_gate(gate)
    , m_follows(follows)
{
    hmi::param::ParamLocker locker;
    watch(gate);
}

TofdGatedFlag::~TofdGatedFlag() = default;

bool TofdGatedFlag::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return m_gate->value() && FlagLeaf::isEnabled(askingChild);
}

void TofdGatedFlag::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // A flag that does not follow keeps its own value when the gate changes, and is just not
    // offered while the gate is off.
    if (m_follows && source == m_gate)
        setValue(m_gate->value());
    FlagLeaf::watchedParamChanged(source);
}

TofdPeakPolarity::TofdPeakPolarity(hmi::param::Param *parent, const QString &name, FlagLeaf *straightening)
    : LeafParam(parent, name, TwoWayChoiceJ(1))
    , m_straightening(straightening)
{
    hmi::param::ParamLocker locker;
    watch(straightening);
}

TofdPeakPolarity::~TofdPeakPolarity() = default;

bool TofdPeakPolarity::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return m_straightening->value() && LeafParam::isEnabled(askingChild);
}

template <typename Base>
bool TofdRemovalSetting<Base>::isEnabled(const hmi::param::Param *askingChild) const
{
    return this->holdsAcquisitionData() && Base::isEnabled(askingChild);
}

// The template's method is defined in this source file, so each base in use needs its
// instantiation here; another base without one would fail to link.
template class TofdRemovalSetting<FlagLeaf>;
template class TofdRemovalSetting<PercentLeaf>;
template class TofdRemovalSetting<PlainDoubleLeaf>;

TofdRemovalIndicators::TofdRemovalIndicators(hmi::param::Param *parent, const QString &name, FlagLeaf *removal)
    : TofdRemovalSetting(parent, name, false)
    , m_removal(removal)
{
    hmi::param::ParamLocker locker;
    watch(removal);
    // Its observers learn of it at once, as of every setting of the zone.
    markChanged(false);
}

TofdRemovalIndicators::~TofdRemovalIndicators() = default;

// Taking the removal's value is the whole change: it notifies by itself.
void TofdRemovalIndicators::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // When the value already matches, setValue returns false and the change goes on to the base
    // class.
    if (source == m_removal && setValue(m_removal->value()))
        return;
    TofdRemovalSetting::watchedParamChanged(source);
}

TofdRemovalZone::TofdRemovalZone(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *startTime,
                                 hmi::param::Leaf *stopTime)
    : TofdRemovalSetting(parent, name, 0.0)
    , m_startTime(startTime)
    , m_stopTime(stopTime)
{
    hmi::param::ParamLocker locker;
    watch(startTime);
    watch(stopTime);
    setTraits(new UnitHolder(this));
    markChanged(false);
}

// This form is the zone's length, counted from the start zone. Watching that zone limits the
// length again whenever the start moves.
TofdRemovalZone::TofdRemovalZone(hmi::param::Param *parent, const QString &name, TofdRemovalZone *start,
                                 hmi::param::Leaf *stopTime)
    : TofdRemovalSetting(parent, name, 0.0)
    , m_stopTime(stopTime)
    , m_start(start)
{
    hmi::param::ParamLocker locker;
    watch(start);
    watch(stopTime);
    setTraits(new UnitHolder(this));
    markChanged(false);
}

TofdRemovalZone::~TofdRemovalZone() = default;

double TofdRemovalZone::unstoredValue() const
{
    hmi::param::ParamLocker locker;
    // The start form falls back to the scan's start time, the length form to 0.
    return m_startTime ? m_startTime->variantValue().toDouble() : 0.0;
}

bool TofdRemovalZone::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    // The comparison is strict: with the start at 20 and the stop at 20 no room is left, and the
    // length is disabled.
    if (m_start && !(m_start->value() < m_stopTime->variantValue().toDouble()))
        return false;
    return TofdRemovalSetting::isEnabled(askingChild);
}

void TofdRemovalZone::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Only the scan's own members move the zone.
    if (source && source->parentParam() == parentParam()) {
        const double stop = m_stopTime->variantValue().toDouble();
        if (!m_start) {
            const double start = m_startTime->variantValue().toDouble();
            // With times 10 to 20, a start of 5 becomes 10 and one of 25 becomes 20. The lower
            // limit is tested first, so it wins if the times are reversed.
            if (value() < start)
                setValue(start);
            else if (value() > stop)
                setValue(stop);
        } else {
            const double from = m_start->value();
            // With the start at 12 and the stop at 20, a length of 10 is cut to 8 and one of 6
            // stays. A stop at or before the start gives 0, never a negative length.
            if (stop <= from)
                setValue(0.0);
            else if (value() > stop - from)
                setValue(stop - from);
        }
    }
    TofdRemovalSetting::watchedParamChanged(source);
}

/*
 * Keeps the number asked for apart from the bounded one: setValue() writes only to the request
 * child, and recompute() derives the value from that request and the gate's limits. One class
 * serves both quantities: a null m_start marks the start of a gate, a set one marks a range
 * measured from that start. Because the request is never overwritten by the bounded result, a
 * value cut by a tight limit can grow back once the limit moves.
 */
#include "config/extendedscan/gaterequestedvalue.h"

#include "config/extendedscan/gatelimit.h"
#include "config/extendedscan/gatemode.h"

#include "param/catalogue/computedleafparamalt.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <algorithm>

GateRequestedValue::GateRequestedValue(hmi::param::Param *parent, const QString &name, double request,
                                       hmi::param::Leaf *modeSource)
    : ComputedDoubleLeafUpsilon(parent, name)
    , m_request(nullptr)
    , m_modeSource(modeSource)
{
    hmi::param::ParamLocker locker;
    // One key for the requests of every gate member.
    m_request = new RequestLeaf(this, hmi::param::ComputedLeafParamAlt<ComputedCountLeaf>::requestName(), 0.0);
    m_request->setValue(request);
    // The value follows its own request through this dependency, so setValue() need not touch the
    // computed part.
    addDependency(m_request);
}

GateRequestedValue::GateRequestedValue(hmi::param::Param *parent, const QString &name, double request,
                                       GateLimit *minimum, GateLimit *maximum, hmi::param::Leaf *modeSource)
    : GateRequestedValue(parent, name, request, modeSource)
{
    hmi::param::ParamLocker locker;
    m_minimum = minimum;
    m_maximum = maximum;
    if (modeSource)
        addDependency(modeSource);
    addDependency(minimum);
    addDependency(maximum);
}

GateRequestedValue::GateRequestedValue(hmi::param::Param *parent, const QString &name, double request,
                                       GateRequestedValue *start, GateLimit *maximum, hmi::param::Leaf *modeSource)
    : GateRequestedValue(parent, name, request, modeSource)
{
    hmi::param::ParamLocker locker;
    m_start = start;
    m_maximum = maximum;
    addDependency(start);
}

// The request goes first: the computed part must not see it half destroyed.
GateRequestedValue::~GateRequestedValue()
{
    hmi::param::ParamLocker locker;
    delete m_request;
}

bool GateRequestedValue::setValue(const double &value)
{
    return m_request->setValue(value);
}

QString GateRequestedValue::displayName() const
{
    hmi::param::ParamLocker locker;
    const int mode = gatemode::modeOf(m_modeSource);
    const bool start = m_start == nullptr;
    if (gatemode::isDepth(mode))
        return start ? QCoreApplication::translate("GateRequestedValue", "Gate start depth")
                     : QCoreApplication::translate("GateRequestedValue", "Gate depth range");
    if (mode == gatemode::kSoundPath)
        return start ? QCoreApplication::translate("GateRequestedValue", "Gate start path")
                     : QCoreApplication::translate("GateRequestedValue", "Gate path range");
    // A mode that is neither depth nor sound path gives an empty name.
    return QString();
}

bool GateRequestedValue::hasValue()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    // Still being dirty after the update means that recompute() could not give a value.
    return !isDirty();
}

bool GateRequestedValue::recompute()
{
    const double requested = m_request->value();
    if (!m_maximum->hasValue())
        return false;
    const double high = m_maximum->value();
    if (!m_start) {
        if (!m_minimum->hasValue())
            return false;
        const double low = m_minimum->value();
        // With limits 10 and 50, a request of 5 gives 10 and one of 60 gives 50 - 0.5 - 0.1 =
        // 49.4, which leaves room for the least range after it.
        setComputedValue(requested < low ? low : std::min(requested, high - leastRange - margin));
        return true;
    }
    if (!m_start->hasValue())
        return false;
    const double start = m_start->value();
    // With a maximum of 50 and a start of 40, a request of 20 would end at 60, past 49.9, and is
    // cut to 9.9. With the start at 49.8 only 0.1 would be left, so the least range of 0.5 wins.
    if (start > high)
        setComputedValue(leastRange);
    else if (start + requested > high - margin)
        setComputedValue(std::max(leastRange, high - margin - start));
    else
        setComputedValue(requested);
    return true;
}

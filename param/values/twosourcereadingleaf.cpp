/*
 * Keeps a difference of two watched sources up to date: the constructor registers the watches,
 * change notices go on to the base class, and recompute() reads both sources afresh. A notice from
 * a suspended source instead takes the leaf out of its parent list.
 */
#include "param/values/twosourcereadingleaf.h"

#include "param/core/paramlist.h"

#include <QVariant>

#include <cmath>

using hmi::param::Param;

namespace {

bool numberOf(const Param *source, double &value)
{
    if (!source)
        return false;
    bool isNumber = false;
    value = source->variantValue().toDouble(&isNumber);
    return isNumber && std::isfinite(value);
}

} // namespace

TwoSourceReadingLeaf::TwoSourceReadingLeaf(Param *parent, const QString &name, Param *firstSource, Param *secondSource,
                                           const QString &displayText)
    : LinkableComputedLeaf(parent, name)
    , m_firstSource(firstSource)
    , m_secondSource(secondSource)
    , m_displayText(displayText)
{
    hmi::param::ParamLocker locker;
    if (firstSource)
        watch(firstSource);
    if (secondSource)
        watch(secondSource);
}

TwoSourceReadingLeaf::~TwoSourceReadingLeaf() = default;

void TwoSourceReadingLeaf::watchedParamChanged(Param *changed)
{
    const bool ownSource = changed && (changed == m_firstSource || changed == m_secondSource);
    if (ownSource && changed->isSuspended()) {
        // Leaving the list may delete this leaf: nothing follows it.
        auto *list = qobject_cast<hmi::param::ParamList *>(parentParam());
        // A leaf already suspended is not removed a second time.
        if (list && !isSuspended())
            list->remove(this);
        return;
    }
    LinkableComputedLeaf::watchedParamChanged(changed);
}

bool TwoSourceReadingLeaf::recompute()
{
    double first = 0.0;
    double second = 0.0;
    // Nothing is stored unless both sources read: 5.0 and 2.0 give 3.0, but 5.0 and a null source
    // leave the value untouched.
    if (!numberOf(m_firstSource, first) || !numberOf(m_secondSource, second))
        return false;
    setComputedValue(first - second);
    return true;
}

/*
 * Keeps the last active element of a scan side within a range computed on demand from the first
 * element, the probe and the instrument limits. The constructor registers the watches and stores a
 * starting value; later changes arrive in watchedParamChanged, which either moves the value or
 * only marks a change. Outside writes go through setValue, which records whether the value follows
 * the maximum, while internal ones go through store and leave that record alone. The first element
 * and this one watch each other, so m_reacting marks a reaction in progress and breaks the loop.
 */
#include "config/scan/lastelementparam.h"

#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanusertypeparam.h"

#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include <algorithm>
#include <climits>

namespace {

// The probe member whose change moves the last element.
const QString &lastElementCountName()
{
    static const QString name = QStringLiteral("nbElements");
    return name;
}

} // namespace

LastElementParam::LastElementParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                   bool isReceiverSide, hmi::param::ParamRef *probeRef, hmi::param::Leaf *firstElement,
                                   LastElementParam *transmitterLast)
    : ValueLeaf(parent, name)
    , m_isReceiverSide(isReceiverSide)
    , m_probeRef(probeRef)
    , m_firstElement(firstElement)
    , m_transmitterLast(transmitterLast)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    if (m_isReceiverSide) {
        watch(transmitterLast);
        watch(scan->separateRxProbe());
    }
    if (hmi::param::Param *manual = scan->element()->findChild(QStringLiteral("manualSampleCount")))
        watch(manual);
    watch(scan->userType());
    watch(scan->sequenceImportedFlag());
    watch(firstElement);
    watch(probeRef);
    for (hmi::param::Param *limit : {static_cast<hmi::param::Param *>(scan->elementLimitA()),
                                     static_cast<hmi::param::Param *>(scan->elementLimitB())}) {
        if (limit)
            watch(limit);
    }
    firstElement->watch(this);

    const unsigned int n = ScanElementLimits::probeElementCount(probeRef);
    // With 64 probe elements and a limit of 32, v is 32 and the starting index is 31. A count of 0
    // is handled apart because v - 1 would wrap around.
    const unsigned int v = std::min(n, ScanElementLimits(*scan).limitA());
    // Within the maximum, which is lower for the single-element kinds.
    store(std::min(v == 0 ? 0 : static_cast<int>(v - 1), maximum()));

    static const QStringList paths{lastElementCountName()};
    Param::watchPaths(probeRef, this, paths);
}

LastElementParam::~LastElementParam() = default;

int LastElementParam::minimum() const
{
    hmi::param::ParamLocker locker;
    return m_firstElement->integerValue();
}

int LastElementParam::maximum() const
{
    hmi::param::ParamLocker locker;
    // A nonzero override is the maximum whatever the scan kind or the probe; the clamp keeps the
    // cast to int in range.
    if (const unsigned int fixed = m_scan->elementOverride())
        return static_cast<int>(std::min<unsigned int>(fixed, INT_MAX));
    if (m_scan->isPlainOrTofdScan())
        return 0;
    const ScanElementLimits limits(*m_scan);
    const unsigned int first = static_cast<unsigned int>(minimum());
    // User types 0 and 1 are the kind 0 without the kind variant; read from
    // the triple, so that the bound does not compute the user type.
    const bool kindZeroUserType = m_scan->isBeamScan() && !m_scan->kindVariantFlag()->value();
    // With first element 10 and a limitA of 16, the first case ends at 25 and the TFM or FMC case
    // at 41; a probe of 32 elements then cuts the latter to 31.
    unsigned int bound;
    if (!m_scan->sequenceImportedFlag()->value() && kindZeroUserType)
        bound = first + limits.limitA() - 1;
    else if (m_scan->isTfmScan() || m_scan->isFmcScan())
        bound = first + 2 * limits.limitA() - 1;
    else
        bound = first + limits.limitB() - 1;
    // Unsigned: a side without elements is bounded by the limits alone.
    const unsigned int last = ScanElementLimits::probeElementCount(m_probeRef) - 1;
    return static_cast<int>(std::min(last, bound));
}

bool LastElementParam::store(int value)
{
    // Calls the base directly, so that a value placed by the constructor or by a reaction does not
    // alter m_followsMaximum.
    return ValueLeaf::setValue(value);
}

bool LastElementParam::setValue(const int &value)
{
    hmi::param::ParamLocker locker;
    if (!m_reacting)
        m_followsMaximum = value >= maximum();
    return store(value);
}

bool LastElementParam::isProbeChange(hmi::param::Param *source) const
{
    // The manual override and the instrument's limits move the bounds as a
    // probe of other elements would: the range comes within them rather
    // than refusing the change that moved them.
    if (source == m_probeRef || source->objectName() == QLatin1String("manualSampleCount")
        || source == m_scan->elementLimitA() || source == m_scan->elementLimitB())
        return true;
    // Another parameter may carry the same name, so the parent must be a probe configuration as
    // well.
    return source->objectName() == lastElementCountName() && dynamic_cast<ProbeConfig *>(source->parentParam());
}

void LastElementParam::watchedParamChanged(hmi::param::Param *source)
{
    if (m_reacting)
        return;
    hmi::param::ParamLocker locker;
    m_reacting = true;
    // Clears the flag on each way out, exceptions included; left set, it would make this object
    // ignore later notifications.
    struct ReactionEnd
    {
        bool &flag;
        ~ReactionEnd() { flag = false; }
    } reactionEnd{m_reacting};

    if (isProbeChange(source)) {
        const int upper = maximum();
        if (m_followsMaximum) {
            // The first element may follow another side's range: it never
            // stays beyond the last one.
            if (store(upper)) {
                // If the probe shrinks from 64 to 32 elements while the first element is 40, upper
                // becomes at most 31 and the first element is pulled down with it.
                if (m_firstElement->integerValue() > upper)
                    m_firstElement->setValueFromVariant(value());
                return;
            }
        } else {
            // A chosen value still within the new maximum is kept, and following stays off even
            // when the value has to be lowered.
            if (value() > upper) {
                if (store(upper) && m_firstElement->integerValue() > upper)
                    m_firstElement->setValueFromVariant(value());
            }
            return;
        }
    } else if (m_isReceiverSide && !m_scan->separateRxProbe()->value()) {
        if (store(m_transmitterLast->value()))
            return;
    }
    // Reached when no store above reported success: the value stays, yet the source may have moved
    // its bounds or its enabled state.
    markChanged(false);
}

bool LastElementParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (m_scan->sequenceImportedFlag()->value() || (m_isReceiverSide && !m_scan->separateRxProbe()->value()))
        return false;
    return ValueLeaf::isEnabled(askingChild);
}

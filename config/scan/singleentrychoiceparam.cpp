/*
 * Restricts a scan's acquisition frequency and picks its first value. accept() tests one bit of a
 * device mask, offeredValues() runs the six values through it, and singleEntryValue() chooses from
 * that list by the transmitter's pulse width. The constructor applies this choice at once. While
 * m_initialPending is set, each watched change applies it again; a commit with a resolved
 * transmitter ends that, and the value is then left to ordinary edits.
 */
#include "config/scan/singleentrychoiceparam.h"

#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/samplingratechoice.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

namespace {

// What an instrument that does not say offers: every rate but the sixteenth.
constexpr int kSingleEntryFallbackValues = (1 << FastestSamplingRate) | (1 << HalfSamplingRate)
    | (1 << QuarterSamplingRate) | (1 << EighthSamplingRate) | (1 << ThirtySecondSamplingRate);
// Lets a width that rounding puts just above a threshold, such as 0.0500000000001, still count as
// 0.05.
constexpr double kSingleEntryTolerance = 1e-9;

} // namespace

SingleEntryChoiceParam::SingleEntryChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : EnumLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    // The watch names this object, so the destructor has to remove it again.
    Param::watchPaths(scan->probeNameTx(), this, {QStringLiteral("pulseWidth")});
    applyInitialValue();
}

void SingleEntryChoiceParam::applyInitialValue()
{
    hmi::param::ParamLocker locker;
    try {
        // Records whether a probe was there when the value was chosen, which commit() reads later.
        m_transmitterResolved = m_scan->probeNameTx()->target() != nullptr;
    } catch (const HException &) {
        m_transmitterResolved = false;
    }
    const auto initial = static_cast<SixWayChoiceA>(singleEntryValue());
    // Writes only a real change, and nothing while another transaction holds the leaf.
    if (!isLockedByOtherTransaction() && initial != value())
        setValue(initial);
}

void SingleEntryChoiceParam::watchedParamChanged(hmi::param::Param *source)
{
    // A scan built before its transmitter resolves takes the rule's value
    // in the transaction that gives it one, the probe's members included.
    if (m_initialPending)
        applyInitialValue();
    EnumLeaf::watchedParamChanged(source);
}

void SingleEntryChoiceParam::commit()
{
    EnumLeaf::commit();
    // A commit without a transmitter keeps the choice pending for the probe that comes later.
    if (m_transmitterResolved)
        m_initialPending = false;
}

SingleEntryChoiceParam::~SingleEntryChoiceParam()
{
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_scan->probeNameTx(), this);
}

bool SingleEntryChoiceParam::accept(const SixWayChoiceA &value) const
{
    const int n = static_cast<int>(value);
    // The range test also protects the shift below, which is undefined for a negative count.
    if (!EnumLeaf::accept(value) || n < 0 || n >= valueCount)
        return false;
    const ScanDeviceProperties properties(m_scan->element());
    // The channel block of the scan's kind of channels first, then what the
    // instrument says for all its channels.
    const int common = properties.intValue(QStringLiteral("acquisitionFrequencies"), kSingleEntryFallbackValues);
    const int mask = properties.intValue(m_scan->isExtended() ? QStringLiteral("acquisitionFrequenciesMultiElement")
                                                              : QStringLiteral("acquisitionFrequenciesSingleElement"),
                                         common);
    // A mask of 47, binary 101111, offers values 0 to 3 and 5 and refuses 4.
    return (mask >> n) & 1;
}

QList<int> SingleEntryChoiceParam::offeredValues() const
{
    // singleEntryValue() and isEditable() call this with the lock already held, so the locker has
    // to nest.
    hmi::param::ParamLocker locker;
    QList<int> offered;
    for (int n = 0; n < valueCount; ++n) {
        if (accept(SixWayChoiceA(n)))
            offered.append(n);
    }
    return offered;
}

bool SingleEntryChoiceParam::isEditable() const
{
    hmi::param::ParamLocker locker;
    // The validity test is not const; asking it changes nothing.
    if (const_cast<SingleEntryChoiceParam *>(this)->isValid() && offeredValues().size() <= 1)
        return false;
    return EnumLeaf::isEditable();
}

QDomElement SingleEntryChoiceParam::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    if (snapshot.mode() != hmi::param::XmlObservation)
        return EnumLeaf::writeXml(snapshot);
    hmi::param::ParamLocker locker;
    return writeXmlElement(snapshot);
}

int SingleEntryChoiceParam::singleEntryValue() const
{
    hmi::param::ParamLocker locker;
    const QList<int> offered = offeredValues();
    if (offered.isEmpty())
        return 0;
    if (offered.size() == 1)
        return offered.first();
    double width = 0.0;
    try {
        if (hmi::param::Param *probe = m_scan->probeNameTx()->target()) {
            if (auto *leaf = dynamic_cast<hmi::param::Leaf *>(probe->findChild(QStringLiteral("pulseWidth"))))
                width = leaf->variantValue().toDouble();
        }
    } catch (const HException &) {
        // An unresolved transmitter reads as the shortest pulse.
    }
    int start = ThirtySecondSamplingRate;
    if (width <= firstThreshold || fuzzyEqual(width, firstThreshold, kSingleEntryTolerance))
        start = FastestSamplingRate;
    else if (width <= secondThreshold || fuzzyEqual(width, secondThreshold, kSingleEntryTolerance))
        start = EighthSamplingRate;
    // Needs the ascending order. A width of 0.1 starts at 3, so an offer of 0, 1, 2 and 5 gives 5.
    for (int n : qAsConst(offered)) {
        if (n >= start)
            return n;
    }
    // Nothing lies at or above the start: a width of 0.3 starts at 5, and an offer of 0 to 3 falls
    // back to 0.
    return offered.first();
}

/*
 * Builds a scan's group of evaluation settings and implements the members that react to one
 * another. followScan ties the group to the scan's two probe references: the transmitting probe's
 * frequency and near field, with the group's velocity, give the effective diameter, which in turn
 * sets the range of the gain offset, while the receiving probe's near field bears on whether the
 * switch is valid. Until a scan is followed the diameter works out as 0 and no receiver near field
 * is found. The group owns its members through one list.
 */
#include "config/scan/processingconfiggroup.h"

#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/parentorthrow.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <QCoreApplication>

#include <cmath>

// Expands the header's member table a second time, now for the definitions. A row whose last
// column declares overrides also needs their bodies written by hand below.
#define QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION(Name, Parent, members)                                              \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ProcessingConfigGroup, Name, Parent, members)
QUILLON_PROCESSING_CONFIG_GROUP_ENTRIES(QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION)
#undef QUILLON_PROCESSING_CONFIG_GROUP_DEFINITION

const char ProcessingConfigGroup::kTolerancePrefix[] = "tolerance";

namespace {

const char kFrequencyKey[] = "frequency";
const char kNearFieldKey[] = "nearField";
// The switch stays on only while the primary selector holds this value.
constexpr int kPrimarySelectorForDgs = 2;
constexpr double kNearFieldTolerance = 1e-9;

double probeNumber(ProbeConfig *probe, const char *key)
{
    // The cast is unchecked, so the key must name a child of the probe that is a Leaf.
    return static_cast<hmi::param::Leaf *>(probe->child(QLatin1String(key)))->variantValue().toDouble();
}

} // namespace

const QList<QStringList> &ProcessingConfigGroup::transmitterPaths()
{
    // These are the probe values transmitterDiameter reads. If it comes to read another one, that
    // path belongs here too, or the diameter will not follow its changes.
    static const QList<QStringList> paths{{QLatin1String(kFrequencyKey)}, {QLatin1String(kNearFieldKey)}};
    return paths;
}

bool ProcessingConfigGroup::FilterResponse::recompute()
{
    auto *group = parentOrThrow<ProcessingConfigGroup>(this);
    setComputedValue(group->transmitterDiameter());
    return true;
}

void ProcessingConfigGroup::FilterEnabled::watchedParamChanged(hmi::param::Param *source)
{
    auto *group = parentOrThrow<ProcessingConfigGroup>(this);
    hmi::param::ParamLocker locker;
    // Leaving 2 turns the switch off for good: when the selector returns to 2, nothing here turns
    // it on again.
    if (source == group->primarySelector() && source->variantValue().toInt() != kPrimarySelectorForDgs)
        setValue(false);
    // Sent for any source, because isValid also depends on the receiver's near field, which can
    // change while the switch keeps its value.
    notifyChanged();
}

bool ProcessingConfigGroup::FilterEnabled::isValid(QString *message)
{
    auto *group = parentOrThrow<ProcessingConfigGroup>(this);
    hmi::param::ParamLocker locker;
    hmi::param::Param *nearField = value() ? group->receiverNearField() : nullptr;
    // Only a near field that exists, is enabled and lies within 1e-9 of 0 makes the switch
    // invalid. With the switch off, or without a receiving probe, the pointer is null and the base
    // check decides.
    if (nearField && nearField->isEnabled()
        && fuzzyEqual(nearField->variantValue().toDouble(), 0.0, kNearFieldTolerance)) {
        if (message)
            message->append(QStringLiteral("%1: %2").arg(
                path(),
                QCoreApplication::translate("ProcessingConfigGroup::FilterEnabled",
                                            "The DGS evaluation needs the near field of the receiving probe")));
        return false;
    }
    return CatalogueParent::isValid(message);
}

bool ProcessingConfigGroup::FilterAutomatic::isEnabled(const hmi::param::Param *) const
{
    auto *group = parentOrThrow<ProcessingConfigGroup>(this);
    hmi::param::ParamLocker locker;
    return group->mainFlag()->value();
}

void ProcessingConfigGroup::FilterLowCut::watchedParamChanged(hmi::param::Param *source)
{
    auto *group = parentOrThrow<ProcessingConfigGroup>(this);
    hmi::param::ParamLocker locker;
    if (source == group->curveMode()) {
        // Mode 0 means no offset. The early return also skips the base class's reaction.
        if (int(group->curveMode()->value()) == 0) {
            setValue(0.0);
            return;
        }
        // Coming from mode 0 the offset is still 0. With an effective diameter of 10 the range is
        // 1 to 20, so the offset moves up to 1; a value already in range is kept.
        if (!isValid())
            setValue(minimum());
    }
    LengthLeaf::watchedParamChanged(source);
}

// Outside a group there is no diameter to follow: the fixed range holds.
double ProcessingConfigGroup::FilterLowCut::minimum() const
{
    hmi::param::ParamLocker locker;
    const auto *group = dynamic_cast<const ProcessingConfigGroup *>(parentParam());
    if (!group)
        return LengthLeaf::minimum();
    if (!isEnabled())
        return 0.0;
    if (!isEditable())
        return processingconfiggroup::kFrozenFloor;
    return group->effectiveDiameter()->value() * processingconfiggroup::kDiameterLowerFactor;
}

double ProcessingConfigGroup::FilterLowCut::maximum() const
{
    hmi::param::ParamLocker locker;
    const auto *group = dynamic_cast<const ProcessingConfigGroup *>(parentParam());
    if (!group)
        return processingconfiggroup::kCutLimit;
    // Together with minimum this shrinks the range to 0 alone while the offset is disabled or
    // cannot be edited.
    if (!isEnabled() || !isEditable())
        return 0.0;
    return group->effectiveDiameter()->value() * processingconfiggroup::kDiameterUpperFactor;
}

ProcessingConfigGroup::ProcessingConfigGroup(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    using namespace processingconfiggroup;
    hmi::param::ParamLocker locker;
    // Records the members in building order for the destructor, which deletes just what this list
    // holds.
    auto add = [this](auto *member) {
        m_members.append(member);
        return member;
    };
    m_mainFlag = add(new FilterEnabled(this, QStringLiteral("filterEnabled")));
    m_split = add(new FilterAutomatic(this, QStringLiteral("dgsSplit")));
    m_linear = add(new Rectify(this, QStringLiteral("rectify")));
    m_referenceGain = add(new FilterGain(this, QStringLiteral("filterGain")));
    m_velocity = add(new FilterVelocity(this, QStringLiteral("filterVelocity"), kVelocity));
    m_attenuation = add(new FilterAttenuation(this, QStringLiteral("filterAttenuation")));
    m_ratio = add(new FilterRatio(this, QStringLiteral("filterRatio")));
    m_reflectorSize = add(new FilterThreshold(this, QStringLiteral("filterThreshold")));
    m_effectiveDiameter = add(new FilterResponse(this, QStringLiteral("filterResponse")));
    m_curveMode = add(new FilterShape(this, QStringLiteral("filterShape")));
    m_gainOffset = add(new FilterLowCut(this, QStringLiteral("filterLowCut")));
    m_commonElementValue = add(new CommonElementValue(this, QStringLiteral("dgsRegLevel"), kCommonValue));
    m_subCurveCount = add(new ElementLimit(this, QStringLiteral("dgsNbrSubDGS"), 2u));
    m_elementMode = add(new ElementMode(this, QStringLiteral("dgsUnits")));
    m_tolerances = add(new ProcessingElements(this, QStringLiteral("dgsTolerance"), 0, hmi::param::ParamList::NoLimit));
    // The elements are named tolerance1 to tolerance3. They belong to the list of tolerances and
    // are not entered in m_members.
    for (int i = 1; i <= kToleranceCount; ++i)
        m_tolerances->createElement(QLatin1String(kTolerancePrefix) + QString::number(i),
                                    m_tolerances->defaultElementTypeName());
    m_partDependence = add(new PartDependence(this, QStringLiteral("geometric"), true));
    m_referenceCorrection = add(new ProcessingLogged(this, QStringLiteral("dgsRefCorrect")));
    // The offset's limits are shares of the effective diameter, so it has to hear of a new
    // diameter as well as of a new curve mode.
    m_gainOffset->watch(m_curveMode);
    m_gainOffset->watch(m_effectiveDiameter);
    m_effectiveDiameter->addDependency(m_velocity);
}

ProcessingConfigGroup::~ProcessingConfigGroup()
{
    hmi::param::ParamLocker locker;
    // The watches name members as their receivers, so they are removed before those members are
    // deleted. Both references must still exist at this point; they are null if followScan was
    // never called.
    if (m_transmitter)
        hmi::param::unregisterPathWatch(m_transmitter, m_effectiveDiameter);
    if (m_receiver)
        hmi::param::unregisterPathWatch(m_receiver, m_mainFlag);
    for (int i = m_members.size() - 1; i >= 0; --i)
        delete m_members.at(i);
}

bool ProcessingConfigGroup::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    // The split is not listed because FilterAutomatic::isEnabled asks the switch itself. Any other
    // child, or null, falls through to the base class's answer.
    const bool switched =
        askingChild == m_subCurveCount || askingChild == m_elementMode || askingChild == m_referenceCorrection;
    if (switched && !m_mainFlag->value())
        return false;
    if (askingChild == m_gainOffset && int(m_curveMode->value()) == 0)
        return false;
    return Param::isEnabled(askingChild);
}

void ProcessingConfigGroup::followScan(ScanConfig *scan)
{
    hmi::param::ParamLocker locker;
    m_transmitter = scan->probeNameTx();
    hmi::param::Param::registerPathWatches(m_transmitter, m_effectiveDiameter, transmitterPaths());
    // The path watches cover values inside the probe; this dependency covers the reference itself,
    // when it comes to name another probe.
    m_effectiveDiameter->addDependency(m_transmitter);
    m_receiver = scan->probeNameRx();
    static const QList<QStringList> receiverPaths{{QLatin1String(kNearFieldKey)}};
    hmi::param::Param::registerPathWatches(m_receiver, m_mainFlag, receiverPaths);
    m_primarySelector = ScanMemberGroup::primarySelectorOf(scan);
    // Without a primary selector nothing forces the switch off.
    if (m_primarySelector)
        m_mainFlag->watch(m_primarySelector);
}

hmi::param::Param *ProcessingConfigGroup::receiverNearField() const
{
    hmi::param::ParamLocker locker;
    try {
        ProbeConfig *probe = m_receiver ? m_receiver->target() : nullptr;
        // Returns the parameter and not its number, so that isValid can also ask whether it is
        // enabled.
        return probe ? probe->child(QLatin1String(kNearFieldKey)) : nullptr;
    } catch (const HException &) {
        // An unreachable probe list counts as no receiver, which leaves the switch valid as far as
        // the near field goes.
        return nullptr;
    }
}

double ProcessingConfigGroup::transmitterDiameter() const
{
    hmi::param::ParamLocker locker;
    ProbeConfig *probe = nullptr;
    try {
        probe = m_transmitter ? m_transmitter->target() : nullptr;
    } catch (const HException &) {
        // A reference that cannot reach its probe list designates no probe.
    }
    if (!probe)
        return 0.0;
    const double frequency = probeNumber(probe, kFrequencyKey);
    // Written as a negated comparison so that a NaN frequency also ends here, before the division.
    if (!(frequency > 0.0))
        return 0.0;
    // Velocity over frequency is the wavelength in millimetres. At 5.92 mm/µs and 5920000 Hz it is
    // 1; times a near field of 25 the square is 25, and the diameter returned is 2 x 5 = 10.
    const double square = m_velocity->value() * processingconfiggroup::kMicrosecondsPerSecond / frequency
        * probeNumber(probe, kNearFieldKey);
    // A negative near field would make the product negative; the test keeps it away from the
    // square root.
    return square > 0.0 ? 2.0 * std::sqrt(square) : 0.0;
}

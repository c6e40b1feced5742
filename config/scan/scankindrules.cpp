/*
 * Makes scan members follow the scan kind and a few switches. Choices and switches ask for the
 * kind at each check, while computed members register their inputs as dependencies and derive
 * their value in recompute. For the kind-bound choice, accept judges a value on offer and
 * preValidate the value already held. The propagation mode watches its gate leaf instead, and
 * filters mode names both when offering and when reading them.
 */
#include "config/scan/scankindrules.h"

#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/propagationmode.h"
#include "param/enums/scankind.h"
#include "param/enums/scanpathmode.h"
#include "param/enums/subsamplingchoice.h"
#include "param/enums/thresholdside.h"
#include "param/units/namedvaluelist.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDomElement>

namespace {

// The kind of the scan whose member asks; 7 while it is undetermined.
int kindRuleKind(const ScanConfig *scan)
{
    return scan->scanKind()->currentKind();
}

} // namespace

// The start value is picked once, from the kind at construction; a scan still undetermined starts
// at FullPathLength.
KindBoundChoiceParam::KindBoundChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : EnumLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    const int kind = kindRuleKind(scan);
    const FourWayChoiceF initial = kind == TfmScanKind || kind == FmcScanKind ? HalfPathLength : FullPathLength;
    if (initial != value())
        setValue(initial);
}

KindBoundChoiceParam::~KindBoundChoiceParam() = default;

bool KindBoundChoiceParam::accept(const FourWayChoiceF &value) const
{
    if (!EnumLeaf::accept(value))
        return false;
    return kindRuleKind(m_scan) != TfmScanKind || value == HalfPathLength || value == HalfPathTime;
}

// Repeats the kind rule for the value held, since accept sees only the values passed to it.
int KindBoundChoiceParam::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const FourWayChoiceF n = value();
    if (kindRuleKind(m_scan) == TfmScanKind && (n == FullPathLength || n == FullPathTime)) {
        // Text goes only to a non-null string: a default-constructed QString is null and stays
        // untouched, while an empty but non-null one receives the reason.
        if (message && !message->isNull())
            message->append(QCoreApplication::translate("KindBoundChoiceParam",
                                                        "A TFM scan takes the values %1 and %2 only, not %3.")
                                .arg(hmi::param::enumValueName<FourWayChoiceF>(HalfPathLength),
                                     hmi::param::enumValueName<FourWayChoiceF>(HalfPathTime),
                                     hmi::param::enumValueName<FourWayChoiceF>(n)));
        return hmi::param::PreValidation::Invalid;
    }
    return EnumLeaf::preValidate(message);
}

KindDependentFlagParam::KindDependentFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                               hmi::param::Leaf *subSamplingSelector)
    : ComputedFlagLeaf(parent, name)
    , m_scan(scan)
    , m_subSamplingSelector(subSamplingSelector)
{
    addDependency(scan->scanKind());
    addDependency(subSamplingSelector);
}

KindDependentFlagParam::~KindDependentFlagParam() = default;

bool KindDependentFlagParam::recompute()
{
    hmi::param::ParamLocker locker;
    const int kind = kindRuleKind(m_scan);
    // Kind 5 decides alone; the selector is read only for kind 4, where EverySampleSubSampling
    // gives true.
    setComputedValue(kind == FmcScanKind
                     || (kind == TfmScanKind && m_subSamplingSelector->integerValue() == EverySampleSubSampling));
    return true;
}

TriggerZeroedDoubleParam::TriggerZeroedDoubleParam(hmi::param::Param *parent, const QString &name,
                                                   hmi::param::Leaf *iftActive)
    : ComputedDoubleLeafCharlie(parent, name)
    , m_iftActive(iftActive)
{
    addDependency(iftActive);
}

TriggerZeroedDoubleParam::~TriggerZeroedDoubleParam() = default;

bool TriggerZeroedDoubleParam::recompute()
{
    hmi::param::ParamLocker locker;
    // With the switch off nothing is written: a value of 2.5 stays 2.5, and a 0 left from the time
    // the switch was on stays 0 until something else writes.
    if (m_iftActive->integerValue() != 0)
        setComputedValue(0.0);
    return true;
}

ThresholdChoiceParam::ThresholdChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                           hmi::param::Leaf *iftActive, hmi::param::Leaf *modeChoice,
                                           hmi::param::Leaf *threshold)
    : ComputedLeaf(parent, name)
    , m_scan(scan)
    , m_iftActive(iftActive)
    , m_modeChoice(modeChoice)
    , m_threshold(threshold)
{
    addDependency(iftActive);
    addDependency(modeChoice);
    addDependency(threshold);
    addDependency(scan->scanKind());
}

ThresholdChoiceParam::~ThresholdChoiceParam() = default;

bool ThresholdChoiceParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return m_iftActive->variantValue().toBool() && ComputedLeaf::isEnabled(askingChild);
}

bool ThresholdChoiceParam::recompute()
{
    hmi::param::ParamLocker locker;
    // Kind 3 skips the mode choice and goes by the sign alone: a threshold of -0.5 gives
    // ThresholdBelowZero, 0.0 gives ThresholdAtOrAboveZero. Another kind with mode choice 0 gives
    // NoThresholdSide whatever the threshold.
    if (kindRuleKind(m_scan) != TofdScanKind && m_modeChoice->integerValue() == 0)
        setComputedValue(NoThresholdSide);
    else
        setComputedValue(m_threshold->variantValue().toDouble() < 0.0 ? ThresholdBelowZero : ThresholdAtOrAboveZero);
    return true;
}

InterfaceTriggerSwitch::InterfaceTriggerSwitch(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : EnabledOnlySwitch(parent, name)
    , m_scan(scan)
{
}

InterfaceTriggerSwitch::~InterfaceTriggerSwitch() = default;

// The kind can only forbid the switch; a kind that passes still needs the base class's consent.
// The default branch also covers the undetermined kind.
bool InterfaceTriggerSwitch::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    switch (kindRuleKind(m_scan)) {
    case PlainScanKind:
    case ScanTypeOmegaKind:
        break;
    case SecondaryTfmScanKind:
        if (m_scan->separateRxProbe()->value())
            return false;
        break;
    default:
        return false;
    }
    return FileBoundLeaf::isEnabled(askingChild);
}

int InterfaceTriggerSwitch::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (value()) {
        // Stays false on each failed lookup: a target that is no ProbeConfig, a null wedge, a
        // wedge of neither computed kind, or an exception caught below.
        bool onWedge = false;
        try {
            auto *probe = dynamic_cast<ProbeConfig *>(m_scan->probeNameRx()->target());
            WedgeParams *wedge = probe ? probe->wedge() : nullptr;
            onWedge = wedge && (wedge->computedKindIsFirst() || wedge->computedKindIsSecond());
        } catch (const HException &) {
            // A probe without a wedge list: no wedge, which the message says.
        }
        if (!onWedge) {
            if (message && !message->isNull())
                message->append(QCoreApplication::translate(
                    "InterfaceTriggerSwitch", "Following the interface needs a receiving probe on a wedge."));
            return hmi::param::PreValidation::Invalid;
        }
    }
    return FileBoundLeaf::preValidate(message);
}

// The excluded modes are kept by name because that is how readXml meets them; allowedValues turns
// its entries into names to compare. The gate is watched, not computed from, since the mode
// remains the user's own value.
SwitchGatedChoiceParam::SwitchGatedChoiceParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *gate)
    : EnumLeaf(parent, name)
    , m_gate(gate)
    , m_excluded{QStringLiteral("TLL"), QStringLiteral("TLT"), QStringLiteral("TTL"), QStringLiteral("TTT")}
{
    watch(gate);
}

SwitchGatedChoiceParam::~SwitchGatedChoiceParam() = default;

bool SwitchGatedChoiceParam::isEditable() const
{
    hmi::param::ParamLocker locker;
    // An open gate is not enough: acquisition data, a disabled member or another transaction's
    // lock each freeze the mode as well.
    return !ScanConfig::holdsAcquisitionData(this) && m_gate->variantValue().toBool() && isEnabled()
        && !isLockedByOtherTransaction();
}

void SwitchGatedChoiceParam::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_gate) {
        hmi::param::ParamLocker locker;
        // Only a closed gate writes. Opening it again leaves LLPropagationMode in place and does
        // not bring back the mode chosen earlier.
        if (!m_gate->variantValue().toBool())
            setValue(LLPropagationMode);
    }
    EnumLeaf::watchedParamChanged(source);
}

QString SwitchGatedChoiceParam::obsoleteName()
{
    return QStringLiteral("Direct");
}

// Built once, at the first call. The order matters, because readXml takes the first entry.
const QStringList &SwitchGatedChoiceParam::defaultNames()
{
    static const QStringList names{hmi::param::enumValueName<SeventeenWayChoiceC>(LLPropagationMode),
                                   hmi::param::enumValueName<SeventeenWayChoiceC>(LLLPropagationMode)};
    return names;
}

hmi::param::NamedValueList SwitchGatedChoiceParam::allowedValues(bool filter) const
{
    hmi::param::NamedValueList offered;
    for (const auto &pair : EnumLeaf::allowedValues(filter)) {
        // An entry's second part is a value, not a mode name, so it becomes an index and then a
        // name before the test.
        const int index = hmi::param::enumtypedleaf::indexOf(pair.second, qMetaTypeId<SeventeenWayChoiceC>());
        if (!m_excluded.contains(hmi::param::enumValueName<SeventeenWayChoiceC>(index)))
            offered.append(pair);
    }
    return offered;
}

void SwitchGatedChoiceParam::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // QDomElement is a shared handle, so setting an attribute on it would alter the caller's
    // document; the deep clone takes the rewritten name instead.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString valueAttribute = QStringLiteral("value");
    if (element.hasAttribute(valueAttribute)) {
        const QString text = element.attribute(valueAttribute);
        // The older name is rewritten even in a file of acquisition data; the refusal below
        // concerns excluded modes only.
        if (text == obsoleteName()) {
            copy.setAttribute(valueAttribute, hmi::param::enumValueName<SeventeenWayChoiceC>(LLPropagationMode));
        } else if (m_excluded.contains(text)) {
            // The refusal comes before the base class reads anything, so the mode held so far is
            // kept.
            if (ScanConfig::holdsAcquisitionData(this))
                throw HException(QCoreApplication::translate("SwitchGatedChoiceParam",
                                                             "The mode %1 cannot be read from a file of "
                                                             "acquisition data.")
                                     .arg(text),
                                 HException::MissingObject);
            copy.setAttribute(valueAttribute, defaultNames().first());
        }
    }
    // A missing attribute or a name not handled above arrives here unchanged, for the base class
    // to judge.
    EnumLeaf::readXml(copy);
}

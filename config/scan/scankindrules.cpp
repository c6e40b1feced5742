#include "config/scan/scankindrules.h"

#include "config/scan/scankindparam.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"

namespace {

// The kind of the scan whose member asks; 7 while it is undetermined.
int kindRuleKind(const ScanConfig *scan)
{
    return scan->scanKind()->kind();
}

} // namespace

KindBoundChoiceParam::KindBoundChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : EnumLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    const int kind = kindRuleKind(scan);
    const auto initial = static_cast<FourWayChoiceF>(kind == 4 || kind == 5 ? 0 : 1);
    if (initial != value())
        setValue(initial);
}

KindBoundChoiceParam::~KindBoundChoiceParam() = default;

bool KindBoundChoiceParam::accept(const FourWayChoiceF &value) const
{
    if (!EnumLeaf::accept(value))
        return false;
    const int n = static_cast<int>(value);
    return kindRuleKind(m_scan) != 4 || n == 0 || n == 2;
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
    setComputedValue(kind == 5 || (kind == 4 && m_subSamplingSelector->integerValue() == 0));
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
    if (kindRuleKind(m_scan) != 3 && m_modeChoice->integerValue() == 0)
        setComputedValue(ThreeWayChoiceI(0));
    else
        setComputedValue(ThreeWayChoiceI(m_threshold->variantValue().toDouble() < 0.0 ? 2 : 1));
    return true;
}

InterfaceTriggerSwitch::InterfaceTriggerSwitch(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : FileBoundLeaf(parent, name)
    , m_scan(scan)
{
}

InterfaceTriggerSwitch::~InterfaceTriggerSwitch() = default;

bool InterfaceTriggerSwitch::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    switch (kindRuleKind(m_scan)) {
    case 2:
    case 6:
        break;
    case 1:
        if (m_scan->separateRxProbe()->value())
            return false;
        break;
    default:
        return false;
    }
    return FileBoundLeaf::isEnabled(askingChild);
}

SwitchGatedChoiceParam::SwitchGatedChoiceParam(hmi::param::Param *parent, const QString &name,
                                               hmi::param::Leaf *gate)
    : EnumLeaf(parent, name)
    , m_gate(gate)
{
    watch(gate);
}

SwitchGatedChoiceParam::~SwitchGatedChoiceParam() = default;

bool SwitchGatedChoiceParam::isEditable() const
{
    hmi::param::ParamLocker locker;
    return !ScanConfig::holdsAcquisitionData(this) && m_gate->variantValue().toBool() && isEnabled()
           && !isLockedByOtherTransaction();
}

void SwitchGatedChoiceParam::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_gate) {
        hmi::param::ParamLocker locker;
        if (!m_gate->variantValue().toBool())
            setValue(SeventeenWayChoiceC(0));
    }
    EnumLeaf::watchedParamChanged(source);
}

#include "param/catalogue/dactoleranceleaf.h"

#include "param/core/paramlocker.h"
#include "param/units/selectableunitdisplay.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "support/unitname.h"

#include <QCoreApplication>

const char kDacMainFlagKey[] = "dacActive";
const char kDacSubCurveCountKey[] = "dacNbrSubdac";

namespace {

// Levels in percent of the reference curve, one per entry.
constexpr double kDacToleranceFirst = 50.0;
constexpr double kDacToleranceSecond = 25.0;
constexpr double kDacToleranceOther = 100.0;

template <typename T>
T *dacGroupMember(hmi::param::Param *group, const char *key)
{
    return group ? dynamic_cast<T *>(group->findChild(QLatin1String(key))) : nullptr;
}

} // namespace

double DacToleranceLeaf::defaultFor(int entryIndex)
{
    switch (entryIndex) {
    case 1:
        return kDacToleranceFirst;
    case 2:
        return kDacToleranceSecond;
    default:
        return kDacToleranceOther;
    }
}

DacToleranceLeaf::DacToleranceLeaf(hmi::param::Param *parent, const QString &name, int entryIndex)
    : DoubleLeafSigma(parent, name, defaultFor(entryIndex), true)
    , m_default(defaultFor(entryIndex))
    , m_entryIndex(entryIndex)
{
    hmi::param::ParamLocker locker;
    m_unitChoice = dacGroupMember<hmi::param::Param>(group(), hmi::param::kDacUnitsName);
    if (m_unitChoice)
        watch(m_unitChoice);
    applyUnitChoice();
}

DacToleranceLeaf::~DacToleranceLeaf() = default;

hmi::param::Param *DacToleranceLeaf::group() const
{
    hmi::param::Param *entry = parentParam();
    hmi::param::Param *list = entry ? entry->parentParam() : nullptr;
    return list ? list->parentParam() : nullptr;
}

void DacToleranceLeaf::applyUnitChoice()
{
    const bool inDecibels = !m_unitChoice || m_unitChoice->variantValue().toInt() == 0;
    setUnit(inDecibels ? Unit::Decibel : Unit::Percent);
}

bool DacToleranceLeaf::isInUse() const
{
    hmi::param::ParamLocker locker;
    auto *count = dacGroupMember<hmi::param::ValueLeaf<hmi::param::IntKindA>>(group(), kDacSubCurveCountKey);
    return count && m_entryIndex < count->value();
}

bool DacToleranceLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    auto *mainFlag = dacGroupMember<hmi::param::BoolValueLeaf>(group(), kDacMainFlagKey);
    if (mainFlag && !mainFlag->value())
        return false;
    return DoubleLeafSigma::isEnabled(askingChild);
}

QString DacToleranceLeaf::displayName() const
{
    return numberedText();
}

QString DacToleranceLeaf::translatedSecondText() const
{
    return numberedText();
}

QString DacToleranceLeaf::numberedText() const
{
    // The entry's context: the entry and its tolerance share their texts.
    return QCoreApplication::translate("SmallRegisteredNodeAlpha", "Tolerance %1")
        .arg(m_entryIndex + 1, 0, 10, QLatin1Char(' '));
}

void DacToleranceLeaf::watchedParamChanged(hmi::param::Param *source)
{
    if (source == m_unitChoice)
        applyUnitChoice();
    DoubleLeafSigma::watchedParamChanged(source);
}

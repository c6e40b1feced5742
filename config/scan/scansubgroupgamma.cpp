#include "config/scan/scansubgroupgamma.h"

#include "config/part/partconfig.h"
#include "config/tfm/tfmsurroundings.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/parentorthrow.h"

#include "support/hexception.h"

#include <QCoreApplication>

#define QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION(Name, Parent, members)                              \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanSubgroupGamma, Name, Parent, members)
QUILLON_SCAN_SUBGROUP_GAMMA_ENTRIES(QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION)
#undef QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION

namespace {
constexpr const char kIndexedContext[] = "ScanSubgroupGamma::SubgroupIndexedValue";
} // namespace

double ScanSubgroupGamma::SweepDirection::selectedLength() const
{
    const auto *group = dynamic_cast<const ScanSubgroupGamma *>(parentOrThrow(this));
    if (!group)
        throw HException(path() + QStringLiteral(": the length selection lies outside its sub-group"),
                         HException::MissingElement);
    hmi::param::ParamLocker locker;
    return int(value()) != 0 ? group->secondLength()->value() : group->firstLength()->value();
}

// Without a part section there is no thickness to take: the last value
// stays until one can be read.
bool ScanSubgroupGamma::FocusDepthValue::recompute()
{
    hmi::param::ParamLocker locker;
    auto *group = static_cast<ScanSubgroupGamma *>(parentOrThrow(this));
    switch (int(group->focusMode()->value())) {
    case 0:
        setComputedValue(group->firstLength()->value());
        return true;
    case 2:
        setComputedValue(group->secondLength()->value() * scansubgroupgamma::kSecondLengthShare);
        return true;
    default:
        break;
    }
    const PartConfig *part = tfmsurroundings::part(group);
    if (!part)
        return false;
    setComputedValue(part->thickness()->value());
    return true;
}

ScanSubgroupGamma::ScanSubgroupGamma(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    using namespace scansubgroupgamma;
    hmi::param::ParamLocker locker;
    auto add = [this](auto *member) {
        m_members.append(member);
        return member;
    };
    m_focusMode = add(new FocusMode(this, QStringLiteral("type")));
    m_firstLength = add(new SubgroupIndexedValue(this, QStringLiteral("firstLength"), 1));
    m_secondLength = add(new SubgroupIndexedValue(this, QStringLiteral("secondLength"), 2));
    m_apertureStart = add(new ApertureStart(this, QStringLiteral("unitValueA"), kApertureStart));
    m_apertureEnd = add(new ApertureEnd(this, QStringLiteral("unitValueB"), kApertureEnd));
    m_firstOffset = add(new FocusOffset(this, QStringLiteral("preferenceValueA"), kFocusOffset));
    m_stepStart = add(new StepStart(this, QStringLiteral("unitValueC"), kStepStart));
    m_stepEnd = add(new StepEnd(this, QStringLiteral("unitValueD"), kApertureEnd));
    m_secondOffset = add(new FocusOffset(this, QStringLiteral("preferenceValueB"), kFocusOffset));
    m_lengthSelection = add(new SweepDirection(this, QStringLiteral("lengthSelection")));
    m_effectiveLength = add(new FocusDepthValue(this, QStringLiteral("effectiveLength")));
    for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(m_firstLength),
                                     static_cast<hmi::param::Param *>(m_secondLength),
                                     static_cast<hmi::param::Param *>(m_focusMode)})
        m_effectiveLength->addDependency(input);
    if (PartConfig *part = tfmsurroundings::part(this))
        m_effectiveLength->addDependency(part->thickness());
    m_firstShownValue = add(new hmi::param::DoubleValueLeafAlpha(this, QStringLiteral("unitValueE")));
    m_secondShownValue = add(new hmi::param::DoubleValueLeafAlpha(this, QStringLiteral("unitValueF")));
    m_companionValue = add(new DoubleLeafIota(this, QStringLiteral("companionValue"), 0.0, true));
    m_plainValue = add(new DoubleLeafPhi(this, QStringLiteral("plainValue")));
    m_partDependentState = add(new PartDependentState(this, QStringLiteral("partDependentState"), false));
}

ScanSubgroupGamma::~ScanSubgroupGamma()
{
    hmi::param::ParamLocker locker;
    for (int i = m_members.size() - 1; i >= 0; --i)
        delete m_members.at(i);
}

ScanSubgroupGamma::SubgroupIndexedValue::SubgroupIndexedValue(hmi::param::Param *parent, const QString &name,
                                                              int memberIndex)
    : LengthLeaf(parent, name, memberIndex * scansubgroupgamma::kIndexedLength)
    , m_memberIndex(memberIndex)
{
}

ScanSubgroupGamma::SubgroupIndexedValue::~SubgroupIndexedValue() = default;

int ScanSubgroupGamma::SubgroupIndexedValue::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

QString ScanSubgroupGamma::SubgroupIndexedValue::displayName() const
{
    const Param *group = parentOrThrow(this);
    const auto *mode = dynamic_cast<const hmi::param::Leaf *>(group->children().constFirst());
    return QCoreApplication::translate(kIndexedContext, "%1 length %2")
        .arg(mode ? Param::valueTextWithUnit(*mode) : QString())
        .arg(m_memberIndex);
}

QString ScanSubgroupGamma::SubgroupIndexedValue::descriptionText() const
{
    const QString word = QLatin1String(m_memberIndex == 1 ? "First" : "Second");
    return QCoreApplication::translate(kIndexedContext, "The %1 length of the focus mode (%2)")
        .arg(word.toLower(), word);
}

#include "config/scantypes/scanconfigmemberalpha.h"

#include "config/part/partdependentparam.h"

#include "param/catalogue/dactoleranceleaf.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/units/selectableunitdisplay.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/creatorregistrations.h"
#include "param/values/doubleleafphi.h"
#include "param/values/valueleaf.h"

#define QUILLON_DAC_GROUP_MEMBER_DEFINITION(Name, Parent, members)                                                     \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanConfigMemberAlpha, Name, Parent, members)
QUILLON_DAC_GROUP_ENTRIES(QUILLON_DAC_GROUP_MEMBER_DEFINITION)
#undef QUILLON_DAC_GROUP_MEMBER_DEFINITION

const char ScanConfigMemberAlpha::kToleranceListKey[] = "dacTolerance";
const char ScanConfigMemberAlpha::kTolerancePrefix[] = "tolerance";

namespace {

// The fixed list of tolerance entries: made by the entries' registration,
// three of them, no more and no fewer.
class DacToleranceList final : public hmi::param::ParamList
{
public:
    DacToleranceList(hmi::param::Param *parent, const QString &name)
        : ParamList(parent, name, 0, NoLimit)
    {
        for (int i = 1; i <= ScanConfigMemberAlpha::kToleranceCount; ++i)
            createElement(QLatin1String(ScanConfigMemberAlpha::kTolerancePrefix) + QString::number(i),
                          defaultElementTypeName());
        setMinimumCount(ScanConfigMemberAlpha::kToleranceCount);
        setMaximumCount(ScanConfigMemberAlpha::kToleranceCount);
    }

    ~DacToleranceList() override { beginDestruction(); }

    hmi::param::ParamFactory *elementFactory() const override
    {
        return hmi::param::creatorRegistration<SmallRegisteredNodeAlpha>();
    }
    QString defaultElementTypeName() const override { return SmallRegisteredNodeAlpha::typeName(); }
};

} // namespace

ScanConfigMemberAlpha::ScanConfigMemberAlpha(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    auto add = [this](auto *member) {
        m_members.append(member);
        return member;
    };
    m_mainFlag = add(new MainFlag(this, QLatin1String(kDacMainFlagKey)));
    m_split = add(new Split(this, QStringLiteral("dacSplit")));
    m_linear = add(new Linear(this, QStringLiteral("dacLinear")));
    m_autoRefresh = add(new AutoRefresh(this, QStringLiteral("dacAutoRefresh")));
    m_referenceGain = add(new ReferenceGain(this, QStringLiteral("dacRefGain")));
    m_subCurveCount =
        add(new SubCurveCount(this, QLatin1String(kDacSubCurveCountKey), dacgroup::kDefaultSubCurveCount));
    m_units = add(new Units(this, QLatin1String(hmi::param::kDacUnitsName)));
    m_tolerances = add(new DacToleranceList(this, QLatin1String(kToleranceListKey)));
    m_partDependent = add(new PartDependentParam(this, QStringLiteral("dacGeometric"), true));
    m_referenceCorrection = add(new ReferenceCorrection(this, QStringLiteral("dacRefCorrect")));

    // Their availability follows the main flag: a change of it must reach
    // their observers.
    for (hmi::param::Param *follower :
         {static_cast<hmi::param::Param *>(m_split), static_cast<hmi::param::Param *>(m_linear),
          static_cast<hmi::param::Param *>(m_subCurveCount), static_cast<hmi::param::Param *>(m_units),
          static_cast<hmi::param::Param *>(m_referenceCorrection)})
        follower->watch(m_mainFlag);
}

ScanConfigMemberAlpha::~ScanConfigMemberAlpha()
{
    hmi::param::ParamLocker locker;
    for (int i = m_members.size() - 1; i >= 0; --i)
        delete m_members.at(i);
}

bool ScanConfigMemberAlpha::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    const bool gated = askingChild == m_split || askingChild == m_linear || askingChild == m_subCurveCount
        || askingChild == m_units || askingChild == m_referenceCorrection;
    if (gated && !m_mainFlag->value())
        return false;
    return Param::isEnabled(askingChild);
}

// 2: valid without looking at the members; 1: check them.
int ScanConfigMemberAlpha::preValidate(QString *)
{
    hmi::param::ParamLocker locker;
    return static_cast<int>(m_partDependent->value()) == 0 ? 2 : 1;
}

#pragma once

#include "config/scantypes/dacgroupentries.h" // the member classes are nested

#include "param/core/param.h"
#include "param/core/typepath.h"
#include "param/enums/enumtypes.h" // the choices are enumerations with a fixed base

class PartDependentParam;

namespace hmi {
namespace param {
class ParamList;
} // namespace param
} // namespace hmi

// The distance-amplitude correction settings of a scan: switches, the count
// of sub-curves, the unit of the tolerances and the fixed list of three
// tolerance entries. Most members are available only while the DAC is on;
// the group is validated only when its part-dependent member says so.
class ScanConfigMemberAlpha : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanConfigMemberAlpha, hmi::param::Param)

public:
#define QUILLON_DAC_GROUP_MEMBER(Name, Parent, members)                                                                \
    QUILLON_NESTED_CATALOGUE_CLASS(ScanConfigMemberAlpha, Name, Parent, members)
    QUILLON_DAC_GROUP_ENTRIES(QUILLON_DAC_GROUP_MEMBER)
#undef QUILLON_DAC_GROUP_MEMBER

    static const char kToleranceListKey[];
    static const char kTolerancePrefix[];
    static constexpr int kToleranceCount = 3;

    ScanConfigMemberAlpha(hmi::param::Param *parent, const QString &name);
    ~ScanConfigMemberAlpha() override;

    QString elementTypeName() const override
    {
        return typeName();
    }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    int preValidate(QString *message) override;

    hmi::param::BoolValueLeaf *mainFlag() const
    {
        return m_mainFlag;
    }
    hmi::param::BoolValueLeaf *split() const
    {
        return m_split;
    }
    hmi::param::BoolValueLeaf *linear() const
    {
        return m_linear;
    }
    hmi::param::BoolValueLeaf *autoRefresh() const
    {
        return m_autoRefresh;
    }
    DoubleLeafPhi *referenceGain() const
    {
        return m_referenceGain;
    }
    hmi::param::ValueLeaf<hmi::param::IntKindA> *subCurveCount() const
    {
        return m_subCurveCount;
    }
    hmi::param::EnumLeaf<TwoWayChoiceI> *units() const
    {
        return m_units;
    }
    hmi::param::ParamList *tolerances() const
    {
        return m_tolerances;
    }
    PartDependentParam *partDependent() const
    {
        return m_partDependent;
    }
    hmi::param::BoolValueLeaf *referenceCorrection() const
    {
        return m_referenceCorrection;
    }

private:
    hmi::param::BoolValueLeaf *m_mainFlag;
    hmi::param::BoolValueLeaf *m_split;
    hmi::param::BoolValueLeaf *m_linear;
    hmi::param::BoolValueLeaf *m_autoRefresh;
    DoubleLeafPhi *m_referenceGain;
    hmi::param::ValueLeaf<hmi::param::IntKindA> *m_subCurveCount;
    hmi::param::EnumLeaf<TwoWayChoiceI> *m_units;
    hmi::param::ParamList *m_tolerances;
    PartDependentParam *m_partDependent;
    hmi::param::BoolValueLeaf *m_referenceCorrection;
    // Every member in the order of building; deleted in reverse.
    QList<hmi::param::Param *> m_members;
};

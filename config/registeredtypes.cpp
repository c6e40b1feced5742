#include "config/registeredtypes.h"

#include "config/quadgroups.h"
#include "config/scantypes.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramfactory.h"

#define QUILLON_PROBE_MEMBER_DEFINITION(Name, Parent, members)                                     \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ProbeConfig, Name, Parent, members)
QUILLON_PROBE_ENTRIES(QUILLON_PROBE_MEMBER_DEFINITION)
#undef QUILLON_PROBE_MEMBER_DEFINITION

ProbeConfig::~ProbeConfig() = default;
ProbeVariantAlpha::~ProbeVariantAlpha() = default;
ProbeVariantBeta::~ProbeVariantBeta() = default;
ProbeVariantGamma::~ProbeVariantGamma() = default;
WedgeParams::~WedgeParams() = default;
WedgeVariantAlpha::~WedgeVariantAlpha() = default;
WedgeVariantAlphaDerived::~WedgeVariantAlphaDerived() = default;
DataProcessingNode::~DataProcessingNode() = default;

const char *const kProbeVariantGammaKey = "MatrixProbe";
const char *const kTfmScanKey = "TfmScanV1";

namespace {

template <typename T>
void registerConfigurationType(hmi::param::ParamFactory &factory)
{
    factory.registerCreator(T::typeName(), &hmi::param::createParam<T>);
}

} // namespace

hmi::param::ParamFactory &configurationTypes()
{
    static hmi::param::ParamFactory *const factory = [] {
        auto *made = new hmi::param::ParamFactory(QStringLiteral("configurationTypes"));
        registerConfigurationType<ProbeConfig>(*made);
        registerConfigurationType<ProbeVariantAlpha>(*made);
        registerConfigurationType<ProbeVariantBeta>(*made);
        registerConfigurationType<ProbeVariantGamma>(*made);
        made->registerCreator(QLatin1String(kProbeVariantGammaKey), &hmi::param::createParam<ProbeVariantGamma>);
        registerConfigurationType<WedgeVariantAlpha>(*made);
        registerConfigurationType<WedgeVariantAlphaDerived>(*made);
        registerConfigurationType<BeamScan>(*made);
        registerConfigurationType<SecondaryTfmScan>(*made);
        registerConfigurationType<SettingsGroupBeta>(*made);
        registerConfigurationType<SettingsGroupAlpha>(*made);
        registerConfigurationType<TfmScan>(*made);
        made->registerCreator(QLatin1String(kTfmScanKey), &hmi::param::createParam<TfmScan>);
        registerConfigurationType<ScanTypeOmega>(*made);
        registerConfigurationType<FmcScan>(*made);
        registerConfigurationType<DataProcessingNode>(*made);
        registerConfigurationType<QuadGroupBase>(*made);
        registerConfigurationType<QuadGroupAlpha>(*made);
        registerConfigurationType<QuadGroupAlphaY>(*made);
        registerConfigurationType<QuadGroupBeta>(*made);
        registerConfigurationType<QuadGroupBetaY>(*made);
        return made;
    }();
    return *factory;
}

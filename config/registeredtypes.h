#pragma once

#include "config/probe/probeconfig.h"
#include "config/wedge/wedgevariantalphaderived.h" // the registered wedge variants
#include "param/core/param.h"
#include "param/core/typepath.h"
#include "param/enums/probekind.h"

namespace hmi {
namespace param {
class ParamFactory;
}
} // namespace hmi

// A phased-array probe with one row of elements.
class ProbeVariantAlpha : public ProbeConfig
{
    HMI_PARAM_TYPE(ProbeVariantAlpha, ProbeConfig)

public:
    ProbeVariantAlpha(hmi::param::Param *parent, const QString &name, bool conventional = false);
    ~ProbeVariantAlpha() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return AlphaProbeKind; }
};

// A phased-array probe with two rows of elements.
class ProbeVariantBeta : public ProbeConfig
{
    HMI_PARAM_TYPE(ProbeVariantBeta, ProbeConfig)

public:
    ProbeVariantBeta(hmi::param::Param *parent, const QString &name);
    ~ProbeVariantBeta() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return BetaProbeKind; }
};

// A conventional probe with a single element.
class ProbeVariantGamma : public ProbeVariantAlpha
{
    HMI_PARAM_TYPE(ProbeVariantGamma, ProbeVariantAlpha)

public:
    ProbeVariantGamma(hmi::param::Param *parent, const QString &name);
    bool isConventional() const override { return true; }
    ~ProbeVariantGamma() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return GammaProbeKind; }
    bool usesWedgePlacement() const override { return true; }
    // The probe's label and the label of its user type.
    QString displayText() const override;
    // A change of the user type changes the display text.
    void watchedParamChanged(hmi::param::Param *source) override;
    // The separator between the two.
    static const QString &displayTextSeparator();
    // A constant of the variant whose consumer lies in the probe schema.
    virtual int variantLevel() const { return 1; }
};

// The registries of the structures that lists create by type name, one per
// kind of list, so that a stored element is re-created only by the list it
// belongs to: a probe's type name in the scan list is refused, not made. The
// probe, TFM and beam variants and two wedges also answer an older, fixed
// name, so that documents written under it still read. Built on first use.
hmi::param::ParamFactory &scanTypes();
hmi::param::ParamFactory &probeTypes();
hmi::param::ParamFactory &wedgeTypes();
// The welds of the part.
hmi::param::ParamFactory &groupTypes();
extern const char *const kProbeVariantGammaKey;
extern const char *const kProbeVariantDeltaKey;
extern const char *const kTfmScanKey;
extern const char *const kBeamScanKey;

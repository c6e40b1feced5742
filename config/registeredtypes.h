#pragma once

#include "param/catalogue/probeentries.h" // the member classes are nested
#include "param/core/param.h"
#include "param/core/typepath.h"

namespace hmi {
namespace param {
class ParamFactory;
}
} // namespace hmi

// The probe definitions of a file's probe list, told apart by their kind.
class ProbeConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(ProbeConfig, hmi::param::Param)

public:
#define QUILLON_PROBE_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(ProbeConfig, Name, Parent, members)
    QUILLON_PROBE_ENTRIES(QUILLON_PROBE_MEMBER)
#undef QUILLON_PROBE_MEMBER

    using Param::Param;
    ~ProbeConfig() override;
    QString elementTypeName() const override { return typeName(); }
    virtual int probeKind() const { return 0; }
    // The test by which the probe list counts its probes; the probe schema's
    // classes answer it.
    virtual bool isMarked() const { return false; }
};

class ProbeVariantAlpha : public ProbeConfig
{
    HMI_PARAM_TYPE(ProbeVariantAlpha, ProbeConfig)

public:
    using ProbeConfig::ProbeConfig;
    ~ProbeVariantAlpha() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return 1; }
};

class ProbeVariantBeta : public ProbeConfig
{
    HMI_PARAM_TYPE(ProbeVariantBeta, ProbeConfig)

public:
    using ProbeConfig::ProbeConfig;
    ~ProbeVariantBeta() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return 2; }
};

class ProbeVariantGamma : public ProbeVariantAlpha
{
    HMI_PARAM_TYPE(ProbeVariantGamma, ProbeVariantAlpha)

public:
    using ProbeVariantAlpha::ProbeVariantAlpha;
    ~ProbeVariantGamma() override;
    QString elementTypeName() const override { return typeName(); }
    int probeKind() const override { return 3; }
    // A constant of the variant whose consumer lies in the probe schema.
    virtual int variantLevel() const { return 1; }
};

// The wedge structures, told apart by their kind.
class WedgeParams : public hmi::param::Param
{
    HMI_PARAM_TYPE(WedgeParams, hmi::param::Param)

public:
    using Param::Param;
    ~WedgeParams() override;
    QString elementTypeName() const override { return typeName(); }
    virtual int wedgeKind() const = 0;
};

class WedgeVariantAlpha : public WedgeParams
{
    HMI_PARAM_TYPE(WedgeVariantAlpha, WedgeParams)

public:
    using WedgeParams::WedgeParams;
    ~WedgeVariantAlpha() override;
    QString elementTypeName() const override { return typeName(); }
    int wedgeKind() const override { return 2; }
};

class WedgeVariantAlphaDerived : public WedgeVariantAlpha
{
    HMI_PARAM_TYPE(WedgeVariantAlphaDerived, WedgeVariantAlpha)

public:
    using WedgeVariantAlpha::WedgeVariantAlpha;
    ~WedgeVariantAlphaDerived() override;
    QString elementTypeName() const override { return typeName(); }
    int wedgeKind() const override { return 0; }
};

// The node of a scan's data processing, written with its version.
class DataProcessingNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(DataProcessingNode, hmi::param::Param)

public:
    using Param::Param;
    ~DataProcessingNode() override;
    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 5; }
};

// The registry of the structures that are created by type name: probes,
// wedges, scans and welds. The probe and TFM variants answer a second, fixed
// key.
hmi::param::ParamFactory &configurationTypes();
extern const char *const kProbeVariantGammaKey;
extern const char *const kTfmScanKey;

#pragma once

#include "config/registeredtypes.h" // ProbeConfig

#include "param/catalogue/taggedparamref.h" // the tagged base
#include "param/catalogue/typedparamref.h"  // the typed base

#include <QMetaObject>
#include <QPointer>

class ScanConfig;

namespace hmi {
namespace param {
class BoolValueLeaf;
}
} // namespace hmi

// A tagged reference that designates probes only.
using TaggedProbeReference = hmi::param::TypedParamRef<ProbeConfig, TaggedParamRef>;

// A scan's reference to a probe of its file's probe list, tagged 7 for the
// probes of a plain scan and 8 for those of an extended one. It starts with
// the list's first probe, follows the probe it names when that probe is
// renamed, and empties, invalid, when the probe leaves the list. While it is
// empty and asks for nothing, a probe the list gains is taken.
class ProbeParamRef : public TaggedProbeReference
{
    HMI_PARAM_TYPE(ProbeParamRef, TaggedProbeReference)

public:
    ProbeParamRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag);
    ~ProbeParamRef() override;

    QString elementTypeName() const override { return typeName(); }

    bool setValue(const QString &value) override;
    bool setTarget(hmi::param::Param *node) override;
    void watchedParamChanged(hmi::param::Param *source) override;
    void reject() override;

protected:
    // Follows the probe the value names from now on.
    void followTarget();

private:
    void takeRenamedProbe(const QString &newName);

    QPointer<hmi::param::Param> m_followed;
    QMetaObject::Connection m_renameConnection;
};

// The transmitting probe of a scan (its member probeNameTx).
class FirstProbeRef : public ProbeParamRef
{
    HMI_PARAM_TYPE(FirstProbeRef, ProbeParamRef)

public:
    FirstProbeRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag, ScanConfig *scan,
                  hmi::param::BoolValueLeaf *separateRxProbe);
    ~FirstProbeRef() override;

    QString elementTypeName() const override { return typeName(); }
    ScanConfig *scan() const { return m_scan; }

    // The reference's own reaction; a change it causes itself is not
    // reacted to again.
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    bool m_reacting = false;
};

// The receiving probe of a scan (its member probeNameRx): while the scan has
// no separate receiver it names the transmitting probe.
class SecondProbeRef : public ProbeParamRef
{
    HMI_PARAM_TYPE(SecondProbeRef, ProbeParamRef)

public:
    SecondProbeRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag, ScanConfig *scan,
                   hmi::param::BoolValueLeaf *separateRxProbe, FirstProbeRef *transmitter);
    ~SecondProbeRef() override;

    QString elementTypeName() const override { return typeName(); }
    ScanConfig *scan() const { return m_scan; }

    void watchedParamChanged(hmi::param::Param *source) override;
    // Invalid while the scan has no receiver of its own and this reference
    // names another probe than the transmitter's, or while the scan's
    // receiving probe check fails; then as a probe reference. Without
    // probes in the list only the reference rules apply.
    int preValidate(QString *message) override;

private:
    ScanConfig *m_scan;
    hmi::param::BoolValueLeaf *m_separateRxProbe;
    FirstProbeRef *m_transmitter;
};

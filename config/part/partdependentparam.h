#pragma once

#include "param/core/typepath.h"
#include "param/values/scanlayerchoices.h" // base class family

#include <QList>
#include <QPointer>
#include <QStringList>

class KindTaggedNode;
class ScanConfig;

namespace hmi {
namespace param {
class ParamRef;
class Trigger;
} // namespace param
} // namespace hmi

// A setting of a scan that depends on the geometry of the part, and for some
// settings on the scan's probes. Its trigger child watches the part geometry
// while the owning scan follows the part, and, when the setting follows the
// probes and the scan focuses in the fourth way, the probe sources; any change of a watched
// source re-evaluates the watches and tells the setting's observers. The
// watches always match the two flags, so none is made or removed twice.
// Callers hold the parameter lock.
class PartDependentParam : public hmi::param::EnumLeaf<FourWayChoiceE>
{
    HMI_PARAM_TYPE(PartDependentParam, hmi::param::EnumLeaf<FourWayChoiceE>)

public:
    // Nothing is watched until the watches are refreshed or a source added
    // by the owning structure changes.
    PartDependentParam(hmi::param::Param *parent, const QString &name, bool followsProbes);
    ~PartDependentParam() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 2; }
    // Elements older than version 2 are upgraded on a copy, then read.
    void readXml(const QDomElement &element) override;
    // Values 1 and 3 first acknowledge the trigger: the pending source
    // changes count as handled.
    bool setValue(const FourWayChoiceE &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // Brings the watches in line with the owning scan's settings. Throws
    // std::bad_cast outside a scan element, as findConfigRoot does outside a
    // configuration.
    void refreshWatches();

    // The watch primitives; each keeps its flag in step. The conditional
    // forms act only when the flag is not yet as wanted.
    void watchPart();
    void unwatchPart();
    void watchPartIfUnwatched();
    void unwatchPartIfWatched();
    void registerProbeSources();
    void dropProbeSources();
    void registerProbeSourcesIfDropped();
    void dropProbeSourcesIfRegistered();

    // Further sources of the owning structure.
    void addSource(hmi::param::Param *source);
    void removeSource(hmi::param::Param *source);
    // The trigger's path watches through a reference, as path lists or as
    // path texts split on "/"; unregistering removes every path watch of the
    // trigger on the reference and clears the probes-watched flag.
    void registerWithRef(hmi::param::ParamRef *reference, const QList<QStringList> &paths);
    void registerWithRefVariant(hmi::param::ParamRef *reference, const QStringList &paths);
    void unregisterFromRef(hmi::param::ParamRef *reference);

    hmi::param::Trigger *trigger() const { return m_trigger; }
    bool followsProbes() const { return m_followsProbes; }
    bool isPartWatched() const { return m_partWatched; }
    bool areProbesWatched() const { return m_probesWatched; }

    // The paths below each probe reference's probe that the probe sources
    // follow.
    static const QList<QStringList> &probePaths();
    // The value text of version 1 that now reads as the fourth value.
    static QString legacyValueText();

protected:
    // The scan element that owns the setting: the nearest one above it.
    virtual KindTaggedNode *owningScanElement() const;

private:
    ScanConfig *owningScan() const;

    bool m_partWatched = false;
    bool m_probesWatched = false;
    const bool m_followsProbes;
    hmi::param::Trigger *m_trigger;
    // What the watches were made on, so that they are undone on exactly those
    // nodes, and not at all on nodes already gone.
    QList<QPointer<hmi::param::Param>> m_partSources;
    QPointer<hmi::param::Param> m_weldSource;
    QList<QPointer<hmi::param::ParamRef>> m_probeReferences;
};

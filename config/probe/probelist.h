#pragma once

#include "config/registeredtypes.h"

#include "param/catalogue/markedelementlist.h"

#include <QMap>

class ListUniqueIntLeaf;

// The probes of a configuration, made by type name through the registered
// probe types; the number of probes that are not marked is what limits the
// probe members. At most 12: the code that adds probes checks it, reading
// refuses a stored list of more, and the count check reports a list that
// holds more. The list keeps the registry
// of its probes' connectors and limits the probes of each channel kind to
// what the instrument takes.
class ProbeList : public MarkedElementList<ProbeConfig>
{
    HMI_PARAM_TYPE(ProbeList, MarkedElementList<ProbeConfig>)

public:
    static constexpr quint32 kMaximumCount = 12;

    // The instrument's properties that limit the probes, and their defaults
    // where the product's profile says nothing.
    static const QString &maxProbesKey();
    static const QString &maxPhasedArrayProbesKey();
    static const QString &maxConventionalProbesKey();
    static constexpr unsigned int kDefaultMaxProbes = 6;
    static constexpr unsigned int kDefaultMaxPhasedArrayProbes = 4;
    static constexpr unsigned int kDefaultMaxConventionalProbes = 4;

    // The element types of older documents, renamed as they are read.
    static const QStringList &olderTypeNames();

    ProbeList(hmi::param::Param *parent, const QString &name);
    ~ProbeList() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 3; }
    hmi::param::ParamFactory *elementFactory() const override;
    // A new probe is a phased-array probe of one row.
    QString defaultElementTypeName() const override;

    // From now on the list needs a probe: a default one when it holds none.
    void requireProbe();
    // From now on the list needs a probe, which a reading gives it.
    void requireProbeToBeRead();

    // Documents before the third version name their probes by older types.
    void readXml(const QDomElement &element) override;
    // A probe element without wedges (a probe file) read into a probe keeps
    // the probe's wedges.
    hmi::param::Param *readElementXml(const QDomElement &element, hmi::param::Param *existing) override;
    // More probes of a channel kind, or in all, than the instrument takes
    // make the list invalid, the message naming the maximum.
    int preValidate(QString *message) override;
    bool checkCount(bool deep, QString *message) override;

    // Replaces the probe by a new probe of the type under its name and in its
    // place; the new probe takes the old one's members of the same name but
    // those that follow the kind (the element array, the second element, the
    // mode and the connector), which keep the new kind's values. The old
    // probe goes as a removed element does. Throws HException when the type
    // makes no probe.
    ProbeConfig *replaceProbe(ProbeConfig *probe, const QString &typeName);
    // The members that a new kind decides.
    static const QStringList &kindMemberKeys();

    // Each probe's connector and the name of its probe. Read and changed by
    // the connectors themselves, under the lock.
    QMap<ListUniqueIntLeaf *, QString> &connectorRegistry() { return m_connectors; }

private:
    bool probeCountsAllowed(QString *message);

    QMap<ListUniqueIntLeaf *, QString> m_connectors;
};

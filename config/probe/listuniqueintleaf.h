#pragma once

#include "param/values/intvalueleaf.h" // base class

class ProbeConfig;
class ProbeList;

// The instrument connector of a probe: 0 for none (phased-array probes), 1
// to 4 for a conventional one. A dual-element probe takes two connectors,
// its own and the next (1 with 2, 3 with 4). The probe list keeps a
// registry of the connectors of its probes; a connector registers itself
// while it lives, picks a free connector when it is built and tells the
// other connectors when it changes, so that a duplicate is reported.
class ListUniqueIntLeaf : public hmi::param::IntValueLeaf
{
    HMI_PARAM_TYPE(ListUniqueIntLeaf, hmi::param::IntValueLeaf)

public:
    static constexpr unsigned int kNoConnector = 0;
    static constexpr unsigned int kLastConnector = 4;

    // The parent is the probe, whose parent may be its probe list.
    ListUniqueIntLeaf(ProbeConfig *probe, const QString &name);
    ~ListUniqueIntLeaf() override;

    // The second connector a value occupies: 1 gives 2 and 3 gives 4 for a
    // dual-element probe; the value itself otherwise.
    unsigned int secondaryConnector() const;
    // Where a new probe is plugged: none for a phased-array probe; the one
    // its name held before (a probe replaced by another kind); else the
    // lowest connector nobody uses, and the last when all are used.
    unsigned int defaultConnector() const;

    unsigned int minimum() const override { return kNoConnector; }
    unsigned int maximum() const override { return kLastConnector; }
    unsigned int defaultValue() const override { return defaultConnector(); }
    // A conventional probe needs a connector, a phased-array probe none.
    bool accept(const unsigned int &value) const override;
    // A connector that another probe of the list uses, as its own or as its
    // second, is invalid.
    int preValidate(QString *message) override;
    // A dual-element probe is plugged on 1 (with 2) or on 3 (with 4).
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    bool setValue(const unsigned int &value) override;
    // Another connector changed, or the probe's second element: the
    // validation judges this one again.
    void watchedParamChanged(hmi::param::Param *source) override;

    // The list forgets its connectors before it goes.
    void forgetList() { m_list = nullptr; }

private:
    const ProbeConfig *probe() const;
    void tellOtherConnectors();

    ProbeList *m_list;
};

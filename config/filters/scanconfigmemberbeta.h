#pragma once

#include "param/core/configlist.h" // base class
#include "param/core/typepath.h"

#include <QPointer>

class FilterSelectionLeaf;
class HardwareProfileRef;

// A scan's filter selections: one entry per filter group of the hardware
// profile that the inspection settings designate, named after the group; a
// phased-array scan takes the groups of the profile's phased-array channels,
// any other scan those of its conventional ones. The entries are made again
// when the profile or its groups change, keeping their choices by name. An
// entry whose name ends with the second-stage suffix is active only while
// its partner, the entry named without the suffix, differs from its
// default; deactivated, it goes back to its own default.
class ScanConfigMemberBeta : public hmi::param::ConfigList
{
    HMI_PARAM_TYPE(ScanConfigMemberBeta, hmi::param::ConfigList)

public:
    static const QString &secondStageSuffix();
    // The paths below the profile of its two lists of filter groups.
    static const QList<QStringList> &phasedArrayGroupPaths();
    static const QList<QStringList> &conventionalGroupPaths();

    // Without inspection settings (a scan outside a configuration) the list
    // follows nothing and stays empty.
    ScanConfigMemberBeta(hmi::param::Param *parent, const QString &name);
    ~ScanConfigMemberBeta() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
    QString defaultElementTypeName() const override;
    // The filter groups of the profile's list for this scan; none while no
    // profile is designated.
    QList<hmi::param::Param *> sourceNodes() const override;
    // Entries that a rebuild brings, and entries that the document leaves
    // out, take their own defaults, not the group's first filter.
    void watchedParamChanged(hmi::param::Param *source) override;
    void readXml(const QDomElement &element) override;

    bool isPhasedArray() const { return m_phasedArray; }

private:
    void resetToDefaults(const QList<hmi::param::Param *> &entries);
    void updateActivation();

    QPointer<HardwareProfileRef> m_profile;
    bool m_phasedArray;
    bool m_updatingActivation = false;
};

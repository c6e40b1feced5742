#pragma once

#include "param/core/typepath.h"
#include "param/enums/configmode.h" // the modes its callers compare
#include "param/enums/enumleafinstances.h"
#include "param/enums/schemaenumtypes.h"
#include "param/values/computedleaf.h" // base class

class ProbeList;
class ScanList;

// What a configuration drives (param/enums/configmode.h). It follows the
// probes and the scans, and is computed again when the product profile
// changes, since the profile's sections and presets are chosen by it.
class ConfigModeNode : public hmi::param::ComputedLeaf<ThreeWayChoiceD>
{
    HMI_PARAM_TYPE(ConfigModeNode, hmi::param::ComputedLeaf<ThreeWayChoiceD>)

public:
    ConfigModeNode(hmi::param::Param *parent, const QString &name, ProbeList *probes, ScanList *scans,
                   hmi::param::Param *profile, hmi::param::Param *profileNotifier);
    ~ConfigModeNode() override;

protected:
    bool recompute() override;

private:
    ProbeList *m_probes;
    ScanList *m_scans;
};

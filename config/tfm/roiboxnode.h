#pragma once

#include "config/tfm/tfmbox.h"    // held by value
#include "config/tfm/tfmconfig.h" // base class: a catalogue class nested in the group

struct ProbePositionRecord;

// The TFM box of the region of interest, computed from the group's six
// lengths: the index range and step as x, the depth range and step as z.
// A region whose end lies before its start gives no box.
class RoiBoxNode : public TfmConfig::TfmBoxNode
{
public:
    // The selector of a probe-position record above which its wedge offset
    // applies.
    static constexpr double shiftThreshold = 0.5;

    // Takes the six lengths of the group as inputs.
    RoiBoxNode(TfmConfig *group, const QString &name);
    ~RoiBoxNode() override;

    bool compute() override;

    // Brought up to date first.
    TfmBox box();
    // The box moved along x by the record's offset for the probe.
    TfmBox shiftedRoiBox(const ProbePositionRecord &record);
    // The box the node starts with, which the computation never writes.
    const TfmBox &initialBox() const { return m_initialBox; }

private:
    TfmConfig *m_group;
    TfmBox m_box;
    TfmBox m_initialBox;
};

#pragma once

#include "config/processing/processingnodewithresult.h"

// One of the two DAC nodes of a scan, built one after the other right after
// its DAC group: fitted amplitude curves per beam with tolerance channels
// and gain steps, all following the group's settings. The first node can
// hand its curves to the second.
class ProcessingNodeA : public ProcessingNodeWithResult
{
    Q_OBJECT
    HMI_PARAM_TYPE(ProcessingNodeA, ProcessingNodeWithResult)

public:
    // The parent is the scan element, which holds the DAC group already.
    ProcessingNodeA(hmi::param::Param *parent, const QString &name);
    ~ProcessingNodeA() override;

    QString elementTypeName() const override { return typeName(); }

    void update() override;
    // When the straight-line rule differs from the one the curves were
    // fitted with, every curve fits again.
    void setLinear(bool linear);
    bool isLinear() const { return m_linear; }
    // This node's real curves move to the scan's second DAC node; this node
    // ends empty.
    void transferResults();
    hmi::param::Param *toleranceValueNode(int channel) const;

private:
    bool m_linear;
};

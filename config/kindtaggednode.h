#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class ScanConfig;

// The common base of the scan elements of a file's scan list: views,
// cursors, processing and export read a scan's kind, structure, focal-law
// count and sample range through it without knowing the scan's type.
class KindTaggedNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(KindTaggedNode, hmi::param::Param)

public:
    using Param::Param;
    ~KindTaggedNode() override;

    QString elementTypeName() const override { return typeName(); }

    // The scan kind of the type: 0 to 6, one per registered scan type.
    virtual int scanKind() const = 0;
    // The parameter structure embedded in the element.
    virtual ScanConfig *scanParameters() = 0;

    // The structure's count, recomputed first when it is out of date.
    virtual int focalLawCount();
    // The same count, under the name the beam-wise readers use.
    virtual int beamCount();
    virtual double scanExtent();
    virtual double scanStart();
};

// The scan nodes of the scan list.
class ScanKindNode : public KindTaggedNode
{
    HMI_PARAM_TYPE(ScanKindNode, KindTaggedNode)

public:
    using KindTaggedNode::KindTaggedNode;
    ~ScanKindNode() override;
};

class ScanKindNodeVariant : public ScanKindNode
{
    HMI_PARAM_TYPE(ScanKindNodeVariant, ScanKindNode)

public:
    using ScanKindNode::ScanKindNode;
    ~ScanKindNodeVariant() override;
};

// The holder of the settings-group scans.
class SettingsGroupHolder : public KindTaggedNode
{
    HMI_PARAM_TYPE(SettingsGroupHolder, KindTaggedNode)

public:
    using KindTaggedNode::KindTaggedNode;
    ~SettingsGroupHolder() override;
};

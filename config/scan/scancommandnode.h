#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

class ScanConfig;

// An action of a scan that the parameter editor and the scan's panels offer:
// a node without a value, told apart by its command tag, which acts on the
// scan that holds it.
class ScanCommandNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanCommandNode, hmi::param::Param)

public:
    ScanCommandNode(hmi::param::Param *parent, const QString &name, int commandTag, ScanConfig *scan);
    ~ScanCommandNode() override;

    QString elementTypeName() const override { return typeName(); }

    int commandTag() const { return m_commandTag; }
    // Set from the start: the editors show the node as an action.
    bool isCommand() const { return m_command; }
    // Whether the action may be taken: it is a command, it is enabled and
    // no other transaction holds it.
    bool isAvailable() const;
    ScanConfig *scan() const { return m_scan; }

private:
    int m_commandTag;
    bool m_command = true;
    ScanConfig *m_scan;
};

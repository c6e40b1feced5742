#include "config/scan/scancommandnode.h"

ScanCommandNode::ScanCommandNode(hmi::param::Param *parent, const QString &name, int commandTag, ScanConfig *scan)
    : Param(parent, name)
    , m_commandTag(commandTag)
    , m_scan(scan)
{
}

ScanCommandNode::~ScanCommandNode() = default;

/*
 * Stores the tag and the scan for whoever handles the action; availability is worked out under the
 * lock at each call.
 */
#include "config/scan/scancommandnode.h"

#include "param/core/paramlocker.h"

ScanCommandNode::ScanCommandNode(hmi::param::Param *parent, const QString &name, int commandTag, ScanConfig *scan)
    : Param(parent, name)
    , m_commandTag(commandTag)
    , m_scan(scan)
{
}

ScanCommandNode::~ScanCommandNode() = default;

bool ScanCommandNode::isAvailable() const
{
    hmi::param::ParamLocker locker;
    return m_command && isEnabled() && !isLockedByOtherTransaction();
}

/*
 * Holds the bytes twice, current and committed. A write changes the current copy, gives it a new
 * stamp and marks the node changed; commit then copies it over the committed one. A reject
 * restores and stamps anew only if the two copies differ, but clears the change mark regardless.
 */
#include "config/scan/scanbytearraynode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

ScanByteArrayNode::ScanByteArrayNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : Param(parent, name)
    , m_scan(scan)
{
}

ScanByteArrayNode::~ScanByteArrayNode() = default;

QByteArray ScanByteArrayNode::bytes() const
{
    hmi::param::ParamLocker locker;
    return m_bytes;
}

bool ScanByteArrayNode::setBytes(const QByteArray &bytes)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction() || bytes == m_bytes)
        return false;
    m_bytes = bytes;
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
    return true;
}

void ScanByteArrayNode::commit()
{
    m_committedBytes = m_bytes;
    deliverChangeSignals();
}

void ScanByteArrayNode::reject()
{
    if (isChanged() && m_bytes != m_committedBytes) {
        m_bytes = m_committedBytes;
        setStamp(hmi::param::ParamSys::nextStamp());
    }
    clearChanged();
}

#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <QByteArray>

class ScanConfig;

// The bytes of a focal-law sequence imported into a scan. A write compares
// first and is refused while another transaction holds the node; a rejected
// transaction restores the committed bytes.
class ScanByteArrayNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanByteArrayNode, hmi::param::Param)

public:
    ScanByteArrayNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanByteArrayNode() override;

    QString elementTypeName() const override { return typeName(); }

    QByteArray bytes() const;
    // True when the bytes were stored.
    bool setBytes(const QByteArray &bytes);

    void commit() override;
    void reject() override;

    ScanConfig *scan() const { return m_scan; }

private:
    QByteArray m_bytes;
    QByteArray m_committedBytes;
    ScanConfig *m_scan;
};

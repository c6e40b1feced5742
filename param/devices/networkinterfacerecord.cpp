#include "param/devices/networkinterfacerecord.h"

#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

#include <QPair>
#include <QVector>

namespace hmi {
namespace param {

namespace {

using PrefixRow = QPair<QString, QString>;

// Interface name prefix -> label prefix, in lookup order.
const QVector<PrefixRow> &labelPrefixTable()
{
    static const QVector<PrefixRow> table{
        {QStringLiteral("eth"), QStringLiteral("Ethernet")},
        {QStringLiteral("wlan"), QStringLiteral("WLAN")},
    };
    return table;
}

} // namespace

NetworkInterfaceRecord::NetworkInterfaceRecord(Param *parent, const QString &name)
    : Param(parent, name)
    , m_ptrAddress(new StringLeaf(this, QStringLiteral("ip")))
    , m_ptrNetmask(new StringLeaf(this, QStringLiteral("mask")))
    , m_ptrHardwareAddress(new StringLeaf(this, QStringLiteral("mac")))
    , m_ptrUp(new BoolValueLeaf(this, QStringLiteral("isUp")))
    , m_ptrInterfaceName(new StringLeaf(this, QStringLiteral("name")))
{
    m_ptrUp->setKeyBytes(QStringLiteral("Connected"));
    const QString prefix = labelKeyPrefix(*this);
    m_ptrAddress->setKeyBytes(prefix + QStringLiteral(" IP"));
    m_ptrNetmask->setKeyBytes(prefix + QStringLiteral(" mask"));
    m_ptrHardwareAddress->setKeyBytes(prefix + QStringLiteral(" MAC"));
}

QString NetworkInterfaceRecord::labelKeyPrefix(const NetworkInterfaceRecord &record)
{
    const QString name = record.objectName();
    for (const PrefixRow &row : labelPrefixTable()) {
        if (name.startsWith(row.first, Qt::CaseSensitive))
            return row.second;
    }
    return QString();
}

} // namespace param
} // namespace hmi

#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // creatable by type name

#include <QNetworkInterface> // held by value

class StringLeaf;

namespace hmi {
namespace param {

class BoolValueLeaf;

// One network interface of a device: its address texts, an up flag and a
// name. The interface handle stays the invalid default, so its flags are
// empty and the record never counts as a loopback interface.
class NetworkInterfaceRecord : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(NetworkInterfaceRecord, Param)

public:
    NetworkInterfaceRecord(Param *parent, const QString &name);

    // The label prefix chosen by the start of the record's name; null when
    // no known prefix matches.
    static QString labelKeyPrefix(const NetworkInterfaceRecord &record);

    StringLeaf *address() const { return m_ptrAddress; }
    StringLeaf *netmask() const { return m_ptrNetmask; }
    StringLeaf *hardwareAddress() const { return m_ptrHardwareAddress; }
    BoolValueLeaf *up() const { return m_ptrUp; }
    StringLeaf *interfaceName() const { return m_ptrInterfaceName; }
    const QNetworkInterface &networkInterface() const { return m_interface; }

private:
    StringLeaf *m_ptrAddress;
    StringLeaf *m_ptrNetmask;
    StringLeaf *m_ptrHardwareAddress;
    BoolValueLeaf *m_ptrUp;
    StringLeaf *m_ptrInterfaceName;
    QNetworkInterface m_interface;
};

} // namespace param
} // namespace hmi

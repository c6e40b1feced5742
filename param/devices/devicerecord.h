#pragma once

#include "param/core/param.h"    // base class
#include "param/core/typepath.h" // creatable by type name

class DeviceStateGroup;
class StringLeaf;

namespace hmi {
namespace param {

class BoolValueLeaf;
class DeviceFolderList;
class DeviceSettingsRecordList;
class HardwareEntryList;
class NetworkInterfaceList;
class NetworkInterfaceRecord;
template <typename T>
class TypedParamList;

// One device of the device list "dev". The record named localName()
// describes the machine the program runs on: its hardware entries, folders,
// network interfaces, flags and host name.
class DeviceRecord : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(DeviceRecord, Param)

public:
    DeviceRecord(Param *parent, const QString &name);

    // The name of the local device's record.
    static const QString &localName();

    // The folder entry that the file loader searches for files that are not
    // at their recorded place. Throws ParamException when it is missing.
    static Param *folderEntry(Param *folderList);
    static const QString &folderEntryName();

    // The queries of the local record's interfaces; the caller holds the lock.
    // The first interface that is no loopback, else the last one; null for
    // an empty list.
    static NetworkInterfaceRecord *firstNonLoopbackInterface();
    static bool hasInterfaceWithPrefix();
    static NetworkInterfaceRecord *interfaceWithPrefix();

    BoolValueLeaf *localFlag() const { return m_ptrLocal; }
    StringLeaf *description() const { return m_ptrDescription; }
    DeviceStateGroup *state() const { return m_ptrState; }
    DeviceSettingsRecordList *settings() const { return m_ptrSettings; }
    HardwareEntryList *hardwareEntries() const { return m_ptrHardwareEntries; }
    DeviceFolderList *folders() const { return m_ptrFolders; }
    NetworkInterfaceList *networkInterfaces() const { return m_ptrNetworkInterfaces; }
    BoolValueLeaf *remoteControl() const { return m_ptrRemoteControl; }
    TypedParamList<StringLeaf> *values() const { return m_ptrValues; }
    BoolValueLeaf *offlineOption() const { return m_ptrOfflineOption; }

private:
    BoolValueLeaf *m_ptrLocal;
    StringLeaf *m_ptrDescription;
    DeviceStateGroup *m_ptrState;
    DeviceSettingsRecordList *m_ptrSettings;
    HardwareEntryList *m_ptrHardwareEntries;
    DeviceFolderList *m_ptrFolders;
    NetworkInterfaceList *m_ptrNetworkInterfaces;
    BoolValueLeaf *m_ptrRemoteControl;
    TypedParamList<StringLeaf> *m_ptrValues;
    BoolValueLeaf *m_ptrOfflineOption;
};

} // namespace param
} // namespace hmi

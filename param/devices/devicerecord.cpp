#include "param/devices/devicerecord.h"

#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicesettingsrecordlist.h"
#include "param/devices/devicestategroup.h"
#include "param/devices/hardwareentrylist.h"
#include "param/devices/networkinterfacelist.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/stringleaf.h"

#include <QHostInfo>

namespace hmi {
namespace param {

namespace {

const QString &hostNameSuffix()
{
    static const QString suffix = QStringLiteral(".local");
    return suffix;
}

// Interfaces whose names start with it are the wireless ones.
const QString &interfacePrefix()
{
    static const QString prefix = QStringLiteral("wlan");
    return prefix;
}

// Over a copy of the children, which the implicit sharing makes cheap.
QList<Param *> localInterfaces()
{
    return ParamSys::localDevice()->networkInterfaces()->children();
}

} // namespace

DeviceRecord::DeviceRecord(Param *parent, const QString &name)
    : Param(parent, name)
    , m_ptrLocal(new BoolValueLeaf(this, QStringLiteral("isLocal"), name == localName()))
    , m_ptrDescription(new StringLeaf(this, QStringLiteral("remark")))
    , m_ptrState(new DeviceStateGroup(this, QStringLiteral("devState")))
    , m_ptrSettings(new DeviceSettingsRecordList(this, QStringLiteral("settingList")))
    , m_ptrHardwareEntries(new HardwareEntryList(this, QStringLiteral("hw")))
    , m_ptrFolders(new DeviceFolderList(this, QStringLiteral("folders")))
    , m_ptrNetworkInterfaces(new NetworkInterfaceList(this, QStringLiteral("networkInterface")))
    , m_ptrRemoteControl(new BoolValueLeaf(this, QStringLiteral("allowRemoteControl")))
    , m_ptrValues(new TypedParamList<StringLeaf>(this, QStringLiteral("valueList"), 0, ParamList::NoLimit))
    , m_ptrOfflineOption(new BoolValueLeaf(this, QStringLiteral("offlineOption")))
{
    m_ptrOfflineOption->setEditState(LockedEdit);
    const QString host = QHostInfo::localHostName() + hostNameSuffix();
    auto *hostName = new StringLeaf(this, QStringLiteral("hostName"), host);
    hostName->setKeyBytes(QStringLiteral("Host name"));
    hostName->setEditState(LockedEdit);
}

const QString &DeviceRecord::localName()
{
    static const QString name = QStringLiteral("local");
    return name;
}

const QString &DeviceRecord::folderEntryName()
{
    static const QString name = QStringLiteral("dataPath");
    return name;
}

Param *DeviceRecord::folderEntry(Param *folderList)
{
    return folderList->child(folderEntryName());
}

NetworkInterfaceRecord *DeviceRecord::firstNonLoopbackInterface()
{
    NetworkInterfaceRecord *last = nullptr;
    for (Param *element : localInterfaces()) {
        last = static_cast<NetworkInterfaceRecord *>(element);
        if (!last->networkInterface().flags().testFlag(QNetworkInterface::IsLoopBack))
            return last;
    }
    return last;
}

bool DeviceRecord::hasInterfaceWithPrefix()
{
    return interfaceWithPrefix() != nullptr;
}

NetworkInterfaceRecord *DeviceRecord::interfaceWithPrefix()
{
    for (Param *element : localInterfaces()) {
        if (element->objectName().startsWith(interfacePrefix(), Qt::CaseSensitive))
            return static_cast<NetworkInterfaceRecord *>(element);
    }
    return nullptr;
}

} // namespace param
} // namespace hmi

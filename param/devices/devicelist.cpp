#include "param/devices/devicelist.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/devices/devicevaluepair.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwarerange.h"
#include "param/devices/labelleddevicefeature.h"
#include "param/devices/workertask.h"

#include <QCoreApplication>
#include <QPointer>

namespace hmi {
namespace param {

namespace {

// Guarded: the root deletes its children, the list among them.
QPointer<DeviceList> g_deviceList;
QPointer<DeviceRecord> g_localDevice;

// Once per process: a second device list must not register again.
template <typename T>
void registerOnce(ParamFactory *factory)
{
    if (!factory->creatorFor(T::typeName()))
        factory->registerCreator(T::typeName(), &createParam<T>);
}

// The factory that lists of device features create their elements with.
ParamFactory *deviceFeatureFactory()
{
    const TypedParamList<DeviceFeature> features(nullptr, QString(), 0, 0);
    return features.elementFactory();
}

} // namespace

DeviceList::DeviceList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
    registerOnce<LabelledDeviceFeature>(deviceFeatureFactory());
    registerOnce<HardwareRange>(defaultElementFactory());
    registerOnce<DeviceValuePair>(defaultElementFactory());
    setSecondEditState(DoNotValidate);
    // Set before the publication, which fills the local record.
    g_localDevice = static_cast<DeviceRecord *>(createElement(DeviceRecord::localName(), QString()));
    startDeviceWorker();
    WorkerTask::startAll();
}

namespace ParamSys {

void createDeviceList(Param *parent, const QString &name)
{
    ParamLocker locker;
    g_deviceList = new DeviceList(parent, name);
}

void destroyDeviceList()
{
    ParamLocker locker;
    delete g_deviceList.data();
    g_deviceList = nullptr;
    g_localDevice = nullptr;
}

DeviceRecord *localDevice()
{
    if (!g_localDevice)
        throw ParamException(QCoreApplication::translate("hmi::param::DeviceList", "No local device found"));
    return g_localDevice;
}

} // namespace ParamSys
} // namespace param
} // namespace hmi

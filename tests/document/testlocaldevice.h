#pragma once

#include "hcl/hcllayer.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/values/stringleaf.h"

#include <QString>

// The local device of a test tree: the device list with a default hardware
// profile and the data folder, made before the files whose inspection
// sections designate them, and taken down with its worker thread.
class TestLocalDevice
{
public:
    // The state word of the profile every new configuration designates.
    static constexpr int kDefaultState = 1;

    TestLocalDevice(hmi::param::Param *root, const QString &dataFolder,
                    const QString &defaultProfile = QStringLiteral("TestProfile"))
    {
        hmi::param::ParamSys::createDeviceList(root, QStringLiteral("dev"));
        addProfile(defaultProfile, kDefaultState);
        hmi::param::ParamLocker locker;
        auto *folder = static_cast<StringLeaf *>(hmi::param::ParamSys::localDevice()->folders()->createElement(
            hmi::param::DeviceRecord::folderEntryName(), QString()));
        folder->setValue(dataFolder);
    }
    ~TestLocalDevice()
    {
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
    }
    TestLocalDevice(const TestLocalDevice &) = delete;
    TestLocalDevice &operator=(const TestLocalDevice &) = delete;

    static hmi::param::HardwareEntryList *profiles() { return hmi::param::ParamSys::localDevice()->hardwareEntries(); }

    // A profile of 128 phased-array elements, enough for every scan the
    // tests make, of the hardware layer's version as the publication gives
    // every entry.
    static hmi::param::HardwareEntry *addProfile(const QString &name, int state)
    {
        hmi::param::ParamLocker locker;
        auto *entry = static_cast<hmi::param::HardwareEntry *>(profiles()->createElement(name, QString()));
        entry->entryKind().setValue(ThreeWayChoiceQ(state));
        entry->groupA().apertureElements().setValue(64u);
        entry->groupA().apertures().setValue(2u);
        entry->layerVersion().setValue(hclVersion());
        return entry;
    }
};

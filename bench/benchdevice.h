// The local device the benchmarks' files are made on.
#pragma once

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/hardwareentrykind.h"
#include "param/values/stringleaf.h"

#include "hcl/hcllayer.h"

#include <QString>

// Makes the device list with the local device, its instrument of the name
// (the kind a new configuration designates, with the elements of the
// benchmarks' scans; a data file records it) and its data folder.
inline void createBenchDevice(const QString &instrumentName, const QString &folder)
{
    using namespace hmi::param;
    ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev"));
    ParamLocker locker;
    DeviceRecord *device = ParamSys::localDevice();
    auto *instrument =
        static_cast<HardwareEntry *>(device->hardwareEntries()->createElement(instrumentName, QString()));
    instrument->entryKind().setValue(SimulatorEntryKind);
    instrument->groupA().apertureElements().setValue(64u);
    instrument->groupA().apertures().setValue(2u);
    instrument->layerVersion().setValue(hclVersion());
    static_cast<StringLeaf *>(device->folders()->createElement(DeviceRecord::folderEntryName(), QString()))
        ->setValue(folder);
}

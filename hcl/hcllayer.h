#pragma once

#include <functional> // HclDeviceCreator

class QString;

// Makes the device object of one definition file from its object name and
// its text (the file's base name). The object registers itself; the layer
// keeps no pointer of its own and deletes it at its last hclDeinit().
using HclDeviceCreator = std::function<void(const QString &objectName, const QString &text)>;

// Starts the hardware layer; called from the user-interface thread before the
// parameter tree is built. Only the outermost call acts: it makes one device
// per built-in definition file, in directory order, with createDevice.
// Nested calls only count. An exception from createDevice passes out; that
// call still counts and needs its hclDeinit().
void hclInit(const HclDeviceCreator &createDevice);

// Ends one hclInit(). The last one deletes every object still registered,
// without stopping it (owners stop their workers before). A call without a
// matching hclInit() changes nothing and writes a warning.
void hclDeinit();

// The interface version of the hardware layer.
unsigned hclVersion();

#pragma once

#include <QString>

class DeviceSource;

// The whole text of a source: empty when its data is absent; otherwise its
// bytes up to the first NUL, as 8-bit text, trimmed at both ends. Throws
// std::runtime_error as openTextDeviceOrThrow does when a present source
// cannot be opened.
QString readAllText(const DeviceSource &source);

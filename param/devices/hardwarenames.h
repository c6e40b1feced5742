#pragma once

#include <QString>

namespace hmi {
namespace param {

#define HMI_HARDWARE_NAME(function, text)                                                                              \
    static const QString &function()                                                                                   \
    {                                                                                                                  \
        static const QString name = QStringLiteral(text);                                                              \
        return name;                                                                                                   \
    }

// Member names that several structures of the hardware description share,
// so that one text names one role in all of them.
struct HardwareNames
{
    // The kind of hardware an entry or a feature belongs to.
    HMI_HARDWARE_NAME(kind, "type")
    // The module of an entry and of each of its channel groups.
    HMI_HARDWARE_NAME(module, "module")
    HMI_HARDWARE_NAME(features, "features")
    HMI_HARDWARE_NAME(registerValues, "registerValues")
};

#undef HMI_HARDWARE_NAME

} // namespace param
} // namespace hmi

#pragma once

#include <QString>

namespace hmi {
namespace param {

#define HMI_STANDARD_NAME(function, text)                                                                              \
    static const QString &function()                                                                                   \
    {                                                                                                                  \
        static const QString name = QStringLiteral(text);                                                              \
        return name;                                                                                                   \
    }

// The standard names that every unit working with the tree shares.
struct StandardNames
{
    HMI_STANDARD_NAME(system, "System")
    HMI_STANDARD_NAME(dev, "dev")
    HMI_STANDARD_NAME(files, "files")
    HMI_STANDARD_NAME(prefs, "prefs")
    HMI_STANDARD_NAME(tscan, "tscan")
    HMI_STANDARD_NAME(ver, "ver")
    // The XML attribute naming the class of a list element.
    HMI_STANDARD_NAME(classAttribute, "class")
};

#undef HMI_STANDARD_NAME

// Splits each slash-separated path into its parts, dropping empty parts.
QList<QStringList> splitPathList(const QStringList &paths);

} // namespace param
} // namespace hmi

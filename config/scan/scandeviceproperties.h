#pragma once

#include "config/scan/kindtaggednode.h" // callers hand it a scan's element

#include <QVariant>

class QString;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The properties of the instrument a configuration is meant for, as a scan
// reads them: the product profile of the configuration root that holds the
// node, with a built-in default for every key the profile lacks. A node
// outside a configuration root reads the defaults. Read under the lock.
class ScanDeviceProperties
{
public:
    explicit ScanDeviceProperties(hmi::param::Param *node);

    int intValue(const QString &key, int defaultValue) const;
    unsigned int unsignedValue(const QString &key, unsigned int defaultValue) const;
    double doubleValue(const QString &key, double defaultValue) const;
    bool boolValue(const QString &key, bool defaultValue) const;

private:
    QVariant value(const QString &key) const;

    QVariantHash m_properties;
};

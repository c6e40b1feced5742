/*
 * Copies the product profile's settings once, at construction, and answers typed lookups from that
 * copy. Later profile changes do not show in an existing object, so a caller that needs current
 * values builds a new one, as ScanDependentCountParam::maximum() does.
 */
#include "config/scan/scandeviceproperties.h"

#include "config/configroot.h"
#include "config/productprofilenode.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

ScanDeviceProperties::ScanDeviceProperties(hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    try {
        // A root of another class leaves the table empty, just as the exception does.
        if (auto *configuration = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(node)))
            m_properties = configuration->productProfile()->settings();
    } catch (const HException &) {
        // Outside a configuration every property has its default.
    }
}

QVariant ScanDeviceProperties::value(const QString &key) const
{
    return m_properties.value(key);
}

// A value that does not convert reads as the conversion's zero.
int ScanDeviceProperties::intValue(const QString &key, int defaultValue) const
{
    const QVariant found = value(key);
    return found.isValid() ? found.toInt() : defaultValue;
}

unsigned int ScanDeviceProperties::unsignedValue(const QString &key, unsigned int defaultValue) const
{
    const QVariant found = value(key);
    // With a default of 8192, a missing key gives 8192 but a stored text "abc" gives 0.
    return found.isValid() ? found.toUInt() : defaultValue;
}

double ScanDeviceProperties::doubleValue(const QString &key, double defaultValue) const
{
    const QVariant found = value(key);
    return found.isValid() ? found.toDouble() : defaultValue;
}

bool ScanDeviceProperties::boolValue(const QString &key, bool defaultValue) const
{
    const QVariant found = value(key);
    // A stored text reads as true unless it is empty, "0" or "false".
    return found.isValid() ? found.toBool() : defaultValue;
}

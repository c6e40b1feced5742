#include "param/devices/devicevaluepair.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

namespace hmi {
namespace param {

DeviceValuePair::DeviceValuePair(Param *parent, const QString &name)
    : Param(parent, name)
    , m_key(this, QStringLiteral("quantityInSiUnits"))
    , m_setting(this, QStringLiteral("registerSetting"))
{
}

DeviceValuePair::~DeviceValuePair() = default;

QString DeviceValuePair::elementTypeName() const
{
    return typeName();
}

QVariant DeviceValuePair::variantValue() const
{
    return QVariant(int(m_setting.value()));
}

int valueForKey(Param *list, int key)
{
    ParamLocker locker;
    for (Param *child : list->children()) {
        auto *pair = dynamic_cast<DeviceValuePair *>(child);
        if (pair && fuzzyEqual(pair->key().value(), double(key), DeviceValuePair::keyTolerance))
            return pair->variantValue().toInt();
    }
    return 0;
}

} // namespace param
} // namespace hmi

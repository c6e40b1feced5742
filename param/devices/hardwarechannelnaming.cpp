#include "param/devices/hardwarechannelnaming.h"

#include "param/core/paramlocker.h"
#include "param/values/stringleaf.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

namespace {
const QLatin1String kChannelMarker("%1");
const QLatin1String kGroupMarker("%2");
} // namespace

HardwareChannelNaming::HardwareChannelNaming(Param *parent, const QString &name, StringLeaf *pattern)
    : ComputedParam(parent, name)
    , m_pattern(pattern)
{
    ParamLocker locker;
    addInput(m_pattern);
}

bool HardwareChannelNaming::compute()
{
    const QString pattern = m_pattern->value();
    if (!pattern.contains(kChannelMarker)) {
        // Replaced, not formatted: the pattern may hold markers of its own.
        m_errorText = QCoreApplication::translate("HardwareChannelNaming",
                                                  "The channel name pattern \"PATTERN\" of NODE has no %1 "
                                                  "for the channel number.")
                          .replace(QLatin1String("PATTERN"), pattern)
                          .replace(QLatin1String("NODE"), m_pattern->path());
        return false;
    }
    m_errorText = QString();
    m_checkedPattern = pattern;
    return true;
}

QString HardwareChannelNaming::channelName(int channel)
{
    ParamLocker locker;
    updateIfNeeded();
    if (isDirty())
        return QString();
    QString name = m_checkedPattern;
    const Param *group = parentParam();
    name.replace(kChannelMarker, QString::number(channel));
    return name.replace(kGroupMarker, group ? group->objectName() : QString());
}

} // namespace param
} // namespace hmi

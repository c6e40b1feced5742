#include "document/checks/configcheckgroup.h"

#include "param/core/paramlocker.h"

ConfigCheckGroup::~ConfigCheckGroup() = default;

void ConfigCheckGroup::addEntry(ConfigCheck *check)
{
    hmi::param::ParamLocker locker;
    watch(check);
    m_entries.append(check);
    invalidate();
}

QList<ConfigCheck *> ConfigCheckGroup::entries() const
{
    hmi::param::ParamLocker locker;
    return m_entries;
}

bool ConfigCheckGroup::recompute()
{
    bool passes = true;
    for (ConfigCheck *entry : qAsConst(m_entries)) {
        if (!entry->value()) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

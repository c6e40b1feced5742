#include "document/checks/configcheck.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

ConfigCheck::ConfigCheck(hmi::param::Param *parent, const QString &name)
    : ComputedLeafParamExt(parent, name, false)
    , m_file(findFileNode(parent))
    , m_config(m_file->configRoot())
{
}

ConfigCheck::~ConfigCheck() = default;

QStringList ConfigCheck::generalMessages()
{
    return {};
}

QStringList ConfigCheck::probeMessages(const QString &)
{
    return {};
}

QStringList ConfigCheck::scanMessages(const QString &)
{
    return {};
}

void ConfigCheck::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // A member that designates another node (a probe reference, a wedge
    // list) may have moved the check's inputs too, so every change walks
    // the lists again; watching a node twice adds nothing. A file on its way
    // out designates nothing new: walked there, the lists would be walked
    // once for each of their nodes that goes.
    if (!m_file->isSuspended()) {
        for (hmi::param::Param *list : qAsConst(m_lists))
            watchElementMembers(list);
    }
    invalidate();
}

void ConfigCheck::watchList(hmi::param::Param *list)
{
    hmi::param::ParamLocker locker;
    if (!list || m_lists.contains(list))
        return;
    m_lists.append(list);
    watch(list);
    watchElementMembers(list);
}

void ConfigCheck::watchElementMembers(hmi::param::Param *)
{
}

void ConfigCheck::watchNode(hmi::param::Param *node)
{
    if (node)
        watch(node);
}

hmi::param::Param *ConfigCheck::probeNamed(const QString &name) const
{
    return m_config->probes()->findChild(name);
}

hmi::param::Param *ConfigCheck::scanNamed(const QString &name) const
{
    return m_config->scans()->findChild(name);
}

QString ConfigCheck::checkText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

#include "hcl/hcllayer.h"

#include "hcl/hclobject.h"
#include "hcl/hclpaths.h"
#include "hcl/hclregistry_p.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace {

int g_initCount = 0;

void hclCreateDevices(const HclDeviceCreator &createDevice)
{
    QDirIterator it(hclDefinitionDirectory(), QStringList(hclDefinitionFilter()), QDir::Files,
                    QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString baseName = QFileInfo(it.next()).baseName();
        createDevice(hclObjectNamePrefix() + baseName, baseName);
    }
}

void deleteRegisteredObjects()
{
    // One at a time, taken out before it is deleted: a destructor may delete
    // further registered objects, which then are no longer met here.
    QHash<QString, HclObject *> &registry = hclWritableRegistry();
    while (!registry.isEmpty()) {
        const auto first = registry.begin();
        HclObject *object = first.value();
        registry.erase(first);
        delete object;
    }
}

} // namespace

void hclInit(const HclDeviceCreator &createDevice)
{
    // The layer's resources need no registering here: they are registered
    // when the library loads and stay until the process exits. Qt does not
    // count registrations, so unregistering them at the last hclDeinit would
    // take the built-in definitions away from the whole process.
    if (++g_initCount != 1)
        return;
    hclCreateDevices(createDevice);
}

void hclDeinit()
{
    if (g_initCount < 1) {
        qWarning("hclDeinit without a matching hclInit is ignored.");
        return;
    }
    if (g_initCount > 1) {
        --g_initCount;
        return;
    }
    deleteRegisteredObjects();
    g_initCount = 0;
}

unsigned hclVersion()
{
    return 2;
}

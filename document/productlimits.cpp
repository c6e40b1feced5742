#include "document/productlimits.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/productprofile.h"

namespace productlimits {

// The caller holds the lock.
FileNode &openFile(const QString &fileId)
{
    FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(QStringLiteral("No open file has the id \"%1\"").arg(fileId), HException::TreeAccess);
    return *file;
}

} // namespace productlimits

unsigned profileLimit(const QString &fileId, const QString &key, unsigned defaultValue)
{
    hmi::param::ParamLocker locker;
    FileNode &file = productlimits::openFile(fileId);
    return ScanDeviceProperties(file.configRoot()).unsignedValue(key, defaultValue);
}

unsigned hardwareProfileLimit(const QString &fileId)
{
    return profileLimit(fileId, ProbeList::maxProbesKey(), ProbeList::kDefaultMaxProbes);
}

unsigned scanCountLimit(const QString &fileId)
{
    return profileLimit(fileId, ScanList::maxScanCountKey(), ScanList::kDefaultMaxScanCount);
}

bool canAddProbe(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    FileNode &file = productlimits::openFile(fileId);
    return unsigned(file.configRoot()->probes()->count()) < hardwareProfileLimit(fileId) && !file.hasAcquisitionData();
}

bool probeListEditable(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    FileNode &file = productlimits::openFile(fileId);
    return hardwareProfileLimit(fileId) != 1 && !file.hasAcquisitionData();
}

bool scanListEditable(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    FileNode &file = productlimits::openFile(fileId);
    return scanCountLimit(fileId) != 1 && !file.hasAcquisitionData();
}

bool canAddAnotherScan(const QString &fileId)
{
    hmi::param::ParamLocker locker;
    FileNode &file = productlimits::openFile(fileId);
    ConfigRoot *config = file.configRoot();
    const unsigned scans = unsigned(config->scans()->count());
    if (config->hasTfmScan())
        return scans < profileLimit(fileId, ScanList::maxScansWithTfmKey(), ScanList::kDefaultMaxScansWithTfm);
    return scans < scanCountLimit(fileId) && !file.hasAcquisitionData();
}

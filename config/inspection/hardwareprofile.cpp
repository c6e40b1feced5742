#include "config/inspection/hardwareprofile.h"

#include "param/devices/hardwarechannelcount.h"
#include "param/devices/hardwareentry.h"

#include <QString>
#include <QVariant>

namespace hardwareprofile {

namespace {

const char *const kHardwareProfileRestriction = "profileRestriction";
const char *const kHardwareProfileOwner = "profileOwner";

hmi::param::HardwareEntry *hardwareProfileEntry(const hmi::param::Param *node)
{
    return dynamic_cast<hmi::param::HardwareEntry *>(const_cast<hmi::param::Param *>(node));
}

} // namespace

QString productText(const hmi::param::Param *entry)
{
    hmi::param::HardwareEntry *profile = hardwareProfileEntry(entry);
    return profile ? profile->file().value() : QString();
}

int stateWord(const hmi::param::Param *entry)
{
    hmi::param::HardwareEntry *profile = hardwareProfileEntry(entry);
    return profile ? int(profile->entryKind().value()) : -1;
}

QString restrictionText(const hmi::param::Param *entry)
{
    return entry ? entry->property(kHardwareProfileRestriction).toString() : QString();
}

QString ownerText(const hmi::param::Param *entry)
{
    return entry ? entry->property(kHardwareProfileOwner).toString() : QString();
}

void restrictToFile(hmi::param::Param *entry, const QString &restriction, const QString &fileNodeName)
{
    entry->setProperty(kHardwareProfileRestriction, restriction);
    entry->setProperty(kHardwareProfileOwner, fileNodeName);
}

hmi::param::HardwareEntryGroup *channelGroup(hmi::param::Param *entry, bool phasedArray)
{
    hmi::param::HardwareEntry *profile = hardwareProfileEntry(entry);
    if (!profile)
        return nullptr;
    return phasedArray ? &profile->groupA() : &profile->groupB();
}

int elementLimit(hmi::param::Param *entry)
{
    hmi::param::HardwareEntryGroup *group = channelGroup(entry, true);
    return group ? group->elementCount()->value() : 0;
}

const QString &elementLimitPath()
{
    static const QString path = QStringLiteral("pa/totalElementCount");
    return path;
}

} // namespace hardwareprofile

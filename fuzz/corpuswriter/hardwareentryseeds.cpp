/*
 * Builds one HardwareEntry under the parameter lock, fills in a few values and writes it out in
 * the forms the hardware_entry target reads. The entry is saved to XML once, and the seeds of
 * other versions are derived from those bytes by editing the DOM, so that step needs neither the
 * live entry nor the lock. The entry belongs to this code from its creation to the delete at the
 * end.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/hardwareentry.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// The entry as version 3 and 2 wrote it: the same members, the version
// number the only difference the upgrade looks at; and as versions 1 and 0,
// with the channel settings flat in the entry under the old names.
QByteArray olderEntry(const QByteArray &current, unsigned version)
{
    QDomDocument document;
    document.setContent(current);
    QDomElement entry = document.documentElement();
    setXmlVersionAttribute(entry, version);
    if (version <= 1) {
        struct Flat
        {
            const char *oldName;
            const char *group;
            const char *member;
        };
        // Maps an old flat name to the group and member that hold the value now, so that
        // pa/maxGain becomes paMaxGain. The names do not follow one pattern throughout: ut/module
        // becomes utModuleId, but pa/module becomes paModule.
        const Flat flat[] = {{"paApertureElements", "pa", "apertureElements"},
                             {"paApertures", "pa", "apertures"},
                             {"paMaxGain", "pa", "maxGain"},
                             {"utMaxGain", "ut", "maxGain"},
                             {"utMinVoltage", "ut", "minVoltage"},
                             {"utMaxVoltage", "ut", "maxVoltage"},
                             {"paMinVoltage", "pa", "minVoltage"},
                             {"paMaxVoltage", "pa", "maxVoltage"},
                             {"utChannelName", "ut", "channelName"},
                             {"paChannelName", "pa", "channelName"},
                             {"utCurve", "ut", "curve"},
                             {"paCurve", "pa", "curve"},
                             {"paModule", "pa", "module"},
                             {"utModuleId", "ut", "module"}};
        for (const Flat &f : flat) {
            const QDomElement member =
                entry.firstChildElement(QLatin1String(f.group)).firstChildElement(QLatin1String(f.member));
            // A member that the current XML does not contain gets no flat element either.
            if (member.isNull())
                continue;
            // The deep copy leaves the original in its group, so the lookups of later rows still
            // work on an unchanged group.
            QDomElement moved = member.cloneNode(true).toElement();
            moved.setTagName(QLatin1String(f.oldName));
            entry.appendChild(moved);
        }
        // The groups may go only after the loop, which reads the members out of them.
        entry.removeChild(entry.firstChildElement(QStringLiteral("pa")));
        entry.removeChild(entry.firstChildElement(QStringLiteral("ut")));
        QDomElement kind = entry.firstChildElement(QStringLiteral("type"));
        if (!kind.isNull())
            kind.setAttribute(QStringLiteral("value"), QStringLiteral("Simulation"));
    }
    return document.toByteArray(1);
}

} // namespace

void writeHardwareEntrySeeds()
{
    const QString target = QStringLiteral("hardware_entry");
    HardwareEntry *entry = nullptr;
    {
        ParamLocker locker;
        entry = new HardwareEntry(ParamSys::rootNode(), QStringLiteral("hcl_Fuzz"));
        entry->file().setValue(QStringLiteral("Simulator.xml"));
        entry->serialNumber().setValue(QStringLiteral("SN-0042"));
        entry->maxVoltage().setValue(120.0);
        entry->boards().setValue(2);
        entry->features().append(QString());
        entry->registerValues().append(QString());
    }
    writeModes(target, QStringLiteral("entry"), entry);
    QByteArray current;
    {
        ParamLocker locker;
        current = XmlSnapshot(entry, XmlFromFile).bytes();
    }
    // The range runs from 0 to one past the current version, so it includes a number newer than
    // the class knows. The current version itself is left out.
    for (unsigned version = 0; version <= HardwareEntry::classVersion + 1; ++version) {
        if (version != HardwareEntry::classVersion)
            writeSeed(target, QStringLiteral("entry_version_%1.xml").arg(version), olderEntry(current, version));
    }
    // The lock is taken again because the entry was created under the root node, and it is held
    // until the delete is done.
    ParamLocker locker;
    delete entry;
}

} // namespace corpuswriter

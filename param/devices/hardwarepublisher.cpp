#include "param/devices/hardwarepublisher.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicelist.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/hardwareentrykind.h"

#include "hcl/hcllayer.h"
#include "hcl/hclobject.h"
#include "hcl/hclpaths.h"
#include "hcl/hclregistry.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QHash>

using namespace hmi::param;

namespace {

// The hardware layer's type names of the two known kinds; any other is of
// the other kind.
const QHash<QString, ThreeWayChoiceQ> &kindTable()
{
    static const QHash<QString, ThreeWayChoiceQ> table{
        {QStringLiteral("dev"), DeviceEntryKind},
        {QStringLiteral("sim"), SimulatorEntryKind},
    };
    return table;
}

// Restores the object's definition into the entry. A definition that is
// missing or unreadable only leaves the entry without one: start-up goes on.
void restoreDefinition(const HclObject &object, HardwareEntry *entry)
{
    const QByteArray definition = object.text();
    const QString file = hclDefinitionPath(object.textRef());
    if (definition.isEmpty()) {
        logError(QStringLiteral("Hardware entry %1 is published without a definition: file %2 could not be read")
                     .arg(entry->objectName(), file));
        return;
    }
    XmlSnapshot snapshot;
    try {
        snapshot.setContent(definition, file);
    } catch (const HException &failure) {
        logError(QStringLiteral("Hardware entry %1 is published without a definition: file %2 is no valid XML: %3")
                     .arg(entry->objectName(), file, failure.message()));
        return;
    }
    snapshot.restoreInto(entry);
}

} // namespace

HardwarePublisher::HardwarePublisher(QObject *parent)
    : WorkerTask(parent, QStringLiteral("hclHwPublisher"), 0)
{
}

void HardwarePublisher::start()
{
    publish();
}

void HardwarePublisher::publish()
{
    ParamLocker locker;
    HardwareEntryList *entries = ParamSys::localDevice()->hardwareEntries();
    const QHash<QString, HclObject *> &registry = hclRegistry();
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        const HclObject &object = *it.value();
        auto *entry = static_cast<HardwareEntry *>(entries->createElement(it.key(), QString()));
        if (!entry)
            throw HException(QStringLiteral("Cannot create the hardware entry %1 in %2").arg(it.key(), entries->path()),
                             HException::Internal);
        restoreDefinition(object, entry);
        entry->entryKind().setValue(kindTable().value(object.typeName(), OtherEntryKind));
        entry->file().setValue(object.textRef());
        entry->label()->setValue(object.versionText());
        entry->layerVersion().setValue(hclVersion());
        entry->bufferSize().setValue(double(object.bufferBytes()));
        entry->setEditState(Param::LockedEdit);
    }
}

namespace hmi {
namespace param {

HardwarePublisher *createHardwarePublisher(QObject *parent)
{
    return new HardwarePublisher(parent);
}

} // namespace param
} // namespace hmi

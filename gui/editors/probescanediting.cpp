#include "gui/editors/probescanediting.h"

#include "gui/editors/productselectorwidget.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probeidentityleaves.h"
#include "config/probe/probekindtypename.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/productlimits.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/readchildelementinto.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/probeusertype.h"
#include "param/enums/scankind.h"
#include "param/units/namedvaluelist.h"
#include "param/units/valuetext.h"
#include "param/values/enumtypedleaf.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QMap>
#include <QPointer>

#include <exception>

namespace hmi {
namespace gui {

namespace probescanediting {

using hmi::param::Param;
using hmi::param::ParamLocker;

const char kContext[] = "ProbeScanEditing";
// The entry of a new scan: this prefix and the scan type in decimal; any
// other entry is the key of the scan to copy.
const QString kNewScanPrefix = QStringLiteral("new:");
const char kConnectorKey[] = "connector";
constexpr int kDialogWidth = 600;

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString messageOf(const std::exception &error)
{
    const auto *own = dynamic_cast<const HException *>(&error);
    return own ? own->message() : QString::fromLocal8Bit(error.what());
}

void logFailure(const char *signature, const std::exception &error)
{
    logError(QLatin1String(signature) + QStringLiteral(" | ") + messageOf(error));
}

// The caller holds the lock.
ConfigRoot &configOf(const QString &fileId)
{
    FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(QStringLiteral("No open file has the id \"%1\"").arg(fileId), HException::TreeAccess);
    return *file->configRoot();
}

// The caller holds the lock.
hmi::param::ParamList &listOf(const QString &fileId, bool probes)
{
    ConfigRoot &config = configOf(fileId);
    if (probes)
        return *config.probes();
    return *config.scans();
}

// Ends the transaction under the lock: committed when the list, its new
// element and every change are valid and no reason was found before; else
// rejected and the reason returned. A null text when committed.
QString commitOrReason(hmi::param::ParamList &list, Param *made, const QString &found = QString())
{
    QString reason = found.isNull() ? QStringLiteral("") : found;
    const bool valid = found.isNull() && list.checkCount(false, &reason) && (!made || made->isValid(&reason))
        && hmi::param::ParamSys::validatePending(reason);
    if (valid) {
        hmi::param::ParamSys::commitPendingChanges();
        return QString();
    }
    hmi::param::ParamSys::rejectPendingChanges();
    return reason.isEmpty() ? translated("The configuration does not accept the change.") : reason;
}

void showRefusal(QWidget *parent, const QString &text, const QString &reason = QString())
{
    showWarningMessage(text, QString(), reason, parent);
}

// The label the user picked; empty when cancelled.
QString choose(QWidget *parent, const QStringList &labels, const QString &prompt)
{
    ProductSelectorWidget dialog(parent);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(labels);
    dialog.setLabelText(prompt);
    dialog.setWindowTitle(prompt);
    dialog.setTextValue(labels.value(0));
    dialog.resize(kDialogWidth, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

// A copy takes the source's members but its connector: two probes on one
// connector would make the list invalid.
hmi::param::XmlSnapshot copySource(Param *source, bool keepConnector)
{
    hmi::param::XmlSnapshot snapshot(source);
    if (!keepConnector) {
        QDomElement element = snapshot.documentElement();
        const QDomElement connector = element.firstChildElement(QLatin1String(kConnectorKey));
        if (!connector.isNull())
            element.removeChild(connector);
    }
    return snapshot;
}

bool deleteElement(QWidget *parent, const QString &fileId, const QString &key, bool probes, const char *signature)
{
    try {
        QString name;
        int count = 0;
        {
            ParamLocker locker;
            hmi::param::ParamList &list = listOf(fileId, probes);
            Param *element = list.child(key);
            auto *probe = dynamic_cast<ProbeConfig *>(element);
            name = probe ? probe->computedLabel() : element->displayText();
            count = list.count();
        }
        if (count <= 1) {
            showRefusal(parent,
                        probes ? translated("The last probe cannot be deleted.")
                               : translated("The last scan cannot be deleted."));
            return false;
        }
        const QString question = probes ? translated("Delete the probe %1?") : translated("Delete the scan %1?");
        if (askYesNoQuestion(question.arg(name), QString(), UserMessage::No, parent) != UserMessage::Yes)
            return false;
        QString reason;
        {
            ParamLocker locker;
            hmi::param::ParamList &list = listOf(fileId, probes);
            list.remove(list.child(key));
            reason = commitOrReason(list, nullptr);
        }
        if (reason.isNull())
            return true;
        showRefusal(parent, translated("%1 cannot be deleted.").arg(name), reason);
        return false;
    } catch (const std::exception &error) {
        logFailure(signature, error);
        return false;
    }
}

struct ProbeChoice
{
    int kind = 0;
    int userType = 0;
    QPointer<Param> source;
};

} // namespace probescanediting

using namespace probescanediting;

bool deleteProbe(QWidget *parent, const QString &fileId, const QString &probeKey)
{
    return deleteElement(parent, fileId, probeKey, true, "deleteProbe(parent, fileId, probeKey)");
}

bool deleteScan(QWidget *parent, const QString &fileId, const QString &scanKey)
{
    return deleteElement(parent, fileId, scanKey, false, "deleteScan(parent, fileId, scanKey)");
}

QString addProbe(QWidget *parent, const QString &fileId)
{
    const char signature[] = "addProbe(parent, fileId)";
    try {
        QMap<QString, ProbeChoice> choices;
        bool full = false;
        {
            ParamLocker locker;
            ProbeList &probes = *configOf(fileId).probes();
            full = quint32(probes.count()) >= probes.maximumCount() || !canAddProbe(fileId);
            if (!full) {
                auto *firstProbe = probes.count() > 0 ? dynamic_cast<ProbeConfig *>(probes.childAt(0)) : nullptr;
                UserTypeLeaf *firstType = firstProbe ? firstProbe->userTypeMember() : nullptr;
                for (int type = PhasedArrayUserType; type <= DualElementUserType; ++type) {
                    UserTypeLeaf::Structure structure{};
                    if (!UserTypeLeaf::structureFor(type, structure)
                        || (firstType && !firstType->accept(FiveWayChoiceE(type))))
                        continue;
                    choices.insert(translated("New probe: %1").arg(UserTypeLeaf::label(type)),
                                   {structure.kind, type, nullptr});
                }
                for (int i = 0; i < probes.count(); ++i) {
                    auto *probe = dynamic_cast<ProbeConfig *>(probes.childAt(i));
                    if (probe)
                        choices.insert(translated("Copy of %1").arg(probe->computedLabel()),
                                       {probe->probeKind(), int(probe->userTypeMember()->value()), probe});
                }
            }
        }
        if (full) {
            showRefusal(parent, translated("No further probe can be added."));
            return QString();
        }
        const QString chosen = choose(parent, choices.keys(), translated("Choose the probe to add"));
        if (chosen.isEmpty() || !choices.contains(chosen))
            return QString();
        const ProbeChoice choice = choices.value(chosen);
        QString key;
        QString reason;
        {
            ParamLocker locker;
            try {
                ProbeList &probes = *configOf(fileId).probes();
                Param *made = probes.append(typeNameForProbeKind(choice.kind));
                if (!made)
                    throw HException(probes.path() + QStringLiteral(" takes no further probe"), HException::TreeAccess);
                key = made->objectName();
                auto *probe = dynamic_cast<ProbeConfig *>(made);
                if (probe && !probe->userTypeMember()->isLockedByOtherTransaction())
                    probe->userTypeMember()->setValue(FiveWayChoiceE(choice.userType));
                // The user type may have made the probe again under its name.
                probe = dynamic_cast<ProbeConfig *>(probes.child(key));
                if (choice.source && probe)
                    hmi::param::readChildElementInto(&probes, copySource(choice.source, false), probe);
                probe = dynamic_cast<ProbeConfig *>(probes.child(key));
                if (!probe || int(probe->userTypeMember()->value()) != choice.userType)
                    reason = translated("The probe cannot be of the chosen type.");
                reason = commitOrReason(probes, probes.child(key), reason);
            } catch (const std::exception &) {
                hmi::param::ParamSys::rejectPendingChanges();
                throw;
            }
        }
        if (reason.isNull())
            return key;
        showRefusal(parent, translated("The probe cannot be added."), reason);
        return QString();
    } catch (const std::exception &error) {
        logFailure(signature, error);
        return QString();
    }
}

QString addScan(QWidget *parent, const QString &fileId)
{
    const char signature[] = "addScan(parent, fileId)";
    try {
        QMap<QString, QString> choices;
        bool full = false;
        {
            ParamLocker locker;
            ConfigRoot &config = configOf(fileId);
            ScanList &scans = *config.scans();
            full = quint32(scans.count()) >= scans.maximumCount() || !canAddAnotherScan(fileId);
            const QList<KindTaggedNode *> elements = scans.childListOf();
            if (!full && !elements.isEmpty()) {
                const bool hasTfm = config.hasTfmScan();
                const hmi::param::NamedValueList types =
                    elements.first()->scanParameters()->userType()->allowedValues(true);
                for (const hmi::param::NamedValueList::Pair &type : types) {
                    const int value = hmi::param::enumtypedleaf::indexOf(type.second, qMetaTypeId<ElevenWayChoice>());
                    if (value < 0 || (hasTfm && value == TfmScanUserType))
                        continue;
                    const QString name =
                        QCoreApplication::translate(hmi::param::kValueTextContext, type.first.toUtf8().constData());
                    choices.insert(translated("New scan: %1").arg(name), kNewScanPrefix + QString::number(value));
                }
                for (KindTaggedNode *scan : elements) {
                    if (scan->scanKind() != TfmScanKind)
                        choices.insert(translated("Copy of %1").arg(scan->displayText()), scan->objectName());
                }
            }
        }
        if (full) {
            showRefusal(parent, translated("No further scan can be added."));
            return QString();
        }
        const QString chosen = choose(parent, choices.keys(), translated("Choose the scan to add"));
        if (chosen.isEmpty() || !choices.contains(chosen))
            return QString();
        const QString entry = choices.value(chosen);
        QString key;
        QString reason;
        {
            ParamLocker locker;
            try {
                ScanList &scans = *configOf(fileId).scans();
                Param *made = scans.append(BeamScan::typeName());
                if (!made)
                    throw HException(scans.path() + QStringLiteral(" takes no further scan"), HException::TreeAccess);
                key = made->objectName();
                if (entry.startsWith(kNewScanPrefix)) {
                    const int type = entry.mid(kNewScanPrefix.size()).toInt();
                    if (auto *scan = dynamic_cast<KindTaggedNode *>(made))
                        scan->scanParameters()->userType()->setValue(ElevenWayChoice(type));
                    // A type of another kind made the scan again under its name.
                    auto *scan = dynamic_cast<KindTaggedNode *>(scans.child(key));
                    if (!scan || int(scan->scanParameters()->userType()->value()) != type)
                        reason = translated("The scan cannot be of the chosen type with the file's probes.");
                } else {
                    hmi::param::readChildElementInto(&scans, copySource(scans.child(entry), true), scans.child(key));
                }
                reason = commitOrReason(scans, scans.child(key), reason);
            } catch (const std::exception &) {
                hmi::param::ParamSys::rejectPendingChanges();
                throw;
            }
        }
        if (reason.isNull())
            return key;
        showRefusal(parent, translated("The scan cannot be added."), reason);
        return QString();
    } catch (const std::exception &error) {
        logFailure(signature, error);
        return QString();
    }
}

} // namespace gui
} // namespace hmi

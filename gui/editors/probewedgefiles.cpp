/*
 * Writes one probe or its wedge to an XML file and reads such a file back into an existing probe,
 * found under the parameter lock. Saving takes a snapshot of the element, adjusts its tag or
 * children and writes it. Loading checks the element's members and version, reads it as pending
 * changes, and then commits them together or rejects them. The helpers signal failure by throwing,
 * and the public functions turn the exception into a log entry, a box and false. The box must wait
 * until the lock is released, which shapes the nesting of scopes and try blocks.
 */
#include "gui/editors/probewedgefiles.h"

#include "config/configroot.h"
#include "config/probe/listuniqueintleaf.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/readchildelementinto.h"
#include "param/core/refusedvaluerecorder.h"
#include "param/core/refusedvalues.h"
#include "param/core/strictlistreading.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/wedgetype.h"

#include "support/fileaccessor.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QDomElement>

#include <functional>

namespace hmi {
namespace gui {

namespace probewedgefiles {

using hmi::param::ParamLocker;

// The document elements' tags; readers take any tag.
const char kProbeFileTag[] = "probe";
const char kWedgeFileTag[] = "wedge";
// Left out of a probe file: where the probe stands on the part belongs to
// the configuration it came from, and the connector to the instrument.
const char kWedgePositionKey[] = "wedgePos";
const char kFileConnectorKey[] = "connector";
const char kWedgeListKey[] = "wedges";
const char kIntegratedWedgeKey[] = "hasIntegratedWedge";
const char kFilesContext[] = "ProbeWedgeFiles";
const int kIndentation = 1;

QString filesText(const char *text)
{
    return QCoreApplication::translate(kFilesContext, text);
}

// The caller holds the lock.
ProbeConfig *findProbe(const QString &fileId, const QString &probeKey)
{
    FileNode *file = openFileNodeOf(fileId);
    if (!file)
        throw HException(QStringLiteral("No open file has the id \"%1\"").arg(fileId), HException::TreeAccess);
    // A key that names nothing gives null and a node of another type fails the cast, so the one
    // check below covers both.
    auto *probe = dynamic_cast<ProbeConfig *>(file->configRoot()->probes()->child(probeKey));
    if (!probe)
        throw HException(QStringLiteral("%1 is no probe").arg(probeKey), HException::TreeAccess);
    return probe;
}

hmi::param::Leaf &integratedWedgeLeaf(ProbeConfig &probe)
{
    auto *leaf = qobject_cast<hmi::param::Leaf *>(probe.child(QLatin1String(kIntegratedWedgeKey)));
    if (!leaf)
        throw HException(probe.path() + QStringLiteral(" has no integrated-wedge flag"), HException::Internal);
    return *leaf;
}

// Looks only among the direct children and removes the first with that tag; an element without one
// stays as it is.
void removeChild(QDomElement &element, const char *key)
{
    const QDomElement child = element.firstChildElement(QLatin1String(key));
    if (!child.isNull())
        element.removeChild(child);
}

void writeDocument(const QString &path, const QDomDocument &document)
{
    FileAccessor().writeAll(path, document.toByteArray(kIndentation));
}

hmi::param::XmlSnapshot readDocument(const QString &path)
{
    hmi::param::XmlSnapshot snapshot;
    snapshot.loadFile(path);
    return snapshot;
}

// A file of a later program may mean what this one cannot read.
void refuseNewerVersion(const QDomElement &element, const hmi::param::Param &target, const QString &path)
{
    // An equal version passes: with a target at version 3, a file of 2 or 3 is read and one of 4
    // is refused.
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored > target.version())
        throw HException(filesText("%1 was written by a newer program (version %2 of %3, this program reads up to %4)")
                             .arg(path)
                             .arg(stored)
                             .arg(target.elementTypeName())
                             .arg(target.version()),
                         HException::FileFormat);
}

// Any tag is taken, but the members must be the target's: a wedge file is
// no probe file, and neither is a configuration. Most of the element's
// children name members of the target (a file of an older form may hold a
// few that this program no longer has).
void refuseForeignMembers(const QDomElement &element, hmi::param::Param &target, const QString &path,
                          const QString &what)
{
    int known = 0;
    int unknown = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++(target.hasChild(child.tagName()) ? known : unknown);
    // An element without a single known child is refused, an empty one included. A tie passes: 5
    // known and 5 unknown children are taken, 5 known and 6 unknown are not.
    if (known == 0 || unknown > known)
        throw HException(filesText("%1 holds no %2").arg(path, what), HException::FileFormat);
}

// Reads the file whole: a list read only in part, or a value that a leaf
// refuses, refuses the file.
void readWhole(const QString &path, const std::function<void()> &read)
{
    // Both objects work through their lifetime, so they have to be named locals that exist before
    // read() runs and until the refusals have been looked at.
    const hmi::param::StrictListReading wholeLists;
    const hmi::param::RefusedValueRecorder refusals;
    read();
    const hmi::param::RefusedValues &refused = refusals.values();
    if (refused.isEmpty())
        return;
    const hmi::param::RefusedValues::Refusal &first = refused.first().first();
    // What was read is still pending at this point; undoing it is left to the catch block of the
    // calling load.
    throw HException(filesText("%1 holds %2 values that cannot be taken, the first \"%3\" for %4")
                         .arg(path)
                         .arg(refused.count())
                         .arg(first.text, first.path),
                     HException::FileFormat);
}

// Ends the transaction of a load: committed when the configuration accepts
// it, rejected and thrown with the validation's reason otherwise. The nodes
// read are judged themselves too: a probe that the reading made anew is not
// among the changes that the transaction's validation judges.
void commitOrRefuse(const QList<hmi::param::Param *> &read)
{
    QString reason = QStringLiteral("");
    bool valid = true;
    for (hmi::param::Param *node : read) {
        // Null nodes are skipped. After the first invalid node the others are not asked, so the
        // reason stays the one that node gave.
        if (valid && node && !node->isValid(&reason))
            valid = false;
    }
    // The short circuit keeps validatePending from getting the reason of an invalid node to write
    // over.
    if (!valid || !hmi::param::ParamSys::validatePending(reason)) {
        // The callers' catch blocks reject once more after this throw; nothing of the load is
        // pending by then.
        hmi::param::ParamSys::rejectPendingChanges();
        throw HException(reason.isEmpty() ? filesText("The configuration does not accept the values of the file")
                                          : reason,
                         HException::FileFormat);
    }
    hmi::param::ParamSys::commitPendingChanges();
}

QString namingFile(const QString &path, const QString &message)
{
    return message.contains(path) ? message : QStringLiteral("%1: %2").arg(path, message);
}

// The result is always false, so that a catch block can return it directly. The box waits for the
// user, so no ParamLocker may be alive in the caller.
bool reportFailure(const char *signature, const QString &path, const QString &message, const QString &title,
                   const QString &text)
{
    const QString details = namingFile(path, message);
    logError(QLatin1String(signature) + QStringLiteral(" | ") + details);
    showCriticalMessage(text, title, details);
    return false;
}

QString fileErrorText(const std::exception &error)
{
    // The program's own exceptions carry a QString that is used unchanged; other exceptions have
    // only the bytes of what(), read in the local encoding.
    const auto *own = dynamic_cast<const HException *>(&error);
    return own ? own->message() : QString::fromLocal8Bit(error.what());
}

} // namespace probewedgefiles

using namespace probewedgefiles;

bool saveProbeFile(const QString &path, const QString &fileId, const QString &probeKey)
{
    try {
        QDomDocument document;
        bool integratedWedge = false;
        {
            // The lock covers just the copying. The flag is read under the same lock as the
            // snapshot, so the two belong to the same state of the probe, and the file is written
            // after the release.
            ParamLocker locker;
            ProbeConfig *probe = findProbe(fileId, probeKey);
            const hmi::param::XmlSnapshot snapshot(probe);
            // A DOM node belongs to its document, so it is imported, with its whole subtree,
            // before it can become the root here.
            document.appendChild(document.importNode(snapshot.documentElement(), true));
            integratedWedge = integratedWedgeLeaf(*probe).variantValue().toBool();
        }
        QDomElement element = document.documentElement();
        element.setTagName(QLatin1String(kProbeFileTag));
        removeChild(element, kWedgePositionKey);
        removeChild(element, kFileConnectorKey);
        // A wedge that is not integrated is no part of the probe. Leaving its list out is also
        // what tells loadProbeFile that the file has no integrated wedge.
        if (!integratedWedge)
            removeChild(element, kWedgeListKey);
        writeDocument(path, document);
        return true;
    } catch (const std::exception &error) {
        // Unwinding has already destroyed the locker when a handler of this try block runs, so the
        // box may be shown from here.
        const QString text = filesText("Saving the probe file failed.");
        return reportFailure("saveProbeFile(path, fileId, probeKey)", path, fileErrorText(error), text, text);
    }
}

bool saveWedgeFile(const QString &path, const QString &fileId, const QString &probeKey)
{
    try {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot(findProbe(fileId, probeKey)->wedge());
        // documentElement() returns a handle that shares the node with the snapshot, so renaming
        // through the temporary changes what is written.
        snapshot.documentElement().setTagName(QLatin1String(kWedgeFileTag));
        writeDocument(path, snapshot);
        return true;
    } catch (const std::exception &error) {
        const QString text = filesText("Saving the wedge file failed.");
        return reportFailure("saveWedgeFile(path, fileId, probeKey)", path, fileErrorText(error), text, text);
    }
}

bool loadWedgeFile(const QString &path, const QString &fileId, const QString &probeKey)
{
    QString failure;
    // The failure is only noted inside the locked scope and reported after it: rejecting needs the
    // lock, while the box must not be shown under it.
    bool failed = false;
    {
        ParamLocker locker;
        try {
            ProbeConfig *probe = findProbe(fileId, probeKey);
            WedgeParams *wedge = probe->wedge();
            const hmi::param::XmlSnapshot snapshot = readDocument(path);
            // The members are judged before the version, so a probe file is refused for holding no
            // wedge, whatever version it states.
            refuseForeignMembers(snapshot.documentElement(), *wedge, path, filesText("wedge"));
            refuseNewerVersion(snapshot.documentElement(), *wedge, path);
            hmi::param::Param *read = nullptr;
            // The node that the reading returns is the one to validate; it need not be the wedge
            // that was passed in.
            readWhole(path, [&] { read = hmi::param::readChildElementInto(probe->wedgeList(), snapshot, wedge); });
            commitOrRefuse({read});
        } catch (const std::exception &error) {
            // Also reached when the reading broke off halfway, where values already taken would
            // otherwise stay pending.
            hmi::param::ParamSys::rejectPendingChanges();
            failed = true;
            failure = fileErrorText(error);
        }
    }
    if (!failed)
        return true;
    return reportFailure("loadWedgeFile(path, fileId, probeKey)", path, failure, filesText("Loading failed"),
                         filesText("Loading the wedge from the file failed."));
}

bool loadProbeFile(const QString &path, const QString &fileId, const QString &probeKey)
{
    QString failure;
    bool failed = false;
    try {
        // Read and parsed before the lock is taken.
        const hmi::param::XmlSnapshot snapshot = readDocument(path);
        // The element is a handle on the snapshot's own node. Removing the connector through it
        // therefore changes what is read into the probe below, although the snapshot is const.
        QDomElement element = snapshot.documentElement();
        // Only a list with at least one element in it counts: a missing list and an empty one both
        // mean no wedge.
        const bool fileHasWedge = !element.firstChildElement(QLatin1String(kWedgeListKey)).firstChildElement().isNull();
        // The connector is the instrument's, never the file's.
        removeChild(element, kFileConnectorKey);
        ParamLocker locker;
        try {
            ProbeConfig *probe = findProbe(fileId, probeKey);
            refuseForeignMembers(element, *probe, path, filesText("probe"));
            refuseNewerVersion(element, *probe, path);
            auto *probes = static_cast<ProbeList *>(probe->parentParam());
            // Both values are taken before the reading, which can put a new probe in the place of
            // this one.
            const QVariant connector = probe->connectorMember()->variantValue();
            const bool hadIntegratedWedge = integratedWedgeLeaf(*probe).variantValue().toBool();
            ProbeConfig *read = nullptr;
            readWhole(path, [&] {
                read = dynamic_cast<ProbeConfig *>(hmi::param::readChildElementInto(probes, snapshot, probe));
            });
            if (!read)
                throw HException(filesText("%1 gave no probe").arg(path), HException::FileFormat);
            // A file without a wedge list has nothing to replace the old integrated wedge with, so
            // its type is cleared here. A probe whose wedge was not integrated keeps that wedge.
            if (hadIntegratedWedge && !fileHasWedge)
                read->wedge()->type()->setValue(ThreeWayChoiceP(NoWedgeType));
            // From here on the work is done on the node that was read, as the earlier pointer may
            // no longer be the probe in the list.
            read->connectorMember()->setVariant(connector);
            // The flag follows the wedge list and not the flag stored in the file: a file with a
            // wedge in its list sets it, one without clears it.
            integratedWedgeLeaf(*read).setVariant(fileHasWedge);
            // The wedge is listed separately so that it is asked for its own validity too, its
            // type possibly having just been changed.
            commitOrRefuse({read, read->wedge()});
        } catch (const std::exception &) {
            // The inner handler rejects while the locker is still alive; the rethrow then leaves
            // its scope, and the outer handler notes the text for the box.
            hmi::param::ParamSys::rejectPendingChanges();
            throw;
        }
    } catch (const std::exception &error) {
        failed = true;
        failure = fileErrorText(error);
    }
    if (!failed)
        return true;
    return reportFailure("loadProbeFile(path, fileId, probeKey)", path, failure, filesText("Loading failed"),
                         filesText("Loading the probe from the file failed."));
}

} // namespace gui
} // namespace hmi

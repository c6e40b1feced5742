/*
 * Brings a CIVA or ESBT focal-law file into an open file's configuration. The entry function picks
 * the import by the inspection's focal-law source, turns error texts and exceptions into one error
 * string, and then commits or rejects the pending changes. The imports check the file before they
 * store bytes and write the file name last. Lookup, import and the end of the transaction share
 * one hold of the parameter lock; the report to the user comes after it.
 */
#include "gui/editors/customfocallawimport.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "compute/laws/civasequence.h"
#include "compute/laws/devicesource.h"
#include "compute/laws/lawfilepair.h"
#include "config/configroot.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/lawdatafile.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/scanlist.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/blobnode.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const char kContext[] = "CustomFocalLawImport";
// The focal-law source that takes the CIVA pair into the inspection section.
constexpr int kCivaLawSource = 1;

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// An equal text is not written, so importing a file of the same name again sets no new value on
// the name leaf.
void setText(hmi::param::Param *node, const QString &text)
{
    if (auto *leaf = qobject_cast<hmi::param::Leaf *>(node)) {
        if (leaf->plainValueText() != text)
            leaf->setValueFromVariant(text);
    }
}

// Never answers null: a missing member throws, which the entry function reports. Callers still
// have to check the member's type.
hmi::param::Param *scanMember(hmi::param::Param *scan, const char *name)
{
    hmi::param::Param *member = scan->hasChild(QLatin1String(name)) ? scan->child(QLatin1String(name)) : nullptr;
    if (!member)
        throw HException(QStringLiteral("%1 has no member %2").arg(scan->path(), QLatin1String(name)),
                         HException::TreeAccess);
    return member;
}

// The import's own text and the file's path, for the line and the box.
QString importFailure(const QString &path, const QString &error)
{
    // Trimmed because the texts built from standard exceptions end with a line break.
    return QStringLiteral("%1: %2").arg(path, error.trimmed());
}

} // namespace

QString importCivaLawFile(const QFileInfo &lawFile, InspectionConfig *inspection)
{
    hmi::param::ParamLocker locker;
    const LawFilePair pair = civaLawCompanionPath(lawFile);
    if (!hasCivaLawSignatures(readCivaLawHeaders(pair)))
        return tr("The file is not a valid CIVA focal-law file.");
    // Read only to prove that it reads; the computation reads the stored bytes.
    readCivaLawFile(pair);
    // The companion's name comes from the pair, so the file stored below is the one the readers
    // have just checked.
    const QFileInfo companionFile(pair.companionSource().name());
    if (!companionFile.exists())
        return tr("The companion file of the focal-law file is missing: %1").arg(lawFile.completeBaseName());
    if (!readNodeFromFile(inspection->customFocalLawsData(), lawFile.absoluteFilePath()))
        return tr("Reading the focal-law file failed: %1").arg(lawFile.completeBaseName());
    if (!readNodeFromFile(inspection->customFocalLawsDataSecond(), companionFile.absoluteFilePath())) {
        // The two blobs belong together, so the first is emptied again rather than left without
        // its companion.
        inspection->customFocalLawsData()->setData(QByteArray());
        return tr("Reading the companion file failed: %1").arg(companionFile.completeBaseName());
    }
    // Reached only when both blobs are stored, so the name does not change for a failed import.
    setText(inspection->customFocalLawsFilename(), lawFile.fileName());
    return QString();
}

QString importEsbtLawFile(const QFileInfo &lawFile, ConfigRoot *config, const QString &scanKey)
{
    hmi::param::ParamLocker locker;
    QFile file(lawFile.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return tr("Reading the focal-law file %1 failed: %2").arg(lawFile.completeBaseName(), file.errorString());
    // One byte more than allowed is asked for, so an oversized file shows itself without being
    // read whole: a file of exactly kMostLawDataBytes passes, and any longer one gives a size
    // above the limit.
    const QByteArray content = file.read(kMostLawDataBytes + 1);
    if (content.size() > kMostLawDataBytes || !EsbtLawSet::header(content).isValid())
        return tr("%1 is not a valid ESBT focal-law file.").arg(lawFile.completeBaseName());
    // Runs after the header check, so the laws are parsed only from content of a valid header and
    // an allowed size.
    if (EsbtLawSet::read(content).hasLawWithoutRequiredValue())
        return tr("The focal-law file holds an empty focal law.");
    ScanList *scans = config->scans();
    // The scan is needed only here, so a bad key is reported after faults of the file itself.
    if (scanKey.isEmpty() || !scans->hasChild(scanKey))
        return tr("There is no scan \"%1\" to take the focal laws.").arg(scanKey);
    hmi::param::Param *scan = scans->child(scanKey);
    // An imported law file replaces an imported sequence.
    auto *imported = qobject_cast<hmi::param::Leaf *>(scanMember(scan, "sequenceImportedFlag"));
    if (imported)
        imported->setValueFromVariant(false);
    auto *bytes = qobject_cast<BlobNode *>(scanMember(scan, "sequenceBlob"));
    // The bytes are read from the path again into the node; the content above served only the
    // checks.
    if (!bytes || !readNodeFromFile(bytes, lawFile.absoluteFilePath()))
        return tr("Reading the focal-law file %1 failed.").arg(lawFile.completeBaseName());
    setText(scanMember(scan, "esbtFilename"), lawFile.fileName());
    return QString();
}

bool importCustomFocalLawFile(const QString &path, const QString &fileId, const QString &scanKey)
{
    QString error;
    {
        // Taken for the whole transaction. The imports lock again inside it, so the lock has to
        // allow nested holds on one thread.
        hmi::param::ParamLocker locker;
        try {
            FileNode *file = openFileNodeOf(fileId);
            if (!file)
                throw HException(QStringLiteral("No open file has the id \"%1\"").arg(fileId),
                                 HException::MissingObject);
            ConfigRoot *config = file->configRoot();
            InspectionConfig *inspection = config->inspection();
            const QFileInfo lawFile(path);
            // Every source other than the CIVA one goes to the ESBT import, which alone uses the
            // scan key.
            if (inspection->focalLawsSource()->integerValue() == kCivaLawSource)
                error += importCivaLawFile(lawFile, inspection);
            else
                error += importEsbtLawFile(lawFile, config, scanKey);
        } catch (const HException &e) {
            error = e.message();
        } catch (const std::runtime_error &e) {
            // Runtime and logic errors are caught ahead of std::exception, their common base,
            // which would otherwise take both and lose the distinct texts.
            error += tr("The focal-law file cannot be read: %1\n").arg(QString::fromLocal8Bit(e.what()));
        } catch (const std::logic_error &e) {
            error += tr("The focal-law file holds an impossible value: %1\n").arg(QString::fromLocal8Bit(e.what()));
        } catch (const std::exception &e) {
            error += tr("The focal-law import failed: %1\n").arg(QString::fromLocal8Bit(e.what()));
        }
        // The transaction ends here, so that a refusal of the validation is
        // reported like any other failure.
        QString refusal;
        // Validation is asked only when the import itself succeeded, so its refusal cannot hide an
        // earlier error.
        if (error.isEmpty() && !hmi::param::ParamSys::validatePending(refusal))
            error = tr("The configuration refuses the imported focal laws: %1").arg(refusal);
        // Rejecting also drops what an import had set before it failed, such as the cleared
        // sequence flag of an ESBT import whose bytes could not be read.
        if (error.isEmpty())
            hmi::param::ParamSys::commitPendingChanges();
        else
            hmi::param::ParamSys::rejectPendingChanges();
    }
    if (error.isEmpty())
        return true;
    // The lock is released by now, so the critical box does not hold it while the user reads.
    const QString details = importFailure(path, error);
    logError(QStringLiteral("importCustomFocalLawFile(path, fileId, scanKey) - ") + details);
    showCriticalMessage(tr("Importing the focal-law file failed."), tr("Focal-law import failed"), details);
    return false;
}

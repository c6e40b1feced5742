/*
 * Runs the CSV command from reading the file's facts to writing the export. run() gathers the
 * facts, shows the dialog, asks for a path and hands the answers to exportAccepted(), which stores
 * the choice and starts one of two exporters. The parameter lock is taken in short scopes around
 * the tree accesses and released before a dialog opens or an exporter starts. The file is
 * therefore looked up by its id again in each scope that needs it.
 */
#include "app/sheets/sheetcsvexport.h"

#include "gui/export/framerangecsvexporter.h"
#include "gui/export/scancsvexporter.h"
#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/preferences.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/computedparam.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/values/intvalueleaf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const char *const kSheetCsvFolderKey = "lastdirectorycsv";
// The scan's member that numbers its group record in a frame.
const char *const kScanGroupKey = "computedIntA";

// These free functions have no tr() of their own; the texts are looked up in the translation
// context "Sheet".
QString sheetText(const char *text)
{
    return QCoreApplication::translate("Sheet", text);
}

// Under the lock: the program's preferences; null in a tree without them.
Preferences *programPreferences()
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const QString name = hmi::param::StandardNames::prefs();
    return root && root->hasChild(name) ? qobject_cast<Preferences *>(root->child(name)) : nullptr;
}

// Under the lock: the scan's group number, brought up to date first.
int scanGroupOf(KindTaggedNode &scan)
{
    hmi::param::Param *reading = scan.child(QLatin1String(kScanGroupKey));
    // A computed value is refreshed first, since the number read below could otherwise be out of
    // date.
    if (auto *computed = dynamic_cast<hmi::param::ComputedParam *>(reading))
        computed->updateIfNeeded();
    return reading->variantValue().toInt();
}

} // namespace

namespace sheetcsvexport {

SheetCsvFacts factsOf(const QString &fileId)
{
    SheetCsvFacts facts;
    hmi::param::ParamLocker locker;
    if (const Preferences *prefs = programPreferences())
        facts.choice = prefs->csvExportChoice()->value();
    FileNode *file = openFileNodeOf(fileId);
    // An id with no open file keeps the defaults of 0 frames, no data and -1 laws, but the
    // remembered choice is already filled in.
    if (!file)
        return facts;
    const EncodersConfig *encoders = file->configRoot()->encoders();
    // A file that is not encoded and has no frame store keeps a frame count of 0.
    if (encoders->isEncoded()) {
        facts.frameCount = encoders->positionCountValue();
    } else if (const FrameStore *store = file->frameStore()) {
        facts.frameCount = store->frameCount();
    }
    facts.hasData = file->hasAcquisitionData();
    for (KindTaggedNode *scan : file->configRoot()->scans()->childListOf()) {
        // The count starts from -1, so scans of 16 and 64 laws give 64, and a file without scans
        // keeps -1.
        facts.largestLawCount = std::max(facts.largestLawCount, scan->focalLawCount());
        facts.scans.append({scan->displayText(), scanGroupOf(*scan)});
    }
    return facts;
}

bool exportAccepted(QWidget &sheet, const SheetCsvRequest &request, bool hasData, const QString &path)
{
    {
        // The choice is stored before the tests below, so it is remembered even when no path was
        // chosen.
        hmi::param::ParamLocker locker;
        if (Preferences *prefs = programPreferences())
            prefs->csvExportChoice()->setValue(request.data ? Preferences::CsvData
                                                            : Preferences::CsvConfigurationDetails);
    }
    if ((request.data && !hasData) || path.isEmpty())
        return false;
    AppSettings::instance().setValue(QLatin1String(kSheetCsvFolderKey), QFileInfo(path).absolutePath());
    if (!request.data)
        return ScanCsvExporter(&sheet, -1).exportToFile(path);
    return FrameRangeCsvExporter(&sheet, request.scan, request.firstFrame, request.endFrame, request.firstLaw,
                                 request.endLaw, request.rawData)
        .exportToFile(path);
}

void run(QWidget &sheet, const QString &fileId)
{
    if (fileId.isEmpty())
        return;
    const SheetCsvFacts facts = factsOf(fileId);
    QString proposed;
    {
        hmi::param::ParamLocker locker;
        // A file named plate.v2.dat proposes plate.v2.csv, as just the last suffix is dropped.
        if (const FileNode *file = openFileNodeOf(fileId))
            proposed = QFileInfo(file->filePath()).completeBaseName() + QStringLiteral(".csv");
    }
    SheetCsvDialog dialog(facts, &sheet);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SheetCsvRequest request = dialog.request();
    // Data chosen for a file without any: no path is asked for, and the empty one makes
    // exportAccepted() store the choice and stop.
    if (request.data && !facts.hasData) {
        exportAccepted(sheet, request, facts.hasData, QString());
        return;
    }
    const QString folder = AppSettings::instance().value(QLatin1String(kSheetCsvFolderKey), myFilesPath()).toString();
    const QString path = QFileDialog::getSaveFileName(&sheet, sheetText("Export CSV to..."),
                                                      folder + QDir::separator() + proposed, sheetText("CSV (*.csv)"));
    // A cancelled file dialog gives an empty path, which stores the choice but writes nothing.
    exportAccepted(sheet, request, facts.hasData, path);
}

} // namespace sheetcsvexport

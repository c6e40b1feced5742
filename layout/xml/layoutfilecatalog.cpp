/*
 * Reads the layout files of a folder and its direct subfolders once, in the constructor, and keeps
 * each with a signature built from its context. Filtering for an open file then goes through those
 * kept entries and rebuilds the matching list from scratch. The full list is filled only during
 * construction, so its reading order stays fixed between filterings.
 */
#include "layout/xml/layoutfilecatalog.h"

#include "layout/records/filescansignature.h"
#include "layout/records/layoutfitsfile.h"
#include "layout/xml/layoutxmldoc.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <exception>

namespace {

const char *const kFileCatalogContext = "LayoutFileCatalog";

constexpr QDir::SortFlags kCatalogOrder = QDir::Name | QDir::IgnoreCase;

} // namespace

QString LayoutFileCatalog::layoutFilePattern()
{
    return QStringLiteral("*.xml");
}

LayoutFileCatalog::LayoutFileCatalog(const QString &folder)
{
    // QDir takes an empty path as the current directory, which would otherwise be scanned.
    if (folder.isEmpty())
        return;
    // A resource folder lists no "." entry: its own files are read first,
    // whatever the listing gives.
    readFolder(folder);
    const QDir top(folder);
    for (const QString &subfolder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kCatalogOrder))
        readFolder(top.filePath(subfolder));
}

void LayoutFileCatalog::readFolder(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({layoutFilePattern()}, QDir::Files, kCatalogOrder)) {
        const QString path = dir.filePath(name);
        CatalogEntry entry;
        try {
            // A throw may leave the context partly filled; the entry belongs to this pass alone
            // and is dropped by the continue.
            LayoutXmlDoc().loadContextFromFile(entry.context, path);
        } catch (const std::exception &error) {
            const auto *own = dynamic_cast<const HException *>(&error);
            logError(QCoreApplication::translate(kFileCatalogContext, "The layout file %1 is not offered: %2")
                         .arg(path, own ? own->message() : QString::fromLocal8Bit(error.what())));
            continue;
        }
        buildLayoutSignature(entry);
        m_all.append(entry);
    }
}

void LayoutFileCatalog::filterForFile(const FileScanSignature &file)
{
    // Cleared before the check, so that an unusable signature does not leave the previous file's
    // layouts on offer.
    m_matching.clear();
    if (file.kind == FileScanSignature::Unusable) {
        logError(QCoreApplication::translate(kFileCatalogContext,
                                             "No layout is offered: the open file's scans are not known."));
        return;
    }
    for (const CatalogEntry &entry : m_all) {
        if (layoutFitsFile(entry, file))
            m_matching.append(entry.context);
    }
    // Stable, so that layouts of equal name keep their reading order: the folder's own before a
    // subfolder's.
    std::stable_sort(m_matching.begin(), m_matching.end(),
                     [](const LayoutContext &a, const LayoutContext &b) { return a.layoutName < b.layoutName; });
}

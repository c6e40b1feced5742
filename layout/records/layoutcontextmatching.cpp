/*
 * Ties a layout to open files: one method matches file records by path and passes their keys on to
 * the items, the other maps scan ids onto a given scan list. The second settles its whole mapping
 * before writing, so a refusal changes nothing.
 */
#include "layout/records/computedscankind.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/layoutscancodes.h"
#include "layout/records/matchlayoutscans.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"

#include "param/core/paramlocker.h"

#include <QFileInfo>
#include <QHash>

namespace {

// Another spelling of one path ("dir/../", "./") gives the same text.
QString absolutePathOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

template <class Visit>
void forEachItem(LayoutContext &context, Visit visit)
{
    for (LayoutContext::SheetGroup &group : context.sheets) {
        for (HLayoutDoc &document : group) {
            for (LayoutDocItem &item : document.items)
                visit(item);
        }
    }
}

} // namespace

void LayoutContext::bindOpenFiles()
{
    hmi::param::ParamLocker locker;
    // Without a file list nothing matches, yet the items below still take the keys their records
    // already hold.
    const QList<FileNode *> open = fileList() ? fileList()->childListOf() : QList<FileNode *>();
    for (LayoutDocNode &file : files) {
        const QString wanted = absolutePathOf(file.filePath);
        for (FileNode *node : open) {
            // The last of several matches wins.
            if (!node->filePath().isEmpty() && absolutePathOf(node->filePath()) == wanted)
                file.fileKey = node->objectName();
        }
    }
    // Must follow the loop above, whose keys it copies; an item whose index lies outside the table
    // keeps its own key.
    forEachItem(*this, [this](LayoutDocItem &item) {
        if (item.fileIndex >= 0 && item.fileIndex < files.size())
            item.fileKey = files.at(item.fileIndex).fileKey;
    });
}

bool LayoutContext::reorderScanIds(int fileIndex, const ScanList &scans)
{
    if (fileIndex < 0 || fileIndex >= files.size())
        return false;
    LayoutDocNode &file = files[fileIndex];
    const QList<KindTaggedNode *> elements = scans.childListOf();
    const int n = elements.size();
    if (file.scanCount != n)
        return false;
    QVector<int> configKinds;
    // No lock is taken in this method, so the caller has to hold the parameter lock that
    // computedScanKind needs.
    for (KindTaggedNode *element : elements)
        configKinds << computedScanKind(*element);
    const std::optional<QVector<int>> mapping = matchLayoutScans(layoutScanCodes(file), configKinds);
    if (!mapping)
        return false;
    QHash<int, int> mapped;
    for (int index = 0; index < n; ++index) {
        if (mapping->at(index) >= 0)
            mapped.insert(index, mapping->at(index));
    }
    // Each id is looked up once in the finished table, so swaps do not chain: a mapping of {1, 0,
    // -1} turns ids 0, 1 and 2 into 1, 0 and 0.
    forEachItem(*this, [&mapped](LayoutDocItem &item) { item.scanId = mapped.value(item.scanId, 0); });
    // Replaced only now, since layoutScanCodes was given this record to build the mapping.
    file.scanKinds.clear();
    for (int index = 0; index < n; ++index)
        file.scanKinds.insert(index, configKinds.at(index));
    return true;
}

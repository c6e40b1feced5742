#include "layout/records/layoutcontext.h"
#include "layout/records/scanmatchingclass.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"

#include "param/core/paramlocker.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QQueue>

namespace {

// Another spelling of one path ("dir/../", "./") gives the same text.
QString absolutePathOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

int computedKind(KindTaggedNode &scan)
{
    ScanConfig *parameters = scan.scanParameters();
    if (parameters && parameters->scanKind())
        return parameters->scanKind()->currentKind();
    return scan.scanKind();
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
    const QList<FileNode *> open = fileList() ? fileList()->childListOf() : QList<FileNode *>();
    for (LayoutDocNode &file : files) {
        const QString wanted = absolutePathOf(file.filePath);
        for (FileNode *node : open) {
            // The last of several matches wins.
            if (!node->filePath().isEmpty() && absolutePathOf(node->filePath()) == wanted)
                file.fileKey = node->objectName();
        }
    }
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
    QMap<ScanMatchingClass, QQueue<int>> configScans;
    for (int index = 0; index < n; ++index) {
        configKinds << computedKind(*elements.at(index));
        const ScanMatchingClass kindClass = scanMatchingClass(configKinds.last());
        if (kindClass != ScanMatchingClass::None)
            configScans[kindClass].enqueue(index);
    }
    QMap<ScanMatchingClass, int> layoutCounts;
    for (int index = 0; index < n; ++index) {
        const ScanMatchingClass kindClass = scanMatchingClass(file.scanKinds[index]);
        if (kindClass != ScanMatchingClass::None)
            ++layoutCounts[kindClass];
    }
    for (auto it = configScans.cbegin(); it != configScans.cend(); ++it) {
        if (layoutCounts.value(it.key()) != it.value().size())
            return false;
    }
    for (auto it = layoutCounts.cbegin(); it != layoutCounts.cend(); ++it) {
        if (configScans.value(it.key()).size() != it.value())
            return false;
    }

    // The k-th layout scan of a class goes to the k-th file scan of it.
    QHash<int, int> mapped;
    for (int index = 0; index < n; ++index) {
        const ScanMatchingClass kindClass = scanMatchingClass(file.scanKinds.value(index));
        if (kindClass != ScanMatchingClass::None)
            mapped.insert(index, configScans[kindClass].dequeue());
    }
    forEachItem(*this, [&mapped](LayoutDocItem &item) { item.scanId = mapped.value(item.scanId, 0); });
    file.scanKinds.clear();
    for (int index = 0; index < n; ++index)
        file.scanKinds.insert(index, configKinds.at(index));
    return true;
}

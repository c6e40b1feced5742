// A layout bound to what is open: its file records to the open files by
// absolute path, and its items' scan ids onto the scans of a file, kind
// class by kind class.
#include "layout/records/layoutcontext.h"

#include "config/scantypes/scantypes.h"
#include "document/filelist.h"
#include "param/enums/scankind.h"

#include "../../config/scanfixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Contexts built in memory are matched against lists that the tests create in the parameter tree
// under root(). One test passes a scan list to reorderScanIds, the other fills the file list that
// bindOpenFiles looks in. Both change the tree under a ParamLocker and then read the result from
// the context's items and file records.
class LayoutContextMatchingTest : public ScanFixture
{
protected:
    // One document whose items show the scans, in order.
    static LayoutContext layoutOf(const QHash<int, int> &scanKinds, const QList<int> &scanIds)
    {
        // The context always has one file record and one document. Empty arguments give a record
        // without scans and a document without items, which the file test then fills itself.
        LayoutContext context;
        LayoutDocNode file;
        file.scanCount = scanKinds.size();
        file.scanKinds = scanKinds;
        context.files.append(file);
        HLayoutDoc document;
        for (int scanId : scanIds) {
            LayoutDocItem item;
            item.scanId = scanId;
            document.items.push_back(item);
        }
        context.sheets.push_back({document});
        return context;
    }

    static QList<int> scanIdsOf(const LayoutContext &context)
    {
        QList<int> ids;
        for (const LayoutDocItem &item : context.sheets.front().front().items)
            ids << item.scanId;
        return ids;
    }
};

TEST_F(LayoutContextMatchingTest, scanIdsFollowTheFilesScansKindClassByKindClass)
{
    // The file: a beam scan, then a TOFD scan.
    hmi::param::ParamLocker locker;
    auto *fileScans = new ScanList(root(), QStringLiteral("fileScans"));
    fileScans->createElement(QStringLiteral("beam"), BeamScan::typeName());
    fileScans->createElement(QStringLiteral("tofd"), SettingsGroupAlpha::typeName());
    const QHash<int, int> fileKinds{{0, BeamScanKind}, {1, TofdScanKind}};
    struct Case
    {
        const char *what;
        QHash<int, int> layoutKinds;
        bool matched;
        // The items' scan ids after the call, for items that showed 0, 1, -1.
        QList<int> scanIds;
    };
    // Named kinds are placed first and general ones take what is left. With a plain scan 0 and a
    // beam scan 1, the beam scan takes the file's scan 0 and the plain one gets scan 1, so the ids
    // 0, 1, -1 become 1, 0, 0. An item of id -1 gets scan 0 when the match succeeds and keeps -1
    // when it fails.
    const Case cases[] = {
        {"the other order swaps", {{0, TofdScanKind}, {1, BeamScanKind}}, true, {1, 0, 0}},
        {"one class keeps the order", {{0, PlainScanKind}, {1, TofdScanKind}}, true, {0, 1, 0}},
        {"general views take any scan", {{0, PlainScanKind}, {1, PlainScanKind}}, true, {0, 1, 0}},
        {"a named kind first, general views the rest", {{0, PlainScanKind}, {1, BeamScanKind}}, true, {1, 0, 0}},
        {"three scans against two", {{0, BeamScanKind}, {1, TofdScanKind}, {2, BeamScanKind}}, false, {0, 1, -1}},
        {"a class of other size", {{0, TofdScanKind}, {1, TofdScanKind}}, false, {0, 1, -1}},
        {"a kind of no class", {{0, UndeterminedScanKind}, {1, TofdScanKind}}, false, {0, 1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each row, since a successful call rewrites both the items and the
        // record's scan kinds.
        LayoutContext context = layoutOf(c.layoutKinds, {0, 1, -1});
        EXPECT_EQ(context.reorderScanIds(0, *fileScans), c.matched);
        EXPECT_EQ(scanIdsOf(context), c.scanIds);
        EXPECT_EQ(context.files.first().scanKinds, c.matched ? fileKinds : c.layoutKinds);
        EXPECT_FALSE(context.reorderScanIds(1, *fileScans)) << "no such file record";
    }
}

TEST_F(LayoutContextMatchingTest, filesAreBoundByTheirAbsolutePath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("a.utcfg"));
    const QString other = QDir(folder.path()).filePath(QStringLiteral("b.utcfg"));
    createFileList(root(), QStringLiteral("files"));
    QString key;
    {
        hmi::param::ParamLocker locker;
        // The wanted file is opened last, so key ends up as its name, and taking the first open
        // file would give the wrong key.
        for (const QString &openPath : {other, path}) {
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            file->setFilePath(openPath);
            key = file->objectName();
        }
    }
    LayoutContext context = layoutOf({}, {});
    // The test makes no folder "sub", so the two paths can agree only by their cleaned text, not
    // by a lookup on the disk.
    context.files.first().filePath =
        QDir(folder.path()).filePath(QStringLiteral("sub/../a.utcfg")); // the same file, written another way
    LayoutDocNode closed;
    closed.filePath = QDir(folder.path()).filePath(QStringLiteral("c.utcfg"));
    context.files.append(closed);
    HLayoutDoc &document = context.sheets.front().front();
    for (int fileIndex : {0, 1, -1}) {
        LayoutDocItem item;
        item.fileIndex = fileIndex;
        document.items.push_back(item);
    }
    // The last item is the one with file index -1; its key is set so that a call that cleared it
    // would be noticed.
    document.items.back().fileKey = QStringLiteral("kept");

    context.bindOpenFiles();
    EXPECT_EQ(context.files.at(0).fileKey, key);
    EXPECT_EQ(context.files.at(1).fileKey, QString());
    EXPECT_EQ(document.items.at(0).fileKey, key);
    EXPECT_EQ(document.items.at(1).fileKey, QString());
    EXPECT_EQ(document.items.at(2).fileKey, QStringLiteral("kept")) << "no file index";
    // The list is reached through the free function fileList(), so it is taken down here and not
    // left to the next test.
    destroyFileList();
}

} // namespace

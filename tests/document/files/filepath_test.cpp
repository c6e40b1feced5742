// The path of a file node is a value of the transaction: a rejected new path
// brings back the committed one with its file, opened for reading.
#include "filefixture.h"

#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

namespace {

using hmi::param::ParamLocker;

class FilePathTest : public FileFixture
{
};

// Two nodes get a new path in one transaction that is then rejected: one has a committed file to
// return to, the other has none.
TEST_F(FilePathTest, aRejectedPathRestoresTheCommittedFile)
{
    FileNode *saved = editedFile();
    {
        ParamLocker locker;
        saved->setFilePath(pathOf(QStringLiteral("a.utcfg")));
        saved->save();
    }
    FileNode *file = fileList()->openFile(pathOf(QStringLiteral("a.utcfg")));
    {
        ParamLocker locker;
        EXPECT_EQ(file->committedFilePath(), pathOf(QStringLiteral("a.utcfg")));
        // Nothing has written b.utcfg, so the path is taken over without a file behind it and the
        // store stays closed.
        file->resetToPath(pathOf(QStringLiteral("b.utcfg")));
        EXPECT_EQ(file->committedFilePath(), pathOf(QStringLiteral("b.utcfg"))) << "the reset commits at once";
        EXPECT_FALSE(file->frameStore()->isOpen());
    }
    FileNode *fresh = nullptr;
    {
        // The node is appended in a locker scope of its own, apart from the path changes, so that
        // it outlives the rejection and can be checked afterwards.
        ParamLocker locker;
        fresh = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
    {
        ParamLocker locker;
        saved->setFilePath(pathOf(QStringLiteral("c.utcfg")));
        fresh->setFilePath(pathOf(QStringLiteral("d.utcfg")));
        // The rejection comes while the locker is still held, before either path is committed. The
        // saved node returns to a.utcfg, the fresh one to an empty path and a closed store.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    ParamLocker locker;
    EXPECT_EQ(saved->filePath(), pathOf(QStringLiteral("a.utcfg")));
    ASSERT_TRUE(saved->frameStore()->isOpen());
    EXPECT_EQ(saved->frameStore()->fileName(), pathOf(QStringLiteral("a.utcfg")));
    EXPECT_FALSE(saved->frameStore()->isWritable());
    EXPECT_TRUE(fresh->filePath().isEmpty());
    EXPECT_FALSE(fresh->frameStore()->isOpen());
}

} // namespace

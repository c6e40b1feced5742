// A file saved under another path: the node goes on as the new file or stays
// on its own, the target is replaced only by a complete file, and every
// failure leaves the target and the node's own file as they were.
#include "filefixture.h"

#include "document/files/filereplacement.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "support/hexception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using hmi::param::ParamLocker;

// Opens valid files in the fixture's folder, saves them under other paths through
// FileNode::saveAs, and judges the outcome both from the node and from the disk. The disk side
// goes through separate read-only stores or raw bytes, so it shows what was written and not what
// the node still remembers. Access to a node's values is made under a ParamLocker, which each test
// gives up before saveAsFailure takes its own. The last test drives FileReplacement alone, without
// any node.
class SavedAsTest : public FileFixture
{
protected:
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value, so after a failed open the caller gets the null pointer.
    FileNode *opened(const QString &name)
    {
        writeValidFile(name);
        FileNode *file = fileList()->openFile(pathOf(name));
        EXPECT_NE(file, nullptr);
        return file;
    }

    // The exception's code and message, or code 0 when nothing was thrown.
    static std::pair<int, QString> saveAsFailure(FileNode *file, const QString &path, bool reload)
    {
        // The locker lives inside the try block, so a throw releases it before the handler runs
        // and the caller can lock again. Exceptions of other types are not caught here and fail
        // the test.
        try {
            ParamLocker locker;
            file->saveAs(path, reload);
        } catch (const HException &e) {
            return {e.code(), e.message()};
        }
        return {0, QString()};
    }

    // Joins the frames in the order of frameKeys, so the result shows their bytes but not where
    // one frame ends and the next begins.
    static QByteArray framesOf(const QString &path)
    {
        FrameStore store(path, FrameStore::OpenReadOnly);
        QByteArray all;
        for (qint64 key : store.frameKeys())
            all += store.readFrame(key);
        return all;
    }

    // A property that is missing and one that is empty both come back as an empty array.
    static QByteArray storedLayoutOf(const QString &path)
    {
        FrameStore store(path, FrameStore::OpenReadOnly);
        return store.property(QStringLiteral("sessionLayout")).toByteArray();
    }
};

TEST_F(SavedAsTest, aDataFileSavedUnderANewNameCarriesItsFramesAndTheNodeFollowsOnlyWithReload)
{
    struct Case
    {
        const char *target;
        bool reload;
    };
    // The target in capitals must be taken for a data file too, as frames are expected in all
    // three.
    const Case cases[] = {{"second.utdata", true}, {"third.utdata", false}, {"fourth.UTDATA", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        FileNode *file = opened(QStringLiteral("first.utdata"));
        // Read before the layout is edited, so the comparison below covers both the edit and the
        // save.
        const QByteArray firstBytes = fileBytes(pathOf(QStringLiteral("first.utdata")));
        {
            ParamLocker locker;
            // The layout is set on the node only and not saved, so finding it in the target proves
            // that saveAs writes the node's present state and not just a copy of its file.
            file->setSessionLayout(QByteArray("sheets"));
        }
        EXPECT_EQ(saveAsFailure(file, pathOf(QLatin1String(c.target)), c.reload).first, 0);
        ParamLocker locker;
        EXPECT_EQ(QFileInfo(file->filePath()).fileName(), QLatin1String(c.reload ? c.target : "first.utdata"));
        EXPECT_TRUE(file->frameStore()->isOpen());
        EXPECT_EQ(framesOf(pathOf(QLatin1String(c.target))), QByteArray(16, 'f'));
        EXPECT_EQ(storedLayoutOf(pathOf(QLatin1String(c.target))), QByteArray("sheets"));
        EXPECT_EQ(fileBytes(pathOf(QStringLiteral("first.utdata"))), firstBytes) << "the old file is untouched";
        // Node and source go away so that the next round starts from a newly written first.utdata
        // and only the targets remain for the final folder check.
        fileList()->remove(file);
        QFile::remove(pathOf(QStringLiteral("first.utdata")));
    }
    EXPECT_EQ(
        folderEntries(),
        QStringList({QStringLiteral("fourth.UTDATA"), QStringLiteral("second.utdata"), QStringLiteral("third.utdata")}))
        << "no staged file is left";
}

TEST_F(SavedAsTest, aDataFileSavedOverAnotherReplacesItInOneStepKeepingItsPermissions)
{
    writeValidFile(QStringLiteral("old.utdata"));
    const QString old = pathOf(QStringLiteral("old.utdata"));
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    FileNode *file = opened(QStringLiteral("new.utdata"));
    {
        ParamLocker locker;
        file->setSessionLayout(QByteArray("replacing"));
    }
    EXPECT_EQ(saveAsFailure(file, old, true).first, 0);
    EXPECT_EQ(storedLayoutOf(old), QByteArray("replacing"));
    EXPECT_EQ(framesOf(old), QByteArray(16, 'f'));
    // The mask drops Qt's separate owner bits and keeps those of user, group and others: 0x0400,
    // 0x0200 and 0x0040 make 0x0640, the mode set on the old file.
    EXPECT_EQ(QFileInfo(old).permissions() & 0x0fff, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("new.utdata"), QStringLiteral("old.utdata")}));
}

TEST_F(SavedAsTest, aNewFileGetsThePermissionsOfTheUmaskNotThoseOfAPrivateTemporaryFile)
{
    FileNode *file = opened(QStringLiteral("source.utcfg"));
    // The umask belongs to the whole process, so it is restored right after the save. With 022 a
    // new file gets 0666 less 022, that is 0644, where a private temporary file would have 0600.
    const mode_t previous = ::umask(022);
    const auto failure = saveAsFailure(file, pathOf(QStringLiteral("made.utcfg")), false);
    ::umask(previous);
    EXPECT_EQ(failure.first, 0) << qPrintable(failure.second);
    EXPECT_EQ(QFileInfo(pathOf(QStringLiteral("made.utcfg"))).permissions() & 0x0fff,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
}

TEST_F(SavedAsTest, aConfigurationTargetStoresNoSheetsWhateverTheCaseOfItsSuffix)
{
    for (const char *target : {"copy.utcfg", "COPY.UTCFG"}) {
        SCOPED_TRACE(target);
        FileNode *file = opened(QStringLiteral("run.utdata"));
        EXPECT_EQ(saveAsFailure(file, pathOf(QLatin1String(target)), false).first, 0);
        EXPECT_TRUE(storedLayoutOf(pathOf(QLatin1String(target))).isEmpty());
        ParamLocker locker;
        // Without reload the node stays on run.utdata, and it is expected to hold no sheets
        // either.
        EXPECT_TRUE(file->sessionLayout()->data().isEmpty());
        fileList()->remove(file);
        QFile::remove(pathOf(QStringLiteral("run.utdata")));
    }
}

TEST_F(SavedAsTest, theNodesOwnPathSpelledDifferentlyIsAPlainSave)
{
    FileNode *file = opened(QStringLiteral("own.utcfg"));
    {
        ParamLocker locker;
        file->setSessionLayout(QByteArray("saved in place"));
    }
    const QString spelled = m_folder.path() + QStringLiteral("/./sub/../own.utcfg");
    // The folder must exist before the save, because the system resolves "sub/.." only through a
    // real folder.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    EXPECT_EQ(saveAsFailure(file, spelled, true).first, 0);
    EXPECT_EQ(storedLayoutOf(pathOf(QStringLiteral("own.utcfg"))), QByteArray("saved in place"));
    ParamLocker locker;
    // The node keeps the plain spelling although reload was asked for with the other one.
    EXPECT_EQ(file->filePath(), pathOf(QStringLiteral("own.utcfg")));
}

TEST_F(SavedAsTest, refusedSavesNameTheirReasonAndLeaveTheNodeReadableFromItsOwnFile)
{
    struct Case
    {
        const char *source;
        const char *target;
        // An export store still open on its file.
        bool exportStoreOpen;
        int code;
        const char *says;
    };
    // The second and third cases differ only in the open export store, which changes the reason
    // from missing frames to a file still being written.
    const Case cases[] = {
        {"own.utdata", "scan.txt", false, HException::FileFormat, "txt"},
        {"own.utcfg", "result.utdata", false, HException::MissingElement, "no frames"},
        {"own.utcfg", "result.utdata", true, HException::FileFormat, "still being written"},
        {"own.utdata", "missingfolder/result.utdata", false, HException::FileFormat, "missingfolder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        FileNode *file = opened(QLatin1String(c.source));
        if (c.exportStoreOpen) {
            ParamLocker locker;
            file->openExportStore(pathOf(QStringLiteral("export.utdata")));
        }
        const auto failure = saveAsFailure(file, pathOf(QLatin1String(c.target)), true);
        EXPECT_EQ(failure.first, c.code);
        EXPECT_TRUE(failure.second.contains(QLatin1String(c.says))) << qPrintable(failure.second);
        EXPECT_FALSE(QFileInfo::exists(pathOf(QLatin1String(c.target))));
        ParamLocker locker;
        EXPECT_TRUE(file->frameStore()->isOpen()) << "reopened on its own file";
        EXPECT_EQ(QFileInfo(file->frameStore()->fileName()).fileName(), QLatin1String(c.source));
        // Called in every case, also where no export store was opened. It removes export.utdata,
        // which would otherwise show in the final folder check.
        file->discardExportStore();
        fileList()->remove(file);
        QFile::remove(pathOf(QLatin1String(c.source)));
    }
    EXPECT_EQ(folderEntries(), QStringList());
}

TEST_F(SavedAsTest, theFramesOfAComputedResultMoveFromTheExportFileToTheTarget)
{
    FileNode *file = opened(QStringLiteral("setup.utcfg"));
    {
        ParamLocker locker;
        file->openExportStore(pathOf(QStringLiteral("export.utdata")));
        file->secondaryFrameStore()->writeFrame(0, QByteArray(8, 'r'));
        file->writeExportStore();
        // The export store must be closed before the save, since one still open makes saveAs
        // refuse.
        file->secondaryFrameStore()->close();
    }
    EXPECT_EQ(saveAsFailure(file, pathOf(QStringLiteral("result.utdata")), false).first, 0);
    EXPECT_EQ(framesOf(pathOf(QStringLiteral("result.utdata"))), QByteArray(8, 'r'));
    ParamLocker locker;
    // An empty name shows that the node has let go of the export file, which the folder check then
    // finds gone.
    EXPECT_TRUE(file->secondaryFrameStore()->fileName().isEmpty());
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("result.utdata"), QStringLiteral("setup.utcfg")}));
}

TEST_F(SavedAsTest, aCopyThatFillsTheDiskLeavesTheOldTargetByteIdenticalAndNoStagedFile)
{
    writeValidFile(QStringLiteral("kept.utdata"));
    const QString kept = pathOf(QStringLiteral("kept.utdata"));
    const QByteArray keptBytes = fileBytes(kept);
    FileNode *file = opened(QStringLiteral("large.utdata"));
    const qint64 size = QFileInfo(pathOf(QStringLiteral("large.utdata"))).size();
    // Half the size must let the copy begin but not finish: a file of 4096 bytes would stop at
    // 2048.
    ASSERT_GT(size, 2048);
    const QStringList before = folderEntries();

    // A file size limit fails the write for every user, as a full disk does.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard one stays, so that the old limit can be set again
    // without privileges.
    const rlimit small{rlim_t(size / 2), limit.rlim_max};
    // By default this signal ends the process. Once it is ignored, a write past the limit returns
    // an error that the save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = saveAsFailure(file, kept, true);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(failure.first, HException::FileFormat);
    EXPECT_TRUE(failure.second.contains(QStringLiteral("kept.utdata"))) << qPrintable(failure.second);
    EXPECT_EQ(fileBytes(kept), keptBytes);
    EXPECT_EQ(folderEntries(), before);
    ParamLocker locker;
    EXPECT_EQ(QFileInfo(file->filePath()).fileName(), QStringLiteral("large.utdata"));
    EXPECT_TRUE(file->frameStore()->isOpen());
}

TEST_F(SavedAsTest, aReplacementNotCommittedTakesItsStagedFileAwayAndACommitReplacesInOneStep)
{
    const QString target = pathOf(QStringLiteral("target.bin"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        FileReplacement abandoned(target);
        EXPECT_TRUE(QFileInfo::exists(abandoned.stagedPath()));
        // The staged file has to lie in the target's folder, because a rename replaces in one step
        // only within one file system.
        EXPECT_EQ(QFileInfo(abandoned.stagedPath()).absolutePath(), QFileInfo(target).absolutePath());
    }
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("target.bin")}));
    EXPECT_EQ(fileBytes(target), QByteArray("old"));
    {
        FileReplacement replacement(target);
        QFile staged(replacement.stagedPath());
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write("new");
        // Closed before the commit so that no byte is left in the buffer when the file takes the
        // target's place.
        staged.close();
        EXPECT_EQ(fileBytes(target), QByteArray("old"));
        replacement.commit();
    }
    EXPECT_EQ(fileBytes(target), QByteArray("new"));
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("target.bin")}));
}

} // namespace

// A file that cannot be opened is refused with a message naming it; the list
// of open files stays as it was, and no file is created or changed. A save
// that fails leaves the file as it was last saved and says why.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/registeredtypes.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"
#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"

#include "common/filesizelimit.h"
#include "common/loggederrors.h"

#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

// The tests spoil a valid file through a FrameStore, or take away the room to write with a
// FileSizeLimit, and then compare bytes, folder entries and list sizes with those noted before the
// attempt. The large table test runs each RefusalCase twice, through openFile() of the list and
// through load() of a node that stays open, since the two leave different things behind.
// VersionCheckScope and FileSizeLimit are local objects that act while they live, so the braces
// around them decide which calls they cover. The other tests follow failed loads and saves
// further: what the node may still do, and what remains on disk.
struct RefusalCase
{
    const char *name;
    const char *fileName;
    // Changes the properties of a valid saved file; null keeps them.
    std::function<void(FrameStore &)> damage;
    // A strict version-check scope around the load.
    bool strict;
    // The class of the refusal: a version mismatch or another file error.
    bool versionMismatch;
};

using RefusedLoadTest = FileFixture;

// The stored configuration with the first element of the list given the type name.
std::function<void(FrameStore &)> retypeFirstElement(const QString &list, const QString &typeName)
{
    // The function keeps copies of both strings, as it runs long after the arguments in the table
    // have gone.
    return [list, typeName](FrameStore &store) {
        QDomDocument configuration;
        ASSERT_TRUE(configuration.setContent(store.property(Keys::configuration()).toByteArray()));
        // Goes to the first entry inside the named list, for example the first child of the scans
        // element. It is null when the list is missing or empty, and the check below then stops
        // the change.
        QDomElement element = configuration.documentElement().firstChildElement(list).firstChildElement();
        ASSERT_FALSE(element.isNull()) << qPrintable(list);
        // Only the type name changes and the content of the entry stays. The name is a registered
        // one, so the load meets a known type in a list where it does not belong.
        element.setAttribute(hmi::param::StandardNames::classAttribute(), typeName);
        store.setProperty(Keys::configuration(), configuration.toByteArray());
    };
}

TEST_F(RefusedLoadTest, aRefusedFileLeavesTheListAndTheFilesAsTheyWere)
{
    // Makes a damage function that overwrites one property and leaves the others as they were
    // saved.
    const auto setProperty = [](const QString &key, const QVariant &value) {
        return [key, value](FrameStore &store) { store.setProperty(key, value); };
    };
    // The format versions in the table enclose the current one: 12 is newer and 10 is older, which
    // leaves 11. A newer one is always a mismatch and an older one only in a strict scope, while
    // -1 or a word is no version at all and counts as an ordinary file error.
    const RefusalCase cases[] = {
        {"configuration missing", "a.utcfg",
         [](FrameStore &store) {
             // Takes a single key out by clearing all properties and writing the others back from
             // a copy.
             FrameStore::PropertyTable kept = store.propertiesCopy();
             kept.remove(Keys::configuration());
             store.resetProperties();
             for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                 store.setProperty(it.key(), it.value());
         },
         false, false},
        {"configuration of a type that reads as no bytes", "a.utcfg",
         setProperty(Keys::configuration(), QDateTime::currentDateTimeUtc()), false, false},
        {"configuration that is no XML", "a.utcfg", setProperty(Keys::configuration(), QByteArray("<config><part")),
         false, false},
        {"configuration of another document", "a.utcfg", setProperty(Keys::configuration(), QByteArray("<layout/>")),
         false, false},
        {"format version that reads as no number", "a.utcfg",
         setProperty(Keys::formatVersion(), QStringLiteral("eleven")), false, false},
        {"negative format version", "a.utcfg", setProperty(Keys::formatVersion(), qint64(-1)), false, false},
        {"newer format version", "a.utcfg", setProperty(Keys::formatVersion(), qint64(12)), false, true},
        {"older format version in a strict scope", "a.utcfg", setProperty(Keys::formatVersion(), qint64(10)), true,
         true},
        {"newer instrument version", "b.utdata", setProperty(Keys::instrumentVersion(), 3u), false, true},
        {"instrument settings that are no XML", "b.utdata",
         setProperty(Keys::instrumentSettings(), QByteArray("<TestProfile><file")), false, false},
        {"instrument settings of a newer version", "b.utdata",
         setProperty(Keys::instrumentSettings(), QByteArray("<TestProfile ver=\"99\"/>")), false, true},
        {"session layout of a type that reads as no bytes", "a.utcfg",
         setProperty(Keys::sessionLayout(), QDate(2020, 1, 2)), false, false},
        {"recording date of the wrong type", "b.utdata", setProperty(Keys::recordingDate(), QStringLiteral("today")),
         false, false},
        {"scan stored under a probe's type name", "a.utcfg",
         retypeFirstElement(QStringLiteral("scans"), ProbeVariantAlpha::typeName()), false, false},
        {"probe stored under a scan's type name", "b.utdata",
         retypeFirstElement(QStringLiteral("probes"), BeamScan::typeName()), false, false},
        {"unknown product", "a.utcfg",
         setProperty(Keys::configuration(), QByteArray("<config><productId>NoSuchProduct</productId></config>")), false,
         false},
        {"unknown product in the value attribute", "a.utcfg",
         setProperty(Keys::configuration(), QByteArray("<config><productId value=\"NoSuchProduct\"/></config>")), false,
         false},

    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QLatin1String(c.fileName));
        // Several cases share a file name, so the damaged file of an earlier one is deleted before
        // a valid one is written.
        QFile::remove(path);
        writeValidFile(QLatin1String(c.fileName));
        {
            FrameStore store(path, FrameStore::OpenReadWrite);
            c.damage(store);
            // Written and closed at the end of this block, before the bytes are noted.
            store.flush();
        }
        // Noted after the damage, so that equal bytes later on show that the refused load has
        // written nothing.
        const QByteArray before = fileBytes(path);
        const QStringList entries = folderEntries();
        const int openFiles = fileList()->childCount();
        // A data file brings an instrument into this list, so a load that fails halfway could
        // leave one behind; the count would show it.
        const int instruments = TestLocalDevice::profiles()->childCount();

        // Lives to the end of the pass and so covers the load() into an open node below as well as
        // openFile().
        const VersionCheckScope scope(c.strict);
        try {
            fileList()->openFile(path);
            ADD_FAILURE() << "opened";
        } catch (const VersionMismatchException &e) {
            // This handler stands before the one for HException, which would take version
            // mismatches as well; each handler then checks that the case expected its class.
            EXPECT_TRUE(c.versionMismatch) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(path)) << qPrintable(e.message());
            // The context of a mismatch tells the version of this program, the message names the
            // file.
            EXPECT_EQ(e.context(), FileNode::writerVersionText());
        } catch (const HException &e) {
            EXPECT_FALSE(c.versionMismatch) << qPrintable(e.message());
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().contains(path)) << qPrintable(e.message());
        }
        EXPECT_EQ(fileList()->childCount(), openFiles);
        EXPECT_EQ(TestLocalDevice::profiles()->childCount(), instruments);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(folderEntries(), entries);

        // Read into a file that stays open, it leaves no instrument behind
        // either; the node keeps what it read, its store open on the file.
        ParamLocker locker;
        auto *open = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // HException covers both classes of refusal here; which of them it is has been checked
        // above.
        EXPECT_THROW(open->load(path), HException);
        EXPECT_EQ(TestLocalDevice::profiles()->childCount(), instruments);
        EXPECT_EQ(open->filePath(), path);
        EXPECT_TRUE(open->frameStore()->isOpen());
        EXPECT_EQ(open->frameStore()->fileName(), path);
        // Still raised after the failed load. A save is refused in this state, and the next test
        // shows how resetToPath() ends it.
        EXPECT_TRUE(open->loadingFlag()->value());
        EXPECT_THROW(open->save(), HException) << "the refused file is not saved over";
        fileList()->remove(open);
        // Compared once more after the attempted save and after the node with its open store has
        // gone.
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST_F(RefusedLoadTest, aNodeWhoseLoadFailedSavesOnlyToAPathGivenAnew)
{
    writeValidFile(QStringLiteral("future.utcfg"));
    const QString future = pathOf(QStringLiteral("future.utcfg"));
    {
        FrameStore store(future, FrameStore::OpenReadWrite);
        // One above the current format version, so the load fails as a version mismatch.
        store.setProperty(Keys::formatVersion(), qint64(12));
        store.flush();
    }
    const QByteArray before = fileBytes(future);
    ParamLocker locker;
    auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    EXPECT_THROW(file->load(future), VersionMismatchException);
    try {
        file->save();
        ADD_FAILURE() << "saved";
    } catch (const HException &e) {
        // The refused save names the file that could not be loaded, which is the one it would have
        // replaced.
        EXPECT_TRUE(e.message().contains(future)) << qPrintable(e.message());
    }
    EXPECT_EQ(fileBytes(future), before);

    const QString copy = pathOf(QStringLiteral("copy.utcfg"));
    // Gives the node a new path and lowers the loading flag, after which save() works again.
    file->resetToPath(copy);
    EXPECT_FALSE(file->loadingFlag()->value());
    file->save();
    // Opening the copy shows that the save wrote a complete file of a readable version and did not
    // carry over the 12 of the refused one.
    EXPECT_NO_THROW(fileList()->openFile(copy));
    EXPECT_EQ(fileBytes(future), before);
}

TEST_F(RefusedLoadTest, theSuffixDecidesBeforeTheFileIsLookedFor)
{
    // The names mix upper and lower case, as the suffix is compared without regard to case.
    writeValidFile(QStringLiteral("mixed.UtCfG"));
    writeValidFile(QStringLiteral("upper.UTDATA"));
    EXPECT_NO_THROW(fileList()->openFile(pathOf(QStringLiteral("mixed.UtCfG"))));
    EXPECT_NO_THROW(fileList()->openFile(pathOf(QStringLiteral("upper.UTDATA"))));
    const int openFiles = fileList()->childCount();

    // A copy of a file that opens, so only its suffix can be the reason for the refusal.
    QFile::copy(pathOf(QStringLiteral("mixed.UtCfG")), pathOf(QStringLiteral("copy.cfg")));
    const struct
    {
        const char *fileName;
        // A part of the message that tells the two reasons apart. absent.cfg fails on both counts
        // and must report the suffix, which shows that the suffix is checked first.
        const char *says;
    } cases[] = {{"copy.cfg", "neither"}, {"absent.cfg", "neither"}, {"absent.utcfg", "does not exist"}};
    for (const auto &c : cases) {
        const QString path = pathOf(QLatin1String(c.fileName));
        try {
            fileList()->openFile(path);
            ADD_FAILURE() << c.fileName;
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().contains(path)) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QLatin1String(c.says))) << qPrintable(e.message());
        }
    }
    EXPECT_EQ(fileList()->childCount(), openFiles);
    // Trying to open a missing file must not create it.
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("absent.utcfg"))));
}

TEST_F(RefusedLoadTest, missingVersionsReadAsTheFirstOne)
{
    // Makes a function that removes one key by rebuilding the property table without it.
    const auto withoutKey = [](const QString &key) {
        return [key](FrameStore &store) {
            FrameStore::PropertyTable kept = store.propertiesCopy();
            kept.remove(key);
            store.resetProperties();
            for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                store.setProperty(it.key(), it.value());
            store.setProperty(QStringLiteral("touched"), true);
        };
    };
    writeValidFile(QStringLiteral("a.utcfg"));
    writeValidFile(QStringLiteral("b.utdata"));
    {
        FrameStore config(pathOf(QStringLiteral("a.utcfg")), FrameStore::OpenReadWrite);
        withoutKey(Keys::formatVersion())(config);
        config.flush();
        FrameStore data(pathOf(QStringLiteral("b.utdata")), FrameStore::OpenReadWrite);
        withoutKey(Keys::instrumentVersion())(data);
        data.flush();
    }
    {
        const VersionCheckScope relaxed(false);
        // Without its key the file counts as one of the first format version, which is older than
        // the current one and therefore opens in a relaxed scope.
        EXPECT_NO_THROW(fileList()->openFile(pathOf(QStringLiteral("a.utcfg"))));
    }
    {
        const VersionCheckScope strict(true);
        // The same file as above: the strict scope alone turns the older version into a mismatch.
        EXPECT_THROW(fileList()->openFile(pathOf(QStringLiteral("a.utcfg"))), VersionMismatchException);
    }
    // A data file without an instrument version is of the first one, which opens.
    const VersionCheckScope strict(true);
    EXPECT_NO_THROW(fileList()->openFile(pathOf(QStringLiteral("b.utdata"))));
}

TEST_F(RefusedLoadTest, aSaveThatFailsLeavesTheSavedFileAndNamesIt)
{
    writeValidFile(QStringLiteral("a.utcfg"));
    const QString path = pathOf(QStringLiteral("a.utcfg"));
    FileNode *file = fileList()->openFile(path);
    const QByteArray before = fileBytes(path);
    {
        ParamLocker locker;
        // Gives the node content that differs from the file, so that the checks below can tell the
        // old state from the new one.
        file->setSessionLayout(QByteArray("changed"));
    }
    {
        // The limit is the size of the file as it stands. Saving the change needs more than that,
        // so a write fails with EFBIG, whose system text the message has to quote.
        const FileSizeLimit full(rlim_t(before.size()));
        ASSERT_TRUE(full.ok());
        try {
            file->save();
            ADD_FAILURE() << "saved";
        } catch (const HException &e) {
            EXPECT_TRUE(e.message().contains(path)) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QLatin1String("not saved"))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << qPrintable(e.message());
        }
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "a refused save logs nothing";
    EXPECT_EQ(fileBytes(path), before);
    // Another node reads the path from disk, while the first one still holds its change.
    FileNode *reopened = fileList()->openFile(path);
    ParamLocker locker;
    // The length is given because the text holds a null byte, at which the constructor would
    // otherwise stop: 6 bytes, the null and 5 more make 12.
    EXPECT_EQ(reopened->sessionLayout()->data(), QByteArray("layout\0bytes", 12));

    // With room again, the same node saves its change.
    file->save();
    // The failed save has not discarded the change: it was not set again, yet a third node reads
    // it from the file.
    FileNode *third = fileList()->openFile(path);
    EXPECT_EQ(third->sessionLayout()->data(), QByteArray("changed"));
}

TEST_F(RefusedLoadTest, aFirstSaveThatFailsLeavesNoFile)
{
    FileNode *file = editedFile();
    const QString path = pathOf(QStringLiteral("new.utcfg"));
    {
        ParamLocker locker;
        file->setFilePath(path);
    }
    {
        // 64 bytes are too few for the file, so its first save fails.
        const FileSizeLimit full(64);
        ASSERT_TRUE(full.ok());
        EXPECT_THROW(file->save(), HException);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "a refused save logs nothing";
    EXPECT_FALSE(QFileInfo::exists(path));
    // The whole folder must be empty and not just the path free, so that a partly written file
    // under another name would show too.
    EXPECT_TRUE(folderEntries().isEmpty()) << qPrintable(folderEntries().join(QLatin1Char(' ')));
}

} // namespace

namespace {

TEST_F(RefusedLoadTest, aRefusedLoadKeepsTheRecordingOfTheFileBefore)
{
    FileNode *file = editedFile();
    const QString recording = pathOf(QStringLiteral("rec.utdata"));
    const QString empty = pathOf(QStringLiteral("empty.utcfg"));
    {
        ParamLocker locker;
        file->openExportStore(recording);
        file->secondaryFrameStore()->writeFrame(0, QByteArray(8, 'r'));
        // Puts the frame on disk, so that the recording exists as a file before the load is tried.
        file->secondaryFrameStore()->flush();
    }
    // An empty file with a valid suffix passes the checks of the name and of its existence and is
    // refused for its content. The temporary QFile closes it again at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_THROW(file->load(empty), HException);
    ParamLocker locker;
    EXPECT_TRUE(QFileInfo::exists(recording));
    // The node keeps its recording open, so a load may give it up only once the new file has been
    // accepted.
    EXPECT_TRUE(file->secondaryFrameStore()->isOpen());
    EXPECT_EQ(fileBytes(empty), QByteArray()) << "the refused file is not written";
}

} // namespace

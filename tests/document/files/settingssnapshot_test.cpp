// An open file kept in the settings store and rebuilt from it: the path
// alone while the file is as on disk, the configuration with it while it has
// changes that are not; a vanished configuration file comes back by name
// with the kept configuration, and what cannot be restored is refused by
// name.
#include "filefixture.h"

#include "document/filemodifiedflag.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSettings>

namespace {

using hmi::param::ParamLocker;

// The snapshot lives in the application's settings, which outlast a single test and even the
// process. It is therefore cleared on both sides of each test, so that what one test keeps cannot
// satisfy or disturb the restore of the next.
class SettingsSnapshotTest : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        FileNode::clearSettingsSnapshot();
    }
    void TearDown() override
    {
        FileNode::clearSettingsSnapshot();
        FileFixture::TearDown();
    }

    // A configuration file of that thickness, open in the list.
    FileNode *openedFile(const QString &name, double thickness)
    {
        {
            // The file goes to disk and comes back through openFile(), so the node handed out was
            // read from disk and does not carry the edits that made it. The lock ends with this
            // block, before the file is opened.
            FileNode *file = editedFile();
            ParamLocker locker;
            file->configRoot()->part()->thickness()->setValue(thickness);
            file->setFilePath(pathOf(name));
            file->save();
            fileList()->remove(file);
        }
        return fileList()->openFile(pathOf(name));
    }

    static void setThickness(FileNode *file, double value)
    {
        ParamLocker locker;
        file->configRoot()->part()->thickness()->setValue(value);
    }

    static double thickness(FileNode *file)
    {
        ParamLocker locker;
        return file->configRoot()->part()->thickness()->value();
    }

    // Appends a second, new file node to the same list and restores into it, so a test can compare
    // it with what it stored from the first. An HException from the restore passes through to the
    // caller, and this helper does not take the appended node out again.
    static FileNode *restoredFile()
    {
        FileNode *file = nullptr;
        {
            ParamLocker locker;
            // The cast is unchecked and relies on the list creating a FileNode for
            // FileNode::typeName().
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        file->restoreFromSettings();
        return file;
    }
};

TEST_F(SettingsSnapshotTest, aFileAsOnDiskIsKeptByItsPathAndReloaded)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    file->storeSettingsSnapshot();
    EXPECT_TRUE(FileNode::hasSettingsSnapshot());
    // A later save shows that the restore reads the file, not a kept copy.
    setThickness(file, 24.0);
    {
        // The lock is confined to the save because restoredFile() and thickness() take their own.
        ParamLocker locker;
        file->save();
    }
    FileNode *restored = restoredFile();
    EXPECT_EQ(restored->filePath(), pathOf(QStringLiteral("setup.utcfg")));
    // The snapshot was taken at 21 and the file was saved at 24 afterwards. A restore from a kept
    // configuration would give 21 here.
    EXPECT_EQ(thickness(restored), 24.0);
    ParamLocker locker;
    EXPECT_FALSE(restored->modifiedState()->value());
}

TEST_F(SettingsSnapshotTest, changesNotOnDiskAreAppliedOverTheReloadedFile)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    // Disk holds 21 and the open file 25, so the value after the restore tells which of the two
    // won.
    setThickness(file, 25.0);
    {
        ParamLocker locker;
        file->firstAuxiliary()->setData(QByteArray("first"));
        // The flag is set explicitly before the snapshot, which then has to keep the configuration
        // and not the path alone.
        file->modifiedFlag()->setValue(true);
    }
    file->storeSettingsSnapshot();

    FileNode *restored = restoredFile();
    EXPECT_EQ(thickness(restored), 25.0);
    ParamLocker locker;
    EXPECT_EQ(restored->firstAuxiliary()->data(), QByteArray("first"));
    EXPECT_TRUE(restored->modifiedState()->value()) << "the changes are still not on disk";
}

TEST_F(SettingsSnapshotTest, aVanishedConfigurationFileComesBackByNameWithTheKeptConfiguration)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    setThickness(file, 25.0);
    file->storeSettingsSnapshot();
    {
        ParamLocker locker;
        // With the node gone from the list and the file deleted below, the 25 expected later can
        // come from nowhere but the settings. The pointer is not used after this.
        fileList()->remove(file);
    }
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("setup.utcfg"))));

    FileNode *restored = restoredFile();
    // The directory of the old path is dropped: the file name is resolved against the current
    // directory, not against the one pathOf() gives.
    EXPECT_EQ(restored->filePath(), QDir::current().absoluteFilePath(QStringLiteral("setup.utcfg")));
    EXPECT_EQ(thickness(restored), 25.0);
    EXPECT_FALSE(QFileInfo::exists(restored->filePath())) << "nothing is written";
}

TEST_F(SettingsSnapshotTest, whatCannotBeRestoredIsRefusedByName)
{
    EXPECT_FALSE(FileNode::hasSettingsSnapshot());
    // The store is still empty here, so this covers a restore without any snapshot. It has to come
    // before the first storeSettingsSnapshot() below.
    EXPECT_THROW(restoredFile(), HException) << "nothing kept";

    // A configuration file deleted after its path alone was kept.
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    // Nothing was changed since the file was opened, so no configuration is kept that could stand
    // in once the file is deleted.
    file->storeSettingsSnapshot();
    {
        ParamLocker locker;
        // Closed before the deletion, because some platforms refuse to remove a file that is still
        // open.
        file->frameStore()->close(false);
    }
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("setup.utcfg"))));
    // A data file is handed to the load, whatever is kept with it.
    FileNode *data = openedFile(QStringLiteral("other.utcfg"), 21.0);
    {
        ParamLocker locker;
        // Only the path changes and nothing is saved, so no file of this name is written by the
        // test.
        data->setFilePath(pathOf(QStringLiteral("run.utdata")));
    }

    // The order matters, since a new snapshot takes the place of the one before. The first pass
    // restores the snapshot of setup.utcfg stored above, and the second stores that of run.utdata
    // just before its own restore.
    for (const char *name : {"setup.utcfg", "run.utdata"}) {
        SCOPED_TRACE(name);
        if (QLatin1String(name) == QLatin1String("run.utdata"))
            data->storeSettingsSnapshot();
        try {
            restoredFile();
            ADD_FAILURE() << "restored";
        } catch (const HException &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(name))) << e.message().toStdString();
        }
    }
    FileNode::clearSettingsSnapshot();
    EXPECT_FALSE(FileNode::hasSettingsSnapshot());
}

TEST_F(SettingsSnapshotTest, aKeptConfigurationNestedTooDeepIsRefusedByItsKey)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    // The change makes the snapshot hold a configuration, whose entry is then overwritten by hand.
    setThickness(file, 25.0);
    file->storeSettingsSnapshot();
    {
        ParamLocker locker;
        fileList()->remove(file);
    }
    QByteArray nested;
    // A thousand start tags and no end tag. The text is also malformed, yet the message expected
    // below is about the depth, so the depth has to be refused before the absent end tags are
    // reported.
    for (int level = 0; level < 1000; ++level)
        nested += "<n>";
    QSettings().setValue(QStringLiteral("openFile/configuration"), nested);
    try {
        restoredFile();
        ADD_FAILURE() << "restored";
    } catch (const HException &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("openFile/configuration"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("deeper than"))) << e.message().toStdString();
    }
}

// A kept configuration whose fourth probe cannot be read is refused, naming
// the file and the key, instead of restoring three probes.
TEST_F(SettingsSnapshotTest, aKeptConfigurationOfADamagedListIsRefusedByItsFileAndKey)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"), 21.0);
    {
        ParamLocker locker;
        // Fills the list up to four whatever number the file opened with. The additions are not on
        // disk, which is why a configuration is kept.
        while (file->configRoot()->probes()->count() < 4)
            file->configRoot()->probes()->append(QString());
    }
    file->storeSettingsSnapshot();
    {
        ParamLocker locker;
        fileList()->remove(file);
    }
    const QString key = QStringLiteral("openFile/configuration");
    QDomDocument kept;
    ASSERT_TRUE(kept.setContent(QSettings().value(key).toByteArray()));
    // The last child of the list is the fourth probe; the three before it stay readable.
    QDomElement probe = kept.documentElement().firstChildElement(QStringLiteral("probes")).lastChildElement();
    QDomElement states = probe.firstChildElement(QStringLiteral("elementStates"));
    ASSERT_FALSE(states.isNull());
    // The old content is emptied first, as appended text would otherwise only extend it.
    while (states.hasChildNodes())
        states.removeChild(states.firstChild());
    states.appendChild(kept.createTextNode(QStringLiteral("0120")));
    // An indent of -1 adds no whitespace or line breaks, so the kept text gains nothing beyond the
    // damaged element.
    QSettings().setValue(key, kept.toByteArray(-1));
    try {
        restoredFile();
        ADD_FAILURE() << "restored";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(QLatin1String("setup.utcfg"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(key)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("the list \"probes\" could not be read to its end")))
            << e.message().toStdString();
    }
}

} // namespace

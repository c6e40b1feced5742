/*
 * Sets up the surroundings of the file tests and turns edited file nodes into files on disk. SetUp
 * builds the tree from the profile and device up to the list of open files, and TearDown takes it
 * down in reverse. The tests edit a node from editedFile and pass it to writeFileOf, which saves
 * it by the kind its suffix names and drops it from the list. The node functions take the
 * ParamLocker themselves.
 */
#include "filefixture.h"

#include "document/filelist.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/productprofile.h"

#include <QDir>
#include <QFile>

void FileFixture::SetUp()
{
    ParamTreeTest::SetUp();
    ASSERT_TRUE(m_profiles.write(currentProductId()));
    m_device.reset(new TestLocalDevice(root(), m_folder.path()));
    // The configuration reads the unit-system preference.
    createPreferences(root(), QStringLiteral("prefs"));
    createFileList(root(), QStringLiteral("files"));
}

void FileFixture::TearDown()
{
    destroyFileList();
    destroyPreferences();
    m_device.reset();
    ParamTreeTest::TearDown();
}

QStringList FileFixture::folderEntries() const
{
    return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

FileNode *FileFixture::editedFile()
{
    hmi::param::ParamLocker locker;
    auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    ConfigRoot *config = file->configRoot();
    config->probes()->append(ProbeConfig::typeName());
    // The explicit length of 12 (6 + 1 + 5) keeps the zero byte and what follows it; without it
    // the array would end after "layout".
    file->setSessionLayout(QByteArray("layout\0bytes", 12));
    file->setSecondAuxiliary(QByteArray("second"));
    return file;
}

void FileFixture::writeValidFile(const QString &name)
{
    writeFileOf(editedFile(), pathOf(name));
}

void writeFileOf(FileNode *file, const QString &path)
{
    hmi::param::ParamLocker locker;
    // The suffix is compared without regard to case. A data file needs its store opened before the
    // frame is written, and closed at the end so that the path can be opened again.
    if (path.endsWith(QLatin1String("utdata"), Qt::CaseInsensitive)) {
        file->openExportStore(path);
        file->secondaryFrameStore()->writeFrame(0, QByteArray(16, 'f'));
        file->writeExportStore();
        file->secondaryFrameStore()->close();
    } else {
        file->writePropertiesTo(path);
    }
    // The pointer must not be used after this call.
    fileList()->remove(file);
}

QByteArray FileFixture::configurationXml(FileNode *file)
{
    hmi::param::ParamLocker locker;
    return hmi::param::XmlSnapshot(file->configRoot(), hmi::param::XmlNormal).toByteArray(1);
}

QByteArray FileFixture::sectionXml(FileNode *file, const QString &section)
{
    hmi::param::ParamLocker locker;
    return hmi::param::XmlSnapshot(file->configRoot()->child(section), hmi::param::XmlNormal).toByteArray(1);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

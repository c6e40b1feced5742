// The snapshot of an open file that the settings store keeps, so that the
// file can be rebuilt later: its path, the configuration while it has
// changes not on disk, and the first auxiliary bytes while the modified
// flag is raised.
#include "document/filenode.h"

#include "document/filemodifiedflag.h"
#include "document/files/documentpropertykeys.h"

#include "config/configroot.h"

#include "param/core/paramlocker.h"
#include "param/core/strictlistreading.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"
#include "support/versioncheck.h"
#include "support/versionmismatchexception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Each key is a function-local static, built at first use and kept until the program ends.
// clearSettingsSnapshot relies on this when it collects the addresses of the keys.
const QString &fileSettingsVersionKey()
{
    static const QString key = QStringLiteral("openFile/version");
    return key;
}

const QString &fileSettingsPathKey()
{
    static const QString key = QStringLiteral("openFile/path");
    return key;
}

const QString &fileSettingsConfigurationKey()
{
    static const QString key = QStringLiteral("openFile/configuration");
    return key;
}

const QString &fileSettingsFirstAuxiliaryKey()
{
    static const QString key = QStringLiteral("openFile/firstAuxiliary");
    return key;
}

const QString &fileSettingsSessionLayoutKey()
{
    static const QString key = QStringLiteral("openFile/sessionLayout");
    return key;
}

QString fileSettingsText(const char *text)
{
    return QCoreApplication::translate("FileNode", text);
}

} // namespace

// The path key marks that a snapshot exists: storeSettingsSnapshot writes it every time it stores
// one, and restoreFromSettings refuses to go on without it.
bool FileNode::hasSettingsSnapshot()
{
    return QSettings().contains(fileSettingsPathKey());
}

void FileNode::clearSettingsSnapshot()
{
    QSettings settings;
    for (const QString *key : {&fileSettingsVersionKey(), &fileSettingsPathKey(), &fileSettingsConfigurationKey(),
                               &fileSettingsFirstAuxiliaryKey()})
        settings.remove(*key);
}

// Without a path this returns before the settings are touched, so an earlier snapshot stays as it
// was.
void FileNode::storeSettingsSnapshot()
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    QSettings settings;
    settings.setValue(fileSettingsVersionKey(), DocumentPropertyKeys::kFormatVersion);
    // Stored as an absolute path, so that a later start from another working folder still finds
    // the same file.
    settings.setValue(fileSettingsPathKey(), QFileInfo(path).absoluteFilePath());
    // Held from here to the end, so that the two flags and the data they stand for are read in one
    // state.
    hmi::param::ParamLocker locker;
    // The two parts follow separate flags. Each else branch matters: a value left by an earlier
    // snapshot would otherwise be laid over the file at the next restore.
    if (m_modifiedState->value())
        settings.setValue(fileSettingsConfigurationKey(),
                          hmi::param::XmlSnapshot(m_config, hmi::param::XmlNormal).toByteArray(-1));
    else
        settings.remove(fileSettingsConfigurationKey());
    if (m_modified->value())
        settings.setValue(fileSettingsFirstAuxiliaryKey(), m_firstAuxiliary->data());
    else
        settings.remove(fileSettingsFirstAuxiliaryKey());
}

// Works in layers: the version check first, then the file itself or an empty node under its name,
// then the kept configuration, then the auxiliary and layout bytes. The order matters, because the
// kept values must land on top of what the file supplied.
void FileNode::restoreFromSettings()
{
    const QSettings settings;
    // Settings without a version key count as version 1.
    checkVersion(fileSettingsText("the open file kept in the settings"),
                 settings.value(fileSettingsVersionKey(), 1).toUInt(), DocumentPropertyKeys::kFormatVersion, 0);
    if (!settings.contains(fileSettingsPathKey()))
        throw HException(fileSettingsText("The settings keep no open file to restore."), HException::FileFormat);
    const QFileInfo file(settings.value(fileSettingsPathKey()).toString());
    const QByteArray configuration = settings.value(fileSettingsConfigurationKey()).toByteArray();

    hmi::param::ParamLocker locker;
    // A missing file with the suffix "utdata" also goes to load; the fallback to the kept
    // configuration is for other files.
    if (file.exists() || file.suffix() == QLatin1String("utdata")) {
        load(file.absoluteFilePath());
    } else {
        // With neither the file nor a kept configuration there is nothing to rebuild from, so this
        // throws before the node is reset. Otherwise a lost /data/run/a.utcfg with the working
        // folder /home/work becomes /home/work/a.utcfg.
        if (!settings.contains(fileSettingsConfigurationKey())) {
            throw HException(fileSettingsText("The file kept in the settings no longer exists and no configuration "
                                              "of it was kept: %1")
                                 .arg(file.fileName()),
                             HException::FileFormat);
        }
        // The file's folder may be gone with it: the node is named after
        // the file in the working folder.
        resetToPath(QDir::current().absoluteFilePath(file.fileName()));
    }
    // Empty when the file had no unsaved changes; the configuration that load has read then
    // stands.
    if (!configuration.isEmpty()) {
        hmi::param::XmlSnapshot snapshot;
        snapshot.setContent(configuration, fileSettingsText("the settings key %1").arg(fileSettingsConfigurationKey()));
        try {
            // In force only inside this try block, thus just while the snapshot is read into the
            // configuration.
            const hmi::param::StrictListReading wholeLists;
            snapshot.restoreInto(m_config);
        } catch (const VersionMismatchException &) {
            // Passed on unchanged, so that callers can still tell a version mismatch from the
            // general format error made below.
            throw;
        } catch (const HException &e) {
            throw HException(fileSettingsText("The configuration of %1 kept in the settings key %2 cannot be read: %3")
                                 .arg(file.fileName(), fileSettingsConfigurationKey(), e.message()),
                             HException::FileFormat);
        }
    }
    // An empty value counts as a missing one and leaves the node's present bytes alone; the same
    // holds for the layout.
    const QByteArray first = settings.value(fileSettingsFirstAuxiliaryKey()).toByteArray();
    if (!first.isEmpty())
        m_firstAuxiliary->setData(first);
    const QByteArray layout = settings.value(fileSettingsSessionLayoutKey()).toByteArray();
    if (!layout.isEmpty())
        m_sessionLayout->setData(layout);
}

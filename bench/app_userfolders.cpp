#include "app_userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const char *const kHome = "home";
const char *const kConfig = "config";

// A folder in memory for the runtime folder: the bench's own runtime folder,
// else the shared memory folder; the temporary folder where there is neither.
QString memoryFolder()
{
    const QString own = qEnvironmentVariable("XDG_RUNTIME_DIR");
    for (const QString &folder : {own, QStringLiteral("/dev/shm")}) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isWritable())
            return folder;
    }
    return QDir::tempPath();
}

} // namespace

UserFolders::UserFolders()
    : m_runtime(memoryFolder() + QStringLiteral("/quillon-bench-runtime-XXXXXX"))
{
    if (!m_root.isValid() || !m_runtime.isValid())
        throw std::runtime_error("The application benchmarks cannot make a temporary folder");
    const QDir root(m_root.path());
    for (const char *name : {kHome, kConfig}) {
        if (!root.mkdir(QLatin1String(name)))
            throw std::runtime_error(QStringLiteral("The application benchmarks cannot make %1")
                                         .arg(root.filePath(QLatin1String(name)))
                                         .toStdString());
    }
    // Qt hands out a runtime folder only when no one else may enter it.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment UserFolders::environment() const
{
    const QDir root(m_root.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QLatin1String(kConfig)));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The other folders of the user follow the home.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(QLatin1String(name));
    return environment;
}

QString UserFolders::home() const
{
    return QDir(m_root.path()).filePath(QLatin1String(kHome));
}

QString UserFolders::runtime() const
{
    return m_runtime.path();
}

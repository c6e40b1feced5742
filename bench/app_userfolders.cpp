#include "app_userfolders.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

const char *const kHome = "home";
const char *const kRuntime = "runtime";
const char *const kConfig = "config";

} // namespace

UserFolders::UserFolders()
{
    if (!m_root.isValid())
        throw std::runtime_error("The application benchmarks cannot make a temporary folder");
    const QDir root(m_root.path());
    for (const char *name : {kHome, kRuntime, kConfig}) {
        if (!root.mkdir(QLatin1String(name)))
            throw std::runtime_error(QStringLiteral("The application benchmarks cannot make %1")
                                         .arg(root.filePath(QLatin1String(name)))
                                         .toStdString());
    }
    // Qt hands out a runtime folder only when no one else may enter it.
    QFile::setPermissions(root.filePath(QLatin1String(kRuntime)),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment UserFolders::environment() const
{
    const QDir root(m_root.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QLatin1String(kRuntime)));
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

#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A user of the program of their own: a home folder, a private runtime folder
// (mode 0700), a configuration folder and a documents folder, each in one
// temporary folder, so that processes started for one test see no other
// test's instance, settings or files.
class ProgramUser
{
public:
    ProgramUser()
    {
        for (const QString &folder : {home(), runtimeFolder(), configFolder(), documentsFolder()})
            QDir().mkpath(folder);
        QFile::setPermissions(runtimeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Where the desktop's documents location is looked up.
        QFile dirs(configFolder() + QStringLiteral("/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documentsFolder()) + "\"\n");
        // Every text in the font the program bundles, DejaVu Sans, whatever
        // the machine's default font, so that screenshots match between
        // machines.
        QDir().mkpath(configFolder() + QStringLiteral("/fontconfig"));
        QFile fonts(configFolder() + QStringLiteral("/fontconfig/fonts.conf"));
        if (fonts.open(QIODevice::WriteOnly)) {
            fonts.write(
                "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                "  <match target=\"pattern\">\n"
                "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>DejaVu Sans</string></edit>\n"
                "  </match>\n</fontconfig>\n");
        }
    }

    bool isValid() const
    {
        return m_root.isValid() && QFile::exists(configFolder() + QStringLiteral("/user-dirs.dirs"));
    }

    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    QString runtimeFolder() const { return m_root.filePath(QStringLiteral("runtime")); }
    QString configFolder() const { return m_root.filePath(QStringLiteral("home/.config")); }
    QString documentsFolder() const { return m_root.filePath(QStringLiteral("home/Documents")); }
    QString userFilesFolder() const { return documentsFolder() + QStringLiteral("/My Quillon+ Files"); }
    // The settings store of the program's organisation and name.
    QString settingsFile() const { return configFolder() + QStringLiteral("/qor/Quillon+.conf"); }

    // The test's environment with this user's folders and the platform.
    QProcessEnvironment environment(const QString &platform) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
        environment.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documentsFolder());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return environment;
    }

private:
    QTemporaryDir m_root;
};

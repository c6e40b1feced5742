/*
 * Holds the program's identity texts as function-local statics and applies them to the application
 * object. The icon files are named through the "productBranding" prefix, which
 * setApplicationIdentity defines, so setApplicationWindowIcon finds its pictures only after that
 * has run.
 */
#include "app/startup/applicationidentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>
#include <QStringList>

const QString &singleInstanceId()
{
    static const QString id = QStringLiteral("halvorne_quillonplus");
    return id;
}

const QString &organisationName()
{
    static const QString name = QStringLiteral("qor");
    return name;
}

const QString &organisationDomain()
{
    static const QString domain = QStringLiteral("halvorne.example");
    return domain;
}

const QStringList &brandingResourceRoots()
{
    // Searched front to back, so a file below the first root hides one of the same relative path
    // below a later root. The bare ":/" comes last as the fallback.
    static const QStringList roots{QStringLiteral(":/halvorne_quillon"), QStringLiteral(":/quillon"),
                                   QStringLiteral(":/")};
    return roots;
}

const QStringList &windowIconFiles()
{
    static const QStringList files{QStringLiteral("productBranding:/application_icons/quillonplus-16x16.png"),
                                   QStringLiteral("productBranding:/application_icons/quillonplus-32x32.png"),
                                   QStringLiteral("productBranding:/application_icons/quillonplus-256x256.png")};
    return files;
}

const QString &applicationName()
{
    static const QString name = QStringLiteral("Quillon+");
    return name;
}

const QString &applicationVersion()
{
    static const QString version = QStringLiteral("4.5.7");
    return version;
}

const QString &vendorName()
{
    static const QString name = QStringLiteral("Halvorne");
    return name;
}

const QString &userFilesFolderName()
{
    static const QString name = QStringLiteral("My Quillon+ Files");
    return name;
}

void setApplicationIdentity(QApplication &application)
{
    application.setOrganizationName(organisationName());
    application.setOrganizationDomain(organisationDomain());
    // Replaces the paths set for the prefix before, so a repeated call does not pile them up.
    QDir::setSearchPaths(QStringLiteral("productBranding"), brandingResourceRoots());
    application.setApplicationName(applicationName());
    application.setApplicationVersion(applicationVersion());
}

void setApplicationWindowIcon(QApplication &application)
{
    QIcon icon;
    // The files go into one icon as separate sizes, from which Qt picks the one that suits the
    // place it draws.
    for (const QString &file : windowIconFiles())
        icon.addFile(file);
    application.setWindowIcon(icon);
}

/*
 * Derives the layer's file paths from a fixed resource directory and one user folder that tests
 * can replace. The getters read that folder at each call, so a replacement shows in all of them at
 * once.
 */
#include "hcl/hclpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace {

QString &userFolder()
{
    static QString folder = QDir::homePath() + QStringLiteral("/HCL");
    return folder;
}

} // namespace

QString hclDefinitionDirectory()
{
    return QStringLiteral(":/hcl/devices");
}

QString hclDefinitionFilter()
{
    return QStringLiteral("*.xml");
}

QString hclObjectNamePrefix()
{
    return QStringLiteral("hcl_");
}

QString hclUserFolder()
{
    return userFolder();
}

QString hclUserDefinitionFolder()
{
    return userFolder() + QStringLiteral("/Definition");
}

QString hclDefinitionPath(const QString &text)
{
    const QString fileName = QStringLiteral("%1.xml").arg(text);
    const QString userPath = QStringLiteral("%1/%2").arg(hclUserDefinitionFolder(), fileName);
    // For the text abc this tries Definition/abc.xml in the user folder, then returns
    // :/hcl/devices/abc.xml without checking that it exists.
    if (QFileInfo::exists(userPath))
        return userPath;
    return QStringLiteral(":/hcl/devices/%1").arg(fileName);
}

bool setHclUserFolderForTests(const QString &folder)
{
    if (!QStandardPaths::isTestModeEnabled())
        return false;
    userFolder() = folder;
    return true;
}

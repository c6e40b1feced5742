/*
 * Checks a path step by step and words the first reason against opening it; an empty string means
 * that no reason was found. The other two functions word refusals for callers that have already
 * looked into the content.
 */
#include "document/files/fileopenrefusal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The reason arrives untranslated, marked by QT_TRANSLATE_NOOP at the call, and is translated
// here. Both arguments go into one arg call, so a "%2" inside a path is not taken for a
// placeholder.
QString refusal(const QString &path, const char *why)
{
    return QCoreApplication::translate("FileNode", "Cannot open \"%1\": %2")
        .arg(path, QCoreApplication::translate("FileNode", why));
}

bool hasFileSuffix(const QFileInfo &info)
{
    // Only the part after the last dot counts, in any case: "run.1.UTDATA" passes.
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("utcfg") || suffix == QLatin1String("utdata");
}

} // namespace

QString fileOpenRefusal(const QString &path)
{
    const QFileInfo info(path);
    if (!hasFileSuffix(info))
        return refusal(path,
                       QT_TRANSLATE_NOOP("FileNode",
                                         "its suffix is neither \".utcfg\" (configuration files) "
                                         "nor \".utdata\" (data files)."));
    // A symbolic link whose target is missing ends here too, since exists follows links.
    if (!info.exists())
        return refusal(path, QT_TRANSLATE_NOOP("FileNode", "the file does not exist."));
    if (info.isDir())
        return refusal(path, QT_TRANSLATE_NOOP("FileNode", "it is a folder, not a file."));
    if (!info.isFile())
        return refusal(path, QT_TRANSLATE_NOOP("FileNode", "it is not a data or configuration file of this program."));
    if (!info.isReadable())
        return refusal(path, QT_TRANSLATE_NOOP("FileNode", "you have no permission to read it."));
    // What the permission bits do not tell (an access control list, a
    // file system that refuses) the system's reason does.
    QFile probe(path);
    // The probe closes itself when it goes out of scope.
    if (!probe.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("FileNode", "Cannot open \"%1\": %2.").arg(path, probe.errorString());
    if (probe.size() == 0)
        return refusal(path, QT_TRANSLATE_NOOP("FileNode", "the file is empty."));
    return QString();
}

// The path and the reason are filled in together for the same cause as in refusal.
QString unreadableContentRefusal(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("FileNode",
                                       "Cannot open \"%1\": it is not a data or configuration file that this program "
                                       "reads. %2")
        .arg(path, reason);
}

QString noConfigurationRefusal(const QString &path)
{
    return refusal(path,
                   QT_TRANSLATE_NOOP("FileNode",
                                     "it is not a data or configuration file of this program (it "
                                     "holds no configuration)."));
}

/*
 * Turns the raw arguments into the start options and words the notice of a second instance.
 */
#include "app/startup/commandline.h"

#include "app/startup/applicationidentity.h"

#include <QDir>

namespace {

const QString &forceOption()
{
    static const QString option = QStringLiteral("--force");
    return option;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QString &startFolder)
{
    CommandLine line;
    line.arguments = arguments;
    line.forced = line.arguments.removeAll(forceOption()) > 0;
    // An empty text when no file was given. Started in "/home/u" with "app --force a/../b", the
    // list shrinks to "app" and "a/../b", and the file becomes "/home/u/b".
    const QString given = line.arguments.value(1);
    if (!given.isEmpty())
        line.file = QDir::cleanPath(QDir(startFolder).absoluteFilePath(given));
    return line;
}

QString secondInstanceNotice()
{
    return QStringLiteral("Another instance of %1 is running.\nActivating existing %1 window.\n")
        .arg(applicationName());
}

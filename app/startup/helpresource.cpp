/*
 * Tries two places for the help pages in turn and reports to the user when neither serves.
 */
#include "app/startup/helpresource.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QResource>
#include <QString>

QString registerHelpResource()
{
    const QString candidates[] = {QStringLiteral("../resources/help.rcc"),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/help.rcc")};
    for (const QString &path : candidates) {
        // Answers false for a file that is missing or unreadable, so no check comes before it; the
        // first success ends the search.
        if (QResource::registerResource(path))
            return path;
    }
    postUserMessage(UserMessage::Critical,
                    QCoreApplication::translate("Startup", "Could not find help.rcc in application directory."));
    return QString();
}

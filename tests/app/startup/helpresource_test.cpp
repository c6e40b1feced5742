/*
 * Calls registerHelpResource from a temporary start folder, once with help.rcc in the sibling
 * resources folder and once without, and checks either the readable pages or the single message
 * posted. The outcome hangs on state of the whole process: the current folder, Qt's registered
 * resources and the pending messages. Each round therefore empties the messages, unregisters what
 * it registered and returns to the saved folder before its temporary tree goes.
 */
#include "app/startup/helpresource.h"

#include "support/usermessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

namespace {

// The help resource file that the build writes beside the program.
QString builtHelpResource()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/help.rcc");
}

QList<UserMessage> takePostedMessages()
{
    const QList<UserMessage> messages = takePendingUserMessages();
    for (const UserMessage &message : messages)
        finishUserMessage(userMessageDigest(message));
    return messages;
}

TEST(HelpResourceTest, registersTheHelpPagesOrPostsOneCriticalMessage)
{
    ASSERT_TRUE(QFileInfo::exists(builtHelpResource())) << qPrintable(builtHelpResource());
    // The second case needs a search that finds nothing, which a copy beside the test program
    // could spoil.
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/help.rcc")));
    const QString savedCurrent = QDir::currentPath();
    const struct
    {
        const char *what;
        bool besideTheStartFolder;
    } cases[] = {{"help.rcc in ../resources", true}, {"no help.rcc anywhere", false}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        QTemporaryDir top;
        ASSERT_TRUE(QDir(top.path()).mkpath(QStringLiteral("start")));
        ASSERT_TRUE(QDir(top.path()).mkpath(QStringLiteral("resources")));
        if (row.besideTheStartFolder) {
            ASSERT_TRUE(QFile::copy(builtHelpResource(), top.path() + QStringLiteral("/resources/help.rcc")));
        }
        ASSERT_TRUE(QDir::setCurrent(top.path() + QStringLiteral("/start")));
        const QString registered = registerHelpResource();
        // Taken before the branch, so that neither case leaves a message to be counted in the
        // next.
        const QList<UserMessage> messages = takePostedMessages();
        if (row.besideTheStartFolder) {
            EXPECT_EQ(registered, QStringLiteral("../resources/help.rcc"));
            EXPECT_TRUE(messages.isEmpty());
            for (const char *page : {":/help/index.html", ":/help/openingfiles.html", ":/help/mainwindow.html",
                                     ":/help/singleinstance.html"}) {
                QFile file(QString::fromLatin1(page));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
                EXPECT_TRUE(file.readAll().startsWith("<html>")) << page;
            }
            // Without this the pages would outlive the round, and the check after the branch,
            // which expects none in either case, would fail.
            EXPECT_TRUE(QResource::unregisterResource(registered));
        } else {
            EXPECT_TRUE(registered.isEmpty());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].icon, UserMessage::Critical);
            EXPECT_EQ(messages[0].text, QStringLiteral("Could not find help.rcc in application directory."));
            EXPECT_TRUE(messages[0].title.isEmpty());
            // Stricter than isEmpty: an empty string that is not null fails here.
            EXPECT_TRUE(messages[0].details.isNull());
            EXPECT_EQ(messages[0].parent, nullptr);
        }
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/help/index.html")));
        // The temporary folder is deleted at the end of this loop body, so the process must have
        // left it by then.
        ASSERT_TRUE(QDir::setCurrent(savedCurrent));
    }
}

} // namespace

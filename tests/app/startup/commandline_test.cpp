/*
 * Feeds argument lists to readCommandLine and compares what a caller reads from the result: the
 * arguments left over, the file, the forced flag and handsOver(). The program's name heads each
 * list, so the file is the first argument after it that is not exactly --force. The rows are
 * independent of each other, and the notice for a second instance is compared as fixed text.
 */
#include "app/startup/commandline.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase
{
    const char *what;
    QStringList arguments;
    QString startFolder;
    // Without any --force, but with the file spelt as it was given: b.utcfg stays relative here
    // while the file becomes /start/b.utcfg.
    QStringList remaining;
    // Absolute, with dots resolved. QString compares null and empty as equal, so a row without a
    // file accepts either.
    QString file;
    bool forced;
};

TEST(CommandLineTest, choosesTheFileAbsoluteFromTheStartFolderAndHandsOverUnlessForced)
{
    const QString program = QStringLiteral("quillon");
    const CommandLineCase cases[] = {
        {"no argument", {program}, "/start", {program}, QString(), false},
        {"a file", {program, "/data/a.utdata"}, "/start", {program, "/data/a.utdata"}, "/data/a.utdata", false},
        {"--force before the file",
         {program, "--force", "/data/a.utdata"},
         "/start",
         {program, "/data/a.utdata"},
         "/data/a.utdata",
         true},
        {"--force after the file",
         {program, "/data/a.utdata", "--force"},
         "/start",
         {program, "/data/a.utdata"},
         "/data/a.utdata",
         true},
        {"--force twice",
         {program, "--force", "b.utcfg", "--force"},
         "/start",
         {program, "b.utcfg"},
         "/start/b.utcfg",
         true},
        {"--force alone", {program, "--force"}, "/start", {program}, QString(), true},
        {"a relative path given from another folder",
         {program, "sub/../c.utsession"},
         "/home/user/elsewhere",
         {program, "sub/../c.utsession"},
         "/home/user/elsewhere/c.utsession",
         false},
        {"the option is case-sensitive", {program, "--FORCE"}, "/start", {program, "--FORCE"}, "/start/--FORCE", false},
        {"only the first argument is the file",
         {program, "/data/a.utdata", "/data/b.utdata"},
         "/start",
         {program, "/data/a.utdata", "/data/b.utdata"},
         "/data/a.utdata",
         false},
    };
    for (const CommandLineCase &row : cases) {
        SCOPED_TRACE(row.what);
        const CommandLine line = readCommandLine(row.arguments, row.startFolder);
        EXPECT_EQ(line.arguments, row.remaining);
        EXPECT_EQ(line.file, row.file);
        EXPECT_EQ(line.forced, row.forced);
        // Follows the flag alone: the row with no argument hands over too.
        EXPECT_EQ(line.handsOver(), !row.forced);
    }
}

TEST(CommandLineTest, theSecondInstanceNoticeNamesTheApplicationTwice)
{
    EXPECT_EQ(secondInstanceNotice(),
              QStringLiteral("Another instance of Quillon+ is running.\nActivating existing Quillon+ window.\n"));
}

} // namespace

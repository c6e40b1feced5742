// The real program started, shown and closed as a person does it: on the X
// server of the test run, with a user of its own, its window closed through
// the window manager protocol.
#include "common/programprocess.h"
#include "common/programuser.h"
#include "common/programwindows.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/xtoplevels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPair>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

class ProgramLifecycleWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!RealWindows::available())
            GTEST_SKIP() << "starts the program on the X server of test.sh";
        ASSERT_TRUE(user.isValid());
    }

    // The program started without a file, once its event loop runs.
    std::unique_ptr<ProgramProcess> startProgram(const QString &program = ProgramProcess::programPath())
    {
        return startProgramWith({}, program);
    }

    // Started with the arguments and these variables of its environment.
    std::unique_ptr<ProgramProcess> startProgramWith(const QStringList &arguments,
                                                     const QString &program = ProgramProcess::programPath(),
                                                     const QList<QPair<QString, QString>> &environment = {})
    {
        auto process = std::make_unique<ProgramProcess>(user, QStringLiteral("xcb"));
        for (const auto &variable : environment)
            process->setEnvironmentValue(variable.first, variable.second);
        process->start(arguments, program);
        EXPECT_TRUE(process->waitForOutput("STARTING EXEC...")) << process->standardOutput().constData();
        return process;
    }

    // The folder the process works in.
    static QString currentFolderOf(const ProgramProcess &process)
    {
        return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(process.pid())).canonicalFilePath();
    }

    ProgramUser user;
};

// The thread names of the log lines that hold the texts, in this order: one
// empty name for a text that is missing or comes before the one before it.
QStringList threadsOfLogLines(const QByteArray &output, const QStringList &texts)
{
    QStringList threads;
    int from = 0;
    for (const QString &text : texts) {
        const QRegularExpression line(QStringLiteral("INFO thread:\"([^\"]+)\" - \n*")
                                      + QRegularExpression::escape(text));
        const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(output), from);
        threads << match.captured(1);
        if (match.hasMatch())
            from = match.capturedEnd();
    }
    return threads;
}

} // namespace

TEST_F(ProgramLifecycleWindowTest, closingItsWindowShutsTheProgramDownInOrder)
{
    const std::unique_ptr<ProgramProcess> program = startProgram();
    const QList<XTopLevels::TopLevel> windows = ProgramWindows::waitForWindows(*program, 1);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first().title, ProgramWindows::title());

    ASSERT_TRUE(ProgramWindows::closeAllAndWait(*program));
    EXPECT_EQ(program->exitCode(), 0);
    // No warning, of the program or of Qt, on the way.
    EXPECT_EQ(program->standardError(), QByteArray());
    const QStringList steps{QStringLiteral("STARTING INIT..."),
                            QStringLiteral("HCL INIT..."),
                            QStringLiteral("STEP 2 ParamSys init"),
                            QStringLiteral("QuillonM5: Loading preferences ..."),
                            QStringLiteral("STARTING EXEC..."),
                            QStringLiteral("DeInit() paramsys"),
                            QStringLiteral("Finished.")};
    const QStringList threads = threadsOfLogLines(program->standardOutput(), steps);
    // All in order, all in the one interface thread.
    ASSERT_FALSE(threads.first().isEmpty()) << program->standardOutput().constData();
    QStringList interfaceThread;
    for (int i = 0; i < steps.size(); ++i)
        interfaceThread << threads.first();
    EXPECT_EQ(threads, interfaceThread) << program->standardOutput().constData();
    // What the closing window stored for the next run.
    const QSettings store(user.settingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(store.value(QStringLiteral("geometry")).toByteArray().isEmpty());
    EXPECT_FALSE(store.value(QStringLiteral("state")).toByteArray().isEmpty());
}

TEST_F(ProgramLifecycleWindowTest, withoutItsHelpResourceItPostsOneCriticalMessageAndStillShowsItsWindow)
{
    // The program alone in a folder, its libraries found through its run path.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("quillon"));
    ASSERT_TRUE(QFile::copy(ProgramProcess::programPath(), program));
    ASSERT_TRUE(QFile::exists(QFileInfo(ProgramProcess::programPath()).dir().filePath(QStringLiteral("help.rcc"))));

    const std::unique_ptr<ProgramProcess> process = startProgram(program);
    const QList<XTopLevels::TopLevel> windows = ProgramWindows::waitForWindows(*process, 2);
    ASSERT_EQ(windows.size(), 2);
    ASSERT_EQ(ProgramWindows::titles(windows), (QStringList{QStringLiteral("Quillon+"), ProgramWindows::title()}));
    const XTopLevels::TopLevel box = windows.at(windows.at(0).title == ProgramWindows::title() ? 1 : 0);
    // Its critical icon and its text, as the reference shows them.
    const QImage picture = Screenshots::grabAt(box.id, QPoint(1200, 1000));
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_SCREENS_FOLDER "/missingHelpMessage.png")));
    // The message waits for its answer; once it is closed no other comes.
    ASSERT_TRUE(XTopLevels::requestClose(box.id));
    EXPECT_TRUE(ProgramWindows::waitForTitles(*process, {ProgramWindows::title()}));
    QTest::qWait(500);
    EXPECT_EQ(ProgramWindows::titles(XTopLevels::mappedWindowsOf(process->pid())),
              QStringList{ProgramWindows::title()});
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(*process));
    EXPECT_EQ(process->exitCode(), 0);
}

TEST_F(ProgramLifecycleWindowTest, aFirstRunMakesTheUserFilesFolderWithItsPaletteFolderAndTheNextWorksInIt)
{
    ASSERT_FALSE(QFileInfo::exists(user.userFilesFolder()));
    {
        const std::unique_ptr<ProgramProcess> first = startProgram();
        ASSERT_EQ(ProgramWindows::waitForWindows(*first, 1).size(), 1);
        EXPECT_TRUE(QFileInfo(user.userFilesFolder() + QStringLiteral("/db/palettes")).isDir());
        // The folder did not exist when this run chose its current folder.
        EXPECT_EQ(currentFolderOf(*first), QFileInfo(user.home()).canonicalFilePath());
        EXPECT_TRUE(ProgramWindows::closeAllAndWait(*first));
    }
    const std::unique_ptr<ProgramProcess> next = startProgram();
    ASSERT_EQ(ProgramWindows::waitForWindows(*next, 1).size(), 1);
    EXPECT_EQ(currentFolderOf(*next), QFileInfo(user.userFilesFolder()).canonicalFilePath());
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(*next));
}

TEST_F(ProgramLifecycleWindowTest, theSettingsStoreOfOneRunIsReadByTheNext)
{
    {
        const std::unique_ptr<ProgramProcess> first = startProgram();
        ASSERT_EQ(ProgramWindows::waitForWindows(*first, 1).size(), 1);
        ASSERT_TRUE(ProgramWindows::closeAllAndWait(*first));
    }
    {
        // The log level as the program stores it: errors only.
        QSettings store(user.settingsFile(), QSettings::IniFormat);
        ASSERT_TRUE(store.contains(QStringLiteral("geometry")));
        store.setValue(QStringLiteral("diagnostics/logLevel"), 4);
    }
    auto next = std::make_unique<ProgramProcess>(user, QStringLiteral("xcb"));
    next->start({});
    ASSERT_EQ(ProgramWindows::waitForWindows(*next, 1).size(), 1);
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(*next));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(next->standardOutput(), QByteArray());
}

TEST_F(ProgramLifecycleWindowTest, aWarningLoggedBeforeTheLogLevelIsReadReachesStandardError)
{
    // Without a private runtime folder the single-instance lock is logged
    // as missing, before the settings that hold the level are read. Files
    // stand where Qt looks for the folder, and where it falls back to.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const passwd *account = ::getpwuid(::geteuid());
    const QString fallback = QStringLiteral("runtime-") + QString::fromLocal8Bit(account ? account->pw_name : "");
    for (const QString &name : {QStringLiteral("runtime"), fallback}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::unique_ptr<ProgramProcess> process =
        startProgramWith({}, ProgramProcess::programPath(),
                         {{QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime"))},
                          {QStringLiteral("TMPDIR"), folder.path()}});
    ASSERT_EQ(ProgramWindows::waitForWindows(*process, 1).size(), 1);
    EXPECT_TRUE(process->standardError().contains("ERROR thread:")
                && process->standardError().contains("There is no private runtime folder for the single-instance lock"))
        << process->standardError().constData();
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(*process));
}

TEST_F(ProgramLifecycleWindowTest, aFileOnTheCommandLineThatDoesNotOpenGivesAMessageBesideTheEmptyWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString session = folder.filePath(QStringLiteral("saved.utsession"));
    QFile sessionFile(session);
    ASSERT_TRUE(sessionFile.open(QIODevice::WriteOnly));
    sessionFile.write("<layout/>");
    sessionFile.close();
    // The box's title tells the case; its text, which names the file, is
    // what the window posts for the path (tests/app/window).
    const struct
    {
        const char *name;
        QString path;
        const char *boxTitle;
    } cases[] = {
        {"a path that does not exist", folder.filePath(QStringLiteral("no/such.utdata")), "Quillon+"},
        // Loaded as a session, which this file is not.
        {"a session file", session, "Error loading session"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ProgramProcess> process = startProgramWith({c.path});
        EXPECT_TRUE(ProgramWindows::waitForTitles(*process, {ProgramWindows::title(), QLatin1String(c.boxTitle)}))
            << qPrintable(ProgramWindows::titles(XTopLevels::mappedWindowsOf(process->pid())).join(QLatin1Char(',')));
        EXPECT_TRUE(ProgramWindows::closeAllAndWait(*process));
        EXPECT_EQ(process->exitCode(), 0);
    }
}

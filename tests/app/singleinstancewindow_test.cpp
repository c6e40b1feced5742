// One running instance per user, shown with real processes of the program:
// further starts hand their file over, "--force" starts a second instance,
// a killed instance leaves the next start free, and one that does not answer
// is reported. Windows and titles are read from the X server.
#include "common/programfilefixture.h"
#include "common/programprocess.h"
#include "common/programwindows.h"
#include "common/xtoplevels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The libraries of the folders above the support library and the hand-over:
// the tests link them, the program does not.
const char *const kFolderLibraries[] = {
    "libhcl.so",   "libparam.so",  "libconfig.so", "libdocument.so", "libcompute.so", "libsupportwidgets.so",
    "libviews.so", "liblayout.so", "libgui.so",    "libapp.so"};

const QByteArray kNotice = "Another instance of Quillon+ is running.\nActivating existing Quillon+ window.\n";
const QString kInstanceId = QStringLiteral("halvorne_quillonplus");

class SingleInstanceWindowTest : public ProgramFileFixture
{
protected:
    void SetUp() override
    {
        ProgramFileFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        writeConfiguration(QStringLiteral("first.utcfg"));
        writeConfiguration(QStringLiteral("second.utcfg"));
    }

    // A start of the program for the user; with the running instance's
    // window shown when it becomes the running instance.
    ProgramProcess &start(const QStringList &arguments, const QString &startFolder = QString(),
                          const std::vector<std::pair<const char *, const char *>> &environment = {})
    {
        m_processes.push_back(std::make_unique<ProgramProcess>(user, QStringLiteral("xcb")));
        if (!startFolder.isEmpty())
            m_processes.back()->setStartFolder(startFolder);
        for (const auto &variable : environment)
            m_processes.back()->setEnvironmentValue(QLatin1String(variable.first), QLatin1String(variable.second));
        m_processes.back()->start(arguments);
        return *m_processes.back();
    }

    ProgramProcess &startInstance(const QStringList &arguments, const QString &title = ProgramWindows::title())
    {
        ProgramProcess &process = start(arguments);
        EXPECT_TRUE(ProgramWindows::waitForTitles(process, {title})) << process.standardOutput().constData();
        return process;
    }

    // A further start that hands over and ends by itself.
    ProgramProcess &handOver(const QStringList &arguments)
    {
        ProgramProcess &process = start(arguments);
        EXPECT_TRUE(process.waitForEnd());
        return process;
    }

private:
    std::vector<std::unique_ptr<ProgramProcess>> m_processes;
};

mode_t fileModeOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode;
}

} // namespace

TEST_F(SingleInstanceWindowTest, aFurtherStartHandsItsFileToTheRunningInstanceWhichOpensItInANewWindowWhenItShowsOne)
{
    ProgramProcess &running = startInstance({});

    ProgramProcess &first = handOver({pathOf(QStringLiteral("first.utcfg"))});
    EXPECT_EQ(first.standardOutput(), kNotice);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(ProgramWindows::waitForTitles(running, {ProgramWindows::title(QStringLiteral("first.utcfg"))}, 5000))
        << ProgramWindows::titles(XTopLevels::mappedWindowsOf(running.pid())).join(QLatin1Char('|')).toStdString();

    // A name relative to the folder the further start was started in.
    ProgramProcess &second = start({QStringLiteral("second.utcfg")}, m_folder.path());
    EXPECT_TRUE(second.waitForEnd());
    EXPECT_EQ(second.standardOutput(), kNotice);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(ProgramWindows::waitForTitles(
        running,
        {ProgramWindows::title(QStringLiteral("first.utcfg")), ProgramWindows::title(QStringLiteral("second.utcfg"))}))
        << ProgramWindows::titles(XTopLevels::mappedWindowsOf(running.pid())).join(QLatin1Char('|')).toStdString();
    // The new window stays in front once the receiver has handled the message.
    QTest::qWait(500);
    EXPECT_EQ(ProgramWindows::frontTitle(running), ProgramWindows::title(QStringLiteral("second.utcfg")));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

TEST_F(SingleInstanceWindowTest, aFurtherStartWithoutAFileOpensNothing)
{
    const QString title = ProgramWindows::title(QStringLiteral("first.utcfg"));
    ProgramProcess &running = startInstance({pathOf(QStringLiteral("first.utcfg"))}, title);
    const QList<XTopLevels::TopLevel> before = XTopLevels::mappedWindowsOf(running.pid());

    ProgramProcess &further = handOver({});
    EXPECT_EQ(further.standardOutput(), kNotice);
    EXPECT_EQ(further.exitCode(), 0);
    QTest::qWait(500);
    const QList<XTopLevels::TopLevel> after = XTopLevels::mappedWindowsOf(running.pid());
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().id, before.first().id);
    EXPECT_EQ(after.first().title, title);
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

// A further start loads what the hand-over needs and nothing of the model,
// the views or the window: no parameter tree is built, no preferences read.
// The dynamic loader names every library it loads (LD_DEBUG).
TEST_F(SingleInstanceWindowTest, aFurtherStartLoadsNoLibraryOfTheModelOrOfTheWindow)
{
    ProgramProcess &running = startInstance({});
    ProgramProcess &further = start({pathOf(QStringLiteral("first.utcfg"))}, QString(), {{"LD_DEBUG", "libs"}});
    ASSERT_TRUE(further.waitForEnd());
    EXPECT_EQ(further.exitCode(), 0);
    const QByteArray loaded = further.standardError();
    EXPECT_TRUE(loaded.contains("libappinstance.so")) << loaded.constData();
    for (const char *library : kFolderLibraries)
        EXPECT_FALSE(loaded.contains(library)) << library;
    EXPECT_FALSE(loaded.contains("libquillonprogram.so"));
    EXPECT_TRUE(ProgramWindows::waitForTitles(running, {ProgramWindows::title(QStringLiteral("first.utcfg"))}, 5000));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

// The running instance loads the rest of the program as one library and
// none of the folders' own: a folder's library beside it would hold a second
// copy of every singleton of that folder.
TEST_F(SingleInstanceWindowTest, theRunningInstanceLoadsTheProgramAsOneLibrary)
{
    ProgramProcess &running = start({}, QString(), {{"LD_DEBUG", "libs"}});
    ASSERT_TRUE(ProgramWindows::waitForTitles(running, {ProgramWindows::title()}));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
    const QByteArray loaded = running.standardError();
    EXPECT_TRUE(loaded.contains("libquillonprogram.so")) << loaded.constData();
    EXPECT_TRUE(loaded.contains("libappinstance.so"));
    for (const char *library : kFolderLibraries)
        EXPECT_FALSE(loaded.contains(library)) << library;
}

// The running instance's window takes the program's icon, all three sizes,
// although the start decodes it only once the window has painted.
TEST_F(SingleInstanceWindowTest, theRunningInstancesWindowTakesTheThreeIconSizes)
{
    ProgramProcess &running = startInstance({});
    const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(running.pid());
    ASSERT_EQ(windows.size(), 1);
    QList<QSize> sizes;
    for (int attempt = 0; attempt < 50 && sizes.isEmpty(); ++attempt) {
        QTest::qWait(100);
        sizes = XTopLevels::iconSizesOf(windows.first().id);
    }
    std::sort(sizes.begin(), sizes.end(), [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(256, 256)}));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

// The window that shows the file handed over stands in front of the
// program's other windows; a message without a file raises the receiver.
TEST_F(SingleInstanceWindowTest, aFurtherStartBringsTheWindowThatShowsItsFileToTheFront)
{
    ProgramProcess &running =
        startInstance({pathOf(QStringLiteral("first.utcfg"))}, ProgramWindows::title(QStringLiteral("first.utcfg")));
    const unsigned long receiver = XTopLevels::mappedWindowsOf(running.pid()).value(0).id;
    EXPECT_EQ(handOver({pathOf(QStringLiteral("second.utcfg"))}).exitCode(), 0);
    ASSERT_EQ(ProgramWindows::waitForWindows(running, 2).size(), 2);
    EXPECT_TRUE(waitUntil(
        [&] { return ProgramWindows::frontTitle(running) == ProgramWindows::title(QStringLiteral("second.utcfg")); },
        5000));

    EXPECT_EQ(handOver({}).exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return XTopLevels::mappedWindowsOf(running.pid()).last().id == receiver; }, 5000));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

TEST_F(SingleInstanceWindowTest, withForceASecondInstanceRunsAndReceivesNothing)
{
    ProgramProcess &running = startInstance({});
    // "--force" after the file: the file is still the first argument.
    const QString forcedTitle = ProgramWindows::title(QStringLiteral("second.utcfg"));
    ProgramProcess &forced =
        startInstance({pathOf(QStringLiteral("second.utcfg")), QStringLiteral("--force")}, forcedTitle);
    EXPECT_TRUE(forced.waitForOutput("STARTING EXEC..."));
    EXPECT_FALSE(forced.standardOutput().contains(kNotice));

    // The first instance keeps the channel.
    ProgramProcess &further = handOver({pathOf(QStringLiteral("first.utcfg"))});
    EXPECT_EQ(further.standardOutput(), kNotice);
    EXPECT_EQ(further.exitCode(), 0);
    EXPECT_TRUE(ProgramWindows::waitForTitles(running, {ProgramWindows::title(QStringLiteral("first.utcfg"))}));
    QTest::qWait(300);
    EXPECT_EQ(ProgramWindows::titles(XTopLevels::mappedWindowsOf(forced.pid())), QStringList{forcedTitle});
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(forced));
    EXPECT_EQ(forced.exitCode(), 0);
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
}

TEST_F(SingleInstanceWindowTest, afterTheRunningInstanceWasKilledTheNextStartBecomesTheRunningInstance)
{
    ProgramProcess &killed = startInstance({});
    ASSERT_EQ(::kill(pid_t(killed.pid()), SIGKILL), 0);
    ASSERT_TRUE(killed.waitForEnd());

    const QString title = ProgramWindows::title(QStringLiteral("first.utcfg"));
    ProgramProcess &next = startInstance({pathOf(QStringLiteral("first.utcfg"))}, title);
    EXPECT_FALSE(next.standardOutput().contains(kNotice));
    // It listens: a further start reaches it.
    ProgramProcess &further = handOver({pathOf(QStringLiteral("second.utcfg"))});
    EXPECT_EQ(further.standardOutput(), kNotice);
    EXPECT_EQ(further.exitCode(), 0);
    EXPECT_TRUE(ProgramWindows::waitForTitles(next, {title, ProgramWindows::title(QStringLiteral("second.utcfg"))}));
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(next));
}

TEST_F(SingleInstanceWindowTest, aFurtherStartThatIsNotAnsweredSaysSoNamingTheFileAndFails)
{
    ProgramProcess &stopped = startInstance({});
    ASSERT_EQ(::kill(pid_t(stopped.pid()), SIGSTOP), 0);
    QElapsedTimer elapsed;
    elapsed.start();
    const QString file = pathOf(QStringLiteral("first.utcfg"));
    ProgramProcess &further = start({file});
    EXPECT_TRUE(further.waitForEnd(10000));
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_NE(further.exitCode(), 0);
    EXPECT_EQ(further.standardOutput(), kNotice);
    EXPECT_TRUE(further.standardError().contains(QFile::encodeName(file))) << further.standardError().constData();
    ASSERT_EQ(::kill(pid_t(stopped.pid()), SIGCONT), 0);
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(stopped));
}

// Once the instance runs again, a file that the further start reported as not
// opened stays so.
TEST_F(SingleInstanceWindowTest, aFileReportedNotOpenedIsNotOpenedWhenTheInstanceRunsAgain)
{
    ProgramProcess &stopped = startInstance({});
    ASSERT_EQ(::kill(pid_t(stopped.pid()), SIGSTOP), 0);
    ProgramProcess &further = start({pathOf(QStringLiteral("first.utcfg"))});
    ASSERT_TRUE(further.waitForEnd(10000));
    ASSERT_NE(further.exitCode(), 0);

    ASSERT_EQ(::kill(pid_t(stopped.pid()), SIGCONT), 0);
    QTest::qWait(1500);
    EXPECT_EQ(ProgramWindows::titles(XTopLevels::mappedWindowsOf(stopped.pid())), QStringList{ProgramWindows::title()});
    EXPECT_TRUE(ProgramWindows::closeAllAndWait(stopped));
}

TEST_F(SingleInstanceWindowTest, theLockAndTheSocketLiveInThePrivateRuntimeFolderWhileTheInstanceRuns)
{
    const QDir runtime(user.runtimeFolder());
    const QString lock = runtime.filePath(kInstanceId + QStringLiteral(".lock"));
    const QString socket = runtime.filePath(kInstanceId + QStringLiteral(".socket"));
    ProgramProcess &running = startInstance({});

    EXPECT_EQ(fileModeOf(runtime.path()) & 07777, mode_t(0700));
    EXPECT_TRUE(S_ISREG(fileModeOf(lock)));
    EXPECT_EQ(fileModeOf(lock) & 07777, mode_t(0600));
    EXPECT_TRUE(S_ISSOCK(fileModeOf(socket)));
    // Nobody but the user may connect.
    EXPECT_EQ(fileModeOf(socket) & 0077, mode_t(0));
    // The lock names the running process.
    QFile lockFile(lock);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(lockFile.readLine().trimmed().toLongLong(), running.pid());
    lockFile.close();

    EXPECT_TRUE(ProgramWindows::closeAllAndWait(running));
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(QFileInfo::exists(socket));
}

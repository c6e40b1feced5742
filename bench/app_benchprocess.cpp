/*
 * Starts a program with posix_spawn and waits for its end through a process descriptor, turning
 * failures into exceptions. The methods share m_pid: it is positive while a child is still to be
 * reaped, and -1 once that has happened. Whoever reaps the child must reset it, since the system
 * may then give the number to another process, which the destructor would kill.
 */
#include "app_benchprocess.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into the arrays' own buffers, so the texts must outlive the result and stay
// unchanged. The closing null marks the end for posix_spawn: two texts give three entries.
std::vector<char *> pointersTo(std::vector<QByteArray> &texts)
{
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Expects the status of a process that has ended. The signal is tested first because an exit code
// exists only without one; after SIGKILL the text is "was killed by signal 9".
QString describeStatus(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("was killed by signal %1").arg(WTERMSIG(status));
    return QStringLiteral("ended with the exit code %1").arg(WEXITSTATUS(status));
}

} // namespace

BenchProcess::BenchProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    : m_program(program)
{
    // This text is both argv[0] and the path to start: posix_spawn, unlike posix_spawnp, does not
    // search PATH.
    std::vector<QByteArray> argumentTexts{QFileInfo(program).absoluteFilePath().toLocal8Bit()};
    for (const QString &argument : arguments)
        argumentTexts.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentTexts;
    for (const QString &variable : environment.toStringList())
        environmentTexts.push_back(variable.toLocal8Bit());
    std::vector<char *> argv = pointersTo(argumentTexts);
    std::vector<char *> envp = pointersTo(environmentTexts);
    // posix_spawn rather than QProcess: no pipes and no event loop of the
    // bench's own between the start and what it times. What the program
    // prints would bury the figures; its errors still show.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so it is not read from errno.
    if (error != 0) {
        m_pid = -1;
        throw std::runtime_error(
            describe(QStringLiteral("cannot be started: %1").arg(QString::fromLocal8Bit(std::strerror(error))))
                .toStdString());
    }
}

BenchProcess::~BenchProcess()
{
    // Also keeps -1 from kill(), which would signal every process the bench may reach.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    // Without this wait the killed child would remain a zombie until the bench ends.
    waitpid(m_pid, &status, 0);
}

void BenchProcess::checkRunning()
{
    int status = 0;
    if (m_pid <= 0)
        throw std::runtime_error(describe(QStringLiteral("has ended already")).toStdString());
    // With WNOHANG the result is 0 while the child runs; its pid means that this very call has
    // reaped it.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        throw std::runtime_error(describe(describeStatus(status) + QStringLiteral(" too early")).toStdString());
    }
}

void BenchProcess::waitForSuccess(int timeoutMs)
{
    if (m_pid <= 0)
        throw std::runtime_error(describe(QStringLiteral("has ended already")).toStdString());
    // The descriptor of the process becomes readable the moment it ends: no
    // polling interval in the figures.
    // (glibc 2.36 declares pidfd_open without C linkage for C++.)
    const int exitFd = int(syscall(SYS_pidfd_open, m_pid, 0));
    if (exitFd < 0)
        throw std::runtime_error(
            describe(QStringLiteral("cannot be awaited: %1").arg(QString::fromLocal8Bit(std::strerror(errno))))
                .toStdString());
    pollfd ended{exitFd, POLLIN, 0};
    const int ready = poll(&ended, 1, timeoutMs);
    close(exitFd);
    // m_pid stays set here, so the destructor still kills and reaps the program that outlasted its
    // time.
    if (ready <= 0)
        throw std::runtime_error(describe(QStringLiteral("did not end within %1 ms").arg(timeoutMs)).toStdString());
    int status = 0;
    // The process has ended by now, so this fetches the status and reaps it without a real wait.
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(describe(describeStatus(status)).toStdString());
}

QString BenchProcess::describe(const QString &what) const
{
    return QStringLiteral("%1 %2").arg(m_program, what);
}

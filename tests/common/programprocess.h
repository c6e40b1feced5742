#pragma once

#include "programuser.h"
#include "waituntil.h"

#include <QCoreApplication>
#include <QProcess>

#include <signal.h>

// The real program, build/app/quillon, started for a user as a person would
// start it, with what it writes on standard output and standard error kept.
// A process still running at the end is continued (it may be stopped) and
// killed.
class ProgramProcess
{
public:
    // Beside the test executable's build/tests/app.
    static QString programPath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/quillon");
    }

    // Every start in the Fusion style, so that pictures match between machines.
    static QStringList styleArguments() { return {QStringLiteral("-style"), QStringLiteral("Fusion")}; }

    ProgramProcess(const ProgramUser &user, const QString &platform)
    {
        m_process.setProcessEnvironment(user.environment(platform));
        m_process.setWorkingDirectory(user.home());
    }

    ~ProgramProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid(), SIGCONT);
        m_process.kill();
        m_process.waitForFinished();
    }

    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    // One variable of its environment, set before the start.
    void setEnvironmentValue(const QString &name, const QString &value)
    {
        QProcessEnvironment environment = m_process.processEnvironment();
        environment.insert(name, value);
        m_process.setProcessEnvironment(environment);
    }

    // What it writes on standard error goes to standard output, in the
    // order written: set before the start.
    void mergeOutputChannels() { m_process.setProcessChannelMode(QProcess::MergedChannels); }

    // The folder it is started in; the user's home unless set.
    void setStartFolder(const QString &folder) { m_process.setWorkingDirectory(folder); }

    void start(const QStringList &arguments, const QString &program = programPath())
    {
        m_process.start(program, styleArguments() + arguments);
    }

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // Everything written so far.
    QByteArray standardOutput()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }
    QByteArray standardError()
    {
        m_error += m_process.readAllStandardError();
        return m_error;
    }

    bool waitForOutput(const QByteArray &text, int timeoutMs = 30000)
    {
        return waitUntil([&] { return standardOutput().contains(text) || !isRunning(); }, timeoutMs)
            && standardOutput().contains(text);
    }

    // Whether it ended by itself within the time.
    bool waitForEnd(int timeoutMs = 30000)
    {
        const bool ended = waitUntil([&] { return !isRunning(); }, timeoutMs);
        standardOutput();
        standardError();
        return ended;
    }

    // The exit code of a process that ended normally; -1 otherwise.
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_error;
};

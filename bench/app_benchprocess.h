#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class QProcessEnvironment;

// A program a benchmark starts and waits for, with an environment of its own.
// Whatever goes wrong (it cannot start, it ends too early or with a failure,
// it outlasts its time) throws std::runtime_error naming the program; one
// still running when the object goes is killed and reaped.
class BenchProcess
{
public:
    BenchProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
    ~BenchProcess();
    BenchProcess(const BenchProcess &) = delete;
    BenchProcess &operator=(const BenchProcess &) = delete;

    // Throws when the program has ended: a program that is awaited must still
    // run.
    void checkRunning();
    pid_t pid() const { return m_pid; }
    // Waits until the program ends with the exit code 0.
    void waitForSuccess(int timeoutMs);

private:
    QString describe(const QString &what) const;

    const QString m_program;
    pid_t m_pid = -1;
};

#include "supporttesthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFd(int fd)
{
    QByteArray bytes;
    lseek(fd, 0, SEEK_SET);
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    return bytes;
}

int makeTempFd()
{
    char pattern[] = "/tmp/quillon-capture-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    unlink(pattern);
    return fd;
}

void flushAll()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
}

} // namespace

CapturedOutput captureOutput(const std::function<void()> &code)
{
    flushAll();
    const int outFile = makeTempFd();
    const int errFile = makeTempFd();
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    auto restore = [&] {
        flushAll();
        dup2(savedOut, STDOUT_FILENO);
        dup2(savedErr, STDERR_FILENO);
        close(savedOut);
        close(savedErr);
    };
    try {
        code();
    } catch (...) {
        restore();
        close(outFile);
        close(errFile);
        throw;
    }
    restore();
    CapturedOutput result{readFd(outFile), readFd(errFile)};
    close(outFile);
    close(errFile);
    return result;
}

void useTestSettings()
{
    static QTemporaryDir *dir = nullptr;
    if (dir)
        return;
    dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/quillon-support-settings-XXXXXX"));
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir->path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, dir->path() + QStringLiteral("/system"));
    }
    QCoreApplication::setOrganizationName(QStringLiteral("quillon-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("support-tests"));
    std::atexit([] { delete dir; });
}

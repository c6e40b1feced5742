#include "support/logging.h"

#include "support/threadcancelguard.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <iostream>

namespace {

// The level until setupLogging has read the stored one. Constant
// initialisation: valid before any other static initialiser runs.
constexpr int kUnreadLevel = 9999;
std::atomic<int> g_logLevel{kUnreadLevel};

std::atomic<LogErrorObserver> g_errorObserver{nullptr};

constexpr int kFirstErrorLevel = 4;
// Before the level is read, warnings and worse are written all the same: the
// start-up may end before it reads the level, and its lines tell why.
constexpr int kFirstEarlyLevel = 3;

void tellErrorObserver(int level, const QString &message)
{
    if (level < kFirstErrorLevel)
        return;
    if (const LogErrorObserver observer = g_errorObserver.load())
        observer(level, message);
}

// The body of a text writer's line: thread name, then message (16 characters).
const QLatin1String kLineFormat("thread:\"%1\" - %2");
// The one-character line end of the text writers.
constexpr char kLineEnd = '\n';
// The settings key of the level (20 characters).
const QLatin1String kLevelKey("diagnostics/logLevel");

// The printf-style writers write when the level is at or below this one.
constexpr int kPrintfGate = 3;
// Room for the formatted printf message, terminating zero included.
constexpr int kPrintfRoom = 4096;

// Whether a writer of the level writes; gate is the level that the
// configured one is compared with (the writer's own, or the printf gate).
bool writes(int level, int gate)
{
    const int configured = g_logLevel.load(std::memory_order_relaxed);
    if (configured == kUnreadLevel)
        return level >= kFirstEarlyLevel;
    return configured <= gate;
}

// Line prefixes by level; each one character longer than the level's name
// in logLevelNames.
constexpr const char *kPrefixes[6] = {"TRACE ", "DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL "};
constexpr int kPrefixLengths[6] = {6, 6, 5, 5, 6, 6};

std::ostream &streamOf(int level)
{
    return level <= 2 ? std::cout : std::cerr;
}

void writeText(int level, const QString &message)
{
    tellErrorObserver(level, message);
    if (!writes(level, level))
        return;
    ThreadCancelGuard guard;
    QByteArray &buffer = threadLogBuffer();
    const char *threadName = currentThreadLogName();
    // One pass over the format: place markers inside the thread name or the
    // message are not expanded.
    const QByteArray body = QString(kLineFormat).arg(QString::fromLocal8Bit(threadName), message).toLocal8Bit();
    buffer.resize(0);
    buffer.append(kPrefixes[level], kPrefixLengths[level]);
    buffer.append(body);
    buffer.append(kLineEnd);
    std::ostream &stream = streamOf(level);
    stream << buffer.constData();
    stream.flush();
}

void writePrintf(int level, const char *format, va_list args)
{
    const int prefixLength = kPrefixLengths[level];
    QByteArray &buffer = threadLogBuffer();
    buffer.resize(0);
    buffer.append(kPrefixes[level], prefixLength);
    buffer.resize(prefixLength + kPrintfRoom + 1);
    char *data = buffer.data();
    int n = std::vsnprintf(data + prefixLength, kPrintfRoom, format, args);
    n = std::clamp(n, 0, kPrintfRoom - 1);
    data[prefixLength + n] = '\n';
    data[prefixLength + n + 1] = '\0';
    std::ostream &stream = streamOf(level);
    stream << buffer.constData();
    stream.flush();
}

// The formatted message alone, for the error observer.
void observePrintf(int level, const char *format, va_list args)
{
    if (level < kFirstErrorLevel || !g_errorObserver.load())
        return;
    char text[kPrintfRoom];
    std::vsnprintf(text, sizeof text, format, args);
    tellErrorObserver(level, QString::fromLocal8Bit(text));
}

} // namespace

#define QUILLON_DEFINE_PRINTF_WRITER(name, level)                                                                      \
    void name(const char *format, ...)                                                                                 \
    {                                                                                                                  \
        va_list observed;                                                                                              \
        va_start(observed, format);                                                                                    \
        observePrintf(level, format, observed);                                                                        \
        va_end(observed);                                                                                              \
        if (!writes(level, kPrintfGate))                                                                               \
            return;                                                                                                    \
        ThreadCancelGuard guard;                                                                                       \
        va_list args;                                                                                                  \
        va_start(args, format);                                                                                        \
        try {                                                                                                          \
            writePrintf(level, format, args);                                                                          \
        } catch (...) {                                                                                                \
            va_end(args);                                                                                              \
            throw;                                                                                                     \
        }                                                                                                              \
        va_end(args);                                                                                                  \
    }

void logTrace(const QString &message)
{
    writeText(0, message);
}
void logDebug(const QString &message)
{
    writeText(1, message);
}
void logInfo(const QString &message)
{
    writeText(2, message);
}
void logWarning(const QString &message)
{
    writeText(3, message);
}
void logError(const QString &message)
{
    writeText(4, message);
}
void logCritical(const QString &message)
{
    writeText(5, message);
}

QUILLON_DEFINE_PRINTF_WRITER(logTracePrintf, 0)
QUILLON_DEFINE_PRINTF_WRITER(logDebugPrintf, 1)
QUILLON_DEFINE_PRINTF_WRITER(logInfoPrintf, 2)
QUILLON_DEFINE_PRINTF_WRITER(logWarningPrintf, 3)
QUILLON_DEFINE_PRINTF_WRITER(logErrorPrintf, 4)
QUILLON_DEFINE_PRINTF_WRITER(logCriticalPrintf, 5)

#undef QUILLON_DEFINE_PRINTF_WRITER

const char *currentThreadLogName()
{
    // Computed on the thread's first request and never again; destroyed
    // with the thread.
    thread_local const QByteArray name = [] {
        const QThread *thread = QThread::currentThread();
        const QString objectName = thread ? thread->objectName() : QString();
        if (!objectName.isEmpty())
            return objectName.toLocal8Bit();
        return QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    }();
    return name.constData();
}

QByteArray &threadLogBuffer()
{
    thread_local QByteArray buffer = [] {
        QByteArray b;
        b.reserve(4096);
        return b;
    }();
    return buffer;
}

void setLogErrorObserver(LogErrorObserver observer)
{
    g_errorObserver.store(observer);
}

void setupLogging()
{
    const QSettings settings;
    g_logLevel.store(settings.value(kLevelKey, 2).toInt());
}

void setLogLevel(int level)
{
    g_logLevel.store(level);
    QSettings settings;
    settings.setValue(kLevelKey, level);
}

int logLevel()
{
    return g_logLevel.load();
}

const QStringList &logLevelNames()
{
    static const QStringList names{QStringLiteral("TRACE"),  QStringLiteral("DEBUG"), QStringLiteral("INFO"),
                                   QStringLiteral("WARN"),   QStringLiteral("ERROR"), QStringLiteral("FATAL"),
                                   QStringLiteral("SILENCE")};
    return names;
}

void emptyStartupStep()
{
}

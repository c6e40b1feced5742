#pragma once

#include <QtGlobal>

class QByteArray;
class QString;
class QStringList;

// Log writers, one per level: 0 trace, 1 debug, 2 info (standard output),
// 3 warning, 4 error, 5 critical (standard error). A text writer of level N
// writes one line when logLevel() <= N; the line carries the calling thread's
// name. Callable from any thread; they throw nothing of their own.
void logTrace(const QString &message);
void logDebug(const QString &message);
void logInfo(const QString &message);
void logWarning(const QString &message);
void logError(const QString &message);
void logCritical(const QString &message);

// printf-style writers (vsnprintf formatting, messages cut to 4095
// characters, line-feed ended, no thread part). All six are gated at level 3:
// they write when logLevel() <= 3, whatever their own level.
void logTracePrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logDebugPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logInfoPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logWarningPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logErrorPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void logCriticalPrintf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Sees the message of every writer call of level 4 (error) or 5 (critical),
// written or not, before it is written; the printf writers pass the formatted
// message. The test main installs one so that an unexpected error fails the
// test. Null removes it; callable from any thread.
using LogErrorObserver = void (*)(int level, const QString &message);
void setLogErrorObserver(LogErrorObserver observer);

// The calling thread's name for log lines: its QThread object name when that
// was non-empty at the first call, else its thread identifier in decimal.
// Computed once per thread; the pointer stays valid until the thread ends.
const char *currentThreadLogName();

// The calling thread's line buffer (created on first use, 4096 bytes reserved).
QByteArray &threadLogBuffer();

// Reads the level from the default QSettings (key "diagnostics/logLevel",
// default 2). Until it runs the level is 9999, and only the writers of levels
// 3 to 5 write (the printf ones too), whatever level is stored.
void setupLogging();
// Sets the level and stores it in the settings under the same key.
void setLogLevel(int level);
int logLevel();
// The names of the levels by number, 0 to 5, then 6 for silence: what the
// interface offers the user to choose from.
const QStringList &logLevelNames();
// Logging tear-down step, called by the shell after its last line; does nothing.
void emptyStartupStep();

/*
 * Pins down what the log writers put on standard output and standard error, at which level they
 * write, how a line names its thread, and what the error list and the error observer receive. Most
 * tests set a level, run writers inside captureOutput, often in a named QThread so that the thread
 * part is known, and compare the captured bytes with lines built here. The level and its stored
 * setting outlive a single test, so the fixture restores the one and removes the other.
 */
#include "support/logging.h"

#include "supporttesthelpers.h"

#include "common/loggederrors.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

// The key that setupLogging reads and setLogLevel writes. Tests use it to plant a stored level and
// to look at what was stored.
const QString kLevelKey = QStringLiteral("diagnostics/logLevel");

class Logging : public testing::Test
{
protected:
    void SetUp() override
    {
        useTestSettings();
        m_savedLevel = logLevel();
    }
    void TearDown() override
    {
        // setLogLevel also stores the level it is given, so the key is removed after it. The other
        // way round, the restored level would stay in the settings for the next test.
        setLogLevel(m_savedLevel);
        QSettings().remove(kLevelKey);
    }

private:
    int m_savedLevel = 0;
};

// Runs code in a QThread with the given object name (none when empty).
void runInThread(const QString &name, const std::function<void()> &code)
{
    // create() gives a thread that is not yet running, so the name can be set before the code asks
    // for it; a log name is fixed at its first use. wait() must come before the delete, because a
    // running QThread must not be destroyed.
    QThread *thread = QThread::create(code);
    if (!name.isEmpty())
        thread->setObjectName(name);
    thread->start();
    thread->wait();
    delete thread;
}

// The line expected of a text writer: "INFO ", "worker" and "i" give INFO thread:"worker" - i and
// a line feed. The prefix brings its own space. Printf writers add no thread part, so their lines
// are built by hand.
QByteArray textLine(const char *prefix, const QByteArray &thread, const QByteArray &message)
{
    return QByteArray(prefix) + "thread:\"" + thread + "\" - " + message + '\n';
}

using TextWriter = void (*)(const QString &);
using PrintfWriter = void (*)(const char *, ...);

// In these three arrays the index is the level of the writer, from 0 for trace to 5 for critical,
// and the tests compare it with the log level. The order must therefore be the same in all three.
// Writers 0 to 2 go to standard output, 3 to 5 to standard error.
const TextWriter kTextWriters[6] = {logTrace, logDebug, logInfo, logWarning, logError, logCritical};
const PrintfWriter kPrintfWriters[6] = {logTracePrintf,   logDebugPrintf, logInfoPrintf,
                                        logWarningPrintf, logErrorPrintf, logCriticalPrintf};
const char *const kPrefixes[6] = {"TRACE ", "DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL "};

} // namespace

TEST(LoggingBeforeSetup, onlyWarningsAndWorseReachStandardErrorAtTheInitialLevel)
{
    // A fresh process (the threadsafe death-test style re-executes the test
    // binary) has never run setupLogging: level 9999. A line of the start-up
    // that tells why it went wrong must not wait for a level it may never read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, which reports only by its exit code: 2 for another
    // initial level, 3 for text on standard output, 1 for wrong text on standard error. _Exit ends
    // the child at once, without static destructors or exit handlers.
    EXPECT_EXIT(
        {
            if (logLevel() != 9999)
                std::_Exit(2);
            const CapturedOutput captured = captureOutput([] {
                // The text writers run first, so the expected text holds their three lines with a
                // thread part before the three printf lines without one.
                for (TextWriter w : kTextWriters)
                    w(QStringLiteral("text"));
                for (PrintfWriter w : kPrintfWriters)
                    w("printf %d", 1);
            });
            QByteArray expected;
            for (int level = 3; level < 6; ++level)
                expected += textLine(kPrefixes[level], currentThreadLogName(), "text");
            for (int level = 3; level < 6; ++level)
                expected += QByteArray(kPrefixes[level]) + "printf 1\n";
            if (!captured.out.isEmpty())
                std::_Exit(3);
            std::_Exit(captured.err == expected ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Logging, setupWithoutStoredLevelGivesTwo)
{
    // With no stored value the level becomes 2, that of the info writer, so the trace and debug
    // lines below are dropped.
    QSettings().remove(kLevelKey);
    setupLogging();
    EXPECT_EQ(logLevel(), 2);

    const CapturedOutput captured = captureOutput([] {
        runInThread(QStringLiteral("worker"), [] {
            logTrace(QStringLiteral("t"));
            logDebug(QStringLiteral("d"));
            logInfo(QStringLiteral("i"));
            logWarning(QStringLiteral("w"));
            logError(QStringLiteral("e"));
            logCritical(QStringLiteral("c"));
        });
    });
    EXPECT_EQ(captured.out, textLine("INFO ", "worker", "i"));
    EXPECT_EQ(captured.err,
              textLine("WARN ", "worker", "w") + textLine("ERROR ", "worker", "e") + textLine("FATAL ", "worker", "c"));
    // The list holds the bare messages, without prefix or thread part, and a warning is not among
    // them.
    EXPECT_EQ(takeLoggedErrors(), (QStringList{QStringLiteral("e"), QStringLiteral("c")}));
}

TEST_F(Logging, setupReadsStoredLevel)
{
    QSettings().setValue(kLevelKey, 4);
    setupLogging();
    EXPECT_EQ(logLevel(), 4);

    // A level stored as text is read as a number too, and a negative one is not raised to 0.
    QSettings().setValue(kLevelKey, QStringLiteral("-1"));
    setupLogging();
    EXPECT_EQ(logLevel(), -1);
}

TEST_F(Logging, nonNumericStoredLevelGivesZero)
{
    // Text that is not a number gives 0, not the 2 of a missing key, so everything from trace up
    // is then written.
    QSettings().setValue(kLevelKey, QStringLiteral("verbose"));
    setupLogging();
    EXPECT_EQ(logLevel(), 0);
}

TEST_F(Logging, setLogLevelStoresTheLevel)
{
    setLogLevel(5);
    EXPECT_EQ(logLevel(), 5);
    EXPECT_EQ(QSettings().value(kLevelKey).toInt(), 5);
    // A second call replaces the stored value, and a negative level is stored as it is.
    setLogLevel(-1);
    EXPECT_EQ(QSettings().value(kLevelKey).toInt(), -1);
}

TEST_F(Logging, textWritersGateAtTheirOwnLevel)
{
    // Runs from below the lowest writer to above the highest, so both ends are covered: all six
    // lines written, and none.
    for (int level = -1; level <= 6; ++level) {
        setLogLevel(level);
        const CapturedOutput captured = captureOutput([] {
            runInThread(QStringLiteral("gate"), [] {
                for (int w = 0; w < 6; ++w)
                    kTextWriters[w](QStringLiteral("m%1").arg(w));
            });
        });
        QByteArray expectedOut, expectedErr;
        for (int w = 0; w < 6; ++w) {
            // A writer is silent only when the level is above its own. At level 3 the lines m3 to
            // m5 appear and m0 to m2 do not.
            if (level > w)
                continue;
            const QByteArray line = textLine(kPrefixes[w], "gate", "m" + QByteArray::number(w));
            (w <= 2 ? expectedOut : expectedErr) += line;
        }
        EXPECT_EQ(captured.out, expectedOut) << "level " << level;
        EXPECT_EQ(captured.err, expectedErr) << "level " << level;
        // The test's error list takes the errors written or not.
        EXPECT_EQ(takeLoggedErrors(), (QStringList{QStringLiteral("m4"), QStringLiteral("m5")})) << "level " << level;
    }
}

TEST_F(Logging, printfWritersGateAtThree)
{
    for (int level = -1; level <= 6; ++level) {
        setLogLevel(level);
        const CapturedOutput captured = captureOutput([] {
            for (int w = 0; w < 6; ++w)
                kPrintfWriters[w]("p%d %s", w, "x");
        });
        QByteArray expectedOut, expectedErr;
        // The printf writers share one gate instead of having one each: up to level 3 all six
        // write, even trace, and from 4 on none does, not even critical. At level 3 p0 x is
        // written, while the text writer of the same level is silent.
        if (level <= 3) {
            for (int w = 0; w < 6; ++w) {
                const QByteArray line = QByteArray(kPrefixes[w]) + "p" + QByteArray::number(w) + " x\n";
                (w <= 2 ? expectedOut : expectedErr) += line;
            }
        }
        EXPECT_EQ(captured.out, expectedOut) << "level " << level;
        EXPECT_EQ(captured.err, expectedErr) << "level " << level;
        // The list gets the formatted text also at levels where nothing is written, so the gate
        // must not skip the formatting of errors.
        EXPECT_EQ(takeLoggedErrors(), (QStringList{QStringLiteral("p4 x"), QStringLiteral("p5 x")}))
            << "level " << level;
    }
}

TEST_F(Logging, levelFourWritesErrorButNotErrorPrintf)
{
    // At this level the two gates differ: the text error writer still passes its own, while the
    // shared one of the printf writers is shut.
    setLogLevel(4);
    const CapturedOutput captured = captureOutput([] {
        logError(QStringLiteral("text"));
        logErrorPrintf("printf");
        logTracePrintf("printf");
    });
    EXPECT_TRUE(captured.out.isEmpty());
    // The line comes from the test's own thread, whose name is not set here, so only the text
    // around the name is compared. The single line feed shows that neither printf writer added a
    // line.
    EXPECT_TRUE(captured.err.startsWith("ERROR thread:\""));
    EXPECT_TRUE(captured.err.endsWith("\" - text\n"));
    EXPECT_EQ(captured.err.count('\n'), 1);
    EXPECT_EQ(takeLoggedErrors(), (QStringList{QStringLiteral("text"), QStringLiteral("printf")}));
}

namespace {

// Filled by recordObserved, a plain function with no state of its own. The test clears it before
// it logs.
QList<QPair<int, QString>> g_observed;

void recordObserved(int level, const QString &message)
{
    g_observed.append(qMakePair(level, message));
}

} // namespace

TEST_F(Logging, errorObserverSeesEveryErrorWrittenOrNot)
{
    // Level 6 silences all writers, so whatever the observer sees was passed on without being
    // written.
    setLogLevel(6);
    setLogErrorObserver(recordObserved);
    g_observed.clear();
    const CapturedOutput captured = captureOutput([] {
        for (const TextWriter writer : kTextWriters)
            writer(QStringLiteral("text"));
        for (const PrintfWriter writer : kPrintfWriters)
            writer("printf %d", 7);
    });
    setLogErrorObserver(nullptr);
    // This error must not arrive in g_observed; a fifth entry there would fail the comparison.
    logError(QStringLiteral("after removal"));
    // Levels 0 to 3 are not passed on. The order is that of the two loops, and a printf message
    // arrives already formatted.
    const QList<QPair<int, QString>> expected{{4, QStringLiteral("text")},
                                              {5, QStringLiteral("text")},
                                              {4, QStringLiteral("printf 7")},
                                              {5, QStringLiteral("printf 7")}};
    EXPECT_EQ(g_observed, expected);
    EXPECT_TRUE(captured.out.isEmpty());
    EXPECT_TRUE(captured.err.isEmpty());
}

TEST_F(Logging, placeMarkersAreWrittenUnchanged)
{
    setLogLevel(0);
    const CapturedOutput captured = captureOutput([] {
        // QString::arg replaces a marker wherever it stands. If the line were put together by
        // chained arg calls, the message could land in the %2 of the thread name, so both the name
        // and the messages carry markers.
        runInThread(QStringLiteral("name%2"), [] {
            logInfo(QStringLiteral("a %1 b %2 c %3"));
            logError(QStringLiteral("%1%1"));
        });
    });
    EXPECT_EQ(captured.out, textLine("INFO ", "name%2", "a %1 b %2 c %3"));
    EXPECT_EQ(captured.err, textLine("ERROR ", "name%2", "%1%1"));
}

TEST_F(Logging, nonLatinMessageIsWrittenInLocalEncoding)
{
    setLogLevel(0);
    // The dash lies outside Latin-1, so a conversion to Latin-1 would lose it.
    const QString message = QStringLiteral("Fehler: \u00e9cho \u2013 42");
    const CapturedOutput captured =
        captureOutput([&] { runInThread(QStringLiteral("enc"), [&] { logDebug(message); }); });
    EXPECT_EQ(captured.out, textLine("DEBUG ", "enc", message.toLocal8Bit()));
}

TEST_F(Logging, printfMessageIsCutAt4095Characters)
{
    setLogLevel(3);
    // A message of exactly the limit passes whole. The one of 5000 loses its last 905 characters
    // but keeps its line feed.
    const std::string exact(4095, 'a');
    const std::string longer(5000, 'b');
    const CapturedOutput captured = captureOutput([&] {
        logWarningPrintf("%s", exact.c_str());
        logInfoPrintf("%s", longer.c_str());
    });
    EXPECT_EQ(captured.err, QByteArray("WARN ") + QByteArray(exact.c_str()) + '\n');
    EXPECT_EQ(captured.out, QByteArray("INFO ") + QByteArray(4095, 'b') + '\n');
}

TEST_F(Logging, printfWritersFormatLikePrintf)
{
    setLogLevel(3);
    const CapturedOutput captured = captureOutput([] {
        // 3.14159 in %05.1f becomes 003.1, padded with zeros to five characters; 7 in %-3d is
        // followed by two spaces; 255 in %x is ff; and %% leaves one percent sign.
        logCriticalPrintf("thread:\"%s\" - %05.1f|%-3d|%x|%%1", "main", 3.14159, 7, 255);
        logDebugPrintf("%s", "");
    });
    EXPECT_EQ(captured.err, QByteArray("FATAL thread:\"main\" - 003.1|7  |ff|%1\n"));
    // An empty message still gives a line of prefix and line feed.
    EXPECT_EQ(captured.out, QByteArray("DEBUG \n"));
}

TEST_F(Logging, threadNameIsObjectNameAtFirstUse)
{
    QByteArray first, second;
    // The code in the thread needs the pointer that create() returns only later, so it captures
    // this variable by reference. The variable is set before start(), so the code finds a valid
    // pointer.
    QThread *thread = nullptr;
    thread = QThread::create([&] {
        first = currentThreadLogName();
        thread->setObjectName(QStringLiteral("renamed"));
        second = currentThreadLogName();
    });
    thread->setObjectName(QStringLiteral("hcl-worker"));
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_EQ(first, QByteArray("hcl-worker"));
    EXPECT_EQ(second, QByteArray("hcl-worker"));
}

TEST_F(Logging, laterRenameIsNotSeenInLines)
{
    setLogLevel(2);
    QThread *thread = nullptr;
    const CapturedOutput captured = captureOutput([&] {
        thread = QThread::create([&] {
            logInfo(QStringLiteral("one"));
            thread->setObjectName(QStringLiteral("second"));
            logInfo(QStringLiteral("two"));
        });
        thread->setObjectName(QStringLiteral("first"));
        thread->start();
        thread->wait();
        delete thread;
    });
    // Both lines carry the first name, although the object was renamed between them.
    EXPECT_EQ(captured.out, textLine("INFO ", "first", "one") + textLine("INFO ", "first", "two"));
}

TEST_F(Logging, unnamedThreadIsNamedByDecimalId)
{
    QByteArray name, expected;
    const void *pointer1 = nullptr;
    const void *pointer2 = nullptr;
    runInThread(QString(), [&] {
        pointer1 = currentThreadLogName();
        pointer2 = currentThreadLogName();
        // Copied while the thread runs. The two pointers are only compared afterwards, not read,
        // since the text may end with the thread.
        name = currentThreadLogName();
        // The id must be asked for inside the thread, because currentThreadId() answers for its
        // caller.
        expected = QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    });
    EXPECT_EQ(name, expected);
    EXPECT_FALSE(name.isEmpty());
    bool ok = false;
    name.toULongLong(&ok);
    EXPECT_TRUE(ok) << name.constData();
    EXPECT_EQ(pointer1, pointer2); // cached, not recomputed
}

TEST_F(Logging, foreignThreadIsNamedByDecimalId)
{
    QByteArray name, expected;
    // This thread was not started through Qt and got no object name, so it is named by its id like
    // an unnamed QThread.
    std::thread t([&] {
        name = currentThreadLogName();
        expected = QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    });
    t.join();
    EXPECT_EQ(name, expected);
}

TEST_F(Logging, eachThreadHasItsOwnBuffer)
{
    QByteArray *mine = &threadLogBuffer();
    EXPECT_EQ(mine, &threadLogBuffer());
    QByteArray *other = nullptr;
    int otherCapacity = 0;
    runInThread(QString(), [&] {
        other = &threadLogBuffer();
        // Read inside the thread; after its end the other buffer serves only as an address to
        // compare.
        otherCapacity = other->capacity();
    });
    EXPECT_NE(mine, other);
    EXPECT_GE(otherCapacity, 4096);
}

TEST_F(Logging, writersFromManyThreadsWriteWholeLines)
{
    setLogLevel(0);
    const CapturedOutput captured = captureOutput([] {
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            QThread *thread = QThread::create([] {
                for (int i = 0; i < 50; ++i)
                    logInfo(QStringLiteral("line %1").arg(i));
            });
            thread->setObjectName(QStringLiteral("w%1").arg(t));
            threads << thread;
        }
        // All threads are started before the first wait, so that they can log at the same time.
        // Waiting in this loop would run them one after another.
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
    });
    const QList<QByteArray> lines = captured.out.split('\n');
    // Four threads with 50 lines each give 200 line feeds, and split adds the empty part after the
    // last one. The assertion also keeps the loop below inside the list.
    ASSERT_EQ(lines.size(), 201);
    EXPECT_TRUE(lines.last().isEmpty());
    // The order of the threads' lines is open, so only the start of each line is checked.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(lines[i].startsWith("INFO thread:\"w")) << lines[i].constData();
}

TEST_F(Logging, emptyStartupStepWritesNothing)
{
    // At -1 no writer is held back, so silence means that the step logs nothing.
    setLogLevel(-1);
    const CapturedOutput captured = captureOutput([] { emptyStartupStep(); });
    EXPECT_TRUE(captured.out.isEmpty());
    EXPECT_TRUE(captured.err.isEmpty());
    EXPECT_EQ(logLevel(), -1);
}

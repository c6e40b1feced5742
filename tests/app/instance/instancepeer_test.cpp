/*
 * Exercises the handover between a running instance and later starts over real lock files and
 * local sockets. The peer that gets the lock listens and emits messageReceived; a later peer with
 * the same id reports isRunning and sends. One exchange is a frame from the sender, one
 * acknowledgement byte back and one confirmation byte, after which the message counts. Where the
 * instance lives in the test process, its events have to keep running while the test waits; where
 * it must be killed or stuck, a helper process plays it.
 */
#include "app/instance/instancemessage.h"
#include "app/instance/instancemessagereader.h"
#include "app/instance/instancepeer.h"

#include "common/waituntil.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const QString kId = QStringLiteral("quillon_instance_test");
constexpr int kProcessTimeoutMs = 20000;

// Each test in a runtime folder of its own, which the processes it starts
// share; they are killed at its end.
class InstancePeerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        // Mode 0700, which lockAndSocketAreClosedToOtherUsers expects to find unchanged once a
        // peer has started.
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Has to be set before a peer or a process is started: a child copies the environment at
        // its start, and both sides must arrive at the same lock and socket paths.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void TearDown() override
    {
        for (const std::unique_ptr<QProcess> &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        // A variable that was set but empty reads the same as one that was not set, and is
        // restored as unset.
        if (m_savedRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }

    QProcess *start(const QStringList &arguments)
    {
        // The fixture owns the process. Growing the vector moves the unique_ptrs and not the
        // processes, so pointers handed out, also as keys of m_output, stay good until the fixture
        // ends.
        m_processes.push_back(std::make_unique<QProcess>());
        QProcess *process = m_processes.back().get();
        // Errors of the process show up in the test's own output, while its standard output stays
        // apart for the tests to read.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(INSTANCE_PEER_PROCESS), arguments);
        return process;
    }

    // Starts the running instance in another process; null when it does not
    // come up listening.
    QProcess *startInstance(const QString &role)
    {
        QProcess *process = start({role, kId});
        // Reading takes the bytes out of the process, so they are collected in m_output and the
        // whole collection is searched: a line that arrives in two pieces is still found.
        const bool listening = waitUntil(
            [&] { return m_output[process].append(process->readAllStandardOutput()).contains("listening\n"); },
            kProcessTimeoutMs);
        return listening ? process : nullptr;
    }

    // Runs a further start that sends the text, with this thread's events
    // running meanwhile; its exit code, or -1 when it did not end.
    int sendFromProcess(const QString &text)
    {
        QProcess *process = start({QStringLiteral("send"), kId, text, QStringLiteral("2000")});
        // Polls instead of blocking in waitForFinished, because the instance that must answer may
        // live in this very thread.
        if (!waitUntil([&] { return process->state() == QProcess::NotRunning; }, kProcessTimeoutMs))
            return -1;
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    // Gives all output since the start, including the "listening" line that startInstance has
    // already read.
    QByteArray outputOf(QProcess *process) { return m_output[process].append(process->readAllStandardOutput()); }

    // Declared first and so destroyed last: the folder outlives the process objects that use it.
    QTemporaryDir m_runtime;
    QByteArray m_savedRuntime;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::map<QProcess *, QByteArray> m_output;
};

QStringList texts(const QSignalSpy &spy)
{
    QStringList received;
    for (const QList<QVariant> &arguments : spy)
        received << arguments.at(0).toString();
    return received;
}

int acceptedSockets(const InstancePeer &peer)
{
    // A socket given to deleteLater stays a child of the peer until its deferred deletion is
    // delivered, so that is forced here; otherwise a finished connection would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return peer.findChildren<QLocalSocket *>().size();
}

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    // 0 stands for a path that cannot be examined. It carries no file type, so the S_ISREG and
    // S_ISSOCK checks fail on it as well.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode;
}

// Kept apart from the text so that a test can claim a false length, such as 10 in front of the
// three bytes "abc".
QByteArray lengthField(quint32 length)
{
    QByteArray bytes(InstanceMessage::kHeaderBytes, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

} // namespace

TEST_F(InstancePeerTest, furtherStartHandsItsTextToTheRunningInstance)
{
    InstancePeer running(kId);
    ASSERT_FALSE(running.isRunning());
    QSignalSpy received(&running, &InstancePeer::messageReceived);
    // The null text in the middle has to arrive as a message of its own: three sends give three
    // entries, in order.
    const QStringList sent{QStringLiteral("/home/inspector/scans/weld 7.utdata"), QString(),
                           QStringLiteral("Prüfstück/焊缝.utsession")};
    for (const QString &text : sent) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(sendFromProcess(text), 0);
    }
    EXPECT_EQ(texts(received), sent);
    EXPECT_EQ(acceptedSockets(running), 0);
}

TEST_F(InstancePeerTest, furtherStartFindsTheRunningInstanceAndLeavesItsSocketAlone)
{
    QProcess *instance = startInstance(QStringLiteral("serve"));
    ASSERT_TRUE(instance);
    {
        InstancePeer further(kId);
        EXPECT_TRUE(further.isRunning());
        EXPECT_TRUE(further.sendMessage(QStringLiteral("first.utcfg"), 2000));
        EXPECT_TRUE(further.sendMessage(QString(), 2000));
    }
    // The further start above removed nothing: the instance still answers.
    EXPECT_EQ(sendFromProcess(QStringLiteral("third.utcfg")), 0);
    // The texts are printed in hex, whose digits cannot spell "message", so each occurrence is one
    // message.
    EXPECT_TRUE(waitUntil([&] { return outputOf(instance).count("message") == 3; }, kProcessTimeoutMs));
    EXPECT_EQ(outputOf(instance),
              "listening\nmessage " + QByteArray("first.utcfg").toHex() + "\nmessage \nmessage "
                  + QByteArray("third.utcfg").toHex() + '\n');
}

TEST_F(InstancePeerTest, nextStartTakesOverFromAKilledInstance)
{
    QProcess *instance = startInstance(QStringLiteral("serve"));
    ASSERT_TRUE(instance);
    // The process gets no chance to clean up, so its lock file and socket stay on disk.
    instance->kill();
    ASSERT_TRUE(instance->waitForFinished());
    // What the killed instance left behind.
    ASSERT_TRUE(QFile::exists(InstancePeer::lockFilePath(kId)));
    ASSERT_TRUE(S_ISSOCK(modeOf(InstancePeer::serverPath(kId))));

    InstancePeer next(kId);
    EXPECT_FALSE(next.isRunning());
    QSignalSpy received(&next, &InstancePeer::messageReceived);
    // Nobody accepts on the socket file left behind, so this text arrives only if the new peer has
    // put its own socket in that place.
    EXPECT_EQ(sendFromProcess(QStringLiteral("after the crash")), 0);
    EXPECT_EQ(texts(received), QStringList{QStringLiteral("after the crash")});
}

TEST_F(InstancePeerTest, lockOfALiveInstanceStaysItsOwnHoweverOld)
{
    QProcess *instance = startInstance(QStringLiteral("serve"));
    ASSERT_TRUE(instance);
    QFile lockFile(InstancePeer::lockFilePath(kId));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // QLockFile can judge a lock stale by the age of its file, by default after 30 seconds. Two
    // days is far beyond that, yet the lock must still count because its owner is alive.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lockFile.close();
    InstancePeer further(kId);
    EXPECT_TRUE(further.isRunning());
    EXPECT_TRUE(further.sendMessage(QStringLiteral("still there"), 2000));
}

TEST_F(InstancePeerTest, sendFailsWithinTheTimeoutWhenTheInstanceDoesNotAnswer)
{
    constexpr int timeoutMs = 1000;
    // How late a failure may come on a loaded machine.
    constexpr qint64 slackMs = 500;
    // This instance listens, so the system can complete the connection without its help; the
    // sender then has to give up waiting for the answer.
    QProcess *blocked = startInstance(QStringLiteral("block"));
    ASSERT_TRUE(blocked);
    {
        SCOPED_TRACE("an instance whose event loop does not run");
        InstancePeer further(kId);
        ASSERT_TRUE(further.isRunning());
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(further.sendMessage(QStringLiteral("lost.utdata"), timeoutMs));
        EXPECT_LT(elapsed.elapsed(), timeoutMs + slackMs);
    }
    // The process has to be gone before the second case, since its lock would make tryLock below
    // fail.
    blocked->kill();
    ASSERT_TRUE(blocked->waitForFinished());
    {
        SCOPED_TRACE("a lock held without a socket");
        QFile::remove(InstancePeer::serverPath(kId));
        // Held by the test process itself, which is alive, so the further peer must take it for a
        // running instance although there is nothing to connect to.
        QLockFile lock(InstancePeer::lockFilePath(kId));
        ASSERT_TRUE(lock.tryLock(0));
        InstancePeer further(kId);
        ASSERT_TRUE(further.isRunning());
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(further.sendMessage(QStringLiteral("lost.utdata"), timeoutMs));
        // Only the upper bound of 1000 + 500 ms is checked; failing sooner is fine.
        EXPECT_LT(elapsed.elapsed(), timeoutMs + slackMs);
    }
}

TEST_F(InstancePeerTest, lockAndSocketAreClosedToOtherUsers)
{
    InstancePeer running(kId);
    ASSERT_FALSE(running.isRunning());
    // st_mode also holds the file type, which has to be masked off before the folder's mode can be
    // compared with 0700.
    constexpr mode_t permissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
    constexpr mode_t othersBits = S_IRWXG | S_IRWXO;
    EXPECT_EQ(modeOf(m_runtime.path()) & permissionBits, mode_t(S_IRWXU));
    EXPECT_EQ(InstancePeer::lockFilePath(kId), m_runtime.filePath(kId + QStringLiteral(".lock")));
    EXPECT_EQ(InstancePeer::serverPath(kId), m_runtime.filePath(kId + QStringLiteral(".socket")));
    const mode_t lock = modeOf(InstancePeer::lockFilePath(kId));
    EXPECT_TRUE(S_ISREG(lock));
    EXPECT_EQ(lock & othersBits, mode_t(0));
    const mode_t socket = modeOf(InstancePeer::serverPath(kId));
    EXPECT_TRUE(S_ISSOCK(socket));
    EXPECT_EQ(socket & othersBits, mode_t(0));
}

// If the lock went first, a new start could take it and create its socket, and the ending instance
// would then remove the socket of its successor.
TEST_F(InstancePeerTest, endingInstanceRemovesItsSocketBeforeItFreesTheLock)
{
    auto running = std::make_unique<InstancePeer>(kId);
    auto *server = running->findChild<QLocalServer *>();
    ASSERT_TRUE(server);
    bool lockHeldWhileSocketWent = false;
    // destroyed is emitted from the QObject destructor, after the server's own destructor has
    // closed it and removed the socket file. A lock that cannot be taken at this moment is
    // therefore still held by the peer.
    QObject::connect(server, &QObject::destroyed, [&] {
        QLockFile probe(InstancePeer::lockFilePath(kId));
        lockHeldWhileSocketWent = !probe.tryLock(0);
    });
    running.reset();
    EXPECT_TRUE(lockHeldWhileSocketWent);
    EXPECT_FALSE(QFile::exists(InstancePeer::serverPath(kId)));
    QLockFile next(InstancePeer::lockFilePath(kId));
    EXPECT_TRUE(next.tryLock(0));
}

TEST_F(InstancePeerTest, badConnectionIsDroppedUnansweredAndEmitsNothing)
{
    struct DropCase
    {
        const char *name;
        QByteArray bytes;
        // True where the bytes so far could still grow into a valid frame, so that only the
        // passing of time can end the connection.
        bool waitsForTheDeadline;
    };
    const QByteArray limit(InstanceMessage::kMaxTextBytes, 'a');
    // In the case that is not UTF-8, C3 opens a sequence of two bytes but 28 is no continuation
    // byte.
    const DropCase cases[] = {
        {"a length over the limit", lengthField(InstanceMessage::kMaxTextBytes + 1) + limit + 'a', false},
        {"more bytes than the length", lengthField(InstanceMessage::kMaxTextBytes) + limit + 'a', false},
        {"a second frame", *InstanceMessage::encode(QStringLiteral("a")) + *InstanceMessage::encode(QString()), false},
        {"bytes that are not UTF-8", lengthField(2) + "\xC3\x28", false},
        {"nothing at all", QByteArray(), true},
        {"a text cut short", lengthField(10) + "abc", true},
    };
    InstancePeer running(kId);
    QSignalSpy received(&running, &InstancePeer::messageReceived);
    for (const DropCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket client;
        QElapsedTimer elapsed;
        elapsed.start();
        client.connectToServer(InstancePeer::serverPath(kId));
        ASSERT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::ConnectedState; }));
        client.write(c.bytes);
        // The client never closes by itself, so this state shows that the peer dropped it. The
        // wait has to last longer than kDeadlineMs for the last two cases.
        EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(client.readAll(), QByteArray());
        if (c.waitsForTheDeadline) {
            // The clock started before the connection did, so a shorter time means the peer
            // dropped it early; 50 ms are allowed for a timer that fires a little soon.
            EXPECT_GE(elapsed.elapsed(), InstanceMessageReader::kDeadlineMs - 50);
        }
        EXPECT_EQ(acceptedSockets(running), 0);
    }
    EXPECT_EQ(received.count(), 0);
}

TEST_F(InstancePeerTest, silentConnectionDoesNotHoldUpAMessageBesideIt)
{
    InstancePeer running(kId);
    QSignalSpy received(&running, &InstancePeer::messageReceived);
    QLocalSocket silent;
    // Connects first, so a peer that served one connection after the other would keep the sender
    // waiting until this one ran into its deadline.
    silent.connectToServer(InstancePeer::serverPath(kId));
    ASSERT_TRUE(waitUntil([&] { return silent.state() == QLocalSocket::ConnectedState; }));
    QElapsedTimer elapsed;
    elapsed.start();
    QLocalSocket sender;
    sender.connectToServer(InstancePeer::serverPath(kId));
    sender.write(*InstanceMessage::encode(QStringLiteral("beside")));
    ASSERT_TRUE(waitUntil([&] { return sender.bytesAvailable() > 0; }));
    EXPECT_EQ(sender.readAll(), QByteArray(1, InstanceMessage::kAcknowledgement));
    sender.write(&InstanceMessage::kConfirmation, 1);
    EXPECT_TRUE(waitUntil([&] { return received.count() == 1; }));
    EXPECT_LT(elapsed.elapsed(), InstanceMessageReader::kDeadlineMs);
    // The silent connection was not dropped to let the message through.
    EXPECT_EQ(silent.state(), QLocalSocket::ConnectedState);
    EXPECT_EQ(texts(received), QStringList{QStringLiteral("beside")});
}

// A sender that gave up after its frame was read (and told its user the file
// did not open) must not see the file open later: the message counts only
// once the sender confirms the answer.
TEST_F(InstancePeerTest, messageIsTakenOnlyWhenTheSenderConfirmsTheAnswer)
{
    struct ConfirmCase
    {
        const char *name;
        QByteArray afterAnswer;
        bool disconnects;
        bool taken;
    };
    // Exactly one confirmation byte counts: two of them are refused like a wrong byte. A
    // confirmation followed at once by the disconnect must still be read, and silence ends when
    // the peer gives up.
    const ConfirmCase cases[] = {
        {"confirmed", QByteArray(1, InstanceMessage::kConfirmation), false, true},
        {"confirmed and gone at once", QByteArray(1, InstanceMessage::kConfirmation), true, true},
        {"gone without confirming", QByteArray(), true, false},
        {"silent after the answer", QByteArray(), false, false},
        {"another byte", QByteArray(1, 'x'), false, false},
        {"the confirmation and more", QByteArray(2, InstanceMessage::kConfirmation), false, false},
    };
    InstancePeer running(kId);
    QSignalSpy received(&running, &InstancePeer::messageReceived);
    for (const ConfirmCase &c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        QLocalSocket client;
        client.connectToServer(InstancePeer::serverPath(kId));
        ASSERT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::ConnectedState; }));
        // The case's name is the text, so a message left over from another case would not pass for
        // this one.
        client.write(*InstanceMessage::encode(QString::fromLatin1(c.name)));
        ASSERT_TRUE(waitUntil([&] { return client.bytesAvailable() > 0; }));
        EXPECT_EQ(client.readAll(), QByteArray(1, InstanceMessage::kAcknowledgement));
        client.write(c.afterAnswer);
        client.flush();
        if (c.disconnects)
            client.disconnectFromServer();
        // That no message came means something only once the peer has finished with the
        // connection, so its socket has to be gone before the texts are compared.
        EXPECT_TRUE(waitUntil([&] { return acceptedSockets(running) == 0; }));
        EXPECT_EQ(texts(received), c.taken ? QStringList{QString::fromLatin1(c.name)} : QStringList());
    }
}

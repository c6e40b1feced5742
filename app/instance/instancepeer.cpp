#include "app/instance/instancepeer.h"

#include "app/instance/instancemessage.h"
#include "app/instance/instancemessagereader.h"

#include "support/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <limits>

namespace {

// How long a further start waits before it tries again to reach an instance
// that holds the lock but does not listen yet.
constexpr int kConnectRetryMs = 50;

QString runtimeFilePath(const QString &id, const QString &suffix)
{
    // Qt hands out this folder only when it belongs to the user and is
    // closed to everyone else (mode 0700).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(id + suffix);
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMin<qint64>(deadline.remainingTime(), std::numeric_limits<int>::max()));
}

} // namespace

InstancePeer::InstancePeer(const QString &id, QObject *parent)
    : QObject(parent)
    , m_lockPath(lockFilePath(id))
    , m_serverPath(serverPath(id))
{
    if (m_lockPath.isEmpty()) {
        logError(QStringLiteral("There is no private runtime folder for the single-instance lock of %1: "
                                "this process runs without it.")
                     .arg(id));
        return;
    }
    m_ptrLock = std::make_unique<QLockFile>(m_lockPath);
    takeLock();
    if (m_ptrLock->isLocked())
        listen();
}

InstancePeer::~InstancePeer()
{
    // The server goes while the lock is held: closing removes the socket file
    // of its path, where the next instance listens once it has the lock.
    delete m_ptrServer;
}

bool InstancePeer::isRunning() const
{
    return m_running;
}

void InstancePeer::takeLock()
{
    // Only a lock whose process is gone is stale, whatever its age: a running
    // instance never renews its lock, and not every file system lets Qt's own
    // file lock keep an old one safe.
    m_ptrLock->setStaleLockTime(0);
    if (m_ptrLock->tryLock(0)) {
        QFile::setPermissions(m_lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return;
    }
    if (m_ptrLock->error() == QLockFile::LockFailedError) {
        m_running = true;
        return;
    }
    logError(QStringLiteral("Cannot take the single-instance lock %1: this process runs without it.").arg(m_lockPath));
}

void InstancePeer::listen()
{
    m_ptrServer = new QLocalServer(this);
    m_ptrServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_ptrServer, &QLocalServer::newConnection, this, &InstancePeer::acceptConnections);
    // A socket left behind is a crashed instance's: this process holds the lock.
    QLocalServer::removeServer(m_serverPath);
    if (!m_ptrServer->listen(m_serverPath)) {
        logError(
            QStringLiteral("Cannot listen for further starts on %1: %2").arg(m_serverPath, m_ptrServer->errorString()));
    }
}

void InstancePeer::acceptConnections()
{
    while (QLocalSocket *socket = m_ptrServer->nextPendingConnection()) {
        auto *reader = new InstanceMessageReader(socket);
        connect(reader, &InstanceMessageReader::messageRead, this, &InstancePeer::messageReceived);
    }
}

bool InstancePeer::sendMessage(const QString &text, int timeoutMs)
{
    if (!m_running)
        return false;
    const std::optional<QByteArray> frame = InstanceMessage::encode(text);
    if (!frame)
        return false;
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverPath);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(qMin(kConnectRetryMs, remainingMs(deadline)));
    }
    socket.write(*frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    // Delivered only once the running instance answers.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char answer = 0;
    if (!socket.getChar(&answer) || answer != InstanceMessage::kAcknowledgement)
        return false;
    // The instance acts on the message once it reads this.
    socket.write(&InstanceMessage::kConfirmation, 1);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    return true;
}

QString InstancePeer::lockFilePath(const QString &id)
{
    return runtimeFilePath(id, QStringLiteral(".lock"));
}

QString InstancePeer::serverPath(const QString &id)
{
    return runtimeFilePath(id, QStringLiteral(".socket"));
}

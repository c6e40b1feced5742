#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Decides which process of one id is the running instance and carries the
// message of a further start to it. A lock file in the user's private runtime
// folder decides: the process that takes it is the running instance (a lock
// left by a crashed one is taken over) and listens on a local socket in the
// same folder, readable by the user only; every other process is a further
// start, which can only send. The running instance reads each connection
// with the event loop and emits messageReceived() in its thread. Without a
// runtime folder, or when the lock or the socket fails, the error is logged
// and the process runs as if it were alone, without the channel.
class InstancePeer : public QObject
{
    Q_OBJECT

public:
    // The id names the lock and the socket; a plain file name.
    explicit InstancePeer(const QString &id, QObject *parent = nullptr);
    ~InstancePeer() override;

    // Whether another process held the lock when this peer was made.
    bool isRunning() const;

    // A further start: sends the text to the running instance and answers
    // whether it took it, within timeoutMs (0 or more). Blocks the calling thread, as a
    // process that has shown nothing yet may. The running instance itself
    // sends nothing and answers false.
    bool sendMessage(const QString &text, int timeoutMs);

    // Where the lock and the socket of an id live; empty without a private
    // runtime folder.
    static QString lockFilePath(const QString &id);
    static QString serverPath(const QString &id);

signals:
    void messageReceived(const QString &text);

private:
    void takeLock();
    void listen();
    void acceptConnections();

    const QString m_lockPath;
    const QString m_serverPath;
    std::unique_ptr<QLockFile> m_ptrLock;
    QLocalServer *m_ptrServer = nullptr;
    bool m_running = false;
};

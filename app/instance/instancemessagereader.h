#pragma once

#include <QByteArray>
#include <QObject>

class QLocalSocket;
class QTimer;

// Reads one message from a connection that the running instance accepted,
// without ever waiting on the socket: the bytes come with the event loop. The
// connection has one second from its acceptance to deliver one whole valid
// frame, which is answered with the acknowledgement byte, and to confirm the
// answer with the confirmation byte; then the message is taken and the
// connection closed. Anything else (too long, not UTF-8, trailing bytes, cut
// short, late, an answer left unconfirmed) closes it, a bad frame unanswered.
// Either way the socket, and with it the reader, which is its child, is
// deleted later; messageRead() comes only for a message taken.
class InstanceMessageReader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDeadlineMs = 1000;

    // Becomes the socket's child and takes it over.
    explicit InstanceMessageReader(QLocalSocket *socket);

signals:
    void messageRead(const QString &text);

private:
    void readAvailable();
    void readConfirmation();
    void drop();
    void stopReading();

    QLocalSocket *m_ptrSocket;
    QTimer *m_ptrDeadline;
    QByteArray m_bytes;
    QString m_message;
};

/*
 * Works as a small state machine whose state is the slot that readyRead is connected to:
 * readAvailable() gathers the frame, then readConfirmation() waits for the sender's answer. One
 * timer, started in the constructor, covers both stages. Success and failure both pass through
 * stopReading(), so neither a late timeout nor the socket's own closing can end the exchange a
 * second time.
 */
#include "app/instance/instancemessagereader.h"

#include "app/instance/instancemessage.h"

#include <QLocalSocket>
#include <QTimer>

using InstanceMessage::FrameState;

InstanceMessageReader::InstanceMessageReader(QLocalSocket *socket)
    : QObject(socket)
    , m_ptrSocket(socket)
    , m_ptrDeadline(new QTimer(this))
{
    // One byte past a whole frame is enough to see that a sender says too much.
    m_ptrSocket->setReadBufferSize(InstanceMessage::kMaxFrameBytes + 1);
    m_ptrDeadline->setSingleShot(true);
    connect(m_ptrDeadline, &QTimer::timeout, this, &InstanceMessageReader::drop);
    connect(m_ptrSocket, &QLocalSocket::readyRead, this, &InstanceMessageReader::readAvailable);
    connect(m_ptrSocket, &QLocalSocket::disconnected, this, &InstanceMessageReader::drop);
    m_ptrDeadline->start(kDeadlineMs);
}

void InstanceMessageReader::readAvailable()
{
    // A frame may arrive in pieces: a header announcing 5 bytes with 3 of them is 7 bytes of 9,
    // which stays Incomplete.
    m_bytes += m_ptrSocket->readAll();
    switch (InstanceMessage::frameState(m_bytes)) {
    case FrameState::Incomplete:
        return;
    case FrameState::Complete:
        break;
    case FrameState::TooLong:
    case FrameState::NotUtf8:
    case FrameState::TrailingBytes:
        drop();
        return;
    }
    // Complete is the one state for which decode() returns a text, so the dereference holds.
    m_message = *InstanceMessage::decode(m_bytes);
    // The slots are swapped before the answer is written, so the confirmation byte cannot be taken
    // for a trailing byte of the frame.
    disconnect(m_ptrSocket, &QLocalSocket::readyRead, this, &InstanceMessageReader::readAvailable);
    connect(m_ptrSocket, &QLocalSocket::readyRead, this, &InstanceMessageReader::readConfirmation);
    m_ptrSocket->write(&InstanceMessage::kAcknowledgement, 1);
    m_ptrSocket->flush();
}

void InstanceMessageReader::readConfirmation()
{
    if (m_ptrSocket->readAll() != QByteArray(1, InstanceMessage::kConfirmation)) {
        drop();
        return;
    }
    // Comes before the disconnect, whose disconnected signal would otherwise call drop().
    stopReading();
    m_ptrSocket->disconnectFromServer();
    if (m_ptrSocket->state() == QLocalSocket::UnconnectedState)
        m_ptrSocket->deleteLater();
    else
        connect(m_ptrSocket, &QLocalSocket::disconnected, m_ptrSocket, &QObject::deleteLater);
    emit messageRead(m_message);
}

void InstanceMessageReader::drop()
{
    stopReading();
    m_ptrSocket->abort();
    m_ptrSocket->deleteLater();
}

void InstanceMessageReader::stopReading()
{
    m_ptrDeadline->stop();
    disconnect(m_ptrSocket, nullptr, this, nullptr);
}

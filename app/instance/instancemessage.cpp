#include "app/instance/instancemessage.h"

#include <QTextCodec>
#include <QtEndian>

namespace InstanceMessage {

namespace {

quint32 declaredLength(const QByteArray &bytes)
{
    return qFromBigEndian<quint32>(bytes.constData());
}

// Strict UTF-8: a byte-order mark is kept as a character, and an invalid or
// cut-short sequence fails the whole text instead of becoming a replacement
// character.
std::optional<QString> strictUtf8(const char *data, int size)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForMib(106)->toUnicode(data, size, &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    return text;
}

// The state of the bytes, and the text into *text when they are one frame.
FrameState readFrame(const QByteArray &bytes, QString *text)
{
    if (bytes.size() < kHeaderBytes)
        return FrameState::Incomplete;
    const quint32 length = declaredLength(bytes);
    if (length > quint32(kMaxTextBytes))
        return FrameState::TooLong;
    const int frameSize = kHeaderBytes + int(length);
    if (bytes.size() < frameSize)
        return FrameState::Incomplete;
    if (bytes.size() > frameSize)
        return FrameState::TrailingBytes;
    const std::optional<QString> decoded = strictUtf8(bytes.constData() + kHeaderBytes, int(length));
    if (!decoded)
        return FrameState::NotUtf8;
    if (text)
        *text = *decoded;
    return FrameState::Complete;
}

} // namespace

FrameState frameState(const QByteArray &bytes)
{
    return readFrame(bytes, nullptr);
}

std::optional<QString> decode(const QByteArray &bytes)
{
    QString text;
    if (readFrame(bytes, &text) != FrameState::Complete)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxTextBytes)
        return std::nullopt;
    QByteArray frame(kHeaderBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(utf8.size()), frame.data());
    frame.append(utf8);
    return frame;
}

} // namespace InstanceMessage

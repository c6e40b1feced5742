#pragma once

#include <QByteArray> // returned inside std::optional
#include <QString>    // returned inside std::optional

#include <optional>

// The frame of the text that a second start hands to the running instance
// over the local socket: a 4-byte big-endian length, then that many bytes of
// UTF-8. The running instance reads it from a process it does not trust, so
// the decoder takes exactly one whole frame of at most kMaxTextBytes of valid
// UTF-8 and nothing else; it depends on the bytes alone.
namespace InstanceMessage {

constexpr int kHeaderBytes = 4;
constexpr int kMaxTextBytes = 64 * 1024;
constexpr int kMaxFrameBytes = kHeaderBytes + kMaxTextBytes;
// What the running instance answers once it has read a whole frame, and what
// the sender sends back on it: the instance acts on the message only then, so
// that a sender which gave up (and told its user so) sees nothing happen
// later, when a stalled instance reads its frame after all.
constexpr char kAcknowledgement = '\x06';
constexpr char kConfirmation = '\x05';

// What the bytes read so far from a connection hold.
enum class FrameState {
    // The start of a frame that may still turn out valid: more bytes are due.
    Incomplete,
    // Exactly one valid frame.
    Complete,
    // The length field claims more than kMaxTextBytes.
    TooLong,
    // The text bytes are not valid UTF-8.
    NotUtf8,
    // Bytes follow the frame.
    TrailingBytes
};

FrameState frameState(const QByteArray &bytes);

// The text of exactly one valid frame; none for anything else.
std::optional<QString> decode(const QByteArray &bytes);

// The frame of a text; none when its UTF-8 form is longer than kMaxTextBytes.
std::optional<QByteArray> encode(const QString &text);

} // namespace InstanceMessage

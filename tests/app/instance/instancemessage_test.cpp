/*
 * Holds the message format to its bytes in both directions: raw byte strings are classified and
 * decoded, whatever decodes has to encode back to the same bytes, and texts at and just over the
 * limit are encoded. A frame is a big-endian 32-bit length and that many bytes of UTF-8. The
 * decoder's frames are put together by hand, so a mistake shared by encoder and decoder does not
 * cancel out.
 */
#include "app/instance/instancemessage.h"

#include <QtEndian>

#include <gtest/gtest.h>

using InstanceMessage::FrameState;

namespace {

QByteArray header(quint32 length)
{
    // qToBigEndian fills four bytes of the uninitialised buffer, so kHeaderBytes has to be exactly
    // four.
    QByteArray bytes(InstanceMessage::kHeaderBytes, Qt::Uninitialized);
    qToBigEndian(length, bytes.data());
    return bytes;
}

QByteArray framed(const QByteArray &text)
{
    return header(quint32(text.size())) + text;
}

struct FrameCase
{
    const char *name;
    QByteArray bytes;
    FrameState state;
    QString text; // of a complete frame
};

} // namespace

TEST(InstanceMessageTest, decoderTakesExactlyOneWholeFrameOfValidUtf8)
{
    const QByteArray largest(InstanceMessage::kMaxTextBytes, 'a');
    // A length over the limit is refused on the header alone: four bytes of FF give TooLong
    // although no text follows, while a length of 5 with three bytes behind it is only Incomplete.
    const FrameCase cases[] = {
        {"a path", framed("C:/scans/weld 1.utdata"), FrameState::Complete, QStringLiteral("C:/scans/weld 1.utdata")},
        {"the empty text", header(0), FrameState::Complete, QString()},
        {"non-ASCII text", framed(QStringLiteral("Prüfung/焊缝 €.utsession").toUtf8()), FrameState::Complete,
         QStringLiteral("Prüfung/焊缝 €.utsession")},
        {"a leading byte-order mark is text", framed("\xEF\xBB\xBFx"), FrameState::Complete,
         QString(QChar(0xFEFF)) + QLatin1Char('x')},
        {"a character beyond the basic plane", framed("\xF0\x9F\x94\x8D"), FrameState::Complete,
         QString::fromUcs4(U"\U0001F50D")},
        {"the largest text", framed(largest), FrameState::Complete, QString::fromLatin1(largest)},
        {"nothing yet", QByteArray(), FrameState::Incomplete, QString()},
        {"a header cut short", QByteArray(3, '\0'), FrameState::Incomplete, QString()},
        {"a text cut short", header(5) + "abc", FrameState::Incomplete, QString()},
        {"one byte over the limit", header(InstanceMessage::kMaxTextBytes + 1) + largest + 'a', FrameState::TooLong,
         QString()},
        {"a length that claims 4 GiB", QByteArray(4, '\xFF'), FrameState::TooLong, QString()},
        {"trailing bytes", framed("abc") + 'd', FrameState::TrailingBytes, QString()},
        {"a second frame behind the first", framed("abc") + framed("def"), FrameState::TrailingBytes, QString()},
        {"a byte that UTF-8 never uses", framed("a\xFF"), FrameState::NotUtf8, QString()},
        {"a continuation byte alone", framed("\x80"), FrameState::NotUtf8, QString()},
        {"an overlong NUL", framed("\xC0\x80"), FrameState::NotUtf8, QString()},
        {"a UTF-16 surrogate", framed("\xED\xA0\x80"), FrameState::NotUtf8, QString()},
        {"a code point beyond U+10FFFF", framed("\xF4\x90\x80\x80"), FrameState::NotUtf8, QString()},
        {"a sequence cut short at the end", framed("ab\xE2\x82"), FrameState::NotUtf8, QString()},
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstanceMessage::frameState(c.bytes), c.state);
        const std::optional<QString> text = InstanceMessage::decode(c.bytes);
        // The empty text decodes to a value holding an empty string, so success is told by
        // has_value and not by the text.
        ASSERT_EQ(text.has_value(), c.state == FrameState::Complete);
        if (!text)
            continue;
        EXPECT_EQ(*text, c.text);
        // Covers the byte-order mark too: if decode dropped it, the frame would come back with 1
        // byte of text instead of 4.
        EXPECT_EQ(InstanceMessage::encode(*text), c.bytes);
    }
}

TEST(InstanceMessageTest, encoderRefusesTextsWhoseUtf8FormIsOverTheLimit)
{
    // Two bytes of UTF-8 for each of these characters: the limit counts bytes.
    const QString atLimit(InstanceMessage::kMaxTextBytes / 2, QChar(0xE9));
    const std::optional<QByteArray> frame = InstanceMessage::encode(atLimit);
    ASSERT_TRUE(frame.has_value());
    // Characters of two bytes fill the limit exactly, which needs kMaxTextBytes to be even; one
    // more character goes two bytes over.
    EXPECT_EQ(frame->size(), InstanceMessage::kMaxFrameBytes);
    EXPECT_EQ(InstanceMessage::decode(*frame), atLimit);
    EXPECT_FALSE(InstanceMessage::encode(atLimit + QChar(0xE9)).has_value());
}

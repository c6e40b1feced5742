#pragma once

#include <QByteArray> // the stream is held by value
#include <QIODevice>  // base class

#include <memory>

// Reads a zlib stream (what qCompress writes after its 4-byte length field)
// as a read-only device of the size that the stream claims to inflate to.
// It inflates only as far as it is read and never past that size, so a
// stream that claims little and gives much costs no more than its claim, and
// a count in the data can be checked against bytesAvailable() before what it
// counts is read. Damaged or cut data end the reading (read fails or comes
// short); finish() tells whether the stream held exactly the claimed bytes
// with a sound checksum. Forward reading only: seeking is refused. Open it
// Unbuffered: it inflates in steps of its own.
class BoundedInflateDevice : public QIODevice
{
    Q_OBJECT

public:
    BoundedInflateDevice(const QByteArray &stream, qint64 claimedSize);
    ~BoundedInflateDevice() override;

    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // Inflates what the reader left (at most up to the claimed size) and
    // returns true when the stream ends exactly there, checksum included.
    bool finish();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    // Inflates up to maxSize bytes into data; the count, which is short only
    // at the end of the stream or on damage.
    qint64 inflateInto(char *data, qint64 maxSize);

    struct Inflater;
    QByteArray m_stream;
    qint64 m_claimedSize;
    qint64 m_inflated = 0;
    std::unique_ptr<Inflater> m_inflater;
    // Inflated bytes not yet read, from m_stepRead on.
    QByteArray m_step;
    int m_stepRead = 0;
};

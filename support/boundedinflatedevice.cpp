#include "support/boundedinflatedevice.h"

#include <zlib.h>

#include <algorithm>

namespace {

// Inflated per step of reading: the largest part of the claim held at once.
constexpr qint64 kInflateStep = 64 * 1024;

} // namespace

// zlib's state for the stream, ended with the device.
struct BoundedInflateDevice::Inflater
{
    Inflater() { ready = inflateInit(&z) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&z);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream z{};
    bool ready = false;
    bool ended = false;
    bool failed = false;
};

BoundedInflateDevice::BoundedInflateDevice(const QByteArray &stream, qint64 claimedSize)
    : m_stream(stream)
    , m_claimedSize(std::max<qint64>(claimedSize, 0))
    , m_inflater(std::make_unique<Inflater>())
{
    m_inflater->failed = !m_inflater->ready;
    // zlib reads the bytes in place; the copy held here keeps them alive.
    m_inflater->z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_stream.constData()));
    m_inflater->z.avail_in = uInt(m_stream.size());
}

BoundedInflateDevice::~BoundedInflateDevice() = default;

bool BoundedInflateDevice::isSequential() const
{
    return false;
}

qint64 BoundedInflateDevice::size() const
{
    return m_claimedSize;
}

bool BoundedInflateDevice::seek(qint64 pos)
{
    // QIODevice seeks to where reading stands when it opens and reads.
    return pos == this->pos() && QIODevice::seek(pos);
}

bool BoundedInflateDevice::finish()
{
    char scratch[16 * 1024];
    while (m_inflated < m_claimedSize && !m_inflater->ended && !m_inflater->failed)
        inflateInto(scratch, std::min<qint64>(sizeof scratch, m_claimedSize - m_inflated));
    if (m_inflated != m_claimedSize || m_inflater->failed)
        return false;
    // At the claimed size the stream must end, without a byte more.
    if (!m_inflater->ended)
        inflateInto(scratch, 1);
    return m_inflater->ended && !m_inflater->failed && m_inflated == m_claimedSize;
}

qint64 BoundedInflateDevice::readData(char *data, qint64 maxSize)
{
    qint64 read = 0;
    while (read < maxSize) {
        if (m_stepRead == m_step.size()) {
            const qint64 next = std::min<qint64>(kInflateStep, m_claimedSize - m_inflated);
            m_step.resize(int(next));
            m_step.resize(int(inflateInto(m_step.data(), next)));
            m_stepRead = 0;
            if (m_step.isEmpty())
                break;
        }
        const int n = int(std::min<qint64>(maxSize - read, m_step.size() - m_stepRead));
        std::copy_n(m_step.constData() + m_stepRead, n, data + read);
        m_stepRead += n;
        read += n;
    }
    return read == 0 && m_inflater->failed ? -1 : read;
}

qint64 BoundedInflateDevice::writeData(const char *, qint64)
{
    return -1;
}

qint64 BoundedInflateDevice::inflateInto(char *data, qint64 maxSize)
{
    Inflater &inflater = *m_inflater;
    z_stream &z = inflater.z;
    qint64 produced = 0;
    while (produced < maxSize && !inflater.ended && !inflater.failed) {
        const uInt room = uInt(std::min<qint64>(maxSize - produced, 1 << 30));
        const uInt inputBefore = z.avail_in;
        z.next_out = reinterpret_cast<Bytef *>(data + produced);
        z.avail_out = room;
        const int rc = inflate(&z, Z_NO_FLUSH);
        const uInt got = room - z.avail_out;
        produced += got;
        if (rc == Z_STREAM_END)
            inflater.ended = true;
        // Any other answer than progress is damage or a stream cut short
        // (zlib answers Z_BUF_ERROR when it has no input left).
        else if (rc != Z_OK || (got == 0 && z.avail_in == inputBefore))
            inflater.failed = true;
    }
    m_inflated += produced;
    return produced;
}

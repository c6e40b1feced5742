#include "support/compressedbytes.h"

#include "support/boundedinflatedevice.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// zlib never inflates a stream to more than this many times its size, so a
// larger claim is damage; a sound one inflates no further than the stream.
constexpr qint64 kLargestInflationRatio = 1032;
constexpr qint64 kReadStep = 64 * 1024;
constexpr int kLengthBytes = 4;

} // namespace

std::optional<QByteArray> inflateCompressedBytes(const QByteArray &compressed, qint64 ceiling)
{
    if (compressed.size() < kLengthBytes)
        return std::nullopt;
    const qint64 claimed = qFromBigEndian<quint32>(compressed.constData());
    const qint64 stream = compressed.size() - kLengthBytes;
    if (claimed == 0)
        return stream == 0 ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    if (claimed > ceiling || claimed > kLargestInflationRatio * stream || claimed > std::numeric_limits<int>::max())
        return std::nullopt;
    BoundedInflateDevice device(compressed.mid(kLengthBytes), claimed);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // Grown step by step as the stream really gives bytes, so that a false
    // claim costs no more than the stream behind it.
    QByteArray bytes;
    for (;;) {
        const int before = bytes.size();
        const int step = int(std::min<qint64>(kReadStep, claimed - before));
        if (step == 0)
            break;
        bytes.resize(before + step);
        const qint64 read = device.read(bytes.data() + before, step);
        bytes.resize(before + int(std::max<qint64>(read, 0)));
        if (read < step)
            break;
    }
    if (!device.finish() || bytes.size() != claimed)
        return std::nullopt;
    return bytes;
}

// Frames held in memory, as a frame handle copies the samples of one group
// out of them: the input is 4 bytes asking for a block (the group number,
// the rows, the columns as a 16-bit word), then the frame. A copy must come
// from a whole group record that holds the block and equal its first
// samples; a refused one leaves the target as it was. The target holds no
// more than the frame could, so a copy of a block the frame cannot hold
// writes past it and is seen.
#include "fuzzenvironment.h"

#include "document/frames/framerecord.h"
#include "document/live/sharedframebuffer.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kParameterBytes = 4;
constexpr qint16 kUntouched = qint16(0x7ffe);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const quint32 groupNumber = data[0] % (FrameRecord::kMaxGroupCount + 1);
    const int rows = data[1];
    const int columns = qFromLittleEndian<quint16>(data + 2);
    // The frame lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const char *bytes = reinterpret_cast<const char *>(data + kParameterBytes);
    const int length = int(size - kParameterBytes);
    const SharedFrameBuffer frame = SharedFrameBuffer::create(1, QByteArray::fromRawData(bytes, length));

    const std::size_t asked = std::size_t(rows) * std::size_t(columns);
    std::vector<qint16> target(std::min(asked, std::size_t(length) / 2), kUntouched);
    const bool copied = frame.findRecord(target.data(), rows, columns, groupNumber);

    const GroupHeader group = FrameRecord(bytes, length).findGroup(groupNumber);
    if (!copied) {
        if (std::any_of(target.begin(), target.end(), [](qint16 s) { return s != kUntouched; }))
            std::abort();
        return 0;
    }
    if (group.isNull() || !group.isComplete()
        || asked > std::size_t(group.beamCount()) * std::size_t(group.samplesPerBeam()))
        std::abort();
    for (std::size_t i = 0; i < asked; ++i) {
        if (target[i] != qFromLittleEndian<qint16>(group.sampleArea() + 2 * i))
            std::abort();
    }
    return 0;
}

// Source records made into records of a TFM result file as the result
// writer makes them: the input is 2 bytes (the scan count, the TFM scan's
// place among them), then the source record. The record's own walk finds
// every scan's group record; a record it builds is the image block of 3 x 2
// pixels in its place and the source's group records elsewhere, and walks
// whole. Nothing may be read past the source whatever its headers claim.
#include "fuzzenvironment.h"

#include "compute/tfm/tfmimageblock.h"
#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <QByteArray>

#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const quint32 scanCount = 1 + quint32(data[0]) % FrameRecord::kMaxGroupCount;
    const quint32 tfmIndex = quint32(data[1]) % scanCount;
    const QByteArray source(reinterpret_cast<const char *>(data + kParameterBytes), int(size - kParameterBytes));
    TfmImage image(3, 2);
    image << 0.0f, -1.0f, 4.0f, 0.5f, 2.0f, 3.0f;
    QByteArray record;
    if (!buildTfmResultRecord(source, image, tfmSampleScale({TfmFrameItem{0, image}}), tfmIndex, scanCount, record))
        return 0;
    const FrameRecord built(record);
    const GroupHeader block = built.findGroup(tfmIndex);
    if (block.isNull() || block.beamCount() != 2 || block.samplesPerBeam() != 3
        || block.recordSize() != tfmImageBlockSize(3, 2))
        std::abort();
    if (built.groupCount() != scanCount && tfmIndex == 0)
        std::abort();
    return 0;
}

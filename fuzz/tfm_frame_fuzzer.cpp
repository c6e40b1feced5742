// Recorded frames made into TFM images as the TFM job makes them: the input
// is 4 bytes (the scan's group number, the window's samples), then the
// record. The record's own walk finds the scan's group record, whose samples
// are reconstructed through a small table of 2 x 2 points and 3 pairs whose
// delays lie before, inside and past any A-scan. An image has the table's
// size and finite pixels, and nothing may be read past the record whatever
// its headers claim.
#include "fuzzenvironment.h"

#include "compute/tfm/delaytable.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmframestep.h"
#include "document/frames/framerecord.h"

#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 4;
// Every new A-scan length gets FFT plans of its own, measured for the
// smooth lengths: longer A-scans would make the plans, not the code under
// test, take the time.
constexpr quint32 kLongestAScan = 1024;

const ReconstructionTable &smallTable()
{
    static const ReconstructionTable table = [] {
        DelayTable delays(4, 3);
        delays << -1, 0, 3, 1, 40, -32768, 32767, 2, 7, 5, 5, 1000;
        return ReconstructionTable(2, 2, std::move(delays));
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const quint32 scanIndex = quint32(data[0]) % 9;
    const quint32 windowSamples = quint32(data[1]) | quint32(data[2] & 0x0f) << 8;
    // The record lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const FrameRecord record(reinterpret_cast<const char *>(data + kParameterBytes), qint64(size - kParameterBytes));
    const GroupHeader group = record.findGroup(scanIndex);
    if (!group.isNull() && group.samplesPerBeam() > kLongestAScan)
        return 0;
    const TfmFrameStep step = reconstructRecordedFrame(smallTable(), record, scanIndex, windowSamples);
    if (step.outcome != TfmFrameStep::Outcome::reconstructed) {
        if (step.image.size() != 0)
            std::abort();
        return 0;
    }
    if (step.image.rows() != 2 || step.image.cols() != 2 || !step.image.allFinite())
        std::abort();
    return 0;
}

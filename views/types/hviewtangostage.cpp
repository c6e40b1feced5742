#include "views/types/hviewtangostage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <algorithm>
#include <limits>

int HViewTangoStage::bandRows(int beams) const
{
    return decoder().resampleGateLine ? decoder().gateLineLength : beams;
}

namespace {

// The first sample of the largest magnitude that is a level (codes lie
// beyond the highest level on both sides), -1 when all are codes. Each
// block's largest positive and smallest negative level come from a loop
// without branches that a compiler runs in 16-bit vector lanes: a code above
// the levels turns into -1 for the largest, one below into its complement
// (32752 and up) for the smallest, and neither can then win. Only the block
// where the largest magnitude first appears is searched for its sample. A
// processor with 256-bit vectors runs a version of its own, twice as wide.
// The resolver that picks the version runs while the library is relocated,
// before a sanitizer's runtime is up, and its instrumented code crashes
// there: a sanitizer or fuzz build keeps the one default version.
#if defined(QUILLON_ONE_VERSION_PER_FUNCTION)
#define STRONGEST_SAMPLE_VERSIONS
#else
#define STRONGEST_SAMPLE_VERSIONS __attribute__((target_clones("avx2", "default")))
#endif
STRONGEST_SAMPLE_VERSIONS int strongestSample(const qint16 *beam, int count)
{
    constexpr int block = 128;
    constexpr qint16 highest = imageconstants::levelMaximum;
    int best = -1;
    int from = 0;
    for (int start = 0; start < count; start += block) {
        const int end = std::min(start + block, count);
        qint16 high = std::numeric_limits<qint16>::min();
        qint16 low = std::numeric_limits<qint16>::max();
        for (int i = start; i < end; ++i) {
            const qint16 s = beam[i];
            high = std::max(high, qint16(s | -qint16(s > highest)));
            low = std::min(low, qint16(s ^ -qint16(s < -highest)));
        }
        const int largest = std::max(int(high), -int(low));
        if (largest > best) {
            best = largest;
            from = start;
        }
    }
    if (best < 0)
        return -1;
    while (beam[from] != best && beam[from] != -best)
        ++from;
    return from;
}

} // namespace

QVector<qint32> HViewTangoStage::echoes(const GroupHeader &group, const SampleBlock &samples, int beams,
                                        int perBeam) const
{
    const QList<GateSettings> &master = decoder().gateChainB;
    if (!master.isEmpty() && master.last().enabled)
        return gateChainIndices(group, master, {});
    QVector<qint32> found(beams, -1);
    const qint16 *all = samples.samples();
    for (int b = 0; b < beams; ++b)
        found[b] = strongestSample(all + qint64(b) * perBeam, perBeam);
    return found;
}

void HViewTangoStage::slotFrame(const FrameRecord &frame)
{
    const GroupHeader group =
        frame.isNull() || isGroupOutOfRange(frame) ? GroupHeader() : frame.findGroup(quint32(decoder().groupNumber));
    const int beams = group.isNull() ? 0 : std::max(beamCount(group), 0);
    const int rows = std::max(bandRows(beams), 0);
    SampleBlock band =
        SampleBlock::owning(quint32(rows), qint16(imageconstants::firstCode), group.isNull() ? 0 : group.scanPosition(),
                            group.isNull() ? 0 : group.indexPosition());
    const int perBeam = group.isNull() ? 0 : int(group.samplesPerBeam());
    if (beams == 0 || rows == 0 || perBeam == 0 || qint64(beams) * perBeam > groupSampleCount(group)) {
        emit signalBlockReady(band);
        return;
    }
    const SampleBlock samples = groupSamples(group);
    const QVector<qint32> found = echoes(group, samples, beams, perBeam);
    const bool depth = decoder().fillSpanWithLevel;
    qint16 *out = band.mutableSamples();
    // In depth mode each row's sample over the laws (law times samples per
    // law, plus the sample), which an export turns into a place along the
    // law; a row without an echo still names its law. The beams' samples lie
    // within the group's, so the index fits.
    qint32 *sources = depth ? band.mutableSourceIndices() : nullptr;
    for (int row = 0; row < rows; ++row) {
        const int b = int(qint64(row) * beams / rows);
        const qint32 at = found.value(b, -1);
        const bool echo = at >= 0 && at < perBeam;
        if (sources)
            sources[row] = b * perBeam + (echo ? at : 0);
        if (!echo)
            continue;
        // A sample index beyond the levels would read as a code.
        out[row] = depth ? qint16(std::min<qint32>(at, imageconstants::levelMaximum))
                         : samples.sample(quint32(qint64(b) * perBeam + at));
    }
    emit signalBlockReady(band);
}

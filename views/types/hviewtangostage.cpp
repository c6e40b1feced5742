#include "views/types/hviewtangostage.h"

#include "views/framework/imageconstants.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"

#include <algorithm>
#include <cstdlib>

int HViewTangoStage::bandRows(int beams) const
{
    return decoder().resampleGateLine ? decoder().gateLineLength : beams;
}

QVector<qint32> HViewTangoStage::echoes(const GroupHeader &group, const SampleBlock &samples, int beams,
                                        int perBeam) const
{
    const QList<GateSettings> &master = decoder().gateChainB;
    if (!master.isEmpty() && master.last().enabled)
        return gateChainIndices(group, master, {});
    QVector<qint32> found(beams, -1);
    const qint16 *all = samples.samples();
    for (int b = 0; b < beams; ++b) {
        const qint16 *beam = all + qint64(b) * perBeam;
        int largest = -1;
        for (int i = 0; i < perBeam; ++i) {
            // Codes above the highest level are no echo.
            const int magnitude = std::abs(int(beam[i]));
            if (magnitude <= imageconstants::levelMaximum && magnitude > largest) {
                largest = magnitude;
                found[b] = i;
            }
        }
    }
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
    for (int row = 0; row < rows; ++row) {
        const int b = int(qint64(row) * beams / rows);
        const qint32 at = found.value(b, -1);
        if (at < 0 || at >= perBeam)
            continue;
        // A sample index beyond the levels would read as a code.
        out[row] = depth ? qint16(std::min<qint32>(at, imageconstants::levelMaximum))
                         : samples.sample(quint32(qint64(b) * perBeam + at));
    }
    emit signalBlockReady(band);
}

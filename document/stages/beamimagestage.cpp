/*
 * Turns each frame into one block of pixels: pixelsOf finds the group, lays its samples out as a
 * single source block and has pixelPass fill the values and the source indices. A multiplexed
 * group is first gathered into a compact block and handled in one call. Otherwise the pixels are
 * split into chunks run through m_sharedPass, which need no lock because each writes its own range
 * of the two arrays.
 */
#include "document/stages/beamimagestage.h"

#include "document/frames/framerecord.h"
#include "document/frames/framesamplelist.h"
#include "document/frames/groupheader.h"

#include <algorithm>
#include <cmath>

void BeamImageStage::pixelPass(int first, int last, const SampleBlock &source, const QVector<qint32> &shifts,
                               quint32 beamLength, qint16 *values, qint32 *sources) const
{
    const QList<FrameSampleList> &lists = decoder().pixelSources;
    for (int k = first; k < last; ++k) {
        const FrameSampleList &list = lists.at(k);
        // The shifts are empty when alignOnSync is off, which selects the search without offsets.
        const SamplePeak peak = shifts.isEmpty() ? list.peak(source) : list.peakWithOffsets(source, shifts, beamLength);
        values[k] = peak.value;
        sources[k] = peak.index;
    }
}

void BeamImageStage::slotFrame(const FrameRecord &frame)
{
    emit signalBlockReady(pixelsOf(frame));
}

SampleBlock BeamImageStage::pixelsOf(const FrameRecord &frame) const
{
    const FrameDecoder &settings = decoder();
    const GroupHeader group = frame.isNull() || settings.pixelSources.isEmpty() || isGroupOutOfRange(frame)
        ? GroupHeader()
        : frame.findGroup(quint32(settings.groupNumber));
    if (group.isNull())
        return SampleBlock();
    const int pixels = settings.pixelSources.size();
    SampleBlock output = zerosFor(frame, quint32(pixels));
    QVector<qint32> sourceIndices(pixels, 0);
    // Both pointers are taken before the pass starts, since detaching shared data from several
    // chunks at once would not be thread-safe.
    qint16 *values = output.mutableSamples();
    qint32 *sources = sourceIndices.data();
    const QVector<qint32> shifts = settings.alignOnSync ? syncIndices(group) : QVector<qint32>();
    const quint32 perBeam = group.samplesPerBeam();

    if (settings.multiplexed) {
        // The pulse-echo beams of a full matrix of n x n A-scans: beam i x (n + 1)
        // for i below n, each shifted by its own synchronisation index.
        const quint32 n = quint32(std::sqrt(double(group.beamCount())));
        SampleBlock source = SampleBlock::owning(n * perBeam, 0, output.scanPosition(), output.indexPosition());
        qint16 *rows = source.mutableSamples();
        QVector<qint32> rowShifts;
        for (quint32 i = 0; i < n; ++i) {
            // With 16 A-scans n is 4, and beams 0, 5, 10 and 15 become rows 0 to 3 of the source.
            const SampleBlock beam = aScanOf(frame, group, qint64(i) * (n + 1));
            std::copy(beam.samples(), beam.samples() + beam.count(), rows + quint64(i) * perBeam);
            // The source holds only the gathered beams, so their shifts are renumbered by row;
            // value() gives 0 for a beam beyond the list.
            if (!shifts.isEmpty())
                rowShifts.append(shifts.value(int(i * (n + 1))));
        }
        pixelPass(0, pixels, source, rowShifts, perBeam, values, sources);
    } else {
        const quint64 available = quint64(group.beamCount()) * perBeam;
        // A fixed layout that claims more than the group holds reads what
        // is there; the other sources are skipped.
        const qint64 claimed = settings.fixedLayout
            ? std::max<qint64>(0, qint64(settings.fixedBeamCount) * std::max(settings.fixedSamplesPerBeam, 0))
            : qint64(available);
        const SampleBlock source = runOf(frame, group, 0, std::min<qint64>(claimed, qint64(available)));
        const quint32 beamLength = settings.fixedLayout ? quint32(std::max(settings.fixedSamplesPerBeam, 0)) : perBeam;
        const int chunks = std::min(pixels, kPassChunks);
        m_sharedPass.runShared(chunks, [&](int k) {
            // Each chunk begins where the one before ends: 100 pixels in 16 chunks give 0 to 5, 6
            // to 11 and, last, 93 to 99. The product is taken in 64 bits so that it cannot
            // overflow.
            pixelPass(int(qint64(pixels) * k / chunks), int(qint64(pixels) * (k + 1) / chunks), source, shifts,
                      beamLength, values, sources);
        });
    }
    // Moved in only after the pass, as the chunks write through the pointer into this vector.
    output.setSourceIndices(std::move(sourceIndices));
    return output;
}

/*
 * Checks one stored record against the table and the recording window, then hands its samples to
 * reconstructFrame. The checks go from the whole record down to the length of an A-scan, and the
 * first that fails decides the outcome.
 */
#include "compute/tfm/tfmframestep.h"

#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "document/frames/framerecord.h"

#include <algorithm>
#include <cstring>

TfmFrameStep reconstructRecordedFrame(const ReconstructionTable &table, const FrameRecord &record, quint32 scanIndex,
                                      quint32 windowSamples)
{
    using Outcome = TfmFrameStep::Outcome;
    if (record.isNull() || record.size() == 0)
        return {Outcome::missing, {}};
    const GroupHeader group = record.findGroup(scanIndex);
    // The number is compared too, so a group found under another number counts as no record of
    // this scan.
    if (group.isNull() || group.groupNumber() != scanIndex)
        return {Outcome::noScanRecord, {}};
    if (qint64(group.beamCount()) != qint64(table.delays().cols()))
        return {Outcome::otherAScanCount, {}, quint64(table.delays().cols()), group.beamCount()};
    // Zero samples are refused even for a window of 0; the needed count is then given as 1, so
    // that the two counts still differ.
    if (group.samplesPerBeam() < windowSamples || group.samplesPerBeam() == 0)
        return {Outcome::shortAScans, {}, std::max<quint64>(windowSamples, 1), group.samplesPerBeam()};
    // The found group record lies wholly inside the frame. Its samples are
    // read where they lie, but at an odd address, where they are copied.
    const auto aScans = Eigen::Index(group.beamCount());
    const auto perAScan = Eigen::Index(group.samplesPerBeam());
    const char *area = group.sampleArea();
    if (reinterpret_cast<quintptr>(area) % alignof(qint16) == 0) {
        const Eigen::Map<const FrameSamples> samples(reinterpret_cast<const qint16 *>(area), aScans, perAScan);
        return {Outcome::reconstructed, reconstructFrame(table, samples)};
    }
    FrameSamples samples(aScans, perAScan);
    // A byte copy has no alignment demand, unlike reading a qint16 in place.
    std::memcpy(samples.data(), area, std::size_t(samples.size()) * sizeof(qint16));
    return {Outcome::reconstructed, reconstructFrame(table, samples)};
}

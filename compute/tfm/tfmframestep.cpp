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
    if (group.isNull() || group.groupNumber() != scanIndex)
        return {Outcome::noScanRecord, {}};
    if (qint64(group.beamCount()) != qint64(table.delays().cols()))
        return {Outcome::otherAScanCount, {}, quint64(table.delays().cols()), group.beamCount()};
    if (group.samplesPerBeam() < windowSamples || group.samplesPerBeam() == 0)
        return {Outcome::shortAScans, {}, std::max<quint64>(windowSamples, 1), group.samplesPerBeam()};
    // The found group record lies wholly inside the frame; its samples may
    // start at an odd address.
    FrameSamples samples(Eigen::Index(group.beamCount()), Eigen::Index(group.samplesPerBeam()));
    std::memcpy(samples.data(), group.sampleArea(), std::size_t(samples.size()) * sizeof(qint16));
    return {Outcome::reconstructed, reconstructFrame(table, samples)};
}

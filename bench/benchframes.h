#pragma once

#include "document/frames/grouprecordwriter.h"

#include <QByteArray>

#include <vector>

// One recorded frame of the frame-chain benchmarks: one group of a beam scan
// whose samples run over the signed range, different for every key, at the
// scan position of the key.
inline QByteArray benchBeamFrame(int key, quint32 beams, quint32 samplesPerBeam)
{
    std::vector<qint16> samples(beams * samplesPerBeam);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16((int(i) * 37 + key) % 2001 - 1000);
    GroupRecordWriter::Group group;
    group.scanPosition = key;
    group.beamCount = beams;
    group.samplesPerBeam = samplesPerBeam;
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    return frame;
}

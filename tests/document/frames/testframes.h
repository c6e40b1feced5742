#pragma once

// Frame records built by the tests: group records written by the system's
// own writer, fields poked in place, and bytes placed against an
// inaccessible page so that a read past their end faults.
#include "document/frames/gatesettings.h"
#include "document/frames/grouprecordwriter.h"
#include "document/frames/sampleblock.h"

#include <QByteArray>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace testframes {

// The sample every test frame holds: which group, beam and sample it is.
inline qint16 codedSample(quint32 group, quint32 beam, quint32 sample)
{
    return qint16(group * 1000 + beam * 100 + sample);
}

struct GroupShape
{
    quint32 number;
    quint32 beams;
    quint32 samplesPerBeam;
};

// A frame of the given groups, each sample coded by codedSample.
inline QByteArray codedFrame(const std::vector<GroupShape> &groups, qint32 scanPosition = 0, qint32 indexPosition = 0)
{
    QByteArray frame;
    for (const GroupShape &shape : groups) {
        std::vector<qint16> samples;
        for (quint32 b = 0; b < shape.beams; ++b) {
            for (quint32 i = 0; i < shape.samplesPerBeam; ++i)
                samples.push_back(codedSample(shape.number, b, i));
        }
        GroupRecordWriter::Group group;
        group.groupNumber = shape.number;
        group.groupCount = quint32(groups.size());
        group.scanPosition = scanPosition;
        group.indexPosition = indexPosition;
        group.beamCount = shape.beams;
        group.samplesPerBeam = shape.samplesPerBeam;
        GroupRecordWriter::append(frame, group, samples.data());
    }
    return frame;
}

// A frame of one group whose beams hold the given samples.
inline QByteArray beamFrame(const std::vector<std::vector<qint16>> &beams, qint32 scanPosition = 0,
                            qint32 indexPosition = 0)
{
    std::vector<qint16> samples;
    for (const auto &beam : beams)
        samples.insert(samples.end(), beam.begin(), beam.end());
    GroupRecordWriter::Group group;
    group.scanPosition = scanPosition;
    group.indexPosition = indexPosition;
    group.beamCount = quint32(beams.size());
    group.samplesPerBeam = beams.empty() ? 0 : quint32(beams.front().size());
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    return frame;
}

// A block of its own holding the samples.
inline SampleBlock blockOf(const std::vector<qint16> &samples, qint32 scanPosition = 0, qint32 indexPosition = 0)
{
    SampleBlock block = SampleBlock::owning(quint32(samples.size()), 0, scanPosition, indexPosition);
    std::copy(samples.begin(), samples.end(), block.mutableSamples());
    return block;
}

inline std::vector<qint16> samplesOf(const SampleBlock &block)
{
    return std::vector<qint16>(block.samples(), block.samples() + block.count());
}

// An enabled gate over [start, end].
inline GateSettings enabledGate(qint32 start, qint32 end, qint16 threshold,
                                qint32 mode = GateSettings::CrossingDetection)
{
    GateSettings gate;
    gate.enabled = true;
    gate.windowStart = start;
    gate.windowEnd = end;
    gate.threshold = threshold;
    gate.detectionMode = mode;
    return gate;
}

inline void setWord(QByteArray &frame, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, frame.data() + offset);
}

inline quint32 word(const QByteArray &frame, int offset)
{
    return qFromLittleEndian<quint32>(frame.constData() + offset);
}

// Bytes that end where an inaccessible page begins: reading one byte past
// them faults.
class GuardedBytes
{
public:
    explicit GuardedBytes(const QByteArray &bytes)
    {
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        m_length = (std::size_t(bytes.size()) / page + 2) * page;
        m_base =
            static_cast<char *>(mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        char *guard = m_base + m_length - page;
        mprotect(guard, page, PROT_NONE);
        m_data = guard - bytes.size();
        std::memcpy(m_data, bytes.constData(), std::size_t(bytes.size()));
        m_size = bytes.size();
    }
    ~GuardedBytes() { munmap(m_base, m_length); }
    GuardedBytes(const GuardedBytes &) = delete;
    GuardedBytes &operator=(const GuardedBytes &) = delete;

    const char *data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    char *m_base = nullptr;
    std::size_t m_length = 0;
    char *m_data = nullptr;
    qint64 m_size = 0;
};

} // namespace testframes

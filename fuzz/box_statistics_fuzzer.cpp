// The box cursors' measurements on arbitrary numbers: sample rows with
// their index tables (from data files), per-beam tables, extents, box areas
// and annotation settings (from configuration files).
// Input: a header byte of flags (bit 0 depth view, bit 1 depth origin, bit 2
// detection mode 1, bit 3 absolute, bit 4 inverted, bit 5 data kind 4 instead
// of 3), the row count and the samples per beam (16-bit ints, the count
// capped at 64), a beam count (one byte) with each beam's start, end and
// depths (six floats), the data extent, the reading extent, the data
// rectangle and the beam box (four floats each), the box area, the scan's
// axis step, corners 1 and 3, the two spans and the eight annotation numbers
// (floats), then each row as a length (16-bit) and that many samples with
// their three index tables (16-bit samples, 32-bit indexes), as far as the
// input goes. Every function must return only finite numbers, and the point
// group's item list no more ids than cursors.
#include "views/cursors/boxregionstatistics.h"

#include "document/frames/sampleblock.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Reads values from the front of the input; past its end every value is 0.
class InputReader
{
public:
    InputReader(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    template <typename T>
    T take()
    {
        T value{};
        if (m_size - m_offset >= sizeof(T)) {
            std::memcpy(&value, m_data + m_offset, sizeof(T));
            m_offset += sizeof(T);
        } else {
            m_offset = m_size;
        }
        return value;
    }
    size_t left() const { return m_size - m_offset; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

ExtentRect takeExtent(InputReader &in)
{
    ExtentRect extent;
    extent.x = in.take<float>();
    extent.y = in.take<float>();
    extent.width = in.take<float>();
    extent.height = in.take<float>();
    return extent;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkFinite(const boxregion::RegionStatistics &s, const boxregion::ZoneResult &z)
{
    for (double v : {s.minValue, s.maxValue, s.meanPercent, s.stdDevPercent, s.zonePercent, s.maxPosition[0],
                     s.maxPosition[1], z.zoneArea, z.x1, z.x2, z.y1, z.y2})
        check(std::isfinite(v));
    check(s.count >= 0);
}

constexpr int maxRows = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace boxregion;
    InputReader in(data, size);
    const quint8 flags = in.take<quint8>();
    const int rowCount = std::min<int>(in.take<quint16>(), maxRows);
    const int samplesPerBeam = in.take<qint16>();
    const int beamCount = in.take<quint8>();
    QVector<BeamSpan> beams;
    for (int b = 0; b < beamCount; ++b) {
        BeamSpan beam;
        beam.start = {in.take<float>(), in.take<float>()};
        beam.end = {in.take<float>(), in.take<float>()};
        beam.startDepth = in.take<float>();
        beam.endDepth = in.take<float>();
        beams.append(beam);
    }
    GridRegionInput grid;
    grid.depthView = flags & 1;
    grid.depthOrigin = flags & 2;
    grid.dataKind = (flags & 32) ? 4 : 3;
    grid.dataExtent = takeExtent(in);
    grid.readingExtent = takeExtent(in);
    const ExtentRect rect = takeExtent(in);
    grid.dataRect = QRectF(rect.x, rect.y, rect.width, rect.height);
    BeamRegionInput beam;
    beam.box = takeExtent(in);
    grid.boxArea = beam.boxArea = in.take<float>();
    grid.scanAxisStep = in.take<float>();
    beam.corner1 = in.take<float>();
    beam.corner3 = in.take<float>();
    beam.spanX = in.take<float>();
    beam.spanY = in.take<float>();
    AnnotationCriteria criteria;
    criteria.detectionMode = (flags & 4) ? AnnotationCriteria::amplitudeRange : AnnotationCriteria::relativeToMaximum;
    criteria.absolute = flags & 8;
    criteria.inverted = flags & 16;
    criteria.minAmplitude = in.take<float>();
    criteria.maxAmplitude = in.take<float>();
    criteria.attenuation = in.take<float>();
    criteria.minDepth = in.take<float>();
    criteria.maxDepth = in.take<float>();
    grid.criteria = beam.criteria = criteria;
    grid.divisor = beam.samplesPerBeam = samplesPerBeam;
    grid.beams = beam.beams = beams;
    beam.readingExtent = grid.readingExtent;

    QList<SampleBlock> rows;
    for (int r = 0; r < rowCount && in.left() > 0; ++r) {
        const quint32 length = std::min<quint32>(in.take<quint16>(), quint32(in.left() / 2));
        SampleBlock row = SampleBlock::owning(length, 0, 0, 0);
        qint16 *samples = row.mutableSamples();
        for (quint32 i = 0; i < length; ++i)
            samples[i] = in.take<qint16>();
        // The tables may be shorter than the row, as a damaged file gives them.
        const int tableLength = int(std::min<size_t>(length, in.left() / 12));
        QVector<qint32> first(tableLength);
        QVector<qint32> start(tableLength);
        QVector<qint32> end(tableLength);
        for (int i = 0; i < tableLength; ++i) {
            first[i] = in.take<qint32>();
            start[i] = in.take<qint32>();
            end[i] = in.take<qint32>();
        }
        row.setSourceIndices(first);
        row.setGateAIndices(start);
        row.setGateBIndices(end);
        rows.append(row);
    }

    RegionStatistics statistics;
    ZoneResult zone;
    gridRegionStatistics(rows, grid, statistics, zone);
    checkFinite(statistics, zone);
    beamRegionStatistics(rows, beam, statistics, zone);
    checkFinite(statistics, zone);

    QVector<QPair<QString, Point2D>> cursors;
    for (const BeamSpan &span : beams)
        cursors.append(qMakePair(QString::number(cursors.size()), Point2D(span.start[0], span.start[1])));
    const PointGroupResult group = pointGroupRegion(cursors, grid.readingExtent, grid.boxArea);
    check(group.memberIds.size() <= cursors.size());
    if (std::isfinite(grid.boxArea) && !group.memberIds.isEmpty())
        check(std::isfinite(group.zoneArea));
    return 0;
}

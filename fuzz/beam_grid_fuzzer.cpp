// The geometry of the sectorial view on arbitrary numbers: a beam grid of
// any size and points traced at any query points, the strongest echo of
// every beam of any sample buffer and beam geometry, and any stored zoom.
// Input: the grid's columns and rows (two 16-bit ints), a point count (one
// byte) and the points (three floats each), a query count (one byte) and
// the queries (three floats and a 16-bit beam each); then the peak search's
// beam count and samples per beam (16-bit ints), its two depths (doubles),
// a depth count (one byte) with the depths (two doubles each), a byte whose
// value 255 keeps a depth list that does not match the beams (otherwise
// the list is cut or repeated to the beam count, as the refusal is slow:
// its exception takes the call stack), and the rest as 16-bit samples, of which the last 16 bytes are first taken as
// the stored zoom factor and reference size (doubles). Every index returned is -1 or inside the grid or the buffer, and
// no transform is infinite.
#include "widgetfuzzenvironment.h"

#include "views/scene/beamgrid.h"
#include "views/scene/beampeaksearch.h"
#include "views/scene/zoomablegraphicsview.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    // Takes the last bytes off the end.
    template <typename T>
    T takeLast()
    {
        T value{};
        if (left() >= sizeof(T)) {
            m_size -= sizeof(T);
            std::memcpy(&value, m_data + m_size, sizeof(T));
        }
        return value;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

QVector3D takePoint(InputReader &in)
{
    const float x = in.take<float>();
    const float y = in.take<float>();
    const float z = in.take<float>();
    return QVector3D(x, y, z);
}

void traceOnGrid(InputReader &in)
{
    BeamGrid grid;
    const int columns = in.take<qint16>();
    const int rows = in.take<qint16>();
    grid.setSize(columns, rows);
    const int pointCount = in.take<quint8>();
    QVector<QVector3D> points;
    for (int i = 0; i < pointCount; ++i)
        points.append(takePoint(in));
    grid.setPoints(points);
    const int strips = grid.strips().size();
    const int queries = in.take<quint8>();
    for (int i = 0; i < queries; ++i) {
        const QVector3D query = takePoint(in);
        const int index = grid.indexAt(query);
        if (index != -1 && (index < 0 || index >= pointCount))
            std::abort();
        const int strip = grid.stripAt(query);
        if (strip != -1 && (strip < 0 || strip >= strips))
            std::abort();
        grid.nearestPoint(query);
        grid.beamLine(in.take<qint16>());
    }
    grid.boundingRect();
}

void searchPeaks(InputReader &in)
{
    int beams = in.take<qint16>();
    const int samplesPerBeam = in.take<qint16>();
    const double from = in.take<double>();
    const double to = in.take<double>();
    const int depthCount = in.take<quint8>();
    QVector<beampeaksearch::BeamDepths> depths;
    for (int i = 0; i < depthCount; ++i) {
        const double start = in.take<double>();
        depths.append({start, in.take<double>()});
    }
    constexpr quint8 keepMismatch = 0xFF;
    // Up to this many beams when the list is made to match.
    constexpr int mostMatchedBeams = 4096;
    if (in.take<quint8>() != keepMismatch && beams > 0 && !depths.isEmpty()) {
        const int matched = std::min(beams, mostMatchedBeams);
        while (depths.size() < matched)
            depths.append(depths.at(depths.size() % depthCount));
        depths.resize(matched);
        beams = matched;
    }
    std::vector<qint16> samples;
    while (in.left() >= sizeof(qint16))
        samples.push_back(in.take<qint16>());
    try {
        const auto peaks = beampeaksearch::peaksPerBeam(samples.data(), qint64(samples.size()), depths, beams,
                                                        samplesPerBeam, from, to);
        for (auto it = peaks.cbegin(); it != peaks.cend(); ++it) {
            const qint64 offset = qint64(it.key()) * samplesPerBeam + it.value().index;
            if (it.key() < 0 || it.key() >= beams || it.value().index < 0 || it.value().index >= samplesPerBeam
                || offset >= qint64(samples.size()) || it.value().amplitude < 0
                || it.value().amplitude > beampeaksearch::highestAmplitude)
                std::abort();
        }
    } catch (const HException &) {
        // An empty or mismatched geometry is refused.
    }
}

void restoreZoom(double factor, double reference)
{
    static QGraphicsScene scene(0.0, 0.0, 40.0, 20.0);
    static ZoomableGraphicsView view(nullptr, &scene);
    static const bool sized = [] {
        view.resize(200, 100);
        view.fitToScene();
        return true;
    }();
    Q_UNUSED(sized);
    view.fitToScene();
    view.applyStoredZoom(factor, reference);
    const QTransform t = view.transform();
    if (!std::isfinite(t.m11()) || !std::isfinite(t.m22()) || !std::isfinite(t.dx()) || !std::isfinite(t.dy()))
        std::abort();
    // Nothing runs the event loop here: the updates the view posts would
    // pile up from one input to the next.
    QCoreApplication::removePostedEvents(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpWidgetFuzzEnvironment();
    InputReader in(data, size);
    const double reference = in.takeLast<double>();
    const double factor = in.takeLast<double>();
    traceOnGrid(in);
    searchPeaks(in);
    restoreZoom(factor, reference);
    return 0;
}

/*
 * Adds up the bytes of a job with arithmetic that sticks at the largest quint64, so that huge
 * sizes give a huge estimate and not a small wrapped one.
 */
#include "compute/tfm/tfmmemoryestimate.h"

#include "config/tfm/tfmsetup.h"
#include "config/tfm/transmitreceivepairs.h"

#include <QByteArray>
#include <QList>

#include <limits>

namespace {

constexpr quint64 kLargest = std::numeric_limits<quint64>::max();

quint64 times(quint64 a, quint64 b)
{
    // Dividing first finds the overflow without causing it; b is tested before it divides.
    return b != 0 && a > kLargest / b ? kLargest : a * b;
}

quint64 plus(quint64 a, quint64 b)
{
    return a > kLargest - b ? kLargest : a + b;
}

} // namespace

TfmTableShape tfmTableShapeOf(const TfmSetup &setup)
{
    return TfmTableShape{quint64(setup.box().rowCount()) * quint64(setup.box().columnCount()),
                         countTransmitReceivePairs(setup.elementSet()), quint64(setup.models().size())};
}

quint64 tfmJobMemoryEstimate(const TfmTableShape &shape, const TfmJobSize &size)
{
    const quint64 image = times(shape.points, sizeof(float));
    quint64 bytes = size.tablesHeld ? 0 : times(times(times(shape.points, shape.pairs), sizeof(qint16)), shape.models);
    bytes = plus(bytes, times(image, size.frames));
    const quint64 samples = times(size.aScans, size.samples);
    // Each sample counts 2 + 8 = 10 bytes: 64 A-scans of 1000 samples add 640000.
    bytes = plus(bytes, times(samples, sizeof(qint16) + 2 * sizeof(float)));
    return plus(bytes, times(image, quint64(qMax(size.threads, 1))));
}

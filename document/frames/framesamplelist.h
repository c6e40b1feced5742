#pragma once

#include "document/frames/samplepeak.h"

#include <QPair>
#include <QVector>

class SampleBlock;

// The source sample positions that fall on one pixel of a beam image. The
// first member of each entry is a sample index into a block; the second is
// the view's and not read here.
class FrameSampleList
{
public:
    FrameSampleList() = default;
    explicit FrameSampleList(const QVector<QPair<qint32, qint32>> &positions);
    virtual ~FrameSampleList() = default;

    const QVector<QPair<qint32, qint32>> &positions() const { return m_positions; }

    // The sample of largest magnitude among the positions, the first of
    // equals; the search stops at a saturated sample. Positions outside the
    // block are skipped.
    SamplePeak peak(const SampleBlock &block) const;
    // The same over a block of beams of samplesPerBeam samples, each
    // position read shifted by its beam's offset (0 for a beam without
    // one); a shift that leaves the beam skips the position. The result
    // carries the unshifted position.
    SamplePeak peakWithOffsets(const SampleBlock &block, const QVector<qint32> &offsets, quint32 samplesPerBeam) const;

private:
    QVector<QPair<qint32, qint32>> m_positions;
    // The largest position, read unsigned (a negative one lies beyond every
    // block); 0 for no position. A block that holds it holds every
    // position, and is searched without a test per position.
    quint32 m_largest = 0;
};

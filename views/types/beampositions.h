#pragma once

#include "config/layers/axiskindid.h"

#include <QVector>

struct DataMapping;
class KindTaggedNode;

// The beams of a cross-section along the probe: their positions from the
// scan's beam profile, or their numbers while the scan's kind numbers its
// beams or the profile does not give every beam a position.
class BeamPositions
{
public:
    // The near point's x of every segment of the scan's beam profile. The
    // caller holds the parameter lock; throws what the profile throws, and
    // then holds no positions.
    void read(KindTaggedNode &scan);
    void clear() { m_positions.clear(); }

    // Positions are shown: the mapping's source kind numbers no beams and
    // each of its beams has a position.
    bool shown(const DataMapping &mapping) const;
    TenWayChoice axisKind(const DataMapping &mapping) const;
    // The positions of the first and last beam, or the numbers 1 to the
    // beam count.
    void range(const DataMapping &mapping, float &start, float &end) const;

private:
    QVector<double> m_positions;
};

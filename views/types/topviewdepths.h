#pragma once

#include "support/profilesegment.h" // the beams, held by value

#include <QList>

class SampleBlock;
struct ViewGeometry;

// Where the samples of a frame's group lie in depth, as shares of a depth
// range: position b × S + k is sample k of beam b, at the centre of its step
// along the beam's sample path, as the line sample map places it. The top
// view's image in its depth mode is drawn from it.
class TopViewDepths
{
public:
    TopViewDepths() = default;
    TopViewDepths(const BeamProfile &profile, int samplesPerBeam, double origin, double extent);

    bool isEmpty() const { return m_profile.isEmpty() || m_samplesPerBeam <= 0; }
    // False for a position outside the beams.
    bool shareOf(qint32 position, double *share) const;

    // Under the canvas lock, every pixel shows the depth of the strongest
    // sample of line F mod n of block F / n (F its sample table entry, n the
    // lines of a block), found at the block's gate-B index of that line. A
    // pixel whose block, line or position is missing shows no data, a value
    // below the threshold the threshold colour.
    void colourImage(ViewGeometry *geometry, const QList<SampleBlock> &blocks, int linesPerBlock) const;

private:
    BeamProfile m_profile;
    int m_samplesPerBeam = 0;
    double m_origin = 0.0;
    double m_extent = 0.0;
};

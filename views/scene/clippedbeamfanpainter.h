#pragma once

#include "views/scene/beamfanpainter.h"

// A beam fan whose beams are cut at the length fraction and have two
// corners moved a little, sideways by a part of their distance to the
// fan's apex and along the beam by a part of the far edge's height, so
// that neighbouring cut beams leave no gap. Beams with parallel side edges
// (a linear scan) have no apex and are only cut.
class ClippedBeamFanPainter : public BeamFanPainter
{
public:
    // The part of the distance to the apex that a corner moves sideways,
    // and the part of the far edge's height that it moves along the edge.
    static constexpr double cornerShiftFraction = 0.01;

    ClippedBeamFanPainter();
    ~ClippedBeamFanPainter() override;

    QPainterPath beamPath(const BeamQuad &quad) const override;
};

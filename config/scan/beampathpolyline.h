#pragma once

#include "config/scan/beamrecord.h" // BeamRecord is passed by reference

#include "param/core/framechain.h"

#include "support/pathpolyline.h" // returned by value

class BeamPathModel;

// The drawn sound path of one side of a beam: from the side's start point
// towards its end point (a flagged receive path towards its third point)
// over the stop path, traced through the model's surfaces with at most
// pointCount vertices. The record's points are in the wedge's coordinates;
// they are traced in the part's with the 3D scene's axes, and the result is
// brought back into the wedge's, keeping the scene's axes. Sets the model's
// segment.
PathPolyline scanBeamPathPolyline(BeamPathModel &model, const hmi::param::FrameChain &wedge, const BeamRecord &record,
                                  bool receiveSide, bool flagged, double stopPath, int pointCount);

// The polyline's points from the part's coordinates into the wedge's, with
// the 3D scene's axes on both sides.
void mapPolylineIntoWedge(const hmi::param::FrameChain &wedge, PathPolyline &polyline);

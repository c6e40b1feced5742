#pragma once

class HView;

// Under the parameter lock: the view's change flag follows the computed beam
// geometry of the view's scan, which places the beams along the probe, and
// calls the view's slot beamGeometryChanged. A scan without that table
// leaves the flag unwatched; a scan that cannot be found throws the
// parameter tree's exception.
void watchBeamGeometry(HView &view, int flag);

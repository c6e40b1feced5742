#pragma once

#include <optional>

class SourceScan;

// The fixed constants of the reading setters (cursorreadingsetters.cpp) and
// the ultrasound axis of a scan of kind 5, which the point's place shares.
// Writing a reading of a cursor point moves the point through one of its
// position operations and answers whether it went on to move it: false,
// changing nothing, for a point of a locked layer, a value that is no finite
// number, a reading that another transaction holds or a value equal to the
// current one. The beam index is first bounded into its limits; on a layer
// whose depth runs along the third coordinate a new beam, and on a layer
// projected straight onto the beams a new depth, slide the point along the
// beam. A sample index of -1 is refused without the lock. A beam angle picks
// the beam of that angle; a scan without angle limits logs one line and puts
// the angle and the beam back to 0.
namespace cursorreadingsetters {

// A beam slide on a point that snaps to the data stops no nearer the beam's
// start than this fraction of the beam.
constexpr double lowerFractionBound = 0.0;
// An angle step above this takes the next beam up, any other step the next
// beam down, while the scan steps through its beams.
constexpr double directionThreshold = 0.0;
// The angles of the law table on the receiving side, in degrees.
constexpr int receivingColumn = 1;

// The own ultrasound axis of a scan of kind 5: the depth of its TFM region,
// sampled at the region's depth resolution.
struct FmcAxis
{
    double start;
    double end;
    double step;
};

// None when the scan's structure has no TFM region.
std::optional<FmcAxis> fmcAxisOf(const SourceScan &scan);

} // namespace cursorreadingsetters

#pragma once

// Where a probe stands for the ray computations, filled by
// ScanConfig::fillProbePlacements from the probe's position group:
// rotations in radians, offsets in millimetres in the frame the
// computations take.
struct ProbeRecordPlacement
{
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double offsetZ = 0.0;
};

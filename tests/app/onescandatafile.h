#pragma once

// A data file of one scan of a given type, written with the program's own
// writers: the new file's first scan replaced by one of that type, kFrames
// frames along one scan line of kBeams beams of kSamples samples each, beam
// b of frame k peaking at sample peakSample(b, k). A TOFD scan receives on a
// probe of its own kSpacing along the scan axis, both wedges refracting
// below the critical angle. An FMC scan transmits on kBeams of the probe's
// kFmcElements elements and receives on all.
#include "config/scan/raypathsolver.h"

#include <QString>

namespace onescandatafile {

constexpr int kBeams = 1;
constexpr int kSamples = 64;
constexpr int kFrames = 8;
constexpr qint16 kLowLevel = 100;
constexpr qint16 kPeakLevel = 12000;
constexpr double kSpacing = 40.0;
constexpr double kCutAngle = 20.0;
constexpr int kFmcElements = 8;

inline int peakSample(int beam, int frame)
{
    return 10 + 4 * beam + frame % 5;
}

// Beam b enters the part at x = b * kBeamPitch and runs straight down to
// kBeamDepth: the beams of the file's scan, whatever its kind.
constexpr double kBeamPitch = 2.0;
constexpr double kBeamDepth = 32.0;
class StraightBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override;
};

// Writes the file at the path from a new node of the list of open files,
// which is removed again.
void write(const QString &path, const QString &scanType);

} // namespace onescandatafile

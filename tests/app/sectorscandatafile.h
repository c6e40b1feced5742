#pragma once

// A data file of one computed sector scan, written with the program's own
// writers: kActiveElements elements of a kElements-element probe on a flat wedge of kWedgeAngle degrees
// (kWedgeVelocity mm/µs), a part whose shear waves run at kShearVelocity
// mm/µs, beams from kStartAngle to kStopAngle degrees in steps of kAngleStep
// focused at kFocalDistance mm of sound path, and no imported laws; kFrames
// frames of kSamples samples a beam, beam b of frame k holding one peak of
// kPeakLevel at sample peakSample(b, k) and kLowLevel elsewhere.
#include <QByteArray>
#include <QString>

namespace sectorscandatafile {

constexpr int kElements = 64;
// A sweep fires at most 32 elements: the middle ones.
constexpr int kFirstActive = 16;
constexpr int kActiveElements = 32;
constexpr double kPitch = 0.5;
constexpr double kWedgeAngle = 36.0;
constexpr double kWedgeVelocity = 2.33;
constexpr double kShearVelocity = 3.24;
constexpr double kStartAngle = -45.0;
constexpr double kStopAngle = 45.0;
constexpr double kAngleStep = 0.5;
constexpr int kLaws = 181;
constexpr double kFocalDistance = 30.0;
constexpr int kSamples = 200;
constexpr int kFrames = 4;
constexpr qint16 kLowLevel = 50;
constexpr qint16 kPeakLevel = 20000;

// The steering angle of law b, in degrees.
inline double lawAngle(int law)
{
    return kStartAngle + law * kAngleStep;
}
// Within the first half of the samples, neighbouring beams' peaks at other
// depths.
inline int peakSample(int beam, int frame)
{
    return 20 + (beam * 7 + frame * 13) % (kSamples / 2);
}

QByteArray frameBytes(int frame);

// Writes the data file at the path from a new node of the list of open
// files, which is removed again; the sheet is the stored session layout
// (none when empty). The scan fires the elements from first on, count of
// them on either side.
void write(const QString &path, const QByteArray &sheet = QByteArray(), int first = kFirstActive,
           int count = kActiveElements);

} // namespace sectorscandatafile

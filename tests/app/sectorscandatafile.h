#pragma once

// A data file of one computed sector scan, written with the program's own
// writers: kActiveElements elements of a kElements-element probe on a flat wedge of kWedgeAngle degrees
// (kWedgeVelocity mm/µs), a part whose shear waves run at kShearVelocity
// mm/µs, beams from kStartAngle to kStopAngle degrees in steps of kAngleStep
// focused at kFocalDistance mm of sound path, and no imported laws; kFrames
// frames of kSamples samples a beam, beam b of frame k holding one peak of
// kPeakLevel at sample peakSample(b, k) and kLowLevel elsewhere. In the file
// of marked peaks only the kMarked beams of kMarkedBeams hold a peak, each
// of its own level. The file is recorded on an instrument that drives every
// element of the probe.
#include <QByteArray>
#include <QString>

class FileNode;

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

// Well apart across the sweep, and none straight down: the peak of a beam
// of 0° lies at one x whatever its sample.
constexpr int kMarked = 4;
constexpr int kMarkedBeams[kMarked] = {20, 62, 124, 166};
constexpr qint16 kMarkedLevels[kMarked] = {9000, 16000, 23000, 30000};

enum class Peaks {
    everyBeam,
    markedBeams
};

// The level of the beam's peak; kLowLevel for a beam without one.
qint16 peakLevel(int beam, Peaks peaks);

QByteArray frameBytes(int frame, Peaks peaks);

// A new node of the list of open files holding the file's configuration; the
// scan fires the elements from first on, count of them on either side.
// Under the caller's lock.
FileNode *appendFile(int first = kFirstActive, int count = kActiveElements);

// Writes the data file at the path from a new node of the list of open
// files, which is removed again; the sheet is the stored session layout
// (none when empty).
void write(const QString &path, const QByteArray &sheet = QByteArray(), int first = kFirstActive,
           int count = kActiveElements, Peaks peaks = Peaks::everyBeam);

} // namespace sectorscandatafile

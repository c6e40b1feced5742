#pragma once

// The data file that the view tests draw from, written with the program's
// own writers and opened again through the list of open files: one scan of
// kBeams beams of kSamples samples each, on an encoded scan axis of
// kFramesPerLine frames per line over kLines lines. In frame k, beam b holds
// one peak at sample peakSample(b, k) of level peakLevel(b) and kLowLevel
// elsewhere, so that every beam's peak lies in another column and every
// frame moves it.
#include "document/filenode.h"

#include "config/scan/raypathsolver.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "document/testlocaldevice.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>
#include <vector>

class ConfigRoot;
class KindTaggedNode;

namespace viewdatafile {

constexpr int kBeams = 4;
constexpr int kSamples = 64;
constexpr int kFramesPerLine = 40;
constexpr int kLines = 2;
constexpr int kFrames = kFramesPerLine * kLines;
constexpr qint16 kLowLevel = 100;
// Beam b enters the part at x = b * kBeamPitch and runs straight down to
// kBeamDepth, which its samples span.
constexpr double kBeamPitch = 2.0;
constexpr double kBeamDepth = 32.0;
// Both encoder axes start at 0 in steps of 1.
constexpr double kAxisStep = 1.0;

inline int peakSample(int beam, int frame)
{
    return 8 + 10 * beam + frame % 5;
}
inline qint16 peakLevel(int beam)
{
    return qint16(4000 + 3000 * beam);
}
inline qint16 sampleAt(int beam, int frame, int sample)
{
    return sample == peakSample(beam, frame) ? peakLevel(beam) : kLowLevel;
}
// The frame's scan step and line.
inline int scanStepOf(int frame)
{
    return frame % kFramesPerLine;
}
inline int lineOf(int frame)
{
    return frame / kFramesPerLine;
}
// The samples of one beam of the frame.
std::vector<qint16> beamSamples(int beam, int frame);
// Every beam of the pattern, in order.
QVector<int> allBeams();
// The frame as the store holds it: one group record of every beam, or of
// the beams of the list, in its order.
QByteArray frameBytes(int frame);
QByteArray frameBytes(int frame, const QVector<int> &beams);

// Beam b enters at x = b * kBeamPitch and runs straight down, for the
// beams 0 to beamCount - 1.
class ColumnBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override;
    int beamCount = kBeams;
};

} // namespace viewdatafile

// A tree with the preferences and the list of open files in which the data
// file is open: file is its node, fileKey and scanKey name it and its scan
// for the views.
class ViewDataFileTest : public ParamTreeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }
    KindTaggedNode *scan() const;
    // The mode into which the program puts an opened data file with a valid
    // configuration, in which its views draw; false when refused.
    bool enterAnalysisMode();
    // What a fixture of another scan writes: the type of the file's one scan
    // (empty: the configuration's own first scan), and the beams of the
    // pattern that each frame holds.
    virtual QString writtenScanType() const { return QString(); }
    virtual QVector<int> writtenBeams() const;
    // Sets the written file's scan up before its frames are written; the
    // caller holds the parameter lock.
    virtual void configureWrittenScan(ConfigRoot *, KindTaggedNode *) {}
    // The solver that lays the scan's beams out, installed for the whole
    // test: by default kBeams straight down (ColumnBeamsSolver).
    virtual RayPathSolver *beamSolver() { return &m_solver; }

    FileNode *file = nullptr;
    QString fileKey;
    QString scanKey;

private:
    // Writes the data file at the path from a new file node of the list,
    // which is removed again.
    void writeDataFile(const QString &path);

    QTemporaryDir m_folder;
    TemporaryProfileFolder m_profiles;
    // The device whose profile and data folder the inspection section
    // designates.
    std::unique_ptr<TestLocalDevice> m_device;
    viewdatafile::ColumnBeamsSolver m_solver;
};

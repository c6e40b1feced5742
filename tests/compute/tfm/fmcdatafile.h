#pragma once

// A data file of an FMC scan written with the program's own writers and
// opened again through the list of open files: a contact probe of kElements
// elements on a flat part, the scan's TFM box under the array and, in each of
// kFrames unencoded frames, the full matrix of one point reflector at
// reflectorOf(frame), every A-scan recorded from its transmitter's window
// opening. The written file's set-up (elements, openings, box) is kept, so a
// test knows what the job must find.

#include "config/tfm/tfmsetup.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"
#include "document/testlocaldevice.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ConfigRoot;
class FileNode;
class FmcScanParams;
class KindTaggedNode;

namespace fmcdatafile {

constexpr int kElements = 8;
constexpr double kPitch = 0.6;
constexpr int kFrames = 4;
// The box: x from -1.5 to 1.5, depth 4 to 7, both in steps of 0.1 mm.
constexpr double kMinIndex = -1.5;
constexpr double kMaxIndex = 1.5;
constexpr double kMinDepth = 4.0;
constexpr double kMaxDepth = 7.0;
constexpr double kStep = 0.1;

// Off the grid, a little further to the right in every frame.
inline QPointF reflectorOf(int frame)
{
    return QPointF(-0.83 + 0.45 * frame, 5.37);
}

} // namespace fmcdatafile

class FmcDataFileTest : public ParamTreeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }
    // The opened file's FMC scan, and its structure.
    KindTaggedNode *scan() const;
    FmcScanParams *fmc() const;

    // A changed configuration for the written file; the caller holds the
    // parameter lock.
    virtual void configureWrittenFile(ConfigRoot *) {}
    // The record written under the frame's key, none for a frame left out:
    // the frame's full matrix.
    virtual QByteArray writtenFrame(int frame) const;

    // The full matrix of the reflector as the written scan records it: one
    // A-scan per pair of the set-up, in its order, of aScanLength samples, as
    // the first group record of groupCount.
    QByteArray fullMatrixRecord(const QPointF &reflector, quint32 groupCount = 1) const;
    // The pixel (x: column, y: row) of the written box nearest to a point.
    QPoint pixelOf(const QPointF &point) const;

    FileNode *file = nullptr;
    // What the written file's scan computed.
    TfmSetup writtenSetup;
    int aScanLength = 0;
    // The scan's count of samples an element records, as written.
    int writtenSampleCount = 0;
    double samplesPerMicrosecond = 0.0;
    double velocity = 0.0;

private:
    void writeDataFile(const QString &path);

    QTemporaryDir m_folder;
    TemporaryProfileFolder m_profiles;
    std::unique_ptr<TestLocalDevice> m_device;
};

#pragma once

#include "compute/tfm/tfmdatafile.h"  // returned by value
#include "compute/tfm/tfmframeitem.h" // the frames are held by value

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <optional>
#include <vector>

class FileNode;
class FrameStore;
class KindTaggedNode;
class ReconstructionTable;
struct TfmFrameStep;
struct TfmJobSize;
struct TfmTableShape;

namespace hmi {

// The job that turns the recorded full-matrix frames of one open file's FMC
// scan into TFM images, one per frame of the scan's region of interest. run
// is the body, for one pool thread; cancel may be called from any thread
// while it runs. The reconstruction tables outlive the job and are reused by
// the next one whose set-up (box, elements, window openings, models, pairs)
// is equal in every part.
class TFMBuilder : public QObject
{
    Q_OBJECT

public:
    TFMBuilder(FileNode *file, KindTaggedNode *scan);
    ~TFMBuilder() override;

    // The body: set-up, then every frame in order. Empty on success and on
    // cancellation, else the text for the user; a failure also drops the
    // kept tables, so the next job builds them anew.
    QString run();

    // After a run that ended without error or cancel, on the thread of the
    // list of open files: writes the images as a new data file at the path.
    TfmDataFileResult saveFile(const QString &path);

    const std::vector<TfmFrameItem> &frames() const { return m_frames; }
    int done() const { return m_done; }
    bool isCancelled() const { return m_cancelled.load(); }
    // Whether the last run took the kept tables instead of building them.
    bool reusedTables() const { return m_reusedTables; }
    // Frames whose key the store does not hold, and frames whose record does
    // not hold the scan's full matrix as the tables need it.
    int missingFrames() const { return m_missing; }
    int skippedFrames() const { return m_skipped; }
    // The user's note of the frames skipped or missing, with each reason
    // and the counts that differ (samples the box needs and samples
    // recorded, A-scans expected and found); empty when none was.
    QString skippedFramesText() const;

    // The job refuses to start when it would need more than this; without a
    // limit, the memory the system reports available bounds it.
    void setMemoryLimit(std::optional<quint64> bytes) { m_memoryLimit = bytes; }

    // Drops the tables kept for the next job.
    static void releaseKeptTables();

public slots:
    void cancel();

signals:
    void progress(int done);
    void numberOfStepsChanged(int steps);
    void textLabelChanged(const QString &text);

private:
    // The frames skipped for one reason, with the counts of the first one.
    struct SkippedTally
    {
        int frames = 0;
        quint64 needed = 0;
        quint64 recorded = 0;
    };

    void setUp();
    // Throws std::bad_alloc when the job would need more than the memory
    // available, or than the limit set.
    void refuseIfTooLarge(const TfmTableShape &shape, const TfmJobSize &size) const;
    void processFrames();
    void processFrame(TfmFrameItem &item);
    void tally(SkippedTally &reason, const TfmFrameStep &step);

    QPointer<FileNode> m_ptrFile;
    QPointer<KindTaggedNode> m_ptrScan;
    FrameStore *m_ptrStore = nullptr;
    // The first propagation mode's table among the kept ones.
    const ReconstructionTable *m_ptrTable = nullptr;
    quint32 m_scanIndex = 0;
    quint32 m_windowSamples = 0;
    std::vector<TfmFrameItem> m_frames;
    int m_done = 0;
    int m_missing = 0;
    int m_skipped = 0;
    SkippedTally m_noScanRecord;
    SkippedTally m_otherAScanCount;
    SkippedTally m_shortAScans;
    bool m_reusedTables = false;
    std::optional<quint64> m_memoryLimit;
    std::atomic<bool> m_cancelled{false};
};

} // namespace hmi

/*
 * Runs one TFM job over a scan's recorded frames and saves its images. run() first calls setUp,
 * which reads the settings under the parameter lock, weighs the memory and leaves the frame list,
 * the window length and a pointer to the delay table; processFrames then fills the list's images,
 * which saveFile writes. The delay tables sit in a process-wide buffer that outlives the builder,
 * so a later job can find them there. Failures travel as exceptions up to run(), which turns them
 * into text, while an unusable frame is only counted.
 */
#include "compute/tfm/tfmbuilder.h"

#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmframelist.h"
#include "compute/tfm/tfmframestep.h"
#include "compute/tfm/tfmmemoryestimate.h"
#include "compute/tfm/tfmstaticbuffers.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmconfig.h"
#include "config/tfm/tfmsetup.h"
#include "config/tfm/transmitreceivepairs.h"
#include "document/filenode.h"
#include "document/frames/framerecord.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "support/analyticenvelope.h"

#include <QByteArray>
#include <QStringList>

#include <omp.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// The tables of the last set-up, for the whole process: one job runs at a
// time, behind the tab's modal dialog.
TfmStaticBuffers &keptTables()
{
    // Every builder shares this object, and m_ptrTable points into it, so it must not be cleared
    // between setUp and the end of processFrames.
    static TfmStaticBuffers buffers;
    return buffers;
}

// The tables and images the scan's settings ask for: the points of its box,
// the pairs of its elements and its modes; none when the box or the
// elements cannot be had, which the set-up then reports.
std::optional<TfmTableShape> settingsShapeOf(FmcScanParams *fmc)
{
    FmcAcquisitionGroup *acquisition = fmc->acquisitionSetup();
    if (!acquisition->refresh())
        return std::nullopt;
    try {
        TfmConfig *tfm = fmc->tfm();
        // Each factor is widened before the product, so that a large box does not overflow an int.
        return TfmTableShape{quint64(tfm->roiIndexPointCount()) * quint64(tfm->roiDepthPointCount()),
                             countTransmitReceivePairs(acquisition->elementSet()),
                             quint64(tfm->activePropagationModes()->refreshedItemCount())};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Carries the translated reason through what() as UTF-8, which run() reads back with
// fromStdString. An empty reason gets a general one, so the message never ends at the colon.
[[noreturn]] void refuseJob(const QString &reason)
{
    const QString why = reason.isEmpty() ? hmi::TFMBuilder::tr("the scan's reconstruction cannot be set up") : reason;
    throw std::runtime_error(hmi::TFMBuilder::tr("Can't compute TFM: %1").arg(why).toStdString());
}

} // namespace

namespace hmi {

TFMBuilder::TFMBuilder(FileNode *file, KindTaggedNode *scan)
    : m_ptrFile(file)
    , m_ptrScan(scan)
{
}

TFMBuilder::~TFMBuilder() = default;

// Returns an empty text on success and also after a cancel; any other text is the failure to show.
QString TFMBuilder::run()
{
    emit textLabelChanged(tr("Init TFM..."));
    emit numberOfStepsChanged(int(m_frames.size()));
    emit progress(0);
    m_missing = 0;
    m_skipped = 0;
    // Counts of an earlier run would otherwise be added to this one's.
    m_noScanRecord = m_otherAScanCount = m_shortAScans = SkippedTally();
    try {
        setUp();
        // setUp returns early on a cancel, perhaps without having set m_ptrTable, so the frames
        // must not be started then.
        if (!m_cancelled.load())
            processFrames();
        return QString();
    } catch (const std::bad_alloc &) {
        // Every failure gives up the kept tables, so that another try with a smaller box does not
        // find their memory still taken. This handler stands before that of std::exception, its
        // base class, which would otherwise take the failure and lose the advice on the box size.
        releaseKeptTables();
        return tr("Can't compute TFM: out of memory. Please decrease box size or raise resolution.");
    } catch (const std::exception &failure) {
        releaseKeptTables();
        return QString::fromStdString(failure.what());
    } catch (...) {
        releaseKeptTables();
        return tr("Can't compute TFM: unknown error.");
    }
}

QString TFMBuilder::skippedFramesText() const
{
    // Missing frames are not part of m_skipped, so the total is the sum of both: 2 missing and 3
    // short ones are reported as 5, followed by a line for each of the two reasons.
    if (m_skipped + m_missing == 0)
        return QString();
    QStringList lines{tr("%n frame(s) skipped:", nullptr, m_skipped + m_missing)};
    if (m_missing > 0)
        lines << tr("%n frame(s) not recorded in the file", nullptr, m_missing);
    if (m_noScanRecord.frames > 0)
        lines << tr("%n frame(s) without a whole record of the scan", nullptr, m_noScanRecord.frames);
    // The two numbers are those of the first such frame; later ones may differ.
    if (m_otherAScanCount.frames > 0)
        lines << tr("%n frame(s) with %1 A-scans where the scan's pairs need %2", nullptr, m_otherAScanCount.frames)
                     .arg(m_otherAScanCount.recorded)
                     .arg(m_otherAScanCount.needed);
    if (m_shortAScans.frames > 0)
        lines << tr("%n frame(s) with %1 samples an A-scan where the box needs %2", nullptr, m_shortAScans.frames)
                     .arg(m_shortAScans.recorded)
                     .arg(m_shortAScans.needed);
    return lines.join(QLatin1Char('\n'));
}

TfmDataFileResult TFMBuilder::saveFile(const QString &path)
{
    // Taken before the file is tested and held until the file is written.
    param::ParamLocker locker;
    emit textLabelChanged(tr("Saving file..."));
    if (!m_ptrFile)
        return TfmDataFileResult{
            tr("The TFM result file %1 could not be written: the source file is closed").arg(path)};
    return writeTfmDataFile(m_ptrFile, int(m_scanIndex), m_frames, path);
}

void TFMBuilder::releaseKeptTables()
{
    keptTables().clear();
}

void TFMBuilder::cancel()
{
    // Only sets a flag. A frame already being reconstructed is finished, and the job stops at its
    // next check.
    m_cancelled.store(true);
}

void TFMBuilder::setUp()
{
    // These four outlive the locked block below, so that the rest of the set-up needs no parameter
    // lock.
    TfmSetup setup;
    TfmFrameRange range;
    std::optional<quint64> scanPositions;
    QString filePath;
    {
        param::ParamLocker locker;
        if (!m_ptrFile)
            refuseJob(tr("the file is closed"));
        ConfigRoot *config = m_ptrFile->configRoot();
        // Without a scan fmc is null and index -1, and the test below refuses both.
        auto *fmc = m_ptrScan ? dynamic_cast<FmcScanParams *>(m_ptrScan->scanParameters()) : nullptr;
        // The scan's place is also the number of its group record in a frame.
        const int index = m_ptrScan ? config->scanIndex(m_ptrScan) : -1;
        if (!fmc || index < 0)
            refuseJob(tr("%1 holds no full-matrix scan").arg(m_ptrFile->filePath()));
        m_scanIndex = quint32(index);
        filePath = m_ptrFile->filePath();
        m_ptrStore = m_ptrFile->frameStore();
        if (!m_ptrStore)
            refuseJob(tr("%1 holds no recorded frames").arg(filePath));
        EncodersConfig *encoders = config->encoders();
        // Left unset for a scan without encoder, which is then taken as one line as long as the
        // store's frame count.
        if (encoders->isEncoded())
            scanPositions = quint64(std::max(0, encoders->scanAxis()->positionCountValue()));
        TfmConfig *tfm = fmc->tfm();
        range = {tfm->roiFirstIndexFrame()->value(), tfm->roiLastIndexFrame()->value(),
                 tfm->roiFirstScanFrame()->value(), tfm->roiLastScanFrame()->value()};
        // Weighed on the settings before any part of the set-up is computed:
        // the recording window alone takes the delays of the box's outline
        // for every pair.
        if (const std::optional<TfmTableShape> shape = settingsShapeOf(fmc))
            refuseIfTooLarge(
                *shape,
                TfmJobSize{frameCountOf(range), 0, 0, omp_get_max_threads(), keptTables().holdsTablesShaped(*shape)});
        FmcTfmSetupNode *node = fmc->tfmSetup();
        if (!node->refresh())
            refuseJob(node->errorText());
        setup = node->setup();
        FmcSampleIndexTable *window = fmc->gateTable();
        if (!window->refresh())
            refuseJob(window->errorText());
        // A negative span counts as no samples, as it would wrap to a huge number in the unsigned
        // type.
        m_windowSamples = quint32(std::max(0, window->span()));
    }
    // The store's own lock is taken once the parameter lock is let go: a
    // store busy elsewhere would otherwise hold every window up with the job.
    if (!m_ptrStore->isOpen())
        refuseJob(tr("%1 holds no recorded frames").arg(filePath));
    const quint64 framesPerLine = scanPositions ? *scanPositions : quint64(m_ptrStore->frameCount());
    TfmStaticBuffers &buffers = keptTables();
    // Asked before tablesFor, which may change what the buffer holds.
    m_reusedTables = buffers.holds(setup);
    // Weighed again with the frame's samples, before the frame list and the
    // tables exist.
    refuseIfTooLarge(tfmTableShapeOf(setup),
                     TfmJobSize{frameCountOf(range), countTransmitReceivePairs(setup.elementSet()), m_windowSamples,
                                omp_get_max_threads(), m_reusedTables});
    m_frames = buildFrameList(range, framesPerLine);
    const std::vector<ReconstructionTable> &tables = buffers.tablesFor(setup, &m_cancelled);
    // Tested before the empty list, so that a cancelled build is not reported as a scan without
    // modes.
    if (m_cancelled.load())
        return;
    if (tables.empty())
        refuseJob(tr("the scan has no propagation mode"));
    // Points into the process-wide buffer, not into anything this builder owns.
    m_ptrTable = &tables.front();
    // Measuring the transforms of the window's length takes up to a second
    // or two once; here, rather than in the first frame's threads.
    prepareAnalyticEnvelope(int(m_windowSamples));
}

void TFMBuilder::refuseIfTooLarge(const TfmTableShape &shape, const TfmJobSize &size) const
{
    // The smaller of the two limits counts: with 8 GB available and a set limit of 2 GB, an
    // estimate of 3 GB is refused. An estimate equal to the limit passes, and with neither limit
    // known every job does.
    std::optional<quint64> limit = availableMemoryBytes();
    if (m_memoryLimit)
        limit = limit ? std::min(*limit, *m_memoryLimit) : *m_memoryLimit;
    // Thrown before anything large is allocated, as the same exception a real shortage raises, so
    // run() answers both with the same advice.
    if (limit && tfmJobMemoryEstimate(shape, size) > *limit)
        throw std::bad_alloc();
}

void TFMBuilder::processFrames()
{
    emit textLabelChanged(tr("Processing frames..."));
    // Sent again, because run() announced the number before setUp had built this job's list.
    emit numberOfStepsChanged(int(m_frames.size()));
    m_done = 0;
    // After a cancel the loop still walks the rest of the list, but each call returns at once.
    for (TfmFrameItem &item : m_frames)
        processFrame(item);
}

void TFMBuilder::tally(SkippedTally &reason, const TfmFrameStep &step)
{
    ++m_skipped;
    // True for the first frame of a reason only: if it has 32 of 64 A-scans and the next has 16,
    // the tally holds 2 frames and the numbers 32 and 64.
    if (reason.frames++ == 0) {
        reason.needed = step.needed;
        reason.recorded = step.recorded;
    }
}

// Reads one frame, reconstructs it and files the outcome. An unusable frame leaves its item as the
// frame list made it and the job goes on; an exception ends the whole job in run().
void TFMBuilder::processFrame(TfmFrameItem &item)
{
    if (m_cancelled.load())
        return;
    emit textLabelChanged(tr("Processing frame %1...").arg(item.key));
    const QByteArray bytes = m_ptrStore->readFrame(qint64(item.key));
    TfmFrameStep step = reconstructRecordedFrame(*m_ptrTable, FrameRecord(bytes), m_scanIndex, m_windowSamples);
    switch (step.outcome) {
    case TfmFrameStep::Outcome::reconstructed:
        item.image = std::move(step.image);
        // Counts reconstructed frames only, so a skipped frame does not move the progress.
        ++m_done;
        emit progress(m_done);
        return;
    case TfmFrameStep::Outcome::missing:
        // Counted apart from the tallies, as a frame that was never recorded has no sizes to
        // report.
        ++m_missing;
        return;
    case TfmFrameStep::Outcome::noScanRecord:
        tally(m_noScanRecord, step);
        return;
    case TfmFrameStep::Outcome::otherAScanCount:
        tally(m_otherAScanCount, step);
        return;
    case TfmFrameStep::Outcome::shortAScans:
        tally(m_shortAScans, step);
        return;
    }
}

} // namespace hmi

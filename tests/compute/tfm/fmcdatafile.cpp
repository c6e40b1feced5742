/*
 * Writes a small FMC data file into a temporary folder and opens it again, so that tests work on a
 * scan read from disk. SetUp builds the device, preferences and file list first, because
 * writeDataFile needs the list to hold its temporary file. writeDataFile configures the scan,
 * keeps the computed set-up, A-scan length, sample rate and velocity in members, then stores one
 * synthetic record per frame. fullMatrixRecord and pixelOf read those members, so they give
 * meaningful results once the set-up has been computed.
 */
#include "fmcdatafile.h"

#include "config/configroot.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/raypathcalculators.h"
#include "config/part/partconfig.h"
#include "config/preferences.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fileframecount.h"
#include "config/tfm/tfmconfig.h"
#include "config/tfm/transmitreceivepairs.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filestoreframecount.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/productprofile.h"

#include "simulatedfmc.h"

#include <cmath>
#include <vector>

using hmi::param::ParamLocker;

void FmcDataFileTest::SetUp()
{
    ParamTreeTest::SetUp();
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(m_profiles.write(currentProductId()));
    m_device.reset(new TestLocalDevice(root(), m_folder.path()));
    createPreferences(root(), QStringLiteral("prefs"));
    createFileList(root(), QStringLiteral("files"));
    const QString path = pathOf(QStringLiteral("weld.utdata"));
    writeDataFile(path);
    // A fatal assertion inside writeDataFile returns from that function alone, so SetUp has to
    // stop here itself before opening a half-written file.
    if (HasFatalFailure())
        return;
    file = fileList()->openFile(path);
    ASSERT_NE(file, nullptr);
    // The frame range's limits count the opened file's frames.
    installFileStoreFrameCount();
    ASSERT_NE(fmc(), nullptr);
}

void FmcDataFileTest::TearDown()
{
    // The order is the reverse of SetUp: the frame count is uninstalled before the list whose
    // files it counts, and the device goes after both the list and the preferences.
    FileFrameCount::install(nullptr);
    destroyFileList();
    destroyPreferences();
    m_device.reset();
    ParamTreeTest::TearDown();
}

KindTaggedNode *FmcDataFileTest::scan() const
{
    // fmc() calls this while holding its own ParamLocker, and tests call both under theirs, so the
    // lock must be one a thread can take again.
    ParamLocker locker;
    return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
}

FmcScanParams *FmcDataFileTest::fmc() const
{
    ParamLocker locker;
    // Null when the first scan's parameters are of another kind; SetUp asserts on that before any
    // test runs.
    return dynamic_cast<FmcScanParams *>(scan()->scanParameters());
}

QPoint FmcDataFileTest::pixelOf(const QPointF &point) const
{
    const TfmBox &box = writtenSetup.box();
    QPoint nearest;
    // A negative distance marks that no point has been measured yet. The strict comparison below
    // keeps the first of equally near points, in row order. Frame 0's reflector (-0.83, 5.37) is
    // nearest to (-0.8, 5.4): column 7, row 14 on a grid from (-1.5, 4) in steps of 0.1.
    double distance = -1.0;
    for (int row = 0; row < box.rowCount(); ++row) {
        for (int column = 0; column < box.columnCount(); ++column) {
            const QPointF offset = box.pointPosition(row, column) - point;
            const double d = std::hypot(offset.x(), offset.y());
            if (distance < 0.0 || d < distance) {
                distance = d;
                nearest = QPoint(column, row);
            }
        }
    }
    return nearest;
}

QByteArray FmcDataFileTest::writtenFrame(int frame) const
{
    return fullMatrixRecord(fmcdatafile::reflectorOf(frame));
}

QByteArray FmcDataFileTest::fullMatrixRecord(const QPointF &reflector, quint32 groupCount) const
{
    // The order of these pairs is the order of the A-scans in the record, so it must be the one
    // the set-up itself yields.
    const TfmPairGroups groups = buildTransmitReceivePairs(writtenSetup.elementSet());
    std::vector<qint16> samples;
    quint32 pairs = 0;
    for (const TfmPairGroup &group : groups) {
        for (const TfmPairRecord &pair : group) {
            // The path runs from transmitter to reflector to receiver. The elements count as lying
            // at depth 0, so the reflector's y is the whole depth: an element straight above 5.37
            // mm has a path of 10.74 mm.
            const double arrival = (std::hypot(pair.transmitter.position.x() - reflector.x(), reflector.y())
                                    + std::hypot(pair.receiver.position.x() - reflector.x(), reflector.y()))
                / velocity;
            // Sample 0 is taken when the transmitter's window opens, not at the pulse. With an
            // opening of 10, sample 0 stands for time 10 / samplesPerMicrosecond.
            const int opening = writtenSetup.groupOffsets().at(pair.transmitter.index);
            for (int k = 0; k < aScanLength; ++k) {
                const double time = (k + opening) / samplesPerMicrosecond;
                samples.push_back(qint16(std::lround(tfm_test::SimulatedFmc::burst(time - arrival))));
            }
            ++pairs;
        }
    }
    GroupRecordWriter::Group group;
    group.groupCount = groupCount;
    // Both positions are the same in every record; frames differ by their reflector and by the key
    // they are stored under.
    group.scanPosition = 7;
    group.indexPosition = -3;
    group.beamCount = pairs;
    group.samplesPerBeam = quint32(aScanLength);
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, samples.data());
    return bytes;
}

void FmcDataFileTest::writeDataFile(const QString &path)
{
    ParamLocker locker;
    auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    ConfigRoot *config = written->configRoot();
    config->part()->thickness()->setValue(20.0);
    hmi::param::Param *probe = config->probes()->childAt(0);
    ASSERT_NE(probe, nullptr);
    probe->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(fmcdatafile::kElements);
    probe->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(fmcdatafile::kPitch);
    probe->child(QStringLiteral("elementSizeDim1"))->setValueFromVariant(fmcdatafile::kPitch - 0.1);
    probe->child(QStringLiteral("elementOffsetDim1"))->setValueFromVariant(0.0);
    // Replacing puts another node in the first slot, so the scan is fetched again below rather
    // than kept from before.
    config->scans()->replace(config->scans()->childAt(0), FmcScan::typeName());
    auto *node = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    auto *params = dynamic_cast<FmcScanParams *>(node->scanParameters());
    ASSERT_NE(params, nullptr) << "the scan list takes an FMC scan";
    for (const char *key : {"firstActiveElementTx", "firstActiveElementRx"})
        params->element()->child(QLatin1String(key))->setValueFromVariant(0);
    for (const char *key : {"lastActiveElementTx", "lastActiveElementRx"})
        params->element()->child(QLatin1String(key))->setValueFromVariant(fmcdatafile::kElements - 1);
    TfmConfig *tfm = params->tfm();
    tfm->roiMaxDepth()->setValue(fmcdatafile::kMaxDepth);
    tfm->roiMinDepth()->setValue(fmcdatafile::kMinDepth);
    tfm->roiMinIndex()->setValue(fmcdatafile::kMinIndex);
    tfm->roiMaxIndex()->setValue(fmcdatafile::kMaxIndex);
    tfm->roiIndexResolution()->setValue(fmcdatafile::kStep);
    tfm->roiDepthResolution()->setValue(fmcdatafile::kStep);
    tfm->roiFirstIndexFrame()->setValue(0);
    tfm->roiLastIndexFrame()->setValue(0);
    tfm->roiLastScanFrame()->setValue(fmcdatafile::kFrames - 1);
    tfm->roiFirstScanFrame()->setValue(0);
    // Runs after the defaults, so an override wins, and before the refresh, so the kept set-up
    // includes its changes.
    configureWrittenFile(config);

    ASSERT_TRUE(params->tfmSetup()->refresh()) << params->tfmSetup()->errorText().toStdString();
    writtenSetup = params->tfmSetup()->setup();
    aScanLength = params->gateSpan();
    ASSERT_GT(aScanLength, 0);
    writtenSampleCount = params->element()->child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
    // The rate and velocity must be known before the first writtenFrame call, which divides by
    // both.
    ScanRecord record;
    FmcProbeRecord transmitting;
    FmcProbeRecord receiving;
    ASSERT_TRUE(params->fillRecords(record, transmitting, receiving));
    samplesPerMicrosecond = fmcCalculatorStep(record);
    velocity = record.longWaveVelocity;

    written->openExportStore(path);
    FrameStore *store = written->secondaryFrameStore();
    for (int k = 0; k < fmcdatafile::kFrames; ++k) {
        const QByteArray frame = writtenFrame(k);
        // A frame left out keeps its key unused; later frames are not moved up.
        if (!frame.isEmpty())
            store->writeFrame(k, frame);
    }
    written->writeExportStore();
    store->close();
    // The store is closed and the node removed before SetUp opens the same path.
    fileList()->remove(written);
}

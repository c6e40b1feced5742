/*
 * Builds the recorded pattern as group records and puts a data file holding it under each test.
 * The free functions turn a beam and frame number into samples and pack them into one record per
 * frame. SetUp installs the beam solver and creates the list of open files, then has writeDataFile
 * write through a temporary node and opens the result as a second node. Derived fixtures vary the
 * scan type, beams and solver through virtual hooks called on the way, and TearDown undoes the
 * setup in reverse.
 */
#include "viewdatafile.h"

#include "document/filelist.h"
#include "document/frames/grouprecordwriter.h"
#include "document/live/acquisitionmode.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/preferences.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/productprofile.h"

namespace viewdatafile {

// Beam 1 of frame 7 has its peak at sample 8 + 10 + 2 = 20 with level 7000; its other 63 samples
// are 100.
std::vector<qint16> beamSamples(int beam, int frame)
{
    std::vector<qint16> samples(kSamples);
    for (int i = 0; i < kSamples; ++i)
        samples[std::size_t(i)] = sampleAt(beam, frame, i);
    return samples;
}

QVector<int> allBeams()
{
    QVector<int> beams;
    for (int b = 0; b < kBeams; ++b)
        beams.append(b);
    return beams;
}

QByteArray frameBytes(int frame)
{
    return frameBytes(frame, allBeams());
}

QByteArray frameBytes(int frame, const QVector<int> &beams)
{
    std::vector<qint16> samples;
    for (const int b : beams) {
        const std::vector<qint16> beam = beamSamples(b, frame);
        samples.insert(samples.end(), beam.begin(), beam.end());
    }
    GroupRecordWriter::Group group;
    group.scanPosition = scanStepOf(frame);
    group.indexPosition = lineOf(frame);
    group.beamCount = quint32(beams.size());
    group.samplesPerBeam = kSamples;
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, samples.data());
    return bytes;
}

// Ignores the scan and both start points, and appends without clearing the records. Beam 3 runs
// from x = 6 at depth 0 to x = 6 at depth 32.
RayPathStatus ColumnBeamsSolver::solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                                       BeamRecords &records, bool)
{
    for (int b = 0; b < beamCount; ++b) {
        BeamRecord beam;
        beam.receive.startPoint[0] = kBeamPitch * b;
        beam.receive.endPoint[0] = kBeamPitch * b;
        beam.receive.endPoint[2] = kBeamDepth;
        beam.receive.setPosition(kBeamPitch * b);
        // Copied once the receive path is complete, so both paths coincide.
        beam.transmit = beam.receive;
        records.append(beam);
    }
    return RayPathStatus();
}

} // namespace viewdatafile

void ViewDataFileTest::SetUp()
{
    ParamTreeTest::SetUp();
    // Only the count reaches the solver: a fixture writing beams 1 and 3 gets columns at x = 0 and
    // 2.
    m_solver.beamCount = writtenBeams().size();
    // Installed by pointer, so a solver from an override must live until TearDown installs null.
    RayPathSolver::install(beamSolver());
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(m_profiles.write(currentProductId()));
    m_device.reset(new TestLocalDevice(root(), m_folder.path()));
    createPreferences(root(), QStringLiteral("prefs"));
    createFileList(root(), QStringLiteral("files"));
    const QString path = pathOf(QStringLiteral("views.utdata"));
    writeDataFile(path);
    file = fileList()->openFile(path);
    ASSERT_NE(file, nullptr);
    hmi::param::ParamLocker locker;
    fileKey = file->objectName();
    scanKey = scan()->objectName();
}

void ViewDataFileTest::TearDown()
{
    destroyFileList();
    destroyPreferences();
    m_device.reset();
    RayPathSolver::install(nullptr);
    ParamTreeTest::TearDown();
}

// Needs file to be set, so it works only once SetUp has opened the data file.
KindTaggedNode *ViewDataFileTest::scan() const
{
    hmi::param::ParamLocker locker;
    return static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
}

QVector<int> ViewDataFileTest::writtenBeams() const
{
    return viewdatafile::allBeams();
}

bool ViewDataFileTest::enterAnalysisMode()
{
    hmi::param::ParamLocker locker;
    AnalysisStateLeaf *mode = file->configRoot()->analysisState();
    const FourWayChoiceM analysis = AcquiringAnalysisState;
    return mode->value() == analysis || mode->setValue(analysis);
}

void ViewDataFileTest::writeDataFile(const QString &path)
{
    hmi::param::ParamLocker locker;
    auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    ConfigRoot *config = written->configRoot();
    EncodersConfig *encoders = config->encoders();
    encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
    // The positions lie on the step boundaries: one more than the steps.
    const double lengths[] = {(viewdatafile::kFramesPerLine - 1) * viewdatafile::kAxisStep,
                              (viewdatafile::kLines - 1) * viewdatafile::kAxisStep};
    // Same order as the lengths: distance 39 gives the scan axis 40 positions, distance 1 gives
    // the index axis 2.
    EncoderAxisConfig *axes[] = {encoders->scanAxis(), encoders->indexAxis()};
    for (int i = 0; i < 2; ++i) {
        axes[i]->start()->setValue(0.0);
        axes[i]->step()->setValue(viewdatafile::kAxisStep);
        axes[i]->distance()->setValue(lengths[i]);
    }
    if (!writtenScanType().isEmpty())
        config->scans()->replace(config->scans()->childAt(0), writtenScanType());
    // Fetched after the replacement, which may have put another node in first place.
    auto *element = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    static_cast<hmi::param::Leaf *>(element->scanParameters()->element()->child(QStringLiteral("manualSampleCount")))
        ->setValueFromVariant(viewdatafile::kSamples);
    // Runs after the defaults above, so an override can change them, and before any frame is
    // written.
    configureWrittenScan(config, element);
    written->openExportStore(path);
    FrameStore *store = written->secondaryFrameStore();
    for (int k = 0; k < viewdatafile::kFrames; ++k)
        store->writeFrame(k, viewdatafile::frameBytes(k, writtenBeams()));
    written->writeExportStore();
    store->close();
    // The store is closed before its node goes; written must not be used after this.
    fileList()->remove(written);
}

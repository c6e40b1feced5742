#include "sectorscandatafile.h"

#include "compute/laws/beamsetparams.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scantypes/beamscanparams.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <vector>

namespace sectorscandatafile {

namespace {

void setMember(hmi::param::Param *node, const char *name, const QVariant &value)
{
    auto *leaf = static_cast<hmi::param::Leaf *>(node->child(QLatin1String(name)));
    if (!leaf)
        throw HException(QStringLiteral("%1 has no member %2").arg(node->path(), QLatin1String(name)),
                         HException::MissingElement);
    leaf->setValueFromVariant(value);
}

} // namespace

QByteArray frameBytes(int frame)
{
    std::vector<qint16> samples;
    samples.reserve(std::size_t(kLaws * kSamples));
    for (int b = 0; b < kLaws; ++b) {
        for (int i = 0; i < kSamples; ++i)
            samples.push_back(i == peakSample(b, frame) ? kPeakLevel : kLowLevel);
    }
    GroupRecordWriter::Group group;
    group.scanPosition = frame;
    group.indexPosition = 0;
    group.beamCount = kLaws;
    group.samplesPerBeam = kSamples;
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, samples.data());
    return bytes;
}

void write(const QString &path, const QByteArray &sheet, int first, int count)
{
    hmi::param::ParamLocker locker;
    auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    ConfigRoot *config = written->configRoot();
    EncodersConfig *encoders = config->encoders();
    encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
    EncoderAxisConfig *scanAxis = encoders->scanAxis();
    scanAxis->start()->setValue(0.0);
    scanAxis->step()->setValue(1.0);
    scanAxis->distance()->setValue(kFrames - 1.0);
    EncoderAxisConfig *indexAxis = encoders->indexAxis();
    indexAxis->start()->setValue(0.0);
    indexAxis->step()->setValue(1.0);
    indexAxis->distance()->setValue(0.0);

    setMember(config->part(), "shearWaveVelocity", kShearVelocity);
    hmi::param::Param *probe = config->probes()->childAt(0);
    setMember(probe, "nbElementsDim1", unsigned(kElements));
    setMember(probe, "nbElementsDim2", 1u);
    setMember(probe, "elementPitchDim1", kPitch);
    // A wedge of the program's own defaults but for what the scan names.
    hmi::param::Param *wedge = static_cast<ProbeConfig *>(probe)->wedgeList()->append(WedgeParams::typeName());
    setMember(wedge, "customizeWedge", true);
    setMember(wedge, "cutAngle", kWedgeAngle);
    setMember(wedge, "lwVelocity", kWedgeVelocity);
    // Long and high enough for the whole array on its face.
    setMember(wedge, "length", 60.0);
    setMember(wedge, "height", 50.0);
    setMember(wedge, "backHeight", 6.0);
    static_cast<hmi::param::Leaf *>(wedge->child(WedgeParams::probeCenterDistanceKey()))->setValueFromVariant(30.0);
    config->inspection()->focalLawsSource()->setValueFromVariant(FocalLawSourceParam::kComputedLaws);

    auto *element = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    auto *scan = dynamic_cast<BeamScanParams *>(element->scanParameters());
    if (!scan)
        throw HException(QStringLiteral("the first scan of a new file is no beam scan"), HException::Internal);
    setMember(scan->element(), "manualSampleCount", kSamples);
    for (const char *firstName : {"firstActiveElementTx", "firstActiveElementRx"})
        setMember(scan->element(), firstName, first);
    for (const char *last : {"lastActiveElementTx", "lastActiveElementRx"})
        setMember(scan->element(), last, first + count - 1);
    setMember(scan->element(), "gain", 0.0);
    // Shear waves in the part, which the cut wedge allows.
    static_cast<ScanWaveModeParam *>(scan->element()->child(QStringLiteral("waveMode")))->setValue(TwoWayChoiceX(1));
    scan->startAngle()->setValue(kStartAngle);
    scan->stopAngleUser()->setValue(kStopAngle);
    scan->angularResolution()->setValue(kAngleStep);
    scan->focalisation()->setValueFromVariant(int(BeamSetParams::SoundPathFocusing));
    scan->focalDistance()->setValue(kFocalDistance);

    written->setSessionLayout(sheet);
    written->openExportStore(path);
    FrameStore *store = written->secondaryFrameStore();
    for (int k = 0; k < kFrames; ++k)
        store->writeFrame(k, frameBytes(k));
    written->writeExportStore();
    store->close();
    fileList()->remove(written);
}

} // namespace sectorscandatafile

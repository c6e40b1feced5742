#include "onescandatafile.h"

#include "datafilewriting.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/beamrecord.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace onescandatafile {

namespace {

// The receiver of the TOFD scan: a probe of the receiving kind, apart from
// the transmitter along the scan axis.
void pairTofdProbes(ConfigRoot *config, KindTaggedNode *scan)
{
    // The probe kind that receives for the transmitter.
    constexpr int receiverKind = 2;
    auto *transmitter = static_cast<ProbeConfig *>(config->probes()->childAt(0));
    const QString receiving = QStringLiteral("receiver");
    static_cast<ProbeConfig *>(config->probes()->createElement(receiving, transmitter->elementTypeName()))
        ->kindMember()
        ->setValue(FiveWayChoiceD(receiverKind));
    // A probe of another kind is made anew under its name.
    auto *receiver = static_cast<ProbeConfig *>(config->probes()->child(receiving));
    for (ProbeConfig *probe : {transmitter, receiver}) {
        if (probe->wedgeList()->count() == 0)
            probe->wedgeList()->append(WedgeParams::typeName());
        probe->wedge()->cutAngle()->setValue(kCutAngle);
    }
    receiver->wedgePosition()->child(QStringLiteral("scanOffset"))->setValueFromVariant(kSpacing);
    auto *tofd = static_cast<TofdScanConfig *>(scan->scanParameters());
    tofd->separateRxProbe()->setValue(true);
    tofd->probeNameRx()->setValue(receiver->objectName());
}

// The FMC scan's beams come from its elements: a probe of kFmcElements
// side by side, each beam transmitting on one and receiving on all.
void giveProbeElements(ConfigRoot *config)
{
    hmi::param::Param *probe = config->probes()->childAt(0);
    datafilewriting::setMember(probe, "nbElementsDim1", kFmcElements);
    datafilewriting::setMember(probe, "elementPitchDim1", 0.6);
    datafilewriting::setMember(probe, "elementSizeDim1", 0.5);
    datafilewriting::setMember(probe, "elementOffsetDim1", 0.0);
}

void useFmcElements(KindTaggedNode *scan)
{
    hmi::param::Param *element = scan->scanParameters()->element();
    datafilewriting::setMember(element, "firstActiveElementTx", 0);
    datafilewriting::setMember(element, "lastActiveElementTx", kBeams - 1);
    datafilewriting::setMember(element, "firstActiveElementRx", 0);
    datafilewriting::setMember(element, "lastActiveElementRx", kFmcElements - 1);
}

} // namespace

RayPathStatus StraightBeamsSolver::solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                                         BeamRecords &records, bool)
{
    for (int b = 0; b < kBeams; ++b) {
        BeamRecord beam;
        beam.receive.startPoint[0] = kBeamPitch * b;
        beam.receive.endPoint[0] = kBeamPitch * b;
        beam.receive.endPoint[2] = kBeamDepth;
        beam.receive.setPosition(kBeamPitch * b);
        beam.transmit = beam.receive;
        records.append(beam);
    }
    return RayPathStatus();
}

void write(const QString &path, const QString &scanType)
{
    hmi::param::ParamLocker locker;
    FileNode *written = datafilewriting::appendFileWithScanAxis(kFrames, 1.0);
    ConfigRoot *config = written->configRoot();
    if (scanType == FmcScan::typeName())
        giveProbeElements(config);
    config->scans()->replace(config->scans()->childAt(0), scanType);
    auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    datafilewriting::setMember(scan->scanParameters()->element(), "manualSampleCount", kSamples);
    if (scanType == SettingsGroupAlpha::typeName())
        pairTofdProbes(config, scan);
    if (scanType == FmcScan::typeName())
        useFmcElements(scan);
    datafilewriting::storeAndClose(written, path, QByteArray(), kFrames, [](int frame) {
        return datafilewriting::peakFrameBytes(
            frame, kBeams, kSamples, [frame](int beam) { return peakSample(beam, frame); },
            [](int) { return kPeakLevel; }, kLowLevel);
    });
}

} // namespace onescandatafile

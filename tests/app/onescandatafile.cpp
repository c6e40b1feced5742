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
    config->scans()->replace(config->scans()->childAt(0), scanType);
    auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    datafilewriting::setMember(scan->scanParameters()->element(), "manualSampleCount", kSamples);
    if (scanType == SettingsGroupAlpha::typeName())
        pairTofdProbes(config, scan);
    datafilewriting::storeAndClose(written, path, QByteArray(), kFrames, [](int frame) {
        return datafilewriting::peakFrameBytes(
            frame, kBeams, kSamples, [frame](int beam) { return peakSample(beam, frame); },
            [](int) { return kPeakLevel; }, kLowLevel);
    });
}

} // namespace onescandatafile

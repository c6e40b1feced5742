/*
 * Creates a file whose beam scan sweeps a range of steering angles with computed laws, and records
 * known peaks in it. appendFile does the configuration alone and leaves the node in the list of
 * open files, for callers that need no recording. write adds the rest: it takes the lock, calls
 * appendFile, swaps in a RecordingInstrument and lets storeAndClose fetch the frames from
 * frameBytes. peakLevel decides which beams stand out from the low level.
 */
#include "sectorscandatafile.h"

#include "datafilewriting.h"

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
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scantypes/beamscanparams.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrygroup.h"

#include "support/hexception.h"
#include "tests/common/probewedge.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace sectorscandatafile {

using datafilewriting::setMember;

namespace {

// For its scope, the instrument that the profile names copied into one that
// drives every element of the probe, one channel each, which the profile
// then names: the instrument of a new file drives one phased-array element,
// on whose one channel a law's elements would all fall. The file is recorded
// with the copy and closed within the scope.
class RecordingInstrument
{
public:
    // Throws before anything is created when the profile has no instrument as its target, so there
    // is then nothing to undo. The profile is switched to the copy last, once the copy is
    // complete.
    explicit RecordingInstrument(HardwareProfileRef &profile)
    {
        auto *named = dynamic_cast<hmi::param::HardwareEntry *>(profile.target());
        if (!named)
            throw HException(QStringLiteral("%1 names no instrument").arg(profile.path()), HException::MissingObject);
        m_list = static_cast<hmi::param::ParamList *>(named->parentParam());
        // The prefix gives the copy a name of its own beside the original, in the same list.
        m_copy = static_cast<hmi::param::HardwareEntry *>(
            m_list->createElement(QStringLiteral("sector_") + named->objectName(), QString()));
        hmi::param::XmlSnapshot(named, hmi::param::XmlIdentity).restoreInto(m_copy);
        // Set after the restore, which would otherwise put the original's values back. The two
        // numbers multiply to the whole probe as long as kActiveElements divides kElements: 64
        // elements with 16 active, for example, make 4 apertures.
        m_copy->groupA().apertureElements().setValue(unsigned(kActiveElements));
        m_copy->groupA().apertures().setValue(unsigned(kElements / kActiveElements));
        profile.setTarget(m_copy);
    }
    // Takes the copy out of the list again. The profile is not pointed back at the original, since
    // its file is to be closed by then.
    ~RecordingInstrument() { m_list->remove(m_copy); }
    // A second owner of the same copy would remove it twice.
    RecordingInstrument(const RecordingInstrument &) = delete;
    RecordingInstrument &operator=(const RecordingInstrument &) = delete;

private:
    hmi::param::ParamList *m_list = nullptr;
    hmi::param::HardwareEntry *m_copy = nullptr;
};

} // namespace

// The two marked arrays run in parallel: the position at which the beam is found picks its level.
// The level does not depend on the frame.
qint16 peakLevel(int beam, Peaks peaks)
{
    if (peaks == Peaks::everyBeam)
        return kPeakLevel;
    const int *marked = std::find(std::begin(kMarkedBeams), std::end(kMarkedBeams), beam);
    return marked == std::end(kMarkedBeams) ? kLowLevel : kMarkedLevels[marked - std::begin(kMarkedBeams)];
}

// With only the marked beams chosen, any other beam has a peak equal to the low level around it,
// so its samples are flat.
QByteArray frameBytes(int frame, Peaks peaks)
{
    return datafilewriting::peakFrameBytes(
        frame, kLaws, kSamples, [frame](int beam) { return peakSample(beam, frame); },
        [peaks](int beam) { return peakLevel(beam, peaks); }, kLowLevel);
}

// The caller must hold the parameter lock, as write and computedPeakPlaces do, and must remove or
// close the returned node. The active elements run from first to first + count - 1, both included:
// 8 and 16 give 8 to 23.
FileNode *appendFile(int first, int count)
{
    FileNode *written = datafilewriting::appendFileWithScanAxis(kFrames, 1.0);
    ConfigRoot *config = written->configRoot();

    // The angle at which sound refracts into the part follows from this velocity, the wedge's
    // velocity and the wedge's cut angle, so the three belong together.
    setMember(config->part(), "shearWaveVelocity", kShearVelocity);
    hmi::param::Param *probe = config->probes()->childAt(0);
    setMember(probe, "nbElementsDim1", unsigned(kElements));
    setMember(probe, "nbElementsDim2", 1u);
    setMember(probe, "elementPitchDim1", kPitch);
    // A wedge of the program's own defaults but for what the scan names.
    hmi::param::Param *wedge = setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
    setMember(wedge, "customizeWedge", true);
    setMember(wedge, "cutAngle", kWedgeAngle);
    setMember(wedge, "lwVelocity", kWedgeVelocity);
    // Long and high enough for the whole array on its face.
    setMember(wedge, "length", 60.0);
    setMember(wedge, "height", 50.0);
    setMember(wedge, "backHeight", 6.0);
    static_cast<hmi::param::Leaf *>(wedge->child(WedgeParams::probeCenterDistanceKey()))->setValueFromVariant(30.0);
    // The laws then come from a solver and not from stored bytes, which is why computedPeakPlaces
    // installs one before it calls appendFile.
    config->inspection()->focalLawsSource()->setValueFromVariant(FocalLawSourceParam::kComputedLaws);

    auto *element = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    auto *scan = dynamic_cast<BeamScanParams *>(element->scanParameters());
    if (!scan)
        throw HException(QStringLiteral("the first scan of a new file is no beam scan"), HException::Internal);
    // Must agree with the record length that frameBytes produces.
    setMember(scan->element(), "manualSampleCount", kSamples);
    // Transmission and reception get the same elements, here and in the next loop.
    for (const char *firstName : {"firstActiveElementTx", "firstActiveElementRx"})
        setMember(scan->element(), firstName, first);
    for (const char *last : {"lastActiveElementTx", "lastActiveElementRx"})
        setMember(scan->element(), last, first + count - 1);
    setMember(scan->element(), "gain", 0.0);
    // Shear waves in the part, which the cut wedge allows.
    static_cast<ScanWaveModeParam *>(scan->element()->child(QStringLiteral("waveMode")))->setValue(TwoWayChoiceX(1));
    // The start, stop and step have to yield kLaws beams: peakPlacesOf and peakDepthsOf report a
    // failure for any other count, so change them together with that constant.
    scan->startAngle()->setValue(kStartAngle);
    scan->stopAngleUser()->setValue(kStopAngle);
    scan->angularResolution()->setValue(kAngleStep);
    scan->focalisation()->setValueFromVariant(int(BeamSetParams::SoundPathFocusing));
    scan->focalDistance()->setValue(kFocalDistance);
    return written;
}

// The order of the locals matters. The instrument needs the node's profile, so it comes after
// appendFile; being declared last, it is destroyed first, and its copy leaves the list while the
// lock is still held. storeAndClose has closed the file by that point.
void write(const QString &path, const QByteArray &sheet, int first, int count, Peaks peaks)
{
    hmi::param::ParamLocker locker;
    FileNode *written = appendFile(first, count);
    const RecordingInstrument instrument(*written->configRoot()->inspection()->hardwareProfile());
    datafilewriting::storeAndClose(written, path, sheet, kFrames,
                                   [peaks](int frame) { return frameBytes(frame, peaks); });
}

} // namespace sectorscandatafile

#include "config/scan/probedependentarrayparam.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordprofile.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/scankind.h"

#include "support/beamprofile.h"
#include "support/hexception.h"

#include <QCoreApplication>

namespace {

// The beams the profile is drawn from, brought up to date: a
// full-matrix-capture scan keeps its own. None without a record table.
BeamRecords profileRecordsOf(hmi::param::Param *beamRecords)
{
    if (auto *fmc = dynamic_cast<FmcBeamRecordTable *>(beamRecords))
        return fmc->fmcRecords();
    auto *table = dynamic_cast<BeamRecordTable *>(beamRecords);
    return table ? table->profileRecords() : BeamRecords();
}

EncodersConfig *encodersOf(hmi::param::Param *element)
{
    try {
        hmi::param::Param *root = hmi::param::findConfigRoot(element);
        return root ? dynamic_cast<EncodersConfig *>(root->child(QStringLiteral("encoders"))) : nullptr;
    } catch (const HException &) {
        // A scan outside a configuration has no encoders.
        return nullptr;
    }
}

} // namespace

ProbeDependentArrayParam::ProbeDependentArrayParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    m_encoders = encodersOf(scan->element());
    if (m_encoders) {
        addInput(m_encoders->setup());
        addInput(m_encoders->indexAxis()->step());
    }
}

ProbeDependentArrayParam::~ProbeDependentArrayParam()
{
    hmi::param::ParamLocker locker;
    for (hmi::param::ParamRef *ref : {static_cast<hmi::param::ParamRef *>(m_scan->probeNameTx()),
                                      static_cast<hmi::param::ParamRef *>(m_scan->probeNameRx())}) {
        hmi::param::unregisterPathWatch(ref, trigger());
        hmi::param::unregisterPathWatch(ref, this);
    }
}

const QList<QStringList> &ProbeDependentArrayParam::probePaths()
{
    // The element grid of the probe: its counts along both directions and
    // the pitch along the array. Then the frames the region's columns are
    // carried through: the wedge's own (followed through the list, so that
    // a replaced wedge is followed too) and the wedge position's
    // translation and rotation.
    static const QList<QStringList> paths{
        {QStringLiteral("nbElementsDim1")},
        {QStringLiteral("nbElementsDim2")},
        {QStringLiteral("elementPitchDim1")},
        {QStringLiteral("wedges")},
        {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("wFrame")},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::translationKey)},
        {QStringLiteral("wedgePos"), QString::fromLatin1(WedgePositionParams::rotationFrameKey)}};
    return paths;
}

void ProbeDependentArrayParam::watchedParamChanged(hmi::param::Param *source)
{
    refreshKindDependentWatches();
    ScanComputedNode::watchedParamChanged(source);
}

const BeamProfile *ProbeDependentArrayParam::upToDateProfile(QString &reason)
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    if (isDirty()) {
        reason = errorText();
        return nullptr;
    }
    return &m_profile;
}

bool ProbeDependentArrayParam::compute()
{
    hmi::param::ParamLocker locker;
    m_errorText.clear();
    try {
        if (m_scan->scanKind()->currentKind() == FmcScanKind) {
            auto *fmc = dynamic_cast<FmcScanParams *>(m_scan);
            if (!fmc || !fmc->tfm()) {
                m_errorText = QCoreApplication::translate("ProbeDependentArrayParam",
                                                          "The scan %1 has no full-matrix-capture settings.")
                                  .arg(m_scan->element()->path());
                return false;
            }
            computeTfmProfile(fmc->tfm());
            return true;
        }
        if (!dynamic_cast<BeamRecordTable *>(m_scan->beamRecords())) {
            m_errorText = QCoreApplication::translate("ProbeDependentArrayParam", "The scan %1 has no beam records.")
                              .arg(m_scan->element()->path());
            return false;
        }
        const BeamRecords records = profileRecordsOf(m_scan->beamRecords());
        const double start = m_scan->startPath()->variantValue().toDouble();
        const double stop = m_scan->element()->child(QStringLiteral("stopPath"))->variantValue().toDouble();
        m_profile = beamProfileOf(records, halfWidth(), start, stop);
        return true;
    } catch (const HException &e) {
        m_errorText = e.message();
        return false;
    }
}

bool ProbeDependentArrayParam::isValid(QString *)
{
    return true;
}

void ProbeDependentArrayParam::computeTfmProfile(TfmConfig *tfm)
{
    hmi::param::ParamLocker locker;
    const BeamRecords records = profileRecordsOf(m_scan->beamRecords());
    if (records.isEmpty()) {
        m_profile = BeamProfile();
        return;
    }
    const double height = records.first().receive.startPoint[1];
    ProbeConfig *receiver = m_scan->probeNameRx()->target();
    WedgePositionParams *placement = receiver->wedgePosition();
    const hmi::param::FrameChain wedge = receiver->wedge()->frameChain();
    // The region's first column, from the wedge position's axes into the
    // wedge's.
    Point3D first(tfm->roiMinIndex()->value(), 0.0, 0.0);
    if (placement)
        first = hmi::param::CoordinateFrame::mapPoint(placement->frameChain(), first);
    first = hmi::param::CoordinateFrame::unmapPoint(wedge, first);
    m_profile = makeRegularProfile(first.x(), tfm->roiIndexResolution()->value(), height, tfm->roiMinDepth()->value(),
                                   tfm->roiMaxDepth()->value(), tfm->roiIndexPointCount());
}

double ProbeDependentArrayParam::halfWidth() const
{
    if (!m_encoders || !m_encoders->isTwoAxisSetup())
        return singleBeamHalfWidth;
    return singleBeamHalfWidth * m_encoders->indexAxis()->stepValue();
}

void ProbeDependentArrayParam::refreshKindDependentWatches()
{
    hmi::param::ParamLocker locker;
    if (m_scan->scanKind()->currentKind() == FmcScanKind) {
        // Found by name: the FMC structure builds them after the scan's own
        // members, so an invalidation while it is built finds some missing.
        for (const char *name :
             {"windowExtentInDepthOfTheRoi", "windowDepthStartInsideRoi", "windowExtentAcrossIndexAxis",
              "windowIndexStartInsideRoi", "referenceAmplitudeDistance"}) {
            if (hmi::param::Param *input = m_scan->element()->findChild(QString::fromLatin1(name)))
                addInputIfNotWatched(input);
        }
        // The region of interest the profile is drawn over.
        auto *fmc = dynamic_cast<FmcScanParams *>(m_scan);
        if (TfmConfig *tfm = fmc ? fmc->tfm() : nullptr) {
            for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(tfm->roiMinIndex()),
                                             static_cast<hmi::param::Param *>(tfm->roiMaxIndex()),
                                             static_cast<hmi::param::Param *>(tfm->roiIndexResolution()),
                                             static_cast<hmi::param::Param *>(tfm->roiMinDepth()),
                                             static_cast<hmi::param::Param *>(tfm->roiMaxDepth())})
                addInputIfNotWatched(input);
        }
        if (!m_probeWatchesRegistered) {
            m_scan->registerPathWatchesOnProbeRefs(trigger(), probePaths());
            m_probeWatchesRegistered = true;
        }
    } else if (m_probeWatchesRegistered) {
        m_scan->unregisterPathWatchOnProbeRefs(trigger());
        m_probeWatchesRegistered = false;
    }
}

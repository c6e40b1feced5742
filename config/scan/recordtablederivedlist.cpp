/*
 * Builds the polylines that show a scan's beams for one side, transmitting or receiving. The
 * constructor registers what the paths depend on, and the computation then takes one of two ways:
 * ordinary scans get one polyline per beam record, traced through the part's model, while
 * full-matrix-capture scans get one vertical line per column of their imaging region. Both ways
 * need beam records, and both express the result through the wedge's frame chain. A setting newly
 * read by the computation should also be added as an input, or its changes go unnoticed.
 */
#include "config/scan/recordtablederivedlist.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/part/partconfig.h"
#include "config/part/partlengthleaves.h"
#include "config/part/partsurfacenodes.h"
#include "config/preferencesbase.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beampathpolyline.h"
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
#include "param/core/paramsys.h"
#include "param/enums/scankind.h"

#include "support/beampathmodel.h"
#include "support/hexception.h"
#include "support/scenecoordinates.h"

namespace {

using hmi::param::CoordinateFrame;
using hmi::param::FrameChain;

// Without preferences a path is its first leg.
constexpr int kDefaultPathSegments = 1;

PreferencesBase *pathPreferences()
{
    hmi::param::Param *prefs = hmi::param::ParamSys::root()->findChild(QStringLiteral("prefs"));
    // The cast gives null both for a missing node and for one of another type, so callers must
    // test the result.
    return dynamic_cast<PreferencesBase *>(prefs);
}

int pathPointCount()
{
    PreferencesBase *prefs = pathPreferences();
    const int segments = prefs ? int(prefs->pathSegmentCount()->value()) : kDefaultPathSegments;
    // A path of n segments has n + 1 points; the default of 1 gives 2, a start and an end.
    return segments + 1;
}

Point3D pointOf(const double (&words)[3])
{
    return Point3D(words[0], words[1], words[2]);
}

// The scan's beams, brought up to date: a full-matrix-capture scan keeps
// its own.
BeamRecords scanBeams(hmi::param::Param *beamRecords)
{
    // Tried first because the reference cast below throws std::bad_cast for a table of any other
    // type.
    if (auto *fmc = dynamic_cast<FmcBeamRecordTable *>(beamRecords))
        return fmc->fmcRecords();
    auto &table = dynamic_cast<BeamRecordTable &>(*beamRecords);
    // Has to come before the records are read, since the table may have been changed since its
    // last computation.
    table.updateIfNeeded();
    return table.records();
}

// The part's model as the scan traces through it; without a part section
// the paths are straight.
BeamPathModel partModel(PartConfig *part)
{
    return part ? part->surfaceModel()->model() : BeamPathModel();
}

} // namespace

RecordTableDerivedList::RecordTableDerivedList(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                               Side selector)
    : ScanComputedNode(parent, name)
    , m_selector(selector)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *element = scan->element();
    addInput(scan->beamRecords());
    addInput(scan->startPath());
    // Looked up by name, here and again in the computation, so renaming the child means changing
    // both places.
    addInput(element->child(QStringLiteral("stopPath")));
    ConfigRoot *root = nullptr;
    // The lookup throws when the scan has no configuration above it. The root then stays null and
    // the encoder inputs below are skipped, while construction goes on.
    try {
        root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(element));
    } catch (const HException &) {
        // A scan outside a configuration follows its own members only.
    }
    if (EncodersConfig *encoders = root ? root->encoders() : nullptr) {
        addInput(encoders->setup());
        addInput(encoders->indexAxis()->start());
    }
    if (PartConfig *part = scan->part()) {
        addInput(part->radius());
        addInput(part->thickness());
        // The paths are traced through the part's surfaces, which also
        // follow its geometry.
        addInput(part->surfaceModel());
    }
    // The segment count sets the number of points in a path; without preferences the default holds
    // and there is nothing to follow.
    if (PreferencesBase *prefs = pathPreferences())
        addInput(prefs->pathSegmentCount());
}

RecordTableDerivedList::~RecordTableDerivedList() = default;

bool RecordTableDerivedList::isValid(QString *)
{
    // The list never reports itself invalid and leaves the message untouched; a failure shows only
    // in the result of the computation.
    return true;
}

ProbeConfig *RecordTableDerivedList::sideProbe() const
{
    if (m_selector == TransmitSide)
        return m_scan->probeNameTx()->target();
    return m_scan->probeNameRx()->target();
}

bool RecordTableDerivedList::compute()
{
    hmi::param::ParamLocker locker;
    m_polylines.clear();
    ProbeConfig *probe = sideProbe();
    const BeamRecords records = scanBeams(m_scan->beamRecords());
    // The polylines were cleared above, so a scan without beams ends with an empty list and a
    // failed computation.
    if (records.isEmpty())
        return false;
    const int pointCount = pathPointCount();
    // From here the beam records matter to this kind of scan only through their first entry, which
    // supplies a y coordinate; the lines themselves come from the imaging region.
    if (m_scan->scanKind()->currentKind() == FmcScanKind) {
        buildFmcPolylines(m_polylines, probe, m_buffer, m_scan->part());
        return true;
    }

    const FrameChain wedge = probe->wedge()->frameChain();
    const bool flagged = m_scan->isFlaggedBeamSecondaryTfmOrOmegaScan();
    const double stop = m_scan->element()->child(QStringLiteral("stopPath"))->variantValue().toDouble();
    // One model serves all the beams, so the part's surfaces are fetched once instead of per
    // record.
    BeamPathModel model = partModel(m_scan->part());
    m_polylines.reserve(records.size());
    for (const BeamRecord &record : records)
        m_polylines.append(
            scanBeamPathPolyline(model, wedge, record, m_selector == ReceiveSide, flagged, stop, pointCount));
    return true;
}

void RecordTableDerivedList::buildFmcPolylines(QVector<PathPolyline> &result, ProbeConfig *probe, PathPolyline &buffer,
                                               PartConfig *part)
{
    // The computation already holds this lock when it calls here, so the locker has to nest.
    hmi::param::ParamLocker locker;
    const FrameChain wedge = probe->wedge()->frameChain();
    // The placement is the receiving probe's for either side, whereas the wedge and the probe's
    // own frame come from the probe passed in.
    WedgePositionParams *placement = m_scan->probeNameRx()->target()->wedgePosition();
    // Each column is a single straight segment, so two points are enough whatever the path segment
    // preference says.
    buffer.resize(2);
    auto *fmc = dynamic_cast<FmcScanParams *>(m_scan);
    // Without an imaging configuration or a placement nothing is appended, yet the calling
    // computation still reports success with an empty list.
    if (!fmc || !fmc->tfm() || !placement)
        return;
    const FrameChain position = placement->frameChain();
    const FrameChain own = probe->frameChain();
    TfmConfig *tfm = fmc->tfm();
    const int columns = tfm->roiIndexPointCount();
    const BeamRecords records = scanBeams(m_scan->beamRecords());
    if (records.isEmpty())
        return;
    // The y of the first beam's transmitting start point, taken through the probe's own frame, is
    // shared by all columns.
    const double t = CoordinateFrame::mapPoint(own, pointOf(records.first().transmit.startPoint)).y();
    BeamPathModel model = partModel(part);
    for (int i = 0; i < columns; ++i) {
        // Columns start at the region's lower index edge and advance by its resolution: from 10
        // with steps of 0.5, column 3 lies at 11.5.
        const double x = tfm->roiMinIndex()->value() + i * tfm->roiIndexResolution()->value();
        // The point is placed by the receiving probe's frame chain first and only then converted
        // to scene coordinates, the system the model's segment is set in.
        const Vec3f top =
            sceneFromConfig(CoordinateFrame::mapPoint(position, Point3D(x, t, tfm->roiMinDepth()->value())));
        const Vec3f bottom =
            sceneFromConfig(CoordinateFrame::mapPoint(position, Point3D(x, t, tfm->roiMaxDepth()->value())));
        model.setSegment(top, bottom, distance3D(top, bottom));
        int count = 2;
        model.traceBeamPath(count, buffer);
        mapPolylineIntoWedge(wedge, buffer);
        // Appending stores a copy, which is why the same buffer can be traced into again for the
        // next column.
        result.append(buffer);
    }
}

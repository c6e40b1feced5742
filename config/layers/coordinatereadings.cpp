#include "config/layers/coordinatereadings.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/part/partsurfacenodes.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/recordtablederivedlist.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/wedge/wedgeparams.h"

#include "config/layers/layereditscope.h"

#include "param/core/findconfigroot.h"
#include "param/enums/scankind.h"

#include "support/arcsandangles.h"
#include "support/beampathmodel.h"
#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/planesurface.h"
#include "support/pointconversions.h"
#include "support/scenecoordinates.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <optional>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace coordinatereadings {

const char *const kContext = "CoordinateReadings";
// The keys of the triples by kind, of their readings by kind and index, and
// of the reading a factory makes for a kind or index it does not know.
const char *const kTripleKeys[4] = {"dataCoordinates", "partCoordinates", "probeCoordinates", "referenceCoordinates"};
const char *const kReadingKeys[4][3] = {
    {"dataX", "dataY", "dataZ"}, {"partX", "partY", "partZ"}, {"probeX", "probeY", "probeZ"}, {"refX", "refY", "refZ"}};
const char *const kFallbackKey = "coordinate";
// Precedes the leg number in the leg label.
const QChar kLegMark(0x22BB);
// The relative rounding of a coordinate mapped through frames in single
// precision, a few units of its last place.
constexpr double singlePrecisionTolerance = 1e-6;

// The configuration of the point's source scan; throws what the lookups throw.
ConfigRoot &configOf(const CursorMeasurements &point)
{
    KindTaggedNode *scan = LayerProperties::fileNodeOf(&point);
    auto *config = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(static_cast<Param *>(scan)));
    if (!config)
        throw HException(QStringLiteral("The scan %1 lies in no configuration").arg(scan->path()),
                         HException::MissingObject);
    return *config;
}

hmi::param::Leaf *thicknessLeaf(const CursorMeasurements &point)
{
    return configOf(point).part()->thickness();
}

// The layer's frame chain in the context of the point's frame.
hmi::param::FrameChain layerChain(CursorMeasurements &point)
{
    hmi::param::FrameChain chain = LayerProperties::enclosing(&point)->frameChain();
    chain.context = point.cursorFrame();
    return chain;
}

ProbeConfig &receivingProbe(const CursorMeasurements &point)
{
    ScanConfig &scan = SourceScan(*LayerProperties::fileNodeOf(&point)).config();
    auto *probe = dynamic_cast<ProbeConfig *>(scan.probeNameRx()->target());
    if (!probe)
        throw HException(QStringLiteral("The scan of %1 has no receiving probe").arg(point.path()),
                         HException::MissingObject);
    return *probe;
}

// The frame chain of the scan's receiving probe in the same context.
hmi::param::FrameChain probeChain(CursorMeasurements &point)
{
    return receivingProbe(point).wedgeFrameChain(point.cursorFrame());
}

QVector3D dataPoint(const CursorMeasurements &point)
{
    const TripleParam *data = point.dataCoordinates();
    return QVector3D(float(data->firstValue()), float(data->secondValue()), float(data->thirdValue()));
}

QVector3D partPoint(CursorMeasurements &point)
{
    return hmi::param::CoordinateFrame::mapThroughChain(layerChain(point), dataPoint(point));
}

QVector3D probePoint(CursorMeasurements &point)
{
    return hmi::param::CoordinateFrame::unmapThroughChain(probeChain(point), partPoint(point));
}

// The beam-path mode of the part and probe x readings and of the reference
// z: the scan's flag is set and the layer is no rectangle box.
bool inBeamMode(const CursorMeasurements &point)
{
    return !LayerProperties::scanFlagOffOrKindSix(&point);
}

// The beam-path mode of the depth: the scan's flag is set and the scan is
// no TOFD scan, whose depth is read against the part thickness.
bool depthInBeamMode(const CursorMeasurements &point)
{
    return LayerProperties::sourceScanFlag(&point)
        && SourceScan(*LayerProperties::fileNodeOf(&point)).scanKind() != TofdScanKind;
}

// The sound paths of the scan's beams on the receiving side, which the
// readings follow.
RecordTableDerivedList &beamPathList(const CursorMeasurements &point)
{
    KindTaggedNode *scan = LayerProperties::fileNodeOf(&point);
    auto *list = dynamic_cast<RecordTableDerivedList *>(scan->child(QStringLiteral("pathPolylinesRx")));
    if (!list)
        throw HException(QStringLiteral("The scan %1 has no beam paths").arg(scan->path()), HException::MissingObject);
    return *list;
}

// The path of the point's beam, brought up to date; none when the beam is
// none of the scan's paths. A copy: the list may compute again while the
// path is in use.
std::optional<PathPolyline> beamPathOf(CursorMeasurements &point)
{
    RecordTableDerivedList &list = beamPathList(point);
    list.updateIfNeeded();
    const int beam = point.beamIndex()->value();
    if (beam < 0 || beam >= list.polylines().size())
        return std::nullopt;
    return list.polylines()[beam];
}

// The surface through which the beams enter the part, in the scene's axes:
// the part's model puts it first.
const ReflectingSurface &entrySurface(CursorMeasurements &point)
{
    return *configOf(point).part()->surfaceModel()->model().surfaces().first();
}

// A point of the scene's axes through the chain, back in the scene's axes.
Vec3f mappedScenePoint(const hmi::param::FrameChain &chain, const Vec3f &point)
{
    return sceneFromConfig(hmi::param::CoordinateFrame::mapPoint(chain, configFromScene(point)));
}

// The signed length of the arc of the surface from a to b about the
// surface's centre for q, positive when b lies towards -x of a on the part's
// top. A plane curves about no centre: its arc is the straight distance
// along it, across the scene's z axis.
double surfaceArc(const ReflectingSurface &surface, const Vec3f &q, const Vec3f &a, const Vec3f &b)
{
    if (const auto *plane = dynamic_cast<const PlaneSurface *>(&surface)) {
        // The part's planes lie across the beams' plane.
        const Vec3f &n = plane->normal();
        const Vec3f across = unitVector(Vec3f::UnitX() - n * n.x());
        return double((surface.projectOnto(a) - surface.projectOnto(b)).dot(across));
    }
    return angleAtVertex(toPoint3D(surface.axisPoint(q)), toPoint3D(a), toPoint3D(b));
}

// The surface distance from the foot of q to the reference a.
double surfaceDistance(const ReflectingSurface &surface, const Vec3f &q, const Vec3f &a)
{
    return surfaceArc(surface, q, surface.projectOnto(q), a);
}

// How far the point on its beam lies along the surface from where the beam
// enters the part; on scans other than plain and TOFD scans, less the way
// from the receiving wedge's exit point to that entry.
double probeSurfaceDistance(CursorMeasurements &point, const PathPolyline &path)
{
    const hmi::param::FrameChain chain = LayerProperties::enclosing(&point)->frameChain();
    const ReflectingSurface &surface = entrySurface(point);
    const Vec3f onBeam = mappedScenePoint(chain, polylinePointAt(path, point.ultrasoundPosition()->value()));
    const Vec3f entry = mappedScenePoint(chain, path.first().position);
    double distance = std::abs(surfaceDistance(surface, onBeam, entry));
    if (SourceScan(*LayerProperties::fileNodeOf(&point)).config().isNeitherPlainNorTofdScan()) {
        WedgeParams *wedge = receivingProbe(point).wedge();
        Vec3f exit = sceneFromConfig(hmi::param::CoordinateFrame::mapPoint(chain, wedge->exitPoint()->point()));
        exit.z() = entry.z();
        distance -= std::abs(surfaceArc(surface, entry, exit, entry));
    }
    return distance;
}

// A computation inside the readings' error handler: a failure is logged and
// reported, the reading keeps its value.
template <typename Compute>
bool handled(const Param &reading, Compute compute)
{
    try {
        return compute();
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot compute %1: %2").arg(reading.path(), e.message()));
    } catch (const std::exception &e) {
        logError(
            QStringLiteral("Cannot compute %1, failing with: %2").arg(reading.path(), QString::fromUtf8(e.what())));
    }
    return false;
}

// Writes a coordinate of the part or the probe reference: the point goes to
// the data coordinates that the new coordinates of that reference come from.
// False, placing nothing, for a point of a locked layer, a value that is no
// finite number, a reading another transaction holds or an equal value (to
// single precision); and, with an error line, when the frames cannot be
// followed.
template <typename Reading, typename ToData>
bool writeCoordinate(Reading &reading, const TripleParam &triple, int axis, double value, ToData toData)
{
    ParamLocker locker;
    CursorMeasurements &point = *reading.point();
    if (!LayerProperties::isPointEditable(&point) || !std::isfinite(value) || reading.isLockedByOtherTransaction())
        return false;
    // The coordinates are mapped in single precision: a value within its
    // rounding of the current one is equal to it.
    const double current = reading.value();
    if (fuzzyEqual(value, current, reading.constants.tolerance)
        || fuzzyEqualRelative(value, current, singlePrecisionTolerance))
        return false;
    try {
        QVector3D coordinates(float(triple.firstValue()), float(triple.secondValue()), float(triple.thirdValue()));
        coordinates[axis] = float(value);
        const QVector3D data = toData(point, coordinates);
        LayerEditScope scope(*LayerProperties::enclosing(&point), LayerProperties::indexInLayer(&point));
        reading.invalidate();
        point.setCoordinates(double(data.x()), double(data.y()), double(data.z()));
        return true;
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot write %1: %2").arg(reading.path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("Cannot write %1, failing with: %2").arg(reading.path(), QString::fromUtf8(e.what())));
    }
    return false;
}

// Whether the point lies in a layer whose source scan resolves.
bool followsScan(const CursorMeasurements &point)
{
    try {
        LayerProperties::fileNodeOf(&point);
        return true;
    } catch (const HException &) {
        return false;
    }
}

// The scan that the point reads now; null when it reads none. A reading
// that chose its inputs on it keeps them while an input changes: only a
// change of the scan's flag, which the reading watches itself, or of the
// scan chooses them again.
KindTaggedNode *currentScanOf(const CursorMeasurements &point)
{
    try {
        return LayerProperties::fileNodeOf(&point);
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace coordinatereadings

// The part coordinates.

template <int Axis>
PartCoordinateReading<Axis>::PartCoordinateReading(CursorMeasurements *point, const QString &name)
    : Base(point, name)
{
    ParamLocker locker;
    this->addDependency(point->dataCoordinates()->reading(Axis));
    this->addDependency(point->cursorFrame());
    if (Axis == 0) {
        this->addDependency(point->ultrasoundPosition());
        this->addDependency(point->beamIndex());
        if (coordinatereadings::followsScan(*point)) {
            this->addDependency(&coordinatereadings::beamPathList(*point));
            LayerProperties::watchSourceScanFlag(point, this);
        }
    }
}

template <int Axis>
PartCoordinateReading<Axis>::~PartCoordinateReading() = default;

template <int Axis>
bool PartCoordinateReading<Axis>::isValid(QString *message)
{
    ParamLocker locker;
    if (!this->point()->validate(message) || !this->point()->dataCoordinates()->reading(Axis)->isValid(message))
        return false;
    return Base::isValid(message);
}

template <int Axis>
bool PartCoordinateReading<Axis>::recompute()
{
    return coordinatereadings::handled(*this, [this] {
        CursorMeasurements &at = *this->point();
        if (Axis == 0 && coordinatereadings::inBeamMode(at)) {
            // Along the surface from the part's origin to the point on its beam.
            const std::optional<PathPolyline> path = coordinatereadings::beamPathOf(at);
            if (!path)
                return false;
            const Vec3f onBeam = coordinatereadings::mappedScenePoint(
                coordinatereadings::layerChain(at), polylinePointAt(*path, at.ultrasoundPosition()->value()));
            this->setComputedValue(
                coordinatereadings::surfaceDistance(coordinatereadings::entrySurface(at), onBeam, zeroPoint3F));
            return true;
        }
        this->setComputedValue(double(coordinatereadings::partPoint(at)[Axis]));
        return true;
    });
}

template <int Axis>
bool PartCoordinateReading<Axis>::setValue(const double &value)
{
    return coordinatereadings::writeCoordinate(
        *this, *this->point()->partCoordinates(), Axis, value, [](CursorMeasurements &point, const QVector3D &part) {
            return hmi::param::CoordinateFrame::unmapThroughChain(coordinatereadings::layerChain(point), part);
        });
}

template class PartCoordinateReading<0>;
template class PartCoordinateReading<1>;
template class PartCoordinateReading<2>;

// The probe coordinates.

template <int Axis>
ProbeCoordinateReading<Axis>::ProbeCoordinateReading(CursorMeasurements *point, const QString &name)
    : Base(point, name)
{
    ParamLocker locker;
    this->addDependency(point->dataCoordinates()->reading(Axis));
    if (Axis == 0) {
        this->addDependency(point->cursorFrame());
        this->addDependency(point->ultrasoundPosition());
        this->addDependency(point->beamIndex());
        if (coordinatereadings::followsScan(*point)) {
            this->addDependency(&coordinatereadings::beamPathList(*point));
            LayerProperties::watchSourceScanFlag(point, this);
            this->addDependency(SourceScan(*LayerProperties::fileNodeOf(point)).config().scanKind());
        }
    }
}

template <int Axis>
ProbeCoordinateReading<Axis>::~ProbeCoordinateReading() = default;

template <int Axis>
bool ProbeCoordinateReading<Axis>::isValid(QString *message)
{
    ParamLocker locker;
    if (!this->point()->validate(message) || !this->point()->dataCoordinates()->reading(Axis)->isValid(message))
        return false;
    return Base::isValid(message);
}

template <int Axis>
bool ProbeCoordinateReading<Axis>::recompute()
{
    return coordinatereadings::handled(*this, [this] {
        CursorMeasurements &at = *this->point();
        if (Axis == 0 && coordinatereadings::inBeamMode(at)) {
            const std::optional<PathPolyline> path = coordinatereadings::beamPathOf(at);
            if (!path)
                return false;
            this->setComputedValue(coordinatereadings::probeSurfaceDistance(at, *path));
            return true;
        }
        this->setComputedValue(double(coordinatereadings::probePoint(at)[Axis]));
        return true;
    });
}

template <int Axis>
bool ProbeCoordinateReading<Axis>::setValue(const double &value)
{
    return coordinatereadings::writeCoordinate(
        *this, *this->point()->probeCoordinates(), Axis, value, [](CursorMeasurements &point, const QVector3D &probe) {
            const QVector3D part =
                hmi::param::CoordinateFrame::mapThroughChain(coordinatereadings::probeChain(point), probe);
            return hmi::param::CoordinateFrame::unmapThroughChain(coordinatereadings::layerChain(point), part);
        });
}

template class ProbeCoordinateReading<0>;
template class ProbeCoordinateReading<1>;
template class ProbeCoordinateReading<2>;

// The reference coordinates.

ReferenceCoordinateSource::ReferenceCoordinateSource(CursorMeasurements *point, const QString &name, int axis,
                                                     Param *initialSource)
    : PointReading(point, name)
    , m_axis(axis)
{
    ParamLocker locker;
    try {
        // Watched directly: only the reference and the scan's flag choose
        // the source again, a change of the source's value keeps it.
        watch(coordinatereadings::configOf(*point).inspection()->encodedAxisReference());
        if (axis == 2)
            LayerProperties::watchSourceScanFlag(point, this);
    } catch (const HException &) {
        // Outside a file's layers the proxy keeps its first source.
    }
    setSource(initialSource);
    retarget();
    m_targetScan = coordinatereadings::currentScanOf(*point);
}

ReferenceCoordinateSource::~ReferenceCoordinateSource() = default;

void ReferenceCoordinateSource::retarget()
{
    int reference = -1;
    try {
        reference = coordinatereadings::configOf(*point()).inspection()->encodedAxisReference()->integerValue();
    } catch (const HException &) {
        return;
    }
    TripleParam *designated = reference == 0 ? point()->probeCoordinates()
        : reference == 1                     ? point()->partCoordinates()
                                             : nullptr;
    if (m_axis == 2 && coordinatereadings::followsScan(*point()) && coordinatereadings::inBeamMode(*point())) {
        setSource(point()->depth());
        return;
    }
    if (designated)
        setSource(designated->reading(m_axis));
}

void ReferenceCoordinateSource::setSource(Param *source)
{
    if (!source || source == m_source)
        return;
    if (m_source)
        trigger()->unwatch(m_source);
    m_source = source;
    addDependency(source);
}

void ReferenceCoordinateSource::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    KindTaggedNode *scan = coordinatereadings::currentScanOf(*point());
    if (source != trigger() || scan != m_targetScan) {
        retarget();
        m_targetScan = scan;
    }
    if (m_source && m_source->isSuspended())
        return;
    PointReading::watchedParamChanged(source);
}

bool ReferenceCoordinateSource::isValid(QString *message)
{
    ParamLocker locker;
    if (!point()->validate(message))
        return false;
    return m_source ? m_source->isValid(message) : true;
}

bool ReferenceCoordinateSource::setValue(const double &value)
{
    ParamLocker locker;
    auto *leaf = qobject_cast<hmi::param::Leaf *>(m_source.data());
    return leaf && leaf->setVariant(value);
}

bool ReferenceCoordinateSource::recompute()
{
    const auto *leaf = qobject_cast<const hmi::param::Leaf *>(m_source.data());
    if (!leaf)
        return false;
    setComputedValue(leaf->variantValue().toDouble());
    return true;
}

// The depth.

namespace coordinatereadings {

// The inputs of one mode watched, those of the other mode not.
void watchModeInputs(hmi::param::Trigger *trigger, bool beamMode, const QList<Param *> &beamInputs,
                     const QList<Param *> &thicknessInputs)
{
    for (Param *input : beamMode ? thicknessInputs : beamInputs)
        trigger->unwatch(input);
    for (Param *input : beamMode ? beamInputs : thicknessInputs)
        trigger->watchIfNotWatched(input);
}

// The depth follows the beam and the ultrasound position, the beam paths,
// the part's surface and the point's frame in the beam-path mode, the data
// depth and the part thickness otherwise. A scan that cannot be found
// registers nothing.
void watchDepthInputs(hmi::param::Trigger *trigger, CursorMeasurements &point)
{
    try {
        watchModeInputs(trigger, depthInBeamMode(point),
                        {point.beamIndex(), point.ultrasoundPosition(), &beamPathList(point), point.cursorFrame(),
                         configOf(point).part()->surfaceModel()},
                        {point.dataCoordinates()->third(), thicknessLeaf(point)});
    } catch (const HException &) {
        // The watches stay as they were.
    }
}

// The leg follows the beam, the ultrasound position and the beam paths in
// the beam-path mode, the data depth and the part thickness otherwise.
void watchLegInputs(hmi::param::Trigger *trigger, CursorMeasurements &point)
{
    try {
        watchModeInputs(trigger, LayerProperties::sourceScanFlag(&point),
                        {point.beamIndex(), point.ultrasoundPosition(), &beamPathList(point)},
                        {point.dataCoordinates()->third(), thicknessLeaf(point)});
    } catch (const HException &) {
        // The watches stay as they were.
    }
}

} // namespace coordinatereadings

DepthReading::DepthReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
    ParamLocker locker;
    if (!coordinatereadings::followsScan(*point))
        return;
    LayerProperties::watchSourceScanFlag(point, this);
    coordinatereadings::watchDepthInputs(trigger(), *point);
    m_inputsScan = coordinatereadings::currentScanOf(*point);
}

DepthReading::~DepthReading() = default;

double DepthReading::foldedDepth(double z, double thickness)
{
    if (!(thickness > 0.0))
        return z;
    const double k = std::trunc(z / thickness);
    if (std::fmod(std::abs(k), 2.0) == 1.0)
        return std::copysign(1.0, k) * thickness * (std::abs(k) + 1.0) - z;
    return z - k * thickness;
}

void DepthReading::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    KindTaggedNode *scan = coordinatereadings::currentScanOf(*point());
    if (source != trigger() || scan != m_inputsScan) {
        coordinatereadings::watchDepthInputs(trigger(), *point());
        m_inputsScan = scan;
    }
    PointReading::watchedParamChanged(source);
}

bool DepthReading::isValid(QString *message)
{
    ParamLocker locker;
    bool inputsValid = true;
    if (coordinatereadings::followsScan(*point()) && coordinatereadings::depthInBeamMode(*point()))
        inputsValid = point()->beamIndex()->isValid(message) && point()->ultrasoundPosition()->isValid(message);
    else
        inputsValid = point()->dataCoordinates()->third()->isValid(message);
    return inputsValid && ComputedDoubleLeafUpsilon::isValid(message);
}

bool DepthReading::recompute()
{
    return coordinatereadings::handled(*this, [this] {
        CursorMeasurements &at = *point();
        if (coordinatereadings::depthInBeamMode(at)) {
            // From the point on its beam to its foot on the part's surface.
            const std::optional<PathPolyline> path = coordinatereadings::beamPathOf(at);
            if (!path)
                return false;
            const hmi::param::FrameChain chain = coordinatereadings::layerChain(at);
            const Point3D onBeam = configFromScene(polylinePointAt(*path, at.ultrasoundPosition()->value()));
            const Point3D inPart = hmi::param::CoordinateFrame::mapPoint(chain, onBeam);
            const Vec3f foot = coordinatereadings::entrySurface(at).projectOnto(sceneFromConfig(inPart));
            const Point3D back = hmi::param::CoordinateFrame::unmapPoint(chain, configFromScene(foot));
            setComputedValue((back - onBeam).norm());
            return true;
        }
        const double thickness = coordinatereadings::thicknessLeaf(at)->variantValue().toDouble();
        setComputedValue(foldedDepth(at.dataCoordinates()->thirdValue(), thickness));
        return true;
    });
}

// The leg.

LegReading::LegReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name)
{
    ParamLocker locker;
    addDependency(point->depth());
    if (!coordinatereadings::followsScan(*point))
        return;
    LayerProperties::watchSourceScanFlag(point, this);
    coordinatereadings::watchLegInputs(trigger(), *point);
    m_inputsScan = coordinatereadings::currentScanOf(*point);
}

LegReading::~LegReading() = default;

int LegReading::legNumber(double z, double thickness)
{
    const double q = thickness > 0.0 ? std::trunc(z / thickness) : 0.0;
    return q >= 0.0 ? int(q) + 1 : int(q) - 1;
}

void LegReading::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    KindTaggedNode *scan = coordinatereadings::currentScanOf(*point());
    if (source != trigger() || scan != m_inputsScan) {
        coordinatereadings::watchLegInputs(trigger(), *point());
        m_inputsScan = scan;
    }
    PointReading::watchedParamChanged(source);
}

bool LegReading::isValid(QString *message)
{
    ParamLocker locker;
    return point()->depth()->isValid(message) && ComputedTextLeaf::isValid(message);
}

bool LegReading::recompute()
{
    return coordinatereadings::handled(*this, [this] {
        CursorMeasurements &at = *point();
        int number = 0;
        if (LayerProperties::sourceScanFlag(&at)) {
            // The paths turn at every wall: the segment is the leg.
            const std::optional<PathPolyline> path = coordinatereadings::beamPathOf(at);
            if (!path)
                return false;
            number = polylineIndexAt(*path, at.ultrasoundPosition()->value());
        } else {
            const double thickness = coordinatereadings::thicknessLeaf(at)->variantValue().toDouble();
            number = legNumber(at.dataCoordinates()->thirdValue(), thickness);
        }
        const QString leg = coordinatereadings::kLegMark + QString::number(number);
        setComputedValue(
            QCoreApplication::translate(coordinatereadings::kContext, "%1: %2").arg(at.depth()->labelText(), leg));
        return true;
    });
}

// The factories.

CoordinateTripleFactory::CoordinateTripleFactory(int kind)
    : m_kind(kind)
{
}

Param *CoordinateTripleFactory::create(CursorMeasurements *point, int index) const
{
    const bool known = m_kind >= 0 && m_kind <= 2 && index >= 0 && index <= 2;
    if (!known)
        return new PartCoordinateReading<0>(point, QString::fromLatin1(coordinatereadings::kFallbackKey));
    const QString key = QString::fromLatin1(coordinatereadings::kReadingKeys[m_kind][index]);
    if (m_kind == CursorMeasurements::DataTriple)
        return new DataCoordinateReading(point, key, index);
    if (m_kind == CursorMeasurements::PartTriple) {
        if (index == 0)
            return new PartCoordinateReading<0>(point, key);
        if (index == 1)
            return new PartCoordinateReading<1>(point, key);
        return new PartCoordinateReading<2>(point, key);
    }
    if (index == 0)
        return new ProbeCoordinateReading<0>(point, key);
    if (index == 1)
        return new ProbeCoordinateReading<1>(point, key);
    return new ProbeCoordinateReading<2>(point, key);
}

ReferenceTripleFactory::ReferenceTripleFactory(int kind, TripleParam *triple)
    : m_kind(kind)
    , m_triple(triple)
{
}

Param *ReferenceTripleFactory::create(CursorMeasurements *point, int index) const
{
    if (m_kind != CursorMeasurements::ReferenceTriple || index < 0 || index > 2)
        return new ReferenceCoordinateSource(point, QString::fromLatin1(coordinatereadings::kFallbackKey), 0,
                                             m_triple->first());
    return new ReferenceCoordinateSource(point, QString::fromLatin1(coordinatereadings::kReadingKeys[3][index]), index,
                                         m_triple->reading(index));
}

TripleParam *makeCoordinateTriple(CursorMeasurements *point, int kind)
{
    const CoordinateTripleFactory factory(kind);
    const int key = kind >= 0 && kind <= 2 ? kind : 1;
    return new TripleParam(point, QString::fromLatin1(coordinatereadings::kTripleKeys[key]), factory,
                           kind == CursorMeasurements::DataTriple);
}

TripleParam *makeReferenceTriple(CursorMeasurements *point, int kind, TripleParam *partCoordinates)
{
    const ReferenceTripleFactory factory(kind, partCoordinates);
    return new TripleParam(point, QString::fromLatin1(coordinatereadings::kTripleKeys[3]), factory, false);
}

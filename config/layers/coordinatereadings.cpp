#include "config/layers/coordinatereadings.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

#include "param/core/findconfigroot.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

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

// The frame chain of the scan's receiving probe in the same context.
hmi::param::FrameChain probeChain(CursorMeasurements &point)
{
    ScanConfig &scan = SourceScan(*LayerProperties::fileNodeOf(&point)).config();
    auto *probe = dynamic_cast<ProbeConfig *>(scan.probeNameRx()->target());
    if (!probe)
        throw HException(QStringLiteral("The scan of %1 has no receiving probe").arg(point.path()),
                         HException::MissingObject);
    return probe->wedgeFrameChain(point.cursorFrame());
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

// The beam-path mode: the scan's flag is set and the layer is no rectangle box.
bool inBeamMode(const CursorMeasurements &point)
{
    return !LayerProperties::scanFlagOffOrKindSix(&point);
}

[[noreturn]] void throwWithoutBeamPaths(const Param &reading)
{
    throw HException(
        QCoreApplication::translate(kContext, "%1 needs the beam paths of its scan, which are not available")
            .arg(reading.path()),
        HException::MissingObject);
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
        if (coordinatereadings::followsScan(*point))
            LayerProperties::watchSourceScanFlag(point, this);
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
        if (Axis == 0 && coordinatereadings::inBeamMode(*this->point()))
            coordinatereadings::throwWithoutBeamPaths(*this);
        this->setComputedValue(double(coordinatereadings::partPoint(*this->point())[Axis]));
        return true;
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
        if (Axis == 0 && coordinatereadings::inBeamMode(*this->point()))
            coordinatereadings::throwWithoutBeamPaths(*this);
        this->setComputedValue(double(coordinatereadings::probePoint(*this->point())[Axis]));
        return true;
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
        addDependency(coordinatereadings::configOf(*point).inspection()->encodedAxisReference());
        if (axis == 2)
            LayerProperties::watchSourceScanFlag(point, this);
    } catch (const HException &) {
        // Outside a file's layers the proxy keeps its first source.
    }
    setSource(initialSource);
    retarget();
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
    retarget();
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

// Registers the inputs of the depth or the leg by the scan's flag: the beam
// and the ultrasound position in the beam-path mode, the data depth and the
// part thickness otherwise. A scan that cannot be found registers nothing.
void watchModeInputs(hmi::param::Trigger *trigger, CursorMeasurements &point)
{
    try {
        Param *thickness = thicknessLeaf(point);
        if (inBeamMode(point)) {
            trigger->unwatch(point.dataCoordinates()->third());
            trigger->unwatch(thickness);
            trigger->watchIfNotWatched(point.beamIndex());
            trigger->watchIfNotWatched(point.ultrasoundPosition());
        } else {
            trigger->unwatch(point.beamIndex());
            trigger->unwatch(point.ultrasoundPosition());
            trigger->watchIfNotWatched(point.dataCoordinates()->third());
            trigger->watchIfNotWatched(thickness);
        }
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
    coordinatereadings::watchModeInputs(trigger(), *point);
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
    coordinatereadings::watchModeInputs(trigger(), *point());
    PointReading::watchedParamChanged(source);
}

bool DepthReading::isValid(QString *message)
{
    ParamLocker locker;
    bool inputsValid = true;
    if (coordinatereadings::followsScan(*point()) && LayerProperties::sourceScanFlag(point()))
        inputsValid = point()->beamIndex()->isValid(message) && point()->ultrasoundPosition()->isValid(message);
    else
        inputsValid = point()->dataCoordinates()->third()->isValid(message);
    return inputsValid && ComputedDoubleLeafUpsilon::isValid(message);
}

bool DepthReading::recompute()
{
    return coordinatereadings::handled(*this, [this] {
        CursorMeasurements &at = *point();
        if (coordinatereadings::inBeamMode(at)
            && SourceScan(*LayerProperties::fileNodeOf(&at)).scanKind() != TofdScanKind)
            coordinatereadings::throwWithoutBeamPaths(*this);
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
    coordinatereadings::watchModeInputs(trigger(), *point);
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
    coordinatereadings::watchModeInputs(trigger(), *point());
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
        if (LayerProperties::sourceScanFlag(&at))
            coordinatereadings::throwWithoutBeamPaths(*this);
        const double thickness = coordinatereadings::thicknessLeaf(at)->variantValue().toDouble();
        const QString leg =
            coordinatereadings::kLegMark + QString::number(legNumber(at.dataCoordinates()->thirdValue(), thickness));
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

#include "config/layers/cursorreadings.h"

#include "config/layers/layereditscope.h"

#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/hexception.h"
#include "support/logging.h"

#include "support/fuzzycompare.h"

#include <QtMath>

#include <cmath>

#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace cursorreadings {

// The source scan of a reading's point; null when the point lies in no
// layer or the layer's source does not resolve.
KindTaggedNode *sourceScanOf(const CursorMeasurements &point)
{
    try {
        return LayerProperties::fileNodeOf(&point);
    } catch (const HException &) {
        return nullptr;
    }
}

// Whether the point is one of its layer's points.
bool inItemList(const CursorMeasurements &point)
{
    try {
        return LayerProperties::indexInLayer(&point) >= 0;
    } catch (const HException &) {
        return false;
    }
}

// The point lies in a layer: a point outside every layer has nothing to
// follow.
bool inLayer(const CursorMeasurements &point)
{
    for (const Param *at = point.parentParam(); at; at = at->parentParam()) {
        if (dynamic_cast<const LayerProperties *>(at))
            return true;
    }
    return false;
}

} // namespace cursorreadings

// The beam index.

BeamIndexReading::BeamIndexReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

BeamIndexReading::~BeamIndexReading() = default;

int BeamIndexReading::maximum() const
{
    ParamLocker locker;
    KindTaggedNode *scan = cursorreadings::sourceScanOf(*point());
    return scan ? scan->beamCount() - 1 : 1;
}

bool BeamIndexReading::recompute()
{
    setComputedValue(point()->record().beamIndex);
    return false;
}

// The sample index.

SampleIndexReading::SampleIndexReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

SampleIndexReading::~SampleIndexReading() = default;

int SampleIndexReading::maximum() const
{
    ParamLocker locker;
    if (!LayerProperties::snapToDataOf(point()))
        return std::numeric_limits<int>::max();
    return SourceScan(*LayerProperties::fileNodeOf(point())).sampleCount() - 1;
}

bool SampleIndexReading::recompute()
{
    setComputedValue(point()->record().sampleIndex);
    return false;
}

// The amplitude.

AmplitudeReading::AmplitudeReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name)
{
    ParamLocker locker;
    if (!cursorreadings::inLayer(*point))
        return;
    Param *prefs = hmi::param::ParamSys::rootNode()->findChild(hmi::param::StandardNames::prefs());
    if (Param *range = prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr)
        watch(range);
    if (KindTaggedNode *scan = cursorreadings::sourceScanOf(*point))
        watch(SourceScan(*scan).rectificationSetting());
}

AmplitudeReading::~AmplitudeReading() = default;

double AmplitudeReading::amplitudeRange(bool *found) const
{
    Param *prefs = hmi::param::ParamSys::rootNode()->findChild(hmi::param::StandardNames::prefs());
    const auto *range = dynamic_cast<const hmi::param::AmplitudeRangeChoice *>(
        prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr);
    *found = range != nullptr;
    // Amplitudes are in percent of the full scale; the choice scales it.
    return range ? 100.0 * range->selectedFactor() : 0.0;
}

bool AmplitudeReading::rectifiedScan() const
{
    try {
        return SourceScan(*LayerProperties::fileNodeOf(point())).rectification() != 0;
    } catch (const HException &) {
        return false;
    }
}

double AmplitudeReading::maximum() const
{
    ParamLocker locker;
    bool found = false;
    const double range = amplitudeRange(&found);
    if (!found || !cursorreadings::inItemList(*point()))
        return freeMaximum;
    return range;
}

double AmplitudeReading::minimum() const
{
    ParamLocker locker;
    bool found = false;
    const double range = amplitudeRange(&found);
    if (!found || !cursorreadings::inItemList(*point()))
        return freeMinimum;
    return rectifiedScan() ? 0.0 : -range;
}

bool AmplitudeReading::recompute()
{
    const double stored = point()->record().amplitude;
    const double lowest = minimum();
    setComputedValue(lowest > stored ? lowest : stored);
    return false;
}

bool AmplitudeReading::setValue(const double &value)
{
    ParamLocker locker;
    if (!LayerProperties::isPointEditable(point()) || isLockedByOtherTransaction())
        return false;
    double bounded = value > maximum() ? maximum() : value;
    if (bounded < minimum())
        bounded = minimum();
    if (fuzzyEqual(bounded, point()->record().amplitude, constants.tolerance))
        return false;
    point()->setRecordAmplitude(bounded);
    invalidate();
    // The change is this reading's own: the linked amplitudes follow it.
    pushToNeighbours();
    return true;
}

// The positions.

IndexPositionReading::IndexPositionReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

IndexPositionReading::~IndexPositionReading() = default;

bool IndexPositionReading::recompute()
{
    setComputedValue(point()->record().indexPosition);
    return false;
}

ScanPositionReading::ScanPositionReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

ScanPositionReading::~ScanPositionReading() = default;

bool ScanPositionReading::recompute()
{
    setComputedValue(point()->record().scanPosition);
    return false;
}

// The data coordinates.

DataCoordinateReading::DataCoordinateReading(CursorMeasurements *point, const QString &name, int index)
    : PointReading(point, name, true)
    , m_index(index)
{
}

DataCoordinateReading::~DataCoordinateReading() = default;

bool DataCoordinateReading::recompute()
{
    const CursorPointRecord &record = point()->record();
    setComputedValue(m_index == 0 ? record.x : m_index == 1 ? record.y : record.z);
    return false;
}

// The ultrasound position.

UltrasoundPositionReading::UltrasoundPositionReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
    ParamLocker locker;
    if (!cursorreadings::inLayer(*point))
        return;
    LayerProperties *layer = LayerProperties::enclosing(point);
    watch(layer->syncMode());
    watch(layer->syncOffset());
}

UltrasoundPositionReading::~UltrasoundPositionReading() = default;

bool UltrasoundPositionReading::recompute()
{
    setComputedValue(point()->record().path);
    return false;
}

// The beam angle.

BeamAngleReading::BeamAngleReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
    ParamLocker locker;
    if (cursorreadings::sourceScanOf(*point))
        LayerProperties::watchSourceScanFlag(point, this);
}

BeamAngleReading::~BeamAngleReading() = default;

bool BeamAngleReading::recompute()
{
    setComputedValue(point()->record().angle);
    return false;
}

// The on-data flag.

OnDataReading::OnDataReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name)
{
}

OnDataReading::~OnDataReading() = default;

bool OnDataReading::recompute()
{
    setComputedValue(point()->record().onData != 0);
    return false;
}

// The cursor frame.

CursorFrame::CursorFrame(CursorMeasurements *point, const QString &name)
    : CoordinateFrame(point, name)
    , m_point(point)
{
    ParamLocker locker;
    addInput(point->scanPosition());
    addInput(point->indexPosition());
}

CursorFrame::~CursorFrame() = default;

bool CursorFrame::compute()
{
    const CursorPointRecord &record = m_point->record();
    m_matrix.setToIdentity();
    m_matrix.translate(float(record.indexPosition), float(record.scanPosition), 0.0f);
    return true;
}

// The data index.

DataIndexReading::DataIndexReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
    ParamLocker locker;
    addDependency(point->sampleIndex());
    addDependency(point->beamIndex());
}

DataIndexReading::~DataIndexReading() = default;

bool DataIndexReading::recompute()
{
    setComputedValue(-1);
    const CursorPointRecord &record = point()->record();
    if (!record.onData)
        return true;
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(point()));
        setComputedValue(record.beamIndex * scan.sampleCount() + record.sampleIndex);
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot compute the data index of %1: %2").arg(point()->path(), e.message()));
        return false;
    }
    return true;
}

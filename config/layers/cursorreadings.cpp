/*
 * Turns the stored record of a cursor point into readings with limits, labels and, for some of
 * them, write access. A recompute takes its value from the record, either as it stands or
 * converted into a step number, a data index or an offset seen from the probe. Limits come from
 * the layer's source scan and from the encoders and inspection of the configuration that holds the
 * scan. Writes run the other way: a setter checks locks, bounds or converts the value and hands it
 * to the point, which holds the record. The helpers in the cursorreadings namespace do the
 * lookups, and several turn an HException into a fallback.
 */
#include "config/layers/cursorreadings.h"

#include "config/layers/layercast.h"
#include "config/layers/layereditscope.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/scankind.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace cursorreadings {

// The source scan of a reading's point; null when the point lies in no
// layer or the layer's source does not resolve.
KindTaggedNode *sourceScanOf(const CursorMeasurements &point)
{
    // Turning the exception into null lets constructors and limits test for a scan with a plain
    // if, where a failed lookup is an ordinary case and not an error.
    try {
        return LayerProperties::fileNodeOf(&point);
    } catch (const HException &) {
        return nullptr;
    }
}

// Whether the point is one of its layer's points; a point whose layer
// cannot be found counts as one, so that its amplitude keeps the range of
// the preferences.
bool inItemList(const CursorMeasurements &point)
{
    try {
        return LayerProperties::indexInLayer(&point) >= 0;
    } catch (const HException &) {
        return true;
    }
}

// The point lies in a layer: a point outside every layer has nothing to
// follow.
bool inLayer(const CursorMeasurements &point)
{
    for (const Param *at = point.parentParam(); at; at = at->parentParam()) {
        if (LayerCast::of(at))
            return true;
    }
    return false;
}

const char *const kContext = "CursorReadings";

// The configuration of the point's source scan; throws what the lookups
// throw.
ConfigRoot &configOfScan(KindTaggedNode *scan)
{
    auto *config = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(static_cast<Param *>(scan)));
    // Encoders and inspection are checked here once, so callers may dereference both pointers
    // without a test of their own.
    if (!config || !config->encoders() || !config->inspection())
        throw HException(QStringLiteral("The scan %1 lies in no configuration with encoders").arg(scan->path()),
                         HException::MissingObject);
    return *config;
}

ConfigRoot &configOf(const CursorMeasurements &point)
{
    return configOfScan(LayerProperties::fileNodeOf(&point));
}

// Limits are asked for by getters that have to return some number, so a failed lookup is logged
// here and the caller goes on with a fallback value.
void logLimitFailure(const Param &reading, const HException &e)
{
    logError(QStringLiteral("Cannot compute the limits of %1: %2").arg(reading.path(), e.message()));
}

// The integer nearest to the value within the int range.
int clampedToInt(double value)
{
    // Converting a double outside the int range is undefined behaviour, so both ends are tested
    // before the cast. NaN would pass both tests; callers rule it out with std::isfinite first.
    // The cast drops any fraction, and callers pass a value already truncated or rounded.
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

// The position of the point on the encoder axis.
double positionOn(const CursorMeasurements &point, bool indexAxis)
{
    return indexAxis ? point.record().indexPosition : point.record().scanPosition;
}

// The index axis counts as encoded only in a two-axis set-up, while the scan axis needs just any
// encoding. The position bounds, limits and step numbers branch on this test, so they agree on
// which axis has encoder settings to read.
bool axisEncoded(const EncodersConfig &encoders, bool indexAxis)
{
    return indexAxis ? encoders.isTwoAxisSetup() : encoders.isEncoded();
}

// The step number of the position; 0 with an error line when the axis's step
// length or the quotient makes none.
int stepNumberOf(const Param &reading, const CursorMeasurements &point, bool indexAxis)
{
    const EncodersConfig &encoders = *configOf(point).encoders();
    const double position = positionOn(point, indexAxis);
    if (!axisEncoded(encoders, indexAxis)) {
        // Without an encoder the position is itself a count, so the step is its whole part: 7.9
        // gives 7. The finite test has to come before clampedToInt, which cannot deal with NaN.
        if (std::isfinite(position))
            return clampedToInt(std::trunc(position));
        logError(QStringLiteral("%1 has no step at the position %2").arg(reading.path()).arg(position));
        return 0;
    }
    const EncoderAxisConfig &axis = encoders.axisConst(indexAxis);
    // The scan axis counts from its origin, the index axis from its start.
    const double reference = indexAxis ? axis.startValue() : axis.firstPositionValue();
    const double length = axis.stepValue();
    // The division runs before the length is checked. A zero length gives infinity or NaN here
    // rather than a trap, and the next test catches it.
    const float steps = float((position - reference) / length);
    // Written as a negated comparison so that a NaN length fails as well as a zero or negative
    // one.
    if (!(length > 0.0) || !std::isfinite(steps)) {
        logError(QStringLiteral("%1 has no step at the position %2 with a step length of %3")
                     .arg(reading.path())
                     .arg(position)
                     .arg(length));
        return 0;
    }
    // Rounds to the nearest step: with a reference of 10, a step length of 0.5 and a position of
    // 12.3 the quotient is 4.6, which gives step 5.
    return clampedToInt(std::round(double(steps)));
}

// The limits of a position reading on its encoder axis.
enum class Limit {
    Minimum,
    Maximum,
    Step
};

// The limits of the positions on the axis.
void positionBounds(const ConfigRoot &config, bool indexAxis, double &lowest, double &highest)
{
    // Both start at 0, and an index axis without an encoder keeps that: its only position is 0.
    lowest = 0.0;
    highest = 0.0;
    const EncodersConfig &encoders = *config.encoders();
    if (axisEncoded(encoders, indexAxis)) {
        const EncoderAxisConfig &axis = encoders.axisConst(indexAxis);
        lowest = axis.startValue();
        highest = axis.upperBoundValue();
    } else if (!indexAxis) {
        // Without an encoder the scan axis counts frames from 0, so 200 frames allow the positions
        // 0 to 199.
        highest = config.inspection()->encodedFrameCount()->integerValue() - 1;
    }
}

// The upper bound is tested last and so wins if the two ever cross: with bounds 0 and -1, a
// position of 5 ends at -1. A NaN position fails both comparisons and comes back unchanged.
double clampedInto(double position, double lowest, double highest)
{
    if (position < lowest)
        position = lowest;
    if (position > highest)
        position = highest;
    return position;
}

// Gives one limit of one axis for the minimum, maximum and step of both position readings. It has
// to follow the same cases as positionBounds, or a reading would show other limits than those
// boundPositions applies to a point.
double positionLimit(const Param &reading, const CursorMeasurements &point, bool indexAxis, Limit limit)
{
    ParamLocker locker;
    try {
        ConfigRoot &config = configOf(point);
        const EncodersConfig &encoders = *config.encoders();
        if (axisEncoded(encoders, indexAxis)) {
            const EncoderAxisConfig &axis = encoders.axisConst(indexAxis);
            return limit == Limit::Minimum ? axis.startValue()
                : limit == Limit::Maximum  ? axis.upperBoundValue()
                                           : axis.stepValue();
        }
        // An axis without an encoder moves in whole counts, hence a step of 1. Its lower limit is
        // 0, and for the index axis so is the upper one.
        if (limit == Limit::Step)
            return 1.0;
        if (limit == Limit::Minimum || indexAxis)
            return 0.0;
        return config.inspection()->encodedFrameCount()->integerValue() - 1;
    } catch (const HException &e) {
        logLimitFailure(reading, e);
        // After a failed lookup the range shrinks to 0 to 0, yet the step stays 1, so an editor
        // never gets a step of zero.
        return limit == Limit::Step ? 1.0 : 0.0;
    }
}

} // namespace cursorreadings

// Decides whether the step and probe offset readings are offered for editing. The point must lie
// in a layer and on data, and the layer must be in FreeGateSync with its level not following a
// peak.
bool isOfferedForEditing(const CursorMeasurements &point)
{
    ParamLocker locker;
    // The layer test comes first because the code below uses the enclosing layer without checking
    // it.
    if (!cursorreadings::inLayer(point) || !point.record().onData)
        return false;
    const LayerProperties *layer = LayerProperties::enclosing(&point);
    const int kind = layer->kindValue();
    const bool gate = kind == LayerProperties::gateKind || kind == LayerProperties::interfaceGateKind;
    // Of a gate's points the one at index 1 is not offered; the one at index 0 still has to pass
    // the test below.
    if (gate && layer->pointIndex(&point) == 1)
        return false;
    return layer->syncModeValue() == FreeGateSync && !layer->levelFollowsPeak()->value();
}

// Adds the point's place to a label in freehand layers, so that the readings of the first two
// points can be told apart. Other layer kinds, later points and points without a layer keep the
// text as it is.
QString pointLabel(const CursorMeasurements &point, const QString &text)
{
    ParamLocker locker;
    try {
        if (LayerProperties::layerKindOf(&point) != LayerProperties::freehandKind)
            return text;
        switch (LayerProperties::indexInLayer(&point)) {
        case 0:
            return QCoreApplication::translate(cursorreadings::kContext, "%1 (first point)").arg(text);
        case 1:
            return QCoreApplication::translate(cursorreadings::kContext, "%1 (second point)").arg(text);
        default:
            return text;
        }
    } catch (const HException &) {
        // A point outside every layer has no place to name.
        return text;
    }
}

// The beam index.

BeamIndexReading::BeamIndexReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

BeamIndexReading::~BeamIndexReading() = default;

// Beams count from 0, so a scan of 32 beams gives 31. Without a source scan the limit is 1.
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

// Only a point that snaps to data is tied to the samples of its scan: 500 samples then give 499.
// Otherwise the index is bounded by the int range alone.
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
    // The limits depend on the preferred range and on the scan's rectification, and recompute
    // raises the value to the lower limit. Both settings are therefore watched; without that a
    // change of either would leave an outdated value. A point outside every layer has fixed limits
    // and watches nothing.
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

// The flag tells a missing preference from a range of zero, as both return 0.0. A selected factor
// of 2 gives a range of 200 percent.
double AmplitudeReading::amplitudeRange(bool *found) const
{
    Param *prefs = hmi::param::ParamSys::rootNode()->findChild(hmi::param::StandardNames::prefs());
    const auto *range = dynamic_cast<const hmi::param::AmplitudeRangeChoice *>(
        prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr);
    *found = range != nullptr;
    // Amplitudes are in percent of the full scale; the choice scales it.
    return range ? 100.0 * range->selectedFactor() : 0.0;
}

// A scan that cannot be found counts as not rectified, which keeps the negative half of the range
// open.
bool AmplitudeReading::rectifiedScan() const
{
    try {
        return SourceScan(*LayerProperties::fileNodeOf(point())).rectification() != 0;
    } catch (const HException &) {
        return false;
    }
}

int AmplitudeReading::unitCode() const
{
    return Unit::Percent;
}

// Looks up the point's place and hands it on. A caller that already knows the place, such as
// setValue, uses the other overload and saves the second lookup.
AmplitudeReading::Limits AmplitudeReading::limits() const
{
    ParamLocker locker;
    return limits(cursorreadings::inItemList(*point()));
}

AmplitudeReading::Limits AmplitudeReading::limits(bool itemPoint) const
{
    // A point outside its layer's points is free: the preferences are not
    // asked.
    if (!itemPoint)
        return {freeMinimum, freeMaximum};
    bool found = false;
    const double range = amplitudeRange(&found);
    if (!found)
        return {freeMinimum, freeMaximum};
    // Rectified data has no negative amplitudes, so with a range of 100 the limits are 0 to 100,
    // and otherwise -100 to 100.
    return {rectifiedScan() ? 0.0 : -range, range};
}

double AmplitudeReading::maximum() const
{
    return limits().highest;
}

double AmplitudeReading::minimum() const
{
    return limits().lowest;
}

// Lifts the stored amplitude to the lower limit but does not cut it at the upper one. On a
// rectified scan a stored -20 reads as 0, while a stored 150 still reads as 150 with a range of
// 100. The record itself is left untouched.
bool AmplitudeReading::recompute()
{
    const double stored = point()->record().amplitude;
    const double lowest = minimum();
    setComputedValue(lowest > stored ? lowest : stored);
    return false;
}

// Bounds the value, stores it in the record and passes it on to the linked amplitudes. Returns
// whether anything changed.
bool AmplitudeReading::setValue(const double &value)
{
    ParamLocker locker;
    // The point's place among its layer's points decides both whether it
    // may change and its limits.
    const LayerProperties *layer = LayerProperties::enclosing(point());
    const int index = layer->pointIndex(point());
    // A locked layer protects its own points only: a point with a negative index may still be
    // written. A lock held by another transaction refuses the write in either case.
    if ((layer->locked()->value() && index >= 0) || isLockedByOtherTransaction())
        return false;
    // One lookup of the preferences and the scan gives both limits.
    const Limits bounds = limits(index >= 0);
    double bounded = value > bounds.highest ? bounds.highest : value;
    if (bounded < bounds.lowest)
        bounded = bounds.lowest;
    // The comparison uses the bounded value. Entering 250 while the upper limit of 200 is already
    // stored is therefore no change and does not reach the neighbours.
    if (fuzzyEqual(bounded, point()->record().amplitude, constants.tolerance))
        return false;
    // The record is written before the reading is invalidated, so a recompute that follows picks
    // up the new amplitude and not the old one.
    point()->setRecordAmplitude(bounded);
    invalidate();
    // The change is this reading's own: the linked amplitudes follow it.
    pushToNeighbours();
    return true;
}

SecondValueReading::SecondValueReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name)
{
}

SecondValueReading::~SecondValueReading() = default;

int SecondValueReading::unitCode() const
{
    return Unit::Percent;
}

bool SecondValueReading::recompute()
{
    setComputedValue(point()->record().secondValue);
    return false;
}

// NaN is a legal value here and stands for an unknown second value, so writing it clears the
// reading.
bool SecondValueReading::setValue(const double &value)
{
    ParamLocker locker;
    const double current = point()->record().secondValue;
    // NaN never compares equal to itself, so it needs its own test. Without it, clearing a value
    // that is already unknown could pass for a change.
    const bool same = std::isnan(value) ? std::isnan(current) : fuzzyEqual(value, current, constants.tolerance);
    if (isLockedByOtherTransaction() || same)
        return false;
    point()->setRecordSecondValue(value);
    invalidate();
    return true;
}

// An unknown value is reported before the general check runs. The message pointer may be null when
// the caller wants only the verdict.
bool SecondValueReading::isValid(QString *message)
{
    ParamLocker locker;
    if (std::isnan(point()->record().secondValue)) {
        if (message)
            *message = QStringLiteral("%1 is unknown: nothing gives the point a second value").arg(path());
        return false;
    }
    return PointReading::isValid(message);
}

// The positions.

IndexPositionReading::IndexPositionReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
}

IndexPositionReading::~IndexPositionReading() = default;

double IndexPositionReading::minimum() const
{
    return cursorreadings::positionLimit(*this, *point(), true, cursorreadings::Limit::Minimum);
}

double IndexPositionReading::maximum() const
{
    return cursorreadings::positionLimit(*this, *point(), true, cursorreadings::Limit::Maximum);
}

double IndexPositionReading::singleStep() const
{
    return cursorreadings::positionLimit(*this, *point(), true, cursorreadings::Limit::Step);
}

// Bounds both positions of a point in place, with a single lookup of the configuration for the two
// axes. The layer is passed in, so the source is found through it and not through the point.
void boundPositions(const CursorMeasurements &point, const LayerProperties &layer, double &indexPosition,
                    double &scanPosition)
{
    ParamLocker locker;
    // The first subscript is the axis, 0 for index and 1 for scan; the second is the end, 0 for
    // the lowest and 1 for the highest position.
    double bounds[2][2] = {};
    try {
        const ConfigRoot &config = cursorreadings::configOfScan(LayerProperties::sourceFileOf(&layer));
        cursorreadings::positionBounds(config, true, bounds[0][0], bounds[0][1]);
        cursorreadings::positionBounds(config, false, bounds[1][0], bounds[1][1]);
    } catch (const HException &e) {
        // As each reading's own bounding would: both logged, both into 0 to 0.
        for (double *axis : bounds)
            axis[0] = axis[1] = 0.0;
        cursorreadings::logLimitFailure(*point.indexPosition(), e);
        cursorreadings::logLimitFailure(*point.scanPosition(), e);
    }
    indexPosition = cursorreadings::clampedInto(indexPosition, bounds[0][0], bounds[0][1]);
    scanPosition = cursorreadings::clampedInto(scanPosition, bounds[1][0], bounds[1][1]);
}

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

double ScanPositionReading::minimum() const
{
    return cursorreadings::positionLimit(*this, *point(), false, cursorreadings::Limit::Minimum);
}

double ScanPositionReading::maximum() const
{
    return cursorreadings::positionLimit(*this, *point(), false, cursorreadings::Limit::Maximum);
}

double ScanPositionReading::singleStep() const
{
    return cursorreadings::positionLimit(*this, *point(), false, cursorreadings::Limit::Step);
}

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

// Index 0 reads x, 1 reads y, and any other number reads z.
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
    // Checked before the layer is fetched, because the sync mode and offset below are reached
    // through it. Outside every layer there is nothing to watch.
    if (!cursorreadings::inLayer(*point))
        return;
    LayerProperties *layer = LayerProperties::enclosing(point);
    watch(layer->syncMode());
    watch(layer->syncOffset());
}

UltrasoundPositionReading::~UltrasoundPositionReading() = default;

// In gate and interface gate layers the points at index 0 and 1 mark the two ends of the gate, so
// the label names the end. Any further point, and any other layer kind, falls through to the
// ordinary label.
QString UltrasoundPositionReading::labelText() const
{
    ParamLocker locker;
    try {
        const int kind = LayerProperties::layerKindOf(point());
        if (kind == LayerProperties::gateKind || kind == LayerProperties::interfaceGateKind) {
            switch (LayerProperties::indexInLayer(point())) {
            case 0:
                return QCoreApplication::translate(cursorreadings::kContext, "Gate start");
            case 1:
                return QCoreApplication::translate(cursorreadings::kContext, "Gate end");
            default:
                break;
            }
        }
    } catch (const HException &) {
        // Outside every layer the reading has its ordinary label.
    }
    return PointReading::labelText();
}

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

namespace cursorreadings {

// The sweep of a scan of type 0; std::bad_cast for a structure of another
// kind.
BeamScanParams &sweepOf(KindTaggedNode &scan)
{
    // The cast to a reference throws on a mismatch where a pointer cast would give null, so the
    // angle limits can handle a wrong structure in the same way as a failed lookup.
    return dynamic_cast<BeamScanParams &>(*scan.scanParameters());
}

// The one angle of a scan of type 1, which bounds its beam angle both ways;
// std::bad_cast for a structure of another kind.
double secondaryAngleOf(KindTaggedNode &scan)
{
    return dynamic_cast<SecondaryTfmScanParams &>(*scan.scanParameters()).secondaryValue()->value();
}

} // namespace cursorreadings

// The lower limit depends on the kind of scan. A sweep starts at its effective start less a
// margin, which maximum does not mirror at the upper end. Kinds up to ScanTypeOmegaKind without a
// case of their own start at 0.
double BeamAngleReading::minimum() const
{
    ParamLocker locker;
    try {
        KindTaggedNode *scan = LayerProperties::fileNodeOf(point());
        switch (scan->scanKind()) {
        case BeamScanKind:
            return cursorreadings::sweepOf(*scan).effectiveStart()->value() - startAngleMargin;
        case SecondaryTfmScanKind:
            return cursorreadings::secondaryAngleOf(*scan);
        default:
            return scan->scanKind() <= ScanTypeOmegaKind ? 0.0 : otherMinimum;
        }
    } catch (const HException &) {
    } catch (const std::bad_cast &) {
    }
    // Both handlers above are empty on purpose: an unresolved scan and a structure of another kind
    // end here with the same fallback, and nothing is logged.
    return fallbackMinimum;
}

// Follows the same cases as minimum, and the two have to stay in step: a kind handled in only one
// of them would get a lower and an upper limit that do not belong together.
double BeamAngleReading::maximum() const
{
    ParamLocker locker;
    try {
        KindTaggedNode *scan = LayerProperties::fileNodeOf(point());
        switch (scan->scanKind()) {
        case BeamScanKind:
            return cursorreadings::sweepOf(*scan).effectiveStop()->value();
        case SecondaryTfmScanKind:
            return cursorreadings::secondaryAngleOf(*scan);
        default:
            return scan->scanKind() <= ScanTypeOmegaKind ? plainMaximum : otherMaximum;
        }
    } catch (const HException &) {
    } catch (const std::bad_cast &) {
    }
    return fallbackMaximum;
}

// A sweep steps by its angular resolution but by no less than 1: a resolution of 0.5 gives 1, one
// of 2.5 gives 2.5. Other kinds and failed lookups step by 1.
double BeamAngleReading::singleStep() const
{
    ParamLocker locker;
    try {
        KindTaggedNode *scan = LayerProperties::fileNodeOf(point());
        if (scan->scanKind() == BeamScanKind)
            return std::max(1.0, cursorreadings::sweepOf(*scan).angularResolution()->value());
    } catch (const HException &) {
    } catch (const std::bad_cast &) {
    }
    return 1.0;
}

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
    // The matrix is built from the two positions, so both are inputs: a move along either axis has
    // to make the frame compute again.
    addInput(point->scanPosition());
    addInput(point->indexPosition());
}

CursorFrame::~CursorFrame() = default;

// Shifts the origin to the point's place in the view, with the index position as x and the scan
// position as y. Positions of 12 and 30 carry (0, 0, 0) to (12, 30, 0).
bool CursorFrame::compute()
{
    const CursorPointRecord &record = m_point->record();
    // Translating multiplies onto the present matrix, so without this reset each recompute would
    // add its shift to the one before.
    m_matrix.setToIdentity();
    m_matrix.translate(float(record.indexPosition), float(record.scanPosition), 0.0f);
    return true;
}

ConfigRoot *CursorFrame::configRoot() const
{
    ParamLocker locker;
    return ConfigRoot::find(LayerProperties::fileNodeOf(m_point));
}

// The data index.

DataIndexReading::DataIndexReading(CursorMeasurements *point, const QString &name)
    : PointReading(point, name, true)
{
    ParamLocker locker;
    // The index is made from these two readings, so a change of either has to make it stale.
    addDependency(point->sampleIndex());
    addDependency(point->beamIndex());
}

DataIndexReading::~DataIndexReading() = default;

bool DataIndexReading::recompute()
{
    // Set first, so that the early return for a point off the data and the failure path both leave
    // -1, the mark for no index.
    setComputedValue(-1);
    const CursorPointRecord &record = point()->record();
    if (!record.onData)
        return true;
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(point()));
        // Beams by samples may pass the int range: such an index is none.
        const qint64 index = qint64(record.beamIndex) * scan.sampleCount() + record.sampleIndex;
        const bool fits = index >= std::numeric_limits<qint32>::min() && index <= std::numeric_limits<qint32>::max();
        setComputedValue(fits ? int(index) : -1);
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot compute the data index of %1: %2").arg(point()->path(), e.message()));
        return false;
    }
    return true;
}

// The step numbers.

StepReading::StepReading(CursorMeasurements *point, const QString &name, bool indexAxis)
    : PointReading(point, name, true)
    , m_indexAxis(indexAxis)
{
    ParamLocker locker;
    // The two position readings are of different classes, so one branch is cast to Param * to give
    // the conditional a common type.
    addDependency(indexAxis ? static_cast<Param *>(point->indexPosition()) : point->scanPosition());
    if (!cursorreadings::inLayer(*point))
        return;
    // A step counts on the axis as it is set up: a new set-up, origin or
    // step length makes another number of the same position.
    try {
        EncodersConfig &encoders = *cursorreadings::configOf(*point).encoders();
        EncoderAxisConfig &axis = encoders.axis(indexAxis);
        for (Param *setting : std::initializer_list<Param *>{encoders.setup(), axis.start(), axis.firstPosition(),
                                                             axis.step(), axis.positionCount()})
            addDependency(setting);
    } catch (const HException &) {
        // Without encoders the number follows the position alone.
    }
}

StepReading::~StepReading() = default;

// Steps count from 0, so an axis of 100 positions ends at 99. The scan axis without an encoder
// takes the number of frames instead, while the index axis uses its position count in either
// set-up.
int StepReading::maximum() const
{
    ParamLocker locker;
    try {
        ConfigRoot &config = cursorreadings::configOf(*point());
        const EncodersConfig &encoders = *config.encoders();
        if (m_indexAxis || encoders.isEncoded())
            return encoders.axisConst(m_indexAxis).positionCountValue() - 1;
        return config.inspection()->encodedFrameCount()->integerValue() - 1;
    } catch (const HException &e) {
        cursorreadings::logLimitFailure(*this, e);
        return 0;
    }
}

QString StepReading::labelText() const
{
    return pointLabel(*point(), PointReading::labelText());
}

// Both tests must pass. This only governs what is offered for editing; setValue makes its own
// checks and does not ask this method.
bool StepReading::isEditable() const
{
    return PointReading::isEditable() && isOfferedForEditing(*point());
}

// HException is caught before std::exception so that its own message reaches the log. After a
// failure the computed value is left as it was.
bool StepReading::recompute()
{
    ParamLocker locker;
    try {
        setComputedValue(cursorreadings::stepNumberOf(*this, *point(), m_indexAxis));
        return true;
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot compute the step of %1: %2").arg(point()->path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("Cannot compute the step of %1: %2").arg(point()->path(), QString::fromUtf8(e.what())));
    }
    return false;
}

// Moves the point to the step by converting the number into a position on the axis. Returns false
// when the point may not be edited, when the step is already shown or when a lookup fails.
bool StepReading::setValue(const int &value)
{
    ParamLocker locker;
    CursorMeasurements *at = point();
    if (!LayerProperties::isPointEditable(at))
        return false;
    if (isLockedByOtherTransaction() || value == this->value())
        return false;
    try {
        // The encoders are looked up before the edit scope opens, so a missing configuration is
        // logged without an edit having begun.
        const EncodersConfig &encoders = *cursorreadings::configOf(*at).encoders();
        const EncoderAxisConfig &axis = encoders.axisConst(m_indexAxis);
        const double position = cursorreadings::axisEncoded(encoders, m_indexAxis)
            ? axis.firstPositionValue() + axis.stepValue() * value
            : double(value);
        LayerEditScope scope(*LayerProperties::enclosing(at), LayerProperties::indexInLayer(at));
        invalidate();
        // The setter takes both positions at once, so the axis that is not being changed gets its
        // recorded position back.
        const CursorPointRecord &record = at->record();
        if (m_indexAxis)
            at->setPosition(position, record.scanPosition);
        else
            at->setPosition(record.indexPosition, position);
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot move %1 to the step %2: %3").arg(at->path()).arg(value).arg(e.message()));
        return false;
    }
    return true;
}

IndexStepReading::IndexStepReading(CursorMeasurements *point, const QString &name)
    : StepReading(point, name, true)
{
}

IndexStepReading::~IndexStepReading() = default;

ScanStepReading::ScanStepReading(CursorMeasurements *point, const QString &name)
    : StepReading(point, name, false)
{
}

ScanStepReading::~ScanStepReading() = default;

// The probe offsets.

namespace cursorreadings {

// The probe frame of the point's source scan: the first frame of the chain
// of its receiving probe.
hmi::param::CoordinateFrame *probeFrameOf(const CursorMeasurements &point)
{
    // A missing frame is turned into an exception, so the callers treat it just like a missing
    // layer or scan and none of them has to test for null.
    hmi::param::CoordinateFrame *frame = LayerProperties::fileNodeOf(&point)->coordinateFrame(nullptr).first;
    if (!frame)
        throw HException(QStringLiteral("The scan of %1 has no probe frame").arg(point.path()),
                         HException::MissingObject);
    return frame;
}

} // namespace cursorreadings

ProbeOffsetReading::ProbeOffsetReading(CursorMeasurements *point, const QString &name, bool indexAxis)
    : PointReading(point, name, true)
    , m_indexAxis(indexAxis)
{
    ParamLocker locker;
    // Both positions: a turned probe frame mixes them.
    addDependency(point->indexPosition());
    addDependency(point->scanPosition());
    try {
        // The probe frame is a dependency as well as the positions: moving or turning it changes
        // the offset although the point stays where it is.
        addDependency(cursorreadings::probeFrameOf(*point));
    } catch (const HException &) {
        // Outside a layer with a source scan the offset follows the position only.
    }
}

ProbeOffsetReading::~ProbeOffsetReading() = default;

// Gives the position reading on this offset's own axis, whose validity isValid requires.
hmi::param::Leaf *ProbeOffsetReading::positionReading() const
{
    if (m_indexAxis)
        return point()->indexPosition();
    return point()->scanPosition();
}

// Maps a position of the view into the probe's frame and keeps the component of this axis, x for
// index and y for scan. The whole point goes in because a turned frame makes each result depend on
// both coordinates.
double ProbeOffsetReading::throughProbe(const hmi::param::CoordinateFrame::DoublePoint &position) const
{
    const hmi::param::CoordinateFrame::DoublePoint seen =
        hmi::param::CoordinateFrame::mapPointDouble(cursorreadings::probeFrameOf(*point()), position);
    return m_indexAxis ? seen.x() : seen.y();
}

// Carries a limit of the position into the probe's frame with the other coordinate at 0. If the
// frame shifts x by -5, an index limit of 20 becomes 15.
double ProbeOffsetReading::limitThroughProbe(double position) const
{
    try {
        return throughProbe(Point3D(m_indexAxis ? position : 0.0, m_indexAxis ? 0.0 : position, 0.0));
    } catch (const HException &e) {
        cursorreadings::logLimitFailure(*this, e);
        return 0.0;
    }
}

double ProbeOffsetReading::minimum() const
{
    ParamLocker locker;
    return limitThroughProbe(m_indexAxis ? point()->indexPosition()->minimum() : point()->scanPosition()->minimum());
}

double ProbeOffsetReading::maximum() const
{
    ParamLocker locker;
    return limitThroughProbe(m_indexAxis ? point()->indexPosition()->maximum() : point()->scanPosition()->maximum());
}

// The offset is only as good as what it is derived from, so the point and its position are
// validated first. The message comes from the first check that fails.
bool ProbeOffsetReading::isValid(QString *message)
{
    ParamLocker locker;
    if (!point()->validate(message) || !positionReading()->validate(message))
        return false;
    return ComputedDoubleLeafUpsilon::isValid(message);
}

QString ProbeOffsetReading::labelText() const
{
    return pointLabel(*point(), PointReading::labelText());
}

bool ProbeOffsetReading::isEditable() const
{
    return PointReading::isEditable() && isOfferedForEditing(*point());
}

// Goes through two frames: the cursor frame takes the origin to the point's position, and the
// probe frame takes that to the offset. With the point at index 12 and a probe frame that shifts x
// by -2, the index offset is 10.
bool ProbeOffsetReading::recompute()
{
    ParamLocker locker;
    try {
        // The cursor frame carries the origin to the view position.
        setComputedValue(
            throughProbe(hmi::param::CoordinateFrame::mapPointDouble(point()->cursorFrame(), zeroPoint3D)));
        return true;
    } catch (const HException &e) {
        logError(QStringLiteral("Cannot compute the probe offset of %1: %2").arg(point()->path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("Cannot compute the probe offset of %1: %2")
                     .arg(point()->path(), QString::fromUtf8(e.what())));
    }
    return false;
}

// Runs the mapping of recompute backwards, from the wanted offset to a position, and moves the
// point along this axis only.
bool ProbeOffsetReading::setValue(const double &value)
{
    ParamLocker locker;
    CursorMeasurements *at = point();
    // The position setter lets a locked point follow its source view: a
    // user's write must not move it.
    if (!LayerProperties::isPointEditable(at))
        return false;
    // A value that is not finite is refused before it can enter the matrix, where it would spoil
    // the resulting position. A value within the tolerance of the present one counts as no change.
    if (!std::isfinite(value) || isLockedByOtherTransaction() || fuzzyEqual(value, this->value(), constants.tolerance))
        return false;
    try {
        hmi::param::CoordinateFrame *probe = cursorreadings::probeFrameOf(*at);
        // The matrix is read directly below, so the frame has to be brought up to date first;
        // otherwise the inverse could belong to an earlier probe position.
        probe->updateIfNeeded();
        const QVector3D offset(float(m_indexAxis ? value : 0.0), float(m_indexAxis ? 0.0 : value), 0.0f);
        // The probe matrix leads from position to offset, so the way back needs its inverse: with
        // a shift of x by -2, an offset of 4 gives position 6. The mapping runs in single
        // precision.
        const QVector3D position = probe->matrix().inverted().map(offset);
        // A copy and not a reference, because the position setter changes the record and the old
        // values are needed afterwards for the comparison.
        const CursorPointRecord before = at->record();
        LayerEditScope scope(*LayerProperties::enclosing(at), LayerProperties::indexInLayer(at));
        invalidate();
        if (m_indexAxis)
            at->setPosition(double(position.x()), before.scanPosition);
        else
            at->setPosition(before.indexPosition, double(position.y()));
        const CursorPointRecord &after = at->record();
        // Reports whether the point really moved: the setter may leave it where it was, and such a
        // write counts as no change.
        return after.indexPosition != before.indexPosition || after.scanPosition != before.scanPosition;
    } catch (const HException &e) {
        logError(
            QStringLiteral("Cannot move %1 to the probe offset %2: %3").arg(at->path()).arg(value).arg(e.message()));
        return false;
    }
}

ProbeIndexOffsetReading::ProbeIndexOffsetReading(CursorMeasurements *point, const QString &name)
    : ProbeOffsetReading(point, name, true)
{
}

ProbeIndexOffsetReading::~ProbeIndexOffsetReading() = default;

ProbeScanOffsetReading::ProbeScanOffsetReading(CursorMeasurements *point, const QString &name)
    : ProbeOffsetReading(point, name, false)
{
}

ProbeScanOffsetReading::~ProbeScanOffsetReading() = default;

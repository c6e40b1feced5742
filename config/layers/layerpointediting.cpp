// The rules that keep a cursor's points consistent while they are edited:
// the edit scope, the span of a cursor kept while it moves, the order of the
// points of gates and boxes, and the clamp of every point into the axes.

#include "config/layers/layereditscope.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/realvalueclasses.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <exception>

using hmi::param::ParamLocker;

namespace layerpointediting {

// Added to a span when it is applied again, so that the far point does not
// fall back onto the near one when positions are turned into samples.
constexpr double kSpanOffset = 1e-9;

// Both gate kinds keep their start in point 0 and their end in point 1, and they share the span
// and order rules.
bool isGate(int kind)
{
    return kind == LayerProperties::gateKind || kind == LayerProperties::interfaceGateKind;
}

// Both box kinds keep their span in the same way, from point 0 to point 3, but constrainPoint
// compares their corners by different measures.
bool isBox(int kind)
{
    return kind == RectangleBoxLayerKind || kind == AngularBoxLayerKind;
}

// The point at the index; the parameter tree's index exception when there
// is none.
CursorMeasurements &pointAt(const LayerProperties &layer, int index)
{
    // The cast is unchecked, so m_points must hold nothing but CursorMeasurements.
    // LayerProperties::point() is the variant that tests the type and returns null for an index
    // out of range.
    return *static_cast<CursorMeasurements *>(layer.points()->childAt(index));
}

double pathOf(CursorMeasurements &point)
{
    return point.ultrasoundPosition()->value();
}

int sampleOf(CursorMeasurements &point)
{
    return point.sampleIndex()->value();
}

int beamOf(CursorMeasurements &point)
{
    return point.beamIndex()->value();
}

void setPath(CursorMeasurements &point, double path)
{
    point.ultrasoundPosition()->setValue(path);
}

void setBeam(CursorMeasurements &point, int beam)
{
    // setIndexes takes both indexes, so the recorded sample index is handed back unchanged and
    // only the beam moves.
    point.setIndexes(point.record().sampleIndex, beam);
}

// The coordinate along which a gate's span runs: the third data coordinate
// where the layer uses it, else the ultrasound position.
double gateValue(CursorMeasurements &point, bool third)
{
    return third ? point.dataCoordinates()->thirdValue() : pathOf(point);
}

void setGateValue(CursorMeasurements &point, bool third, double value)
{
    if (third) {
        const CursorPointRecord &record = point.record();
        // x and y are passed back as recorded, so that only the coordinate that gateValue reads is
        // changed.
        point.setCoordinates(record.x, record.y, value);
    } else {
        setPath(point, value);
    }
}

} // namespace layerpointediting

// Ties beginEdit and endEdit to a block: the rules run when the layer's outermost scope ends, also
// when the block is left by an exception.
LayerEditScope::LayerEditScope(LayerProperties &layer, int mode)
    : m_layer(layer)
{
    m_layer.beginEdit(mode);
}

LayerEditScope::~LayerEditScope()
{
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    // A failed rule is logged instead, and the points keep what was set before the failure.
    try {
        m_layer.endEdit();
    } catch (const HException &e) {
        logError(QStringLiteral("The points of %1 were not put in order: %2").arg(m_layer.path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("The points of %1 were not put in order, failing with: %2")
                     .arg(m_layer.path(), QString::fromUtf8(e.what())));
    }
}

// Nested edits count as one, and the mode of the outermost decides: 0 keeps the span and orders
// the points, a positive mode only orders them, a negative mode does neither. An edit of mode 0
// opened inside one of mode 1 therefore stores no span.
void LayerProperties::beginEdit(int mode)
{
    ParamLocker locker;
    if (m_editDepth == 0) {
        m_editMode = mode;
        if (mode == 0)
            storeSpan();
    }
    // Counted only after the span is stored: if storeSpan throws, the depth is still 0 and no
    // endEdit is owed.
    ++m_editDepth;
}

void LayerProperties::endEdit()
{
    ParamLocker locker;
    // An inner edit only counts down, from 2 to 1 for example, and leaves the rules to the
    // outermost one.
    if (m_editDepth > 1) {
        --m_editDepth;
        return;
    }
    // The depth is back at 0 also when a rule fails.
    struct DepthReset
    {
        unsigned &depth;
        // Locals are destroyed in reverse order, so the reset still happens under the lock. Until
        // then the depth stays at 1, and an edit nested in the rules does not start them again.
        ~DepthReset() { depth = 0; }
    } reset{m_editDepth};
    if (m_editDepth == 0)
        return;
    // The span goes first because it moves the far points, which the loop below then orders and
    // clamps.
    if (m_editMode == 0)
        applySpan();
    if (m_editMode >= 0) {
        // Going from the last point to the first lets the far point give way before the near one.
        // For a gate with start 12 and end 10, the end is raised to 12 and the start, tested next,
        // stays, provided that the end's sample lies below the scan's sample count.
        for (int index = m_points->childCount() - 1; index >= 0; --index)
            constrainPoint(layerpointediting::pointAt(*this, index));
        // Set even if no rule changed a point, but not reached when a rule throws.
        // followSourcePosition puts the flag back to false if it was false before.
        m_moved->setValue(true);
    }
}

// Records the distance between near and far point before the edit moves them; applySpan reads it
// when the edit ends. Other kinds, and layers with fewer than two points, leave the stored values
// untouched.
void LayerProperties::storeSpan()
{
    ParamLocker locker;
    const int kind = kindValue();
    if (m_points->childCount() < 2)
        return;
    if (layerpointediting::isGate(kind)) {
        const bool third = usesThirdCoordinate(this);
        m_spanFirst = layerpointediting::gateValue(layerpointediting::pointAt(*this, 1), third)
            - layerpointediting::gateValue(layerpointediting::pointAt(*this, 0), third);
    } else if (layerpointediting::isBox(kind) && m_axes.first() && m_axes.second()) {
        CursorMeasurements &near = layerpointediting::pointAt(*this, 0);
        // Point 3 is the corner opposite point 0, so these two give the extent along both axes. A
        // box with two or three points passes the count test above, but pointAt then throws for
        // index 3.
        CursorMeasurements &far = layerpointediting::pointAt(*this, 3);
        m_spanFirst = m_axes.first()->value(far) - m_axes.first()->value(near);
        m_spanSecond = m_axes.second()->value(far) - m_axes.second()->value(near);
    }
}

// Measures the stored span from where the near point is now. A gate from 10 to 14 has a span of 4;
// once its start has moved to 20, its end is put at 24, plus the small offset when the span runs
// along the ultrasound position.
void LayerProperties::applySpan()
{
    ParamLocker locker;
    const int kind = kindValue();
    if (m_points->childCount() < 2)
        return;
    if (layerpointediting::isGate(kind)) {
        // Only positions are turned into samples: a depth takes no offset.
        const bool third = usesThirdCoordinate(this);
        CursorMeasurements &end = layerpointediting::pointAt(*this, 1);
        const double start = layerpointediting::gateValue(layerpointediting::pointAt(*this, 0), third);
        layerpointediting::setGateValue(end, third,
                                        start + m_spanFirst + (third ? 0.0 : layerpointediting::kSpanOffset));
    } else if (layerpointediting::isBox(kind) && m_axes.first() && m_axes.second()) {
        CursorMeasurements &near = layerpointediting::pointAt(*this, 0);
        // The span is written to the two side corners, not to point 3: point 2 takes the extent
        // along the first axis, point 1 the one along the second.
        CursorMeasurements &farAlongFirst = layerpointediting::pointAt(*this, 2);
        CursorMeasurements &farAlongSecond = layerpointediting::pointAt(*this, 1);
        m_axes.first()->setValue(farAlongFirst,
                                 m_axes.first()->value(near) + m_spanFirst + layerpointediting::kSpanOffset);
        m_axes.second()->setValue(farAlongSecond,
                                  m_axes.second()->value(near) + m_spanSecond + layerpointediting::kSpanOffset);
    }
}

// Moves only the point it is given and treats its neighbours as fixed limits, so the order of the
// calls decides which point gives way. A node outside the point list is ignored. Points 1 and 2 of
// a box have no order rule and are only clamped.
void LayerProperties::constrainPoint(CursorMeasurements &point)
{
    ParamLocker locker;
    const int index = pointIndex(&point);
    if (index < 0)
        return;
    const int kind = kindValue();
    using namespace layerpointediting;
    if (isGate(kind)) {
        if (index == 0) {
            CursorMeasurements &end = pointAt(*this, 1);
            // A start on sample 0 is exempt from the order test.
            if (sampleOf(point) != 0 && pathOf(point) > pathOf(end))
                setPath(point, pathOf(end));
        } else if (index == 1) {
            CursorMeasurements &start = pointAt(*this, 0);
            // An end at or past the sample count is exempt: with 500 samples, sample 499 is tested
            // and 500 is not.
            if (sampleOf(point) < SourceScan(*sourceFileOf(this)).sampleCount() && pathOf(point) < pathOf(start))
                setPath(point, pathOf(start));
        }
    } else if (kind == AngularBoxLayerKind) {
        // Point 0 is the lower corner: point 1 limits its path and point 2 its beam. Index 0 is
        // exempt for the sample and for the beam separately.
        if (index == 0) {
            CursorMeasurements &longest = pointAt(*this, 1);
            CursorMeasurements &last = pointAt(*this, 2);
            if (sampleOf(point) != 0 && pathOf(point) > pathOf(longest))
                setPath(point, pathOf(longest));
            if (beamOf(point) != 0 && beamOf(point) > beamOf(last))
                setBeam(point, beamOf(last));
        } else if (index == 3) {
            // For the upper corner the neighbours swap roles: point 2 is the lower limit of the
            // path, point 1 that of the beam.
            CursorMeasurements &shortest = pointAt(*this, 2);
            CursorMeasurements &first = pointAt(*this, 1);
            const SourceScan scan(*sourceFileOf(this));
            if (sampleOf(point) < scan.sampleCount() && pathOf(point) < pathOf(shortest))
                setPath(point, pathOf(shortest));
            if (beamOf(point) < scan.beamCount() && beamOf(point) < beamOf(first))
                setBeam(point, beamOf(first));
        }
    } else if (kind == RectangleBoxLayerKind && m_axes.first() && m_axes.second()) {
        const LayerAxis &x = *m_axes.first();
        const LayerAxis &y = *m_axes.second();
        // Here the limits are read through the layer's axes, not from paths and beams. Point 0 may
        // exceed neither point 1 along y nor point 2 along x.
        if (index == 0) {
            CursorMeasurements &top = pointAt(*this, 1);
            CursorMeasurements &right = pointAt(*this, 2);
            if (y.value(point) > y.value(top))
                y.setValue(point, y.value(top));
            if (x.value(point) > x.value(right))
                x.setValue(point, x.value(right));
        } else if (index == 3) {
            CursorMeasurements &top = pointAt(*this, 1);
            CursorMeasurements &right = pointAt(*this, 2);
            // The opposite corner may not fall below point 2 along y or below point 1 along x.
            if (y.value(right) > y.value(point))
                y.setValue(point, y.value(right));
            if (x.value(top) > x.value(point))
                x.setValue(point, x.value(top));
        }
    }
    // Clamping comes last, so that a position taken over from a neighbour is held within the axes
    // too. It applies to every kind of layer.
    m_axes.clampValues(point);
}

// Copying a gate's settings.

namespace layerpointediting {

// A setting that another transaction holds stays, and so does its file: the
// file-bound setter would mark the file before its store refuses the value.
template <typename Setting>
void copyInterfaceGateSetting(Setting *target, const Setting &source)
{
    if (!target->isLockedByOtherTransaction())
        target->setValue(source.value());
}

} // namespace layerpointediting

// Of the points, only the first is copied, by position and amplitude, and only when both layers
// have one.
void LayerProperties::copySettingsFrom(const LayerProperties &other)
{
    ParamLocker locker;
    m_width->setValue(other.width()->value());
    CursorMeasurements *start = point(0);
    CursorMeasurements *otherStart = other.point(0);
    if (start && otherStart) {
        start->ultrasoundPosition()->setValue(otherStart->ultrasoundPosition()->value());
        start->amplitude()->setValue(otherStart->amplitude()->value());
    }
    m_syncMode->setValue(other.syncMode()->value());
    m_syncOffset->setValue(other.syncOffset()->value());
    // This layer's own kind decides, not that of the other layer.
    if (kindValue() != interfaceGateKind)
        return;
    try {
        // The interface gate's values belong to the scans and not to the layers, so both sources
        // must resolve. If one does not, the settings copied above stay.
        const ScanConfig &source = SourceScan(*sourceFileOf(&other)).config();
        ScanConfig &target = SourceScan(*sourceFileOf(this)).config();
        layerpointediting::copyInterfaceGateSetting(target.iftGateStart(), *source.iftGateStart());
        layerpointediting::copyInterfaceGateSetting(target.iftGateRange(), *source.iftGateRange());
        layerpointediting::copyInterfaceGateSetting(target.iftGateThreshold(), *source.iftGateThreshold());
    } catch (const HException &e) {
        logError(QStringLiteral("The layer %1 does not take the interface gate of %2: %3")
                     .arg(path(), other.path(), e.message()));
    }
}

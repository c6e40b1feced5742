/*
 * Keeps an interface gate and its scan's start, range and threshold settings in step in both
 * directions. positionFromScan carries the settings to the gate at construction, when one of them
 * changes, and in a prepare that follows no user move. step, beginDrag and dragTo raise
 * m_userModified, which makes the next prepare skip that reading, so that the write-back at its
 * end carries the user's position into the settings. Both directions convert between times and
 * positions with the velocity and origin that readScanGate fetches.
 */
#include "views/cursors/kinds/iftgatecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/types/hviewalpha.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QThread>

#include <cmath>

using hmi::param::ParamLocker;

namespace {

const char velocityKey[] = "soundVelocity";

// The member's number, brought up to date first.
double refreshedNumber(hmi::param::Param *member)
{
    // A computed member is updated before its value is read below, or a stale number would go into
    // the gate's position. A null member fails both casts and ends in the exception, with an empty
    // path.
    if (auto *computed = dynamic_cast<hmi::param::ComputedParam *>(member))
        computed->updateIfNeeded();
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(member);
    if (!leaf)
        throw HException(QStringLiteral("the scan has no number %1").arg(member ? member->path() : QString()),
                         HException::MissingObject);
    return leaf->variantValue().toDouble();
}

// Writes the value unless it differs by no more than the tolerance or the
// setting is held by another change.
template <typename Setting>
void writeIfDifferent(Setting *setting, double value)
{
    if (!setting->isLockedByOtherTransaction()
        && !fuzzyEqual(setting->value(), value, IftGateCursor::writeBackTolerance))
        setting->setValue(value);
}

} // namespace

// S, R and T of the scan's settings (microseconds and percent), O its start
// along the sample axis and V its velocity.
struct IftGateCursor::ScanGate
{
    ScanConfig *settings = nullptr;
    double start = 0.0;
    double range = 0.0;
    double threshold = 0.0;
    double origin = 0.0;
    double velocity = 0.0;
};

IftGateCursor::IftGateCursor(int layerId, HView *view, const AxisPair &axes)
    : GateCursor(layerId, view, axes, iftGateKind)
{
    try {
        ParamLocker locker;
        TwoPointCursorProperties *own = gateLayer();
        hmi::param::Leaf *colour = own->color();
        if (!colour->isLockedByOtherTransaction() && colour->integerValue() != iftColourIndex)
            colour->setValueFromVariant(uint(iftColourIndex));
        hmi::param::Leaf *absolute = own->absoluteDetection();
        if (!absolute->isLockedByOtherTransaction() && absolute->variantValue().toBool())
            absolute->setValueFromVariant(false);
        ScanConfig *settings = scanElement()->scanParameters();
        // SLOT() is matched by its text at run time: renaming positionFromScan without changing
        // this string still compiles, but the gate no longer follows its settings.
        for (hmi::param::Param *setting : {static_cast<hmi::param::Param *>(settings->iftGateStart()),
                                           static_cast<hmi::param::Param *>(settings->iftGateRange()),
                                           static_cast<hmi::param::Param *>(settings->iftGateThreshold())})
            setting->connectAffected(this, SLOT(positionFromScan()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] The interface gate %2 of view %3 does not follow its scan: %4")
                       .arg(QThread::currentThread()->objectName(), id(), view->viewKey(), cursorFailureText(error)));
    }
    // Stands outside the try block, so a gate whose connections failed is still placed. During
    // construction this virtual call runs this class's version, not that of a derived class.
    placeAtDefault();
}

IftGateCursor::~IftGateCursor() = default;

void IftGateCursor::registerKind()
{
    HViewCursorManager::registerKind(iftGateKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new IftGateCursor(layerId, view, axes);
    });
}

bool IftGateCursor::readScanGate(ScanGate *gate) const
{
    KindTaggedNode *scan = scanElement();
    gate->settings = scan->scanParameters();
    gate->start = gate->settings->iftGateStart()->value();
    gate->range = gate->settings->iftGateRange()->value();
    gate->threshold = gate->settings->iftGateThreshold()->value();
    gate->origin = refreshedNumber(gate->settings->startPath());
    gate->velocity = refreshedNumber(scan->child(QLatin1String(velocityKey)));
    // Both directions divide by the velocity. Zero, negative values and NaN fail the first test,
    // infinity the second. The gate's fields are filled in even when the result is false, so
    // callers must look at the result first.
    if (gate->velocity > 0.0 && std::isfinite(gate->velocity))
        return true;
    logError(QStringLiteral("The interface gate %1 of view %2 stays where it is: scan %3 has the velocity %4")
                 .arg(id(), view()->viewKey(), scan->objectName())
                 .arg(gate->velocity));
    return false;
}

void IftGateCursor::positionFromScan()
{
    try {
        ParamLocker locker;
        ScanGate gate;
        if (!readScanGate(&gate))
            return;
        TwoPointCursorProperties *own = gateLayer();
        const double v = gate.velocity;
        // The times are halved because the echo travels there and back; the position is start * v
        // / 2 + origin. With start 10, range 4, velocity 3 and origin 2, the gate runs from 17 to
        // 23.
        own->point(0)->ultrasoundPosition()->setValue((gate.start * 0.5 + gate.origin / v) * v);
        own->point(1)->ultrasoundPosition()->setValue((gate.start * 0.5 + gate.origin / v + gate.range * 0.5) * v);
        own->point(0)->amplitude()->setValue(gate.threshold);
        // Set only after all three values are stored. Until then prepare does not write back, so a
        // gate that never took the scan's settings cannot overwrite them.
        m_positionedFromScan = true;
    } catch (const std::exception &error) {
        logError(QStringLiteral("The interface gate %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    view()->notifyRepaint();
}

void IftGateCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        // At construction m_positionedFromScan is still false, so even a gate whose layer is
        // marked as moved takes the scan's settings. positionFromScan locks the parameters again,
        // which needs a lock that one thread can take twice.
        if (!gateLayer()->movedLeaf()->value() || !m_positionedFromScan)
            positionFromScan();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The interface gate %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void IftGateCursor::prepare()
{
    HViewLock viewLock(view());
    // The flag is read and cleared once per refresh, so one user move holds off one re-reading. It
    // starts out true: the first prepare keeps the position that the constructor set.
    const bool reread = !m_userModified;
    m_userModified = false;
    try {
        ParamLocker locker;
        ScanGate gate;
        if (!readScanGate(&gate))
            return;
        // Must come before GateCursor::prepare, which would otherwise work from the gate's old
        // position.
        if (reread)
            positionFromScan();
        GateCursor::prepare();
        // After a re-reading the gate gives back the settings it has just taken, apart from
        // rounding, and the tolerance in writeIfDifferent keeps these from being written again.
        if (m_positionedFromScan)
            writeBackToScan(gate);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The interface gate %1 of view %2 keeps its settings: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void IftGateCursor::writeBackToScan(const ScanGate &gate)
{
    TwoPointCursorProperties *own = gateLayer();
    const double first = own->point(0)->ultrasoundPosition()->value();
    const double last = own->point(1)->ultrasoundPosition()->value();
    const double v = gate.velocity;
    // The inverse of positionFromScan: first 17, last 23, origin 2 and velocity 3 give start 2 *
    // 15 / 3 = 10 and range 2 * 6 / 3 = 4. An end dragged onto or before the start gives a range
    // of zero or less, which becomes smallestRange.
    writeIfDifferent(gate.settings->iftGateStart(), 2.0 * (first - gate.origin) / v);
    writeIfDifferent(gate.settings->iftGateRange(), std::max(2.0 * (last - first) / v, smallestRange));
    writeIfDifferent(gate.settings->iftGateThreshold(), own->point(0)->amplitude()->value());
}

void IftGateCursor::step(int steps, int side)
{
    // Raised before the base class moves the gate, so that a prepare run during the move does not
    // put the gate back to the settings. beginDrag and dragTo keep the same order.
    m_userModified = true;
    GateCursor::step(steps, side);
}

void IftGateCursor::beginDrag(int x, int y, int part)
{
    m_userModified = true;
    GateCursor::beginDrag(x, y, part);
}

void IftGateCursor::dragTo(int &handle, int x, int y, int part)
{
    m_userModified = true;
    GateCursor::dragTo(handle, x, y, part);
}

void IftGateCursor::horizontalRange(float &low, float &high)
{
    // The last argument makes the A-scan count from its first sample. verticalRange and pointPixel
    // must pass the same value, or ranges and pixels would refer to different origins. Views of
    // other kinds use the plain gate's conversion.
    if (auto *aScan = dynamic_cast<HViewAlpha *>(view()))
        aScan->rangeOfSide1(low, high, true);
    else
        GateCursor::horizontalRange(low, high);
}

void IftGateCursor::verticalRange(float &low, float &high)
{
    if (auto *aScan = dynamic_cast<HViewAlpha *>(view()))
        aScan->rangeOfSide2(low, high, true);
    else
        GateCursor::verticalRange(low, high);
}

void IftGateCursor::pointPixel(CursorMeasurements *point, int &x, int &y)
{
    if (auto *aScan = dynamic_cast<HViewAlpha *>(view()))
        aScan->valuePixel(point, x, y, true);
    else
        GateCursor::pointPixel(point, x, y);
}

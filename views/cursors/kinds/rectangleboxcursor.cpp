#include "views/cursors/kinds/rectangleboxcursor.h"

#include "views/framework/axis.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <algorithm>

using hmi::param::ParamLocker;

RectangleBoxCursor::RectangleBoxCursor(int layerId, HView *view, const AxisPair &axes, bool isAnnotation)
    : BoxCursor(layerId, view, axes, kind, isAnnotation)
{
}

void RectangleBoxCursor::tieAlong(const LayerAxis *layerAxis, CursorMeasurements &leader, CursorMeasurements &follower)
{
    // A view's axis is always one of the kinds a view shows; a pair
    // without axes belongs to a layer that no view showed.
    const auto *axis = dynamic_cast<const Axis *>(layerAxis);
    if (!axis) {
        logCritical(QStringLiteral("Rectangle box %1 of file %2 has no axis to tie its corners along")
                        .arg(id(), view()->fileKey()));
        return;
    }
    axis->copyValue(leader, follower);
}

void RectangleBoxCursor::attach(HViewCursorManager &)
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        CursorMeasurements *p[cornerCount] = {own->point(0), own->point(1), own->point(2), own->point(3)};
        for (CursorMeasurements *point : p) {
            if (!point)
                throw HException(QStringLiteral("the box has fewer than four points"), HException::MissingObject);
        }
        // The points of a locked layer take no value, the tied value neither.
        hmi::param::BoolValueLeaf *locked = own->locked();
        const bool wasLocked = locked->value() && !locked->isLockedByOtherTransaction();
        if (wasLocked)
            locked->setValue(false);
        const AxisPair &axes = own->axes();
        tieAlong(axes.second(), *p[0], *p[2]);
        tieAlong(axes.second(), *p[3], *p[1]);
        tieAlong(axes.first(), *p[0], *p[1]);
        tieAlong(axes.first(), *p[3], *p[2]);
        const auto isAmplitude = [](const LayerAxis *axis) { return axis && axis->kind() == AmplitudeAxisKind; };
        if (!isAmplitude(axes.first()) && !isAmplitude(axes.second())) {
            for (const auto &tie :
                 {std::make_pair(2, 0), std::make_pair(2, 3), std::make_pair(1, 3), std::make_pair(1, 0)})
                linkComputedDoubleParamValues(*p[tie.first]->amplitude(), *p[tie.second]->amplitude());
        }
        if (wasLocked)
            locked->setValue(true);
    } catch (const HException &error) {
        logWarning(QStringLiteral("[%1] Rectangle box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(), error.message()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] Rectangle box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(),
                            QString::fromLocal8Bit(error.what())));
    }
}

void RectangleBoxCursor::setCursorsAxes(const AxisPair &axes)
{
    ParamLocker locker;
    setAxes(axes);
    // Every tie runs through point 1 or 2.
    if (LayerProperties *own = layer()) {
        for (int index : {1, 2}) {
            if (CursorMeasurements *point = own->point(index))
                unlinkCursorChains(point);
        }
    }
    attach(view()->cursorManager());
}

void RectangleBoxCursor::placeAt(int, int)
{
    if (isAnnotation())
        return;
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        KindTaggedNode *scanNode = LayerProperties::sourceFileOf(own);
        if (!scanNode)
            return;
        const QVector<SourceScan::Beam> beams = SourceScan(*scanNode).beams();
        // A scan without beams gives the box nothing to span.
        if (beams.isEmpty())
            return;
        const SourceScan::Beam &first = beams.first();
        const SourceScan::Beam &last = beams.last();
        const auto [lowX, highX] = std::minmax({first.startX, first.endX, last.startX, last.endX});
        const auto [lowZ, highZ] = std::minmax({first.startZ, first.endZ, last.startZ, last.endZ});
        CursorMeasurements *start = own->point(0);
        CursorMeasurements *end = own->point(cornerCount - 1);
        if (!start || !end)
            return;
        // The second axis first: point 0 moves the whole box, the first axis
        // then fits it.
        for (const LayerAxis *axis : {own->axes().second(), own->axes().first()}) {
            if (!axis)
                continue;
            if (axis->kind() == XAxisKind) {
                axis->setValue(*start, lowX);
                axis->setValue(*end, highX);
            } else if (axis->kind() == ZAxisKind) {
                axis->setValue(*start, lowZ);
                axis->setValue(*end, highZ);
            }
        }
    } catch (...) {
        // A scan that cannot be read leaves the box where it was.
    }
}

void RectangleBoxCursor::onDisplayChanged()
{
    bool placed = true;
    {
        ParamLocker locker;
        if (const LayerProperties *own = layer())
            placed = own->movedLeaf()->value();
    }
    if (!placed)
        placeAt(0, 0);
}

void RectangleBoxCursor::wheelStep(bool, int, int)
{
    logError(QStringLiteral("Rectangle box %1 of file %2 does not move by the wheel").arg(id(), view()->fileKey()));
}

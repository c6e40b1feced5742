/*
 * Turns four tied corner points into a sector bounded by two beams and two arcs of constant path,
 * and paints it. Once attach has tied the corners, setting points 0 and 3 shapes the whole box,
 * which is how onDisplayChanged gives a new box its first position. prepare reads the points under
 * its locks and leaves corner pixels, arcs and hit areas in members. draw first sets the handle
 * size that prepare builds on, then calls it and paints from those members under the cursor's
 * lock.
 */
#include "views/cursors/kinds/angularboxcursor.h"

#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

using hmi::param::ParamLocker;

namespace {

// The box's own axes, whatever the view's cursors use.
AxisPair angularAxes(bool option2 = false, bool option3 = false)
{
    return AxisPair(Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), true, option2, option3);
}

} // namespace

AngularBoxCursor::AngularBoxCursor(int layerId, HView *view)
    : BoxCursor(layerId, view, angularAxes(), kind, false)
{
}

void AngularBoxCursor::registerKind()
{
    HViewCursorManager::registerKind(
        kind, [](HView *view, int layerId, const AxisPair &) { return new AngularBoxCursor(layerId, view); });
}

void AngularBoxCursor::attach(HViewCursorManager &manager)
{
    // The base class runs outside the try block: a failure there reaches the caller, while one in
    // the ties below ends in a warning.
    HViewCursor::attach(manager);
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        own->snapToData()->setValue(true);
        // All four pointers are checked before the first tie dereferences one, so a layer with a
        // missing point gets no ties at all rather than a part of them.
        CursorMeasurements *p[cornerCount] = {own->point(0), own->point(1), own->point(2), own->point(3)};
        for (CursorMeasurements *point : p) {
            if (!point)
                throw HException(QStringLiteral("the box has fewer than four points"), HException::MissingObject);
        }
        // Corners that share a path are tied by position, corners that share a law by beam index.
        // Setting law 12 on point 0 therefore takes point 1 to law 12 as well.
        linkBravoParamValues(*p[0]->ultrasoundPosition(), *p[2]->ultrasoundPosition());
        linkBravoParamValues(*p[1]->ultrasoundPosition(), *p[3]->ultrasoundPosition());
        linkIntParamValues(*p[0]->beamIndex(), *p[1]->beamIndex());
        linkIntParamValues(*p[2]->beamIndex(), *p[3]->beamIndex());
        for (const auto &tie : {std::make_pair(0, 2), std::make_pair(1, 3), std::make_pair(0, 1), std::make_pair(2, 3)})
            linkComputedDoubleParamValues(*p[tie.first]->amplitude(), *p[tie.second]->amplitude());
    } catch (const HException &error) {
        logWarning(QStringLiteral("[%1] Angular box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(), error.message()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] Angular box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(),
                            QString::fromLocal8Bit(error.what())));
    }
}

void AngularBoxCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(angularAxes(axes.option2(), axes.option3()));
}

void AngularBoxCursor::buildArc(QVector<QPoint> &arc, const QPoint &corner, int startLaw, int endLaw, int sample) const
{
    // The first element repeats the corner, so that an arc of one law
    // still spans the two radial sides.
    const int size = endLaw - startLaw + 2;
    // Laws 10 to 14 give size 6: the corner, then five pixels. A single law gives 2. An end law of
    // 9 gives 1, which holds no law and empties the arc.
    if (size < 2) {
        arc.clear();
        return;
    }
    arc.resize(size);
    arc[0] = corner;
    for (int law = startLaw; law <= endLaw; ++law)
        arc[law - startLaw + 1] = view()->pixelOfIndexes(law, sample);
}

void AngularBoxCursor::prepare()
{
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        keepViewRanges();
        const LayerProperties *own = layer();
        if (!own || !own->movedLeaf()->value())
            return;
        // Every corner is copied before a member changes, so a missing point leaves pixels, arcs
        // and hit areas as they were.
        CursorPointRecord corner[cornerCount];
        for (int i = 0; i < cornerCount; ++i) {
            const CursorMeasurements *point = own->point(i);
            if (!point)
                return;
            corner[i] = point->record();
        }
        const std::array<QPoint, cornerCount> before = m_cornerPixels;
        const QVector<QPoint> firstBefore = m_firstArc;
        const QVector<QPoint> secondBefore = m_secondArc;
        // The pixels are not in point order: slots 1 and 2 hold points 2 and 1. Slots 0 and 1 are
        // thus the near corners, slots 2 and 3 the far ones, and the code below and in draw
        // indexes by slot.
        m_cornerPixels = {view()->pixelOfIndexes(corner[0].beamIndex, corner[0].sampleIndex),
                          view()->pixelOfIndexes(corner[2].beamIndex, corner[2].sampleIndex),
                          view()->pixelOfIndexes(corner[1].beamIndex, corner[1].sampleIndex),
                          view()->pixelOfIndexes(corner[3].beamIndex, corner[3].sampleIndex)};
        // Each arc is sized by its own laws: untied corners must not write
        // past the shorter one.
        buildArc(m_firstArc, m_cornerPixels[0], corner[0].beamIndex, corner[2].beamIndex, corner[0].sampleIndex);
        buildArc(m_secondArc, m_cornerPixels[2], corner[1].beamIndex, corner[3].beamIndex, corner[1].sampleIndex);

        m_hitAreas.clear();
        if (!m_firstArc.isEmpty() && !m_secondArc.isEmpty()) {
            // The outline follows the near arc from start to end law and comes back along the far
            // arc in reverse. Appending the far arc forwards would make the two radial sides
            // cross.
            QPolygon sector(m_firstArc);
            for (auto pixel = m_secondArc.crbegin(); pixel != m_secondArc.crend(); ++pixel)
                sector.append(*pixel);
            m_hitAreas.append(CursorHitArea{sectorPriority, sector, 0});
        }
        const QPoint &handle = m_cornerPixels[3];
        const int t = m_targetPixelSize;
        // The handle is added even when the arcs are empty, so a placed box whose laws run
        // backwards still has a hit area at point 3. With t = 4 and the corner at x = 100 it spans
        // 96 to 104.
        m_hitAreas.append(
            CursorHitArea{handlePriority,
                          QPolygon({QPoint(handle.x() - t, handle.y() - t), QPoint(handle.x() + t, handle.y() - t),
                                    QPoint(handle.x() + t, handle.y() + t), QPoint(handle.x() - t, handle.y() + t)}),
                          0});
        // The hit areas are left out: they follow from the corners, the arcs and a handle size
        // that is set during painting.
        changed = before != m_cornerPixels || firstBefore != m_firstArc || secondBefore != m_secondArc;
    } catch (...) {
        // A point or scan that cannot be read leaves the last geometry.
        return;
    }
    // Drawing runs prepare too: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

void AngularBoxCursor::draw(QPainter *painter)
{
    painter->save();
    const ViewAppearance &appearance = viewAppearance();
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    {
        const QMutexLocker guard = lockCursor(this);
        // An unplaced box has no geometry yet.
        if (!m_hitAreas.isEmpty()) {
            painter->setPen(
                QPen(QColor::fromRgb(color()), appearance.cursorLineWidth * (isSelected() ? 2 : 1), Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            // By slot, these are the beams of the start law (points 0 and 1) and of the end law
            // (points 3 and 2).
            QVector<QLine> lines{QLine(m_cornerPixels[0], m_cornerPixels[2]),
                                 QLine(m_cornerPixels[3], m_cornerPixels[1])};
            for (const QVector<QPoint> *arc : {&m_firstArc, &m_secondArc}) {
                // Elements 0 and 1 are the same pixel, so the segments start at 1. An arc of six
                // elements yields four segments, an arc of one law none.
                for (int i = 1; i + 1 < arc->size(); ++i)
                    lines.append(QLine(arc->at(i), arc->at(i + 1)));
            }
            painter->drawLines(lines);
            if (isLastPointActive()) {
                const int t = m_targetPixelSize;
                const QPoint &handle = m_cornerPixels[3];
                painter->drawRect(handle.x() - t, handle.y() - t, 2 * t - 1, 2 * t - 1);
            }
        }
    }
    painter->restore();
}

void AngularBoxCursor::onDisplayChanged()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own || own->movedLeaf()->value())
            return;
        auto *element =
            dynamic_cast<KindTaggedNode *>(view()->fileNode()->configRoot()->scans()->child(view()->scanKey()));
        if (!element)
            return;
        const SourceScan scan(*element);
        const int laws = scan.beamCount();
        // A scan without laws has no last law to end the box on.
        if (laws <= 0)
            return;
        const double start = scan.startValue();
        const double range = scan.rangeValue();
        const Axis path(MetalPathAxisKind);
        const Axis law(FocalLawAxisKind);
        // A path from 10 over a range of 40 puts the near side at 20 and the far side at 40; 64
        // laws make 63 the end law. Only two opposite corners are set, and the ties from attach
        // bring points 1 and 2 along.
        path.setValue(*own->point(0), start + range * nearPathFraction);
        path.setValue(*own->point(3), start + range * farPathFraction);
        law.setValue(*own->point(0), 0);
        law.setValue(*own->point(3), laws - 1);
    } catch (...) {
        // What was set before stays; the next display change tries again.
    }
}

void AngularBoxCursor::placeAt(int, int)
{
    logError(QStringLiteral("Angular box %1 of file %2 is not placed at a pixel").arg(id(), view()->fileKey()));
}

void AngularBoxCursor::wheelStep(bool, int, int)
{
    logError(QStringLiteral("Angular box %1 of file %2 does not move by the wheel").arg(id(), view()->fileKey()));
}

/*
 * Draws one law's beam with an arc of equal path across the laws or, once its layer is referenced,
 * a dashed beam with the gates of the views extracted from it. draw sets the handle size and calls
 * prepare, which stores look, pixels and hit areas under its locks; draw then paints from those
 * members under the cursor's lock. The gates are read from the configuration only after that lock
 * is released, because they need the parameter lock. Changes to watched members come back through
 * onWatchedChanged as a repaint, and that paint picks up the new state.
 */
#include "views/cursors/kinds/angularcursor.h"

#include "views/cursors/cursorcolors.h"
#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/freehandcursor.h"
#include "views/cursors/pointwatcher.h"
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
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/intersections.h"
#include "support/logging.h"

#include <QPainter>

#include <cmath>

using hmi::param::ParamLocker;

namespace {

// The cursor's own axes, whatever the view's cursors use.
AxisPair angularCursorAxes(bool option2 = false, bool option3 = false)
{
    return AxisPair(Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), true, option2, option3);
}

} // namespace

AngularCursor::AngularCursor(int layerId, HView *view)
    : HViewCursor(layerId, view, angularCursorAxes(), kind, 1, false, LayerClass::plain, true)
    , m_changeWatcher(new PointWatcher)
{
    // A failure while the watching is set up is logged and goes no further: the cursor still
    // exists and draws, but changes elsewhere in the file may not repaint it.
    try {
        ParamLocker locker;
        // A view extracted from the cursor, or one that goes, changes the
        // look; so does a gate added on such a view.
        if (LayerProperties *own = layer()) {
            own->snapToData()->setValue(true);
            m_changeWatcher->watch(own->referenced());
        }
        m_changeWatcher->watch(layerList());
        m_changeWatcher->connectAffected(this, SLOT(onWatchedChanged()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] Angular cursor %2 of file %3 does not follow its file's cursors: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view->fileKey(),
                            QString::fromLocal8Bit(error.what())));
    }
}

AngularCursor::~AngularCursor()
{
    ParamLocker locker;
    // The watcher is destroyed by hand while the lock is held. Left to the member's own
    // destruction, it would go after the body has ended and the locker has released.
    m_changeWatcher.reset();
}

void AngularCursor::registerKind()
{
    HViewCursorManager::registerKind(
        kind, [](HView *view, int layerId, const AxisPair &) { return new AngularCursor(layerId, view); });
}

QVector<int> AngularCursor::arcLaws(int lawCount)
{
    // 128 laws give int(2.56 + 0.5) = 3. Without the floor of 1, 24 laws would give int(0.98) = 0
    // and the division below would divide by zero. 99 laws come to 2 but lie under the limit, so
    // their step is 1.
    int every = int(lawCount / arcLawsPerStep + arcStepRounding);
    if (every < 1 || lawCount < arcFullLawLimit)
        every = 1;
    // The division drops a remainder: 128 laws by 3 make 42 entries with 2 laws left over. The
    // last entry is therefore pinned to the last law, giving 0, 2, 5 and so on up to 119, then
    // 127, so the arc reaches both edges. No laws give an empty list.
    const int count = lawCount / every;
    QVector<int> laws(count);
    for (int i = 0; i < count; ++i)
        laws[i] = i == 0 ? 0 : i == count - 1 ? lawCount - 1 : i * every - 1;
    return laws;
}

void AngularCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(angularCursorAxes(axes.option2(), axes.option3()));
}

void AngularCursor::step(int steps, int)
{
    // The size of the step is dropped: 5 goes on as 1 and -3 as -1, while 0 does not reach the
    // base class.
    if (steps != 0)
        HViewCursor::step(steps > 0 ? 1 : -1, 1);
}

void AngularCursor::prepare()
{
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        m_changeWatcher->setValue(false);
        LayerProperties *own = layer();
        if (!own)
            return;
        // The look is taken before the test for a position, so it is current even while the cursor
        // has none. It is not part of the comparison below, because the watcher on the same member
        // asks for that repaint.
        m_extractedLook = own->referenced()->value();
        if (!own->movedLeaf()->value())
            return;
        const CursorMeasurements *point = own->point(0);
        if (!point)
            return;
        const CursorPointRecord record = point->record();
        if (!record.onData)
            logError(QStringLiteral("Angular cursor %1 of file %2 stands off the data").arg(id(), view()->fileKey()));
        const QPoint before[3] = {m_pixelPos[0], m_pixelPos[1], m_pixelPos[2]};
        const QVector<QPoint> arcBefore = m_arcPoints;
        const int law = record.beamIndex;
        const int samples = int(view()->dataMapping().sampleCount);
        m_pixelPos[0] = view()->pixelOfIndexes(law, record.sampleIndex);
        m_pixelPos[1] = view()->pixelOfIndexes(law, 0);
        m_pixelPos[2] = view()->pixelOfIndexes(law, samples - 1);
        // In the extracted look the arc keeps its old pixels. draw skips it there, and as it still
        // equals arcBefore it causes no repaint.
        if (!m_extractedLook) {
            const QVector<int> laws = arcLaws(int(view()->dataMapping().beamCount));
            m_arcPoints.resize(laws.size());
            for (int i = 0; i < laws.size(); ++i)
                m_arcPoints[i] = view()->pixelOfIndexes(laws[i], record.sampleIndex);
        }
        const QPoint &target = m_pixelPos[0];
        const int g = m_targetPixelSize;
        m_hitAreas = {
            CursorHitArea{pointPriority, FreehandCursor::bandPolygon(m_pixelPos[1], m_pixelPos[2]), 0},
            CursorHitArea{pointPriority,
                          QPolygon({QPoint(target.x() - g, target.y() - g), QPoint(target.x() + g, target.y() - g),
                                    QPoint(target.x() + g, target.y() + g), QPoint(target.x() - g, target.y() + g)}),
                          0}};
        changed = m_pixelPos[0] != before[0] || m_pixelPos[1] != before[1] || m_pixelPos[2] != before[2]
            || m_arcPoints != arcBefore;
    } catch (...) {
        // A point or scan that cannot be read leaves the last geometry.
        return;
    }
    // Drawing runs prepare too: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

void AngularCursor::draw(QPainter *painter)
{
    Q_ASSERT_X(view(), "AngularCursor::draw", "a cursor without its view");
    painter->save();
    const ViewAppearance &appearance = viewAppearance();
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    bool drawn = false;
    {
        const QMutexLocker guard = lockCursor(this);
        drawn = !m_hitAreas.isEmpty();
        if (drawn) {
            const QColor colour = QColor::fromRgb(color());
            const int width = appearance.cursorLineWidth * (isSelected() ? 2 : 1);
            painter->setPen(QPen(colour, width, m_extractedLook ? Qt::DashLine : Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            const QRect area = painter->viewport();
            const std::vector<Point2D> beam = clipSegmentToRect(
                Point2D(m_pixelPos[1].x(), m_pixelPos[1].y()), Point2D(m_pixelPos[2].x(), m_pixelPos[2].y()),
                Point2D(area.left(), area.top()), Point2D(area.right(), area.bottom()));
            if (beam.size() == 2)
                painter->drawLine(QPointF(beam[0].x(), beam[0].y()), QPointF(beam[1].x(), beam[1].y()));
            if (!m_extractedLook)
                painter->drawPolyline(m_arcPoints.constData(), m_arcPoints.size());
            // The pen is set again because the beam's may be dashed, while the square on the point
            // is solid in both looks.
            painter->setPen(QPen(colour, width, Qt::SolidLine));
            const int g = m_targetPixelSize;
            const QPoint &target = m_pixelPos[0];
            painter->drawRect(target.x() - g, target.y() - g, 2 * g - 1, 2 * g - 1);
            if (isSelected() && appearance.autoShowPosition)
                drawPositionLabels(painter);
        }
    }
    // The gates' layers come under the parameter lock, which the cursor's
    // lock must not wait for.
    if (drawn && m_extractedLook)
        drawExtractedGates(painter, appearance.cursorLineWidth);
    painter->restore();
}

void AngularCursor::drawExtractedGates(QPainter *painter, int lineWidth)
{
    // Opacity and antialiasing are set inside this save, so they end with its restore. Each way
    // out has one: the early return calls it itself, and a caught exception falls through to the
    // last line.
    painter->save();
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        ViewList *views = own ? own->viewList() : nullptr;
        if (!views) {
            painter->restore();
            return;
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setOpacity(gateOpacity);
        for (hmi::param::Param *element : views->children()) {
            auto *extracted = dynamic_cast<DataViewParams *>(element);
            // A view counts as extracted from this cursor when its master target is the cursor's
            // id. Its layers are then looked up under the view's own object name.
            if (!extracted || extracted->masterCursor()->targetName() != id())
                continue;
            for (LayerProperties *gate : LayerProperties::findItemsById(layerList(), extracted->objectName())) {
                CursorMeasurements *start = gate->point(0);
                CursorMeasurements *end = gate->point(1);
                if (gate->kindValue() != LayerProperties::gateKind || !start || !end)
                    continue;
                painter->setPen(
                    QPen(QColor::fromRgb(cursorColorOfIndex(gate->color()->integerValue())), 2 * lineWidth));
                const CursorPointRecord from = start->record();
                const CursorPointRecord to = end->record();
                painter->drawLine(view()->pixelOfIndexes(from.beamIndex, from.sampleIndex),
                                  view()->pixelOfIndexes(to.beamIndex, to.sampleIndex));
                // This runs at each paint in the extracted look, so a member is taken on only if
                // the watcher does not have it yet. Moving or recolouring a gate then repaints
                // this view as well.
                m_changeWatcher->watchIfNotWatched(gate->color());
                for (CursorMeasurements *point : {start, end}) {
                    m_changeWatcher->watchIfNotWatched(point->beamIndex());
                    m_changeWatcher->watchIfNotWatched(point->sampleIndex());
                }
            }
        }
    } catch (...) {
        // The gates that could be read are drawn; the next paint tries again.
    }
    painter->restore();
}

void AngularCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own || own->movedLeaf()->value() || !own->point(0))
            return;
        auto *element =
            dynamic_cast<KindTaggedNode *>(view()->fileNode()->configRoot()->scans()->child(view()->scanKey()));
        if (!element)
            return;
        const SourceScan scan(*element);
        Axis(MetalPathAxisKind)
            .setValue(*own->point(0), scan.startValue() + scan.rangeValue() * CartesianCursor::centreFraction);
        // Integer division: 64 and 65 laws both give law 32, a single law gives 0.
        Axis(FocalLawAxisKind).setValue(*own->point(0), scan.beamCount() / 2);
    } catch (...) {
        // What was set before stays; the next display change tries again.
    }
}

void AngularCursor::onDisplayChanged()
{
    // Placement comes first so that the base class can work on a cursor with a position. It keeps
    // its exceptions to itself, so the base class runs even after a failed placement.
    placeAtDefault();
    HViewCursor::onDisplayChanged();
}

void AngularCursor::onWatchedChanged()
{
    // Nothing is recomputed here: the repaint runs draw, and prepare reads the look and the point
    // anew.
    view()->notifyRepaint();
}

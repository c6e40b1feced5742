/*
 * Shows one of two overlays in the scene: skip lines computed here from the scan's beams, or the
 * part lines and arcs that the geometry helper builds. The keys and the grown scene rectangle are
 * kept in the helper, and a new value of either leads to rebuild(). That method chooses the
 * overlay under the parameter lock and stores its lines, and paint() draws whichever kind the last
 * rebuild chose.
 */
#include "views/scene/skiplineitem.h"

#include "views/scene/partoverlaygeometry.h"
#include "views/scene/skiplinepaths.h"
#include "views/scene/weldplacement.h"

#include "views/framework/changeflagleaf.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/skippositionlists.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

namespace skiplineitemdetail {

// The weld's centre at the scene's x origin, the probe's index point: the
// scene has no probe item that would place it elsewhere.
const WeldPlacement kWeldPlacement{0.0, false, true};
// The scan's skip positions, by the key under which the scan builds them.
const char *const kSkipsKey = "skipPositions";

} // namespace skiplineitemdetail

SkipLineItem::SkipLineItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_ptrGeometry(new PartOverlayGeometry(this))
{
    m_ptrGeometry->trigger()->connectAffected(this, SLOT(rebuild()));
}

SkipLineItem::~SkipLineItem() = default;

void SkipLineItem::bind(const QString &fileKey, const QString &scanKey, const QString &viewKey)
{
    m_ptrGeometry->setKeys(SceneOverlayKeys{fileKey, scanKey, viewKey});
    // Runs rebuild() at once when called from this item's own thread and queues it there
    // otherwise.
    QMetaObject::invokeMethod(this, &SkipLineItem::rebuild, Qt::AutoConnection);
}

void SkipLineItem::setSceneBounds(const QRectF &rect)
{
    // Must come before m_bounds changes, because boundingRect() returns that member and the scene
    // has to learn of the change while the old rectangle is still in place.
    prepareGeometryChange();
    // A scene rectangle at (0, 0) of 100 by 50 becomes one at (-100, -50) of 300 by 150.
    m_bounds = QRectF(rect.x() - rect.width(), rect.y() - rect.height(), 3.0 * rect.width(), 3.0 * rect.height());
    m_ptrGeometry->setSceneRect(m_bounds);
    QMetaObject::invokeMethod(this, &SkipLineItem::rebuild, Qt::AutoConnection);
}

void SkipLineItem::rebuild()
{
    prepareGeometryChange();
    m_skipLines.clear();
    bool shown = true;
    bool skipMode = false;
    {
        hmi::param::ParamLocker locker;
        // Set back before the options are read, so that this reset cannot wipe out a change made
        // after the reading.
        m_ptrGeometry->trigger()->setValue(false);
        if (DataViewParams *view = m_ptrGeometry->keys().viewParams())
            shown = view->options()->child(QLatin1String(dataviewoptionkeys::partOverlay))->variantValue().toBool();
        skipMode = shown && scanFlagSet();
    }
    bool visible = false;
    m_drawsSkipLines = skipMode;
    if (skipMode) {
        // buildSkipLines() takes the parameter lock itself, after the block above has released it.
        // The item stays visible here even with no lines, whereas the part overlay hides when it
        // has neither lines nor arcs.
        m_skipLines = buildSkipLines();
        visible = true;
    } else if (shown) {
        m_ptrGeometry->build(skiplineitemdetail::kWeldPlacement);
        visible = !m_ptrGeometry->lines().isEmpty() || !m_ptrGeometry->arcs().isEmpty();
    }
    setVisible(visible);
    update();
}

bool SkipLineItem::scanFlagSet() const
{
    KindTaggedNode *scan = m_ptrGeometry->keys().scan();
    // The scan and its parameters are tested first, so SourceScan is built here only on a scan
    // that has both.
    return scan && scan->scanParameters() && SourceScan(*scan).flagMember()->value();
}

// Copies all that the lines need into a plain Input while the lock is held, so that lines() can
// compute after its release. Each missing piece throws, which leaves the single handler below to
// log the reason and return an empty list.
QVector<QLineF> SkipLineItem::buildSkipLines() const
{
    using namespace skiplinepaths;
    const SceneOverlayKeys &keys = m_ptrGeometry->keys();
    Input input;
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = keys.fileNode();
        KindTaggedNode *scan = keys.scan();
        if (!file || !scan)
            throw HException(QStringLiteral("the scan is not open"), HException::MissingObject);
        PartConfig *part = file->configRoot()->part();
        part->radius()->updateIfNeeded();
        // For a curved part of radius 100 and thickness 20 this is asin(0.8), about 0.927 radians;
        // beams tilted that far or further, either way, form a set of their own. The radius is
        // updated first because the angle depends on it.
        input.criticalAngle = criticalAngle(isCurvedPartGeometry(*part->partGeometry()), part->radius()->value(),
                                            part->thickness()->value());
        const SourceScan source(*scan);
        const BeamProfile profile = source.geometryTableProfile();
        auto *skips = dynamic_cast<SkipPositionLists *>(scan->child(QLatin1String(skiplineitemdetail::kSkipsKey)));
        if (!skips)
            throw HException(QStringLiteral("the scan lists no skips"), HException::MissingElement);
        skips->updateIfNeeded();
        const QVector<QVector<double>> &lists = skips->lists();
        // Skips and beams are paired by index in the loop below, so unequal counts would give a
        // beam another's skips or read past the end of a list.
        if (lists.size() != profile.size())
            throw HException(QStringLiteral("the scan lists the skips of %1 beams but lays out %2")
                                 .arg(lists.size())
                                 .arg(profile.size()),
                             HException::MissingElement);
        input.axisStart = source.startValue();
        input.axisRange = source.rangeValue();
        DataViewParams *view = keys.viewParams();
        // Without a view the count is 0, which leaves only the lines of skip 0.
        input.skipCount =
            view ? view->options()->child(QLatin1String(dataviewoptionkeys::nbSkips))->variantValue().toInt() : 0;
        input.beams.reserve(profile.size());
        for (int i = 0; i < profile.size(); ++i) {
            const ProfileSegment &segment = profile.at(i);
            // The z of a beam's points becomes the scene's y. lines() later places a skip between
            // the two points by its share of the axis: with start 10 and range 40, a skip at 20
            // lies a quarter of the way from near to far.
            input.beams.append({QPointF(segment.nearPoint.x(), segment.nearPoint.z()),
                                QPointF(segment.farPoint.x(), segment.farPoint.z()), segment.axisAngle, lists.at(i)});
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("The skip lines of scan %1 of file %2 are not drawn: %3")
                     .arg(keys.scanKey, keys.fileKey, QString::fromLocal8Bit(error.what())));
        return {};
    }
    return lines(input);
}

void SkipLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_ptrGeometry->pen());
    if (m_drawsSkipLines) {
        painter->drawLines(m_skipLines);
        return;
    }
    painter->drawLines(m_ptrGeometry->lines());
    for (const OverlayArc &arc : m_ptrGeometry->arcs())
        painter->drawArc(arc.rect, arc.startAngle, arc.spanAngle);
}

#include "views/cursors/kinds/curvecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/frames/sampleblock.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QThread>

#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

namespace {

// Sample indexes from the scan's settings are kept within this bound
// before they become integers.
constexpr double largestSampleIndex = 1.0e9;

// The number a member of the node holds, brought up to date by the read.
double memberNumber(hmi::param::Param *node, const char *name)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(node->child(QLatin1String(name)));
    if (!leaf)
        throw HException(QStringLiteral("%1 has no number %2").arg(node->path(), QLatin1String(name)),
                         HException::MissingObject);
    return leaf->variantValue().toDouble();
}

KindTaggedNode *scanOfView(const HView &view)
{
    auto *scan = dynamic_cast<KindTaggedNode *>(view.fileNode()->configRoot()->scans()->child(view.scanKey()));
    if (!scan)
        throw HException(QStringLiteral("view %1 shows no scan").arg(view.viewKey()), HException::MissingObject);
    return scan;
}

// A sample index as the scan's settings give it: truncated towards zero and
// kept at least 0 and within the bound.
quint32 sampleIndexOf(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return quint32(std::min(value, largestSampleIndex));
}

} // namespace

const QPoint CurveCursor::unmapped(-1, -1);

CurveCursor::CurveCursor(int layerId, HView *view, const AxisPair &axes, int kind)
    : HViewCursor(layerId, view, axes, kind, 0, false, LayerClass::twoPoint, true)
{
    watchInputs();
}

CurveCursor::~CurveCursor() = default;

void CurveCursor::watchInputs()
{
    const auto watch = [this](hmi::param::Param *node) {
        if (node)
            node->connectAffected(this, SLOT(markPointsStale()));
    };
    // Each input on its own: one that the tree lacks leaves the others
    // watched.
    const auto guarded = [this](const char *what, const std::function<void()> &step) {
        try {
            ParamLocker locker;
            step();
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("[%1] Curve %2 of view %3 does not follow %4: %5")
                           .arg(QThread::currentThread()->objectName(), id(), view()->viewKey(), QLatin1String(what),
                                cursorFailureText(error)));
        }
    };
    guarded("the data source's beam", [&] {
        auto *source = dynamic_cast<LayerProperties *>(view()->dataSourceNode());
        CursorMeasurements *point = source ? source->point(0) : nullptr;
        if (!point)
            throw HException(QStringLiteral("the view has no data source point"), HException::MissingObject);
        watch(point->beamIndex());
    });
    guarded("the view's orientation and interface option", [&] {
        DataViewOptions *options = view()->viewParams()->options();
        watch(options->child(QLatin1String(dataviewoptionkeys::orientation)));
        watch(options->child(QLatin1String(dataviewoptionkeys::iftCulling)));
    });
    guarded("the scan's interface gate", [&] { watch(scanOfView(*view())->scanParameters()->iftActive()); });
}

void CurveCursor::markPointsStale()
{
    m_pointsStale = true;
}

int CurveCursor::selectedNode()
{
    if (isSelected() != m_selectionFollowed) {
        m_selectionFollowed = isSelected();
        m_selectedNode = m_selectionFollowed ? 0 : -1;
    }
    return m_selectedNode;
}

void CurveCursor::setSelectedNode(int node)
{
    selectedNode();
    m_selectedNode = node;
}

void CurveCursor::selectNextNode()
{
    const int n = m_nodePoints.size();
    const int current = selectedNode();
    if (n == 0)
        m_selectedNode = -1;
    else
        m_selectedNode = current < 0 || current >= n - 1 ? 0 : current + 1;
}

void CurveCursor::selectPreviousNode()
{
    const int n = m_nodePoints.size();
    const int current = selectedNode();
    if (n == 0)
        m_selectedNode = -1;
    else
        m_selectedNode = current <= 0 || current > n - 1 ? n - 1 : current - 1;
}

void CurveCursor::beginDrag(int x, int y, int part)
{
    setSelectedNode(part);
    // The nodes are no points of the layer: the drag keeps the mouse's
    // own position.
    beginDragFrom(x, y, QPoint(0, 0));
}

void CurveCursor::draw(QPainter *painter)
{
    if (m_shown)
        drawCurve(painter, m_curvePoints, isSelected(), QColor::fromRgb(color()), nullptr);
}

void CurveCursor::drawIfShown(QPainter *painter, const QVector<QPoint> &nodes, bool selected, const QColor &colour,
                              const QVector<QPoint> *polyline)
{
    if (m_shown)
        drawCurve(painter, nodes, selected, colour, polyline);
}

QPen CurveCursor::curvePen(int width, const QColor &colour) const
{
    return QPen(colour, width, m_dashed ? Qt::DashLine : Qt::SolidLine);
}

void CurveCursor::drawTargetSquare(QPainter *painter, const QPoint &point, int width, const QColor &colour)
{
    const int s = m_targetPixelSize;
    painter->setPen(curvePen(width, colour));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(point.x() - s, point.y() - s), QPoint(point.x() + s - 1, point.y() + s - 1)));
}

void CurveCursor::drawNodeMarkers(QPainter *painter, const QVector<QPoint> &points, const QColor &colour)
{
    DrawingCanvas *canvas = view()->geometry().canvas;
    if (!canvas) {
        logError(QStringLiteral("Curve %1 of view %2 has no canvas for its node markers").arg(id(), view()->viewKey()));
        return;
    }
    painter->setPen(QPen(colour, markerWidth, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    for (const QPoint &point : points) {
        if (canvas->isInside(point))
            painter->drawRect(QRect(point - QPoint(1, 1), point + QPoint(1, 1)));
    }
}

void CurveCursor::drawPolyline(QPainter *painter, const QVector<QPoint> &points, int width, const QColor &colour)
{
    painter->setPen(curvePen(width, colour));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(points.constData(), points.size());
}

void CurveCursor::drawCurve(QPainter *painter, const QVector<QPoint> &nodes, bool selected, const QColor &colour,
                            const QVector<QPoint> *polyline)
{
    painter->save();
    const ViewAppearance &appearance = viewAppearance();
    m_targetPixelSize = appearance.targetPixelSize;
    int width = appearance.cursorLineWidth;
    if (selected) {
        width = selectedWidth;
        const int node = selectedNode();
        if (node >= 0 && node < m_nodePoints.size())
            drawTargetSquare(painter, m_nodePoints[node], selectedWidth, colour);
    }
    if (m_nodeMarkers)
        drawNodeMarkers(painter, nodes, colour);
    drawPolyline(painter, polyline ? *polyline : nodes, width, colour);
    if (nodes.size() == 1) {
        painter->setBrush(Qt::NoBrush);
        const QPoint &only = nodes.first();
        const int s = m_targetPixelSize;
        if (isSelected() && only.x() != unmapped.x() && only.y() != unmapped.y())
            painter->drawRect(QRect(QPoint(only.x() - s, only.y() - s), QPoint(only.x() + s - 1, only.y() + s - 1)));
    }
    painter->restore();
}

unsigned CurveCursor::sourceIndex() const
{
    ParamLocker locker;
    auto *source = dynamic_cast<LayerProperties *>(view()->dataSourceNode());
    CursorMeasurements *point = source ? source->point(0) : nullptr;
    if (!point)
        throw HException(QStringLiteral("view %1 has no data source point").arg(view()->viewKey()),
                         HException::MissingObject);
    const double beam = point->beamIndex()->variantValue().toDouble();
    return std::isfinite(beam) && beam > 0.0 ? unsigned(std::min(beam, largestSampleIndex)) : 0u;
}

LayerProperties *CurveCursor::findGateLayer() const
{
    for (hmi::param::Param *child : view()->fileNode()->liveDataSource()->cursors()->children()) {
        auto *layer = dynamic_cast<LayerProperties *>(child);
        if (layer && layer->kindValue() == GateLayerKind && layer->source()->value() == view()->viewKey())
            return layer;
    }
    return nullptr;
}

void CurveCursor::updateSyncOffset(const QList<SampleBlock> &blocks)
{
    m_syncOffset = 0;
    m_offsetSuppressed = false;
    if (blocks.isEmpty())
        return;
    quint32 first = 0;
    quint32 last = 0;
    qint16 threshold = 0;
    try {
        ParamLocker locker;
        KindTaggedNode *scan = scanOfView(*view());
        ScanConfig *config = scan->scanParameters();
        if (!config->iftActive()->variantValue().toBool())
            return;
        m_offsetSuppressed = view()
                                 ->viewParams()
                                 ->options()
                                 ->child(QLatin1String(dataviewoptionkeys::iftCulling))
                                 ->variantValue()
                                 .toBool();
        const double divisor = memberNumber(scan, "effectiveSubSamplingFactor");
        const double rate = memberNumber(scan, "samplingRate") / divisor;
        // A scan without a sample divisor has no sample grid to find the
        // gate on.
        if (divisor == 0.0 || !std::isfinite(rate))
            return;
        const double start = config->iftGateStart()->variantValue().toDouble();
        const double range = config->iftGateRange()->variantValue().toDouble();
        const double level = config->iftGateThreshold()->variantValue().toDouble();
        first = sampleIndexOf(start / microsecondsPerSecond * rate + 0.5);
        last = first + sampleIndexOf(rate * range / microsecondsPerSecond + 0.5);
        const double scaled = std::round(level * percent * GateSettings::kFullScale);
        threshold = qint16(std::isfinite(scaled) ? std::max(-32768.0, std::min(32767.0, scaled)) : 32767.0);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 reads no interface gate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    const qint32 found = blocks.first().firstAbove(first, last, threshold, 0);
    m_pointsStale = true;
    m_syncOffset = found == -1 ? int(last) : found;
}

void CurveCursor::deselect()
{
    setSelected(false);
    selectedNode();
}

void CurveCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

void CurveCursor::wheelStep(bool, int, int)
{
    logInfo(QStringLiteral("Curve %1 of view %2 does not move by the wheel").arg(id(), view()->viewKey()));
}

void CurveCursor::onAxesChanged()
{
    m_pointsStale = true;
}

void CurveCursor::onDisplayChanged()
{
    m_pointsStale = true;
}

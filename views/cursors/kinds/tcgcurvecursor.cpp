/*
 * Draws the TCG curve of a scan over an A-scan view and keeps it in step with the configuration.
 * The constructor subscribes to the processing node and the settings; their changes refit the
 * curve or reread the settings and mark the pixels stale. The next draw then calls prepare, which
 * turns the curve's nodes into pixels, hit areas and label gains. The node pixels, m_nodePositions
 * and m_nodeGains share one index, which is also the selected node's, so they have to be filled
 * together. Configuration is read under the parameter lock, and the lookups that throw are caught
 * and logged in the slots, prepare and draw.
 */
#include "views/cursors/kinds/tcgcurvecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewalpha.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/scansumparam.h"
#include "config/layers/axiskindid.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/processing/curve.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/gaincurve.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingresult.h"
#include "config/processing/sampleaxis.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/layerkind.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

namespace tcgcurvecursor {

// The TCG node follows the TCG section in the scan; the scan's reference
// amplitude has no name of its own.
const char *const nodeKey = "processingNodeA";
// Child keys looked up on the scan. A missing section or reference amplitude throws in its
// accessor, while a missing processing node is only a null pointer.
const char *const sectionKey = "tcgGroup";
const char *const referenceAmplitudeKey = "valueSettingC";
// Has to equal the context given to QT_TRANSLATE_NOOP below, or translate finds no translation for
// the texts.
const char *const context = "TcgCurveCursor";
// The label of a node stands this far from it, and keeps inside the view.
constexpr int labelLeft = 40;
constexpr int labelRight = 2;
constexpr int labelAbove = 10;
constexpr int labelBelow = 12;
// The room a node needs above it before its label goes there; otherwise the label goes below.
constexpr int labelHeight = 19;

// The painter's state, saved for the scope.
class SavedPainter
{
public:
    explicit SavedPainter(QPainter *painter)
        : m_painter(painter)
    {
        m_painter->save();
    }
    ~SavedPainter() { m_painter->restore(); }
    // A copy would restore the painter twice for one save.
    SavedPainter(const SavedPainter &) = delete;
    SavedPainter &operator=(const SavedPainter &) = delete;

private:
    QPainter *m_painter;
};

} // namespace tcgcurvecursor

// Only marked for translation here; the lookup happens when the text is drawn.
const char *const TcgCurveCursor::appliedText = QT_TRANSLATE_NOOP("TcgCurveCursor", "TCG on");
const char *const TcgCurveCursor::gainFormat = QT_TRANSLATE_NOOP("TcgCurveCursor", "%1 dB");
const char *const TcgCurveCursor::positivePrefix = "+";
const char *const TcgCurveCursor::dragAxesText =
    "The TCG curve %1 of view %2 is dragged along the %3 or the %4 axis, and the view shows %5 and %6";
const char *const TcgCurveCursor::dragFailedText = "; the node stays where it was";
const QColor TcgCurveCursor::curveColour = QColor::fromRgb(0, 255, 255);
const QColor TcgCurveCursor::referenceColour = QColor::fromRgb(0, 255, 0);

TcgCurveCursor::TcgCurveCursor(int layerId, HView *view, const AxisPair &axes)
    : CurveCursor(layerId, view, axes, TcgCurveLayerKind)
    , m_calibrationTimer(new QTimer(this))
{
    // Single shot, so each calibration step has to start the timer again for the next one.
    m_calibrationTimer->setSingleShot(true);
    try {
        ParamLocker locker;
        // Throws for a scan without TCG settings. The cursor is then still constructed, but
        // connected to nothing.
        ScanMemberGroup *section = tcgSection();
        for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(processingNode()),
                                         static_cast<hmi::param::Param *>(section->autoRefresh())}) {
            // The processing node may be null, as processingNode reports a missing one that way.
            if (input)
                input->connectAffected(this, SLOT(onCurveSourceChanged()));
        }
        // The whole list is built before the first connect, so a missing leaf leaves all five
        // settings unconnected, while the connections made above stay.
        for (hmi::param::Param *input :
             {static_cast<hmi::param::Param *>(curveEditLeaf()), static_cast<hmi::param::Param *>(section->showPeaks()),
              static_cast<hmi::param::Param *>(section->holdPeaks()),
              static_cast<hmi::param::Param *>(referenceAmplitudeLeaf()),
              static_cast<hmi::param::Param *>(section->curveLevel())})
            input->connectAffected(this, SLOT(refreshFromConfiguration()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("TCG curve %1 of view %2 does not follow its settings: %3")
                       .arg(id(), view->viewKey(), cursorFailureText(error)));
    }
    // Stands after the handler so that the settings are read once even when subscribing failed.
    refreshFromConfiguration();
    connect(m_calibrationTimer, &QTimer::timeout, this, &TcgCurveCursor::calibrationStepDue);
}

TcgCurveCursor::~TcgCurveCursor() = default;

void TcgCurveCursor::registerKind()
{
    // The kind has to be the one the constructor hands to the base.
    HViewCursorManager::registerKind(TcgCurveLayerKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new TcgCurveCursor(layerId, view, axes);
    });
}

// Looked up by the view's scan key on each call and not kept. Never returns null: a missing child
// and one of another type both fail the cast and throw.
KindTaggedNode *TcgCurveCursor::scan() const
{
    auto *found = dynamic_cast<KindTaggedNode *>(view()->fileNode()->configRoot()->scans()->child(view()->scanKey()));
    if (!found)
        throw HException(QStringLiteral("view %1 shows no scan").arg(view()->viewKey()), HException::MissingObject);
    return found;
}

ScanMemberGroup *TcgCurveCursor::tcgSection() const
{
    auto *section = dynamic_cast<ScanMemberGroup *>(scan()->child(QLatin1String(tcgcurvecursor::sectionKey)));
    if (!section)
        throw HException(QStringLiteral("the scan of view %1 has no TCG settings").arg(view()->viewKey()),
                         HException::MissingObject);
    return section;
}

// Belongs to the view's options, unlike the other settings, which come from the scan; two views of
// one scan can therefore differ in it.
hmi::param::Leaf *TcgCurveCursor::curveEditLeaf() const
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(
        view()->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::curveEdit)));
    if (!leaf)
        throw HException(QStringLiteral("view %1 has no curve-edit option").arg(view()->viewKey()),
                         HException::MissingObject);
    return leaf;
}

hmi::param::Leaf *TcgCurveCursor::referenceAmplitudeLeaf() const
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(scan()->child(QLatin1String(tcgcurvecursor::referenceAmplitudeKey)));
    if (!leaf)
        throw HException(QStringLiteral("the scan of view %1 has no reference amplitude").arg(view()->viewKey()),
                         HException::MissingObject);
    return leaf;
}

// Compared with GainCurveAxis::Mode as an int. Throws without a TCG section, so callers need a
// handler.
int TcgCurveCursor::tcgMode() const
{
    return int(tcgSection()->curveMode()->value());
}

// The lookup that does not throw: null after a logged error when the view has no scan, and null
// without a log entry when the scan has no such node. The lock taken here ends at the return and
// does not cover what the caller does with the pointer.
DataProcessingNode *TcgCurveCursor::processingNode() const
{
    try {
        ParamLocker locker;
        return dynamic_cast<DataProcessingNode *>(scan()->child(QLatin1String(tcgcurvecursor::nodeKey)));
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 finds no TCG node: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return nullptr;
    }
}

bool TcgCurveCursor::isEditable() const
{
    // The checks on the cursor's own state come first, so a hidden curve is answered without a
    // configuration lookup.
    if (!isShown() || !m_curveEditOption || !processingNode())
        return false;
    try {
        ParamLocker locker;
        // Only the points mode allows editing, and only while the file holds no acquisition data.
        // If either cannot be read, the answer is no.
        return tcgMode() == int(GainCurveAxis::Mode::Points) && !view()->fileNode()->hasAcquisitionData();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot tell whether it may be edited: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return false;
    }
}

void TcgCurveCursor::setReferenceAmplitude(double value)
{
    m_referenceAmplitude = value;
    // The lines are computed from this value. They are rebuilt at the next draw, not here.
    m_referenceLinesStale = true;
}

void TcgCurveCursor::setReferenceTolerance(double value)
{
    m_referenceTolerance = value;
    m_referenceLinesStale = true;
}

void TcgCurveCursor::onCurveSourceChanged()
{
    // Marked before the lookup, so the pixels are renewed even when no recompute is due or the
    // node cannot be read.
    markPointsStale();
    try {
        ParamLocker locker;
        DataProcessingNode *node = processingNode();
        // The announcement of the cursor's own recompute asks for none.
        if (node && node->modificationStamp() != m_recomputedStamp)
            recompute(*node, int(sourceIndex()));
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 does not follow its node: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void TcgCurveCursor::refreshFromConfiguration()
{
    try {
        ParamLocker locker;
        // The settings are taken over one by one: if one throws, those read before it are in force
        // and the rest keep their old values.
        ScanMemberGroup *section = tcgSection();
        m_curveEditOption = curveEditLeaf()->variantValue().toBool();
        setShown(section->showPeaks()->value());
        m_tcgApplied = section->holdPeaks()->value();
        setReferenceAmplitude(referenceAmplitudeLeaf()->variantValue().toDouble());
        setReferenceTolerance(section->curveLevel()->variantValue().toDouble());
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("TCG curve %1 of view %2 keeps its settings: %3")
                       .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    // Outside the try, because the setters that mark the lines may not have been reached.
    m_referenceLinesStale = true;
    markPointsStale();
}

// Not a plain getter: each call refits the result for the view's beam and can change the node's
// stamp. With create set, a beam without a result gets the node's editable one. Empty without a
// node.
QSharedPointer<ProcessingResult> TcgCurveCursor::currentResult(bool create) const
{
    DataProcessingNode *node = processingNode();
    if (!node)
        return {};
    const int beam = int(sourceIndex());
    QSharedPointer<ProcessingResult> result = recompute(*node, beam);
    if (!result && create)
        result = node->editableResult(beam);
    return result;
}

QSharedPointer<ProcessingResult> TcgCurveCursor::recompute(DataProcessingNode &node, int beam) const
{
    QSharedPointer<ProcessingResult> result = node.recomputeResult(beam);
    // Read after the recompute, so it is the stamp the refit left. If that is 8,
    // onCurveSourceChanged passes over an announcement at 8 and refits at 9; without this the
    // cursor would keep answering its own changes.
    m_recomputedStamp = node.modificationStamp();
    return result;
}

// Returns the nodes to show and, in positions, where each stands in the full point list. The
// result must have a curve with a sample axis, and positions must not be null.
QList<CurvePoint> TcgCurveCursor::shownNodes(const ProcessingResult &result, QVector<int> *positions) const
{
    ParamLocker locker;
    const SampleAxis &axis = *result.curve()->sampleAxis();
    const CurvePointList all = result.curvePoints();
    // Bounded before the cast, since an unsigned count above INT_MAX would not fit an int.
    CurvePointList nodes = result.curvePoint(int(std::min<unsigned>(axis.sampleCount(), INT_MAX)));
    if (nodes.isEmpty())
        nodes = result.pointsInRange(axis.startPosition(), axis.endPosition());
    positions->clear();
    // The search only moves forward, so the shown nodes must come in the order of the full list.
    // It also keeps equal nodes apart: for a, b, b, c and the shown nodes b, b, c the positions
    // are 1, 2, 3, where a search from the start would give 1 twice.
    int from = 0;
    for (const CurvePoint &node : nodes) {
        while (from < all.size() && all.at(from) != node)
            ++from;
        positions->append(from++);
    }
    return nodes;
}

// Converting a double outside the int range is undefined, so the value is bounded first: 2.9 gives
// 2, -2.9 gives -2 and 1e12 gives 2147483647. NaN and both infinities give 0, not a limit.
int TcgCurveCursor::truncatedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double bounded = std::max(double(std::numeric_limits<int>::min()),
                                    std::min(double(std::numeric_limits<int>::max()), std::trunc(value)));
    return int(bounded);
}

// Maps gains from minus to plus m_valueHalfRange linearly onto 0 up to levelShare of the level
// full scale, with a gain of 0 in the middle. With a half range of 40, a gain of 20 lies at 60 /
// 80 = 0.75 of that share.
int TcgCurveCursor::levelOf(double gain) const
{
    const double levels = double(view()->dataMapping().levelFullScale);
    return truncatedInt((gain + m_valueHalfRange) * levelShare / (2.0 * m_valueHalfRange) * levels);
}

// Only an A-scan view has a pixel for a sample and level; on another view every node comes out
// unmapped and prepare leaves it out.
QPoint TcgCurveCursor::pixelOf(int sampleIndex, int level) const
{
    const auto *aScan = dynamic_cast<const HViewAlpha *>(view());
    return aScan ? aScan->samplePixel(sampleIndex, level) : unmapped;
}

void TcgCurveCursor::rebuildReferenceLines()
{
    m_referenceLines.clear();
    // Cleared before anything can fail, so an unreadable rectification is not tried and logged
    // again at every draw.
    m_referenceLinesStale = false;
    const double levels = double(view()->dataMapping().levelFullScale);
    const double r = m_referenceAmplitude;
    const double t = m_referenceTolerance;
    // The value kept when the setting cannot be read; it yields the positive lines only.
    int rectification = 1;
    try {
        ParamLocker locker;
        rectification = SourceScan(*scan()).rectification();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 reads no rectification: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    // The order matters: draw dashes every third line. A reference of 80 with a tolerance of 5
    // gives 80, 85, 75 and, for rectification 0, also -80, -85, -75, so indexes 0 and 3 are the
    // dashed references.
    QVector<double> amplitudes{r, r + t, r - t};
    if (rectification == 0)
        amplitudes << -r << -(r + t) << -(r - t);
    for (double amplitude : amplitudes) {
        const int level = int(qint16(truncatedInt(amplitude / referenceFullScale * levels)));
        m_referenceLines.append(QLine(pixelOf(0, level), pixelOf(farEndSample, level)));
    }
}

void TcgCurveCursor::prepare()
{
    // Reset first, so that the early return for a hidden curve leaves no old polyline behind.
    setPointsStale(false);
    setCurvePoints({});
    rebuildReferenceLines();
    if (!isShown() || !processingNode())
        return;
    QVector<QPoint> nodePixels;
    QVector<int> positions;
    QVector<double> gains;
    try {
        ParamLocker locker;
        // Taken after the parameter lock; code that needs both should keep this order, since the
        // reverse could deadlock.
        QMutexLocker own(&mutex());
        m_hitAreas.clear();
        DataProcessingNode *node = processingNode();
        // Reads the stored result and does not refit, so placing pixels leaves the node's stamp
        // alone. An empty node or a beam without a result leaves the lists empty.
        const QSharedPointer<ProcessingResult> result = node->isEmpty() ? nullptr : node->result(int(sourceIndex()));
        QList<CurvePoint> nodes;
        QVector<int> curvePositions;
        if (result) {
            setDashed(result->isDerived());
            nodes = shownNodes(*result, &curvePositions);
        }
        // Widens the value range until every finite gain fits: with a limit of 40, a gain of 100
        // doubles it to 80 and then 160, and the half range grows fourfold with it. This has to
        // finish before the first levelOf below, or the nodes would be placed on different scales.
        // An infinite gain is skipped because it would double both values to infinity.
        for (const CurvePoint &point : nodes) {
            while (std::isfinite(point.value) && std::fabs(point.value) > m_valueRangeLimit) {
                m_valueRangeLimit *= 2.0;
                m_valueHalfRange *= 2.0;
            }
        }
        // Nodes can be grabbed in points mode only; in the other modes the hit areas stay empty.
        const bool hittable = tcgMode() == int(GainCurveAxis::Mode::Points);
        const int s = targetPixelSize();
        for (int i = 0; i < nodes.size(); ++i) {
            const QPoint p = pixelOf(nodes.at(i).sampleIndex, levelOf(nodes.at(i).value));
            // Skipped in all the lists alike. If node 0 is unmapped, node 1 gets index 0 here, and
            // its entry in positions still leads back to its place in the curve.
            if (p == unmapped)
                continue;
            if (hittable) {
                // The size before the append below is the index this node is about to get, so the
                // hit area has to be added first.
                m_hitAreas.append(CursorHitArea{
                    CursorHitArea::onePoint, QPolygon(QRect(p - QPoint(s, s), p + QPoint(s, s))), nodePixels.size()});
            }
            nodePixels.append(p);
            positions.append(curvePositions.at(i));
            gains.append(nodes.at(i).value);
        }
        // The curve continues level from its first node to sample 0 and from its last to the far
        // end. The ends are taken from all shown nodes, including unmapped ones.
        if (!nodes.isEmpty()) {
            m_extensionStart = pixelOf(0, levelOf(nodes.first().value));
            m_extensionEnd = pixelOf(farEndSample, levelOf(nodes.last().value));
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot place its nodes: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    // Reached after an error too, so the nodes placed before it are still shown.
    setCurvePoints(nodePixels);
    setNodePoints(nodePixels);
    m_nodePositions = positions;
    m_nodeGains = gains;
    const int count = nodePixels.size();
    // Keeps the selection inside a shortened curve: node 4 becomes 2 when three nodes remain. It
    // is 0 for an empty curve, so users of the index still have to check the count.
    setSelectedNode(count == 0 ? 0 : std::max(0, std::min(selectedNode(), count - 1)));
}

QString TcgCurveCursor::gainLabel(double gain)
{
    const QString number = QCoreApplication::translate(tcgcurvecursor::context, gainFormat).arg(gain, 0, 'f', 1);
    return gain > 0.0 ? QLatin1String(positivePrefix) + number : number;
}

// The selected node must be a valid index of the node points; draw checks it against the gains,
// which prepare fills to the same length.
void TcgCurveCursor::drawNodeLabel(QPainter *painter, double gain)
{
    const QPoint &p = nodePoints().at(selectedNode());
    const ViewGeometry &shown = view()->geometry();
    using namespace tcgcurvecursor;
    // With a horizontal offset of 0, a node at x 100 has its label at 60; at x 30 that would be
    // -10, so the label moves to the right of the node, at 32.
    const int x = p.x() - labelLeft < shown.horizontalOffset ? p.x() + labelRight : p.x() - labelLeft;
    // With a vertical offset of 0, a node at y 50 has its label at 40, while one at y 15 has too
    // little room above and gets it at 27.
    const int y = shown.verticalOffset < p.y() - labelHeight ? p.y() - labelAbove : p.y() + labelBelow;
    // A pen of width 0 is cosmetic: one pixel wide whatever the painter's transform.
    painter->setPen(QPen(curveColour, 0, Qt::SolidLine));
    painter->drawText(QPoint(x, y), gainLabel(gain));
}

void TcgCurveCursor::draw(QPainter *painter)
{
    if (!isShown())
        return;
    const tcgcurvecursor::SavedPainter saved(painter);
    if (m_referenceLinesStale)
        rebuildReferenceLines();
    // Refreshed before prepare, which builds the hit squares from the target size.
    m_targetPixelSize = viewAppearance().targetPixelSize;
    if (arePointsStale())
        prepare();
    // While the TCG is applied, the text near the right edge replaces the curve, its label and the
    // reference lines.
    if (m_tcgApplied) {
        painter->setPen(QPen(curveColour, 0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawText(QPoint(view()->geometry().width - appliedLabelInset, appliedLabelY),
                          QCoreApplication::translate(tcgcurvecursor::context, appliedText));
        return;
    }
    int mode = 0;
    try {
        ParamLocker locker;
        DataProcessingNode *node = processingNode();
        const QSharedPointer<ProcessingResult> result =
            !node || node->isEmpty() ? nullptr : node->result(int(sourceIndex()));
        // Without a result the reference lines are not drawn either.
        if (!result)
            return;
        QVector<int> positions;
        // A different number of nodes means the pixels belong to another state of the curve. Only
        // the count is compared; nodes that merely moved depend on the stale mark.
        if (shownNodes(*result, &positions).size() != nodePoints().size())
            prepare();
        // Copied under the lock, because the drawing below runs after it is released.
        mode = tcgMode();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot draw its curve: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    drawCurve(painter, curvePoints(), isSelected(), curveColour, nullptr);
    // The extensions need a first and a last point. They take the selection's width and the dashes
    // as well, so they look like part of the curve.
    if (!curvePoints().isEmpty()) {
        const int width = isSelected() ? selectedWidth : viewAppearance().cursorLineWidth;
        painter->setPen(QPen(curveColour, width, isDashed() ? Qt::DashLine : Qt::SolidLine));
        painter->drawLine(m_extensionStart, curvePoints().first());
        painter->drawLine(curvePoints().last(), m_extensionEnd);
    }
    const int node = selectedNode();
    // The slope mode shows no gain label, and the range check covers a curve without nodes.
    if (mode != int(GainCurveAxis::Mode::Slope) && node >= 0 && node < m_nodeGains.size())
        drawNodeLabel(painter, m_nodeGains.at(node));
    // The reference lines are an editing aid, shown only while the view's curve-edit option is on.
    if (m_curveEditOption) {
        for (int i = 0; i < m_referenceLines.size(); ++i) {
            // The reference itself dashed, its tolerance lines solid.
            painter->setPen(QPen(referenceColour, 0, i % 3 == 0 ? Qt::DashLine : Qt::SolidLine));
            painter->drawLine(m_referenceLines.at(i));
        }
    }
}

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
const char *const sectionKey = "tcgGroup";
const char *const referenceAmplitudeKey = "valueSettingC";
const char *const context = "TcgCurveCursor";
// The label of a node stands this far from it, and keeps inside the view.
constexpr int labelLeft = 40;
constexpr int labelRight = 2;
constexpr int labelAbove = 10;
constexpr int labelBelow = 12;
constexpr int labelHeight = 19;

double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// Truncated towards zero and kept within an int.
int truncatedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double bounded = std::max(double(std::numeric_limits<int>::min()),
                                    std::min(double(std::numeric_limits<int>::max()), std::trunc(value)));
    return int(bounded);
}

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
    SavedPainter(const SavedPainter &) = delete;
    SavedPainter &operator=(const SavedPainter &) = delete;

private:
    QPainter *m_painter;
};

} // namespace tcgcurvecursor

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
    m_calibrationTimer->setSingleShot(true);
    try {
        ParamLocker locker;
        ScanMemberGroup *section = tcgSection();
        for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(processingNode()),
                                         static_cast<hmi::param::Param *>(section->autoRefresh())}) {
            if (input)
                input->connectAffected(this, SLOT(onCurveSourceChanged()));
        }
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
    refreshFromConfiguration();
    connect(m_calibrationTimer, &QTimer::timeout, this, &TcgCurveCursor::calibrationStepDue);
}

TcgCurveCursor::~TcgCurveCursor() = default;

void TcgCurveCursor::registerKind()
{
    HViewCursorManager::registerKind(TcgCurveLayerKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new TcgCurveCursor(layerId, view, axes);
    });
}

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

int TcgCurveCursor::tcgMode() const
{
    return int(tcgSection()->curveMode()->value());
}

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
    if (!isShown() || !m_curveEditOption || !processingNode())
        return false;
    try {
        ParamLocker locker;
        return tcgMode() == int(GainCurveAxis::Mode::Points) && !view()->fileNode()->hasAcquisitionData();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot tell whether it may be edited: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return false;
    }
}

bool TcgCurveCursor::isCalibrating() const
{
    return m_calibrationTimer->isActive();
}

void TcgCurveCursor::setReferenceAmplitude(double value)
{
    m_referenceAmplitude = value;
    m_referenceLinesStale = true;
}

void TcgCurveCursor::setReferenceTolerance(double value)
{
    m_referenceTolerance = value;
    m_referenceLinesStale = true;
}

void TcgCurveCursor::onCurveSourceChanged()
{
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
    m_referenceLinesStale = true;
    markPointsStale();
}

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
    m_recomputedStamp = node.modificationStamp();
    return result;
}

QList<CurvePoint> TcgCurveCursor::shownNodes(const ProcessingResult &result, QVector<int> *positions) const
{
    ParamLocker locker;
    const SampleAxis &axis = *result.curve()->sampleAxis();
    const CurvePointList all = result.curvePoints();
    CurvePointList nodes = result.curvePoint(int(std::min<unsigned>(axis.sampleCount(), INT_MAX)));
    if (nodes.isEmpty())
        nodes = result.pointsInRange(axis.startPosition(), axis.endPosition());
    positions->clear();
    int from = 0;
    for (const CurvePoint &node : nodes) {
        while (from < all.size() && all.at(from) != node)
            ++from;
        positions->append(from++);
    }
    return nodes;
}

int TcgCurveCursor::levelOf(double gain) const
{
    const double levels = double(view()->dataMapping().levelFullScale);
    return tcgcurvecursor::truncatedInt((gain + m_valueHalfRange) * levelShare / (2.0 * m_valueHalfRange) * levels);
}

QPoint TcgCurveCursor::pixelOf(int sampleIndex, int level) const
{
    const auto *aScan = dynamic_cast<const HViewAlpha *>(view());
    return aScan ? aScan->samplePixel(sampleIndex, level) : unmapped;
}

void TcgCurveCursor::rebuildReferenceLines()
{
    m_referenceLines.clear();
    m_referenceLinesStale = false;
    const double levels = double(view()->dataMapping().levelFullScale);
    const double r = m_referenceAmplitude;
    const double t = m_referenceTolerance;
    int rectification = 1;
    try {
        ParamLocker locker;
        rectification = SourceScan(*scan()).rectification();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 reads no rectification: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    QVector<double> amplitudes{r, r + t, r - t};
    if (rectification == 0)
        amplitudes << -r << -(r + t) << -(r - t);
    for (double amplitude : amplitudes) {
        const int level = int(qint16(tcgcurvecursor::truncatedInt(amplitude / referenceFullScale * levels)));
        m_referenceLines.append(QLine(pixelOf(0, level), pixelOf(farEndSample, level)));
    }
}

void TcgCurveCursor::prepare()
{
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
        QMutexLocker own(&mutex());
        m_hitAreas.clear();
        DataProcessingNode *node = processingNode();
        const QSharedPointer<ProcessingResult> result = node->isEmpty() ? nullptr : node->result(int(sourceIndex()));
        QList<CurvePoint> nodes;
        QVector<int> curvePositions;
        if (result) {
            setDashed(result->isDerived());
            nodes = shownNodes(*result, &curvePositions);
        }
        for (const CurvePoint &point : nodes) {
            while (std::isfinite(point.value) && std::fabs(point.value) > m_valueRangeLimit) {
                m_valueRangeLimit *= 2.0;
                m_valueHalfRange *= 2.0;
            }
        }
        const bool hittable = tcgMode() == int(GainCurveAxis::Mode::Points);
        const int s = targetPixelSize();
        for (int i = 0; i < nodes.size(); ++i) {
            const QPoint p = pixelOf(nodes.at(i).sampleIndex, levelOf(nodes.at(i).value));
            if (p == unmapped)
                continue;
            if (hittable) {
                m_hitAreas.append(CursorHitArea{
                    CursorHitArea::onePoint, QPolygon(QRect(p - QPoint(s, s), p + QPoint(s, s))), nodePixels.size()});
            }
            nodePixels.append(p);
            positions.append(curvePositions.at(i));
            gains.append(nodes.at(i).value);
        }
        if (!nodes.isEmpty()) {
            m_extensionStart = pixelOf(0, levelOf(nodes.first().value));
            m_extensionEnd = pixelOf(farEndSample, levelOf(nodes.last().value));
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot place its nodes: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    setCurvePoints(nodePixels);
    setNodePoints(nodePixels);
    m_nodePositions = positions;
    m_nodeGains = gains;
    const int count = nodePixels.size();
    setSelectedNode(count == 0 ? 0 : std::max(0, std::min(selectedNode(), count - 1)));
}

QString TcgCurveCursor::gainLabel(double gain)
{
    const QString number = QCoreApplication::translate(tcgcurvecursor::context, gainFormat).arg(gain, 0, 'f', 1);
    return gain > 0.0 ? QLatin1String(positivePrefix) + number : number;
}

void TcgCurveCursor::drawNodeLabel(QPainter *painter, double gain)
{
    const QPoint &p = nodePoints().at(selectedNode());
    const ViewGeometry &shown = view()->geometry();
    using namespace tcgcurvecursor;
    const int x = p.x() - labelLeft < shown.horizontalOffset ? p.x() + labelRight : p.x() - labelLeft;
    const int y = shown.verticalOffset < p.y() - labelHeight ? p.y() - labelAbove : p.y() + labelBelow;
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
    m_targetPixelSize = viewAppearance().targetPixelSize;
    if (arePointsStale())
        prepare();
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
        if (!result)
            return;
        QVector<int> positions;
        if (shownNodes(*result, &positions).size() != nodePoints().size())
            prepare();
        mode = tcgMode();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 cannot draw its curve: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    drawCurve(painter, curvePoints(), isSelected(), curveColour, nullptr);
    if (!curvePoints().isEmpty()) {
        const int width = isSelected() ? selectedWidth : viewAppearance().cursorLineWidth;
        painter->setPen(QPen(curveColour, width, isDashed() ? Qt::DashLine : Qt::SolidLine));
        painter->drawLine(m_extensionStart, curvePoints().first());
        painter->drawLine(curvePoints().last(), m_extensionEnd);
    }
    const int node = selectedNode();
    if (mode != int(GainCurveAxis::Mode::Slope) && node >= 0 && node < m_nodeGains.size())
        drawNodeLabel(painter, m_nodeGains.at(node));
    if (m_curveEditOption) {
        for (int i = 0; i < m_referenceLines.size(); ++i) {
            // The reference itself dashed, its tolerance lines solid.
            painter->setPen(QPen(referenceColour, 0, i % 3 == 0 ? Qt::DashLine : Qt::SolidLine));
            painter->drawLine(m_referenceLines.at(i));
        }
    }
}

int TcgCurveCursor::selectedPosition()
{
    const int node = selectedNode();
    return node >= 0 && node < m_nodePositions.size() ? m_nodePositions.at(node) : -1;
}

void TcgCurveCursor::shiftSelectedNodeValue(int delta)
{
    const int position = selectedPosition();
    if (position < 0 || !isEditable())
        return;
    try {
        ParamLocker locker;
        if (tcgMode() != int(GainCurveAxis::Mode::Points))
            return;
        if (const QSharedPointer<ProcessingResult> result = currentResult(false))
            result->nudgeValue(position, delta);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 keeps the gain of node %3: %4")
                     .arg(id(), view()->viewKey())
                     .arg(position)
                     .arg(cursorFailureText(error)));
    }
    markPointsStale();
}

void TcgCurveCursor::shiftSelectedNodeSample(int delta)
{
    const int position = selectedPosition();
    if (position < 0 || !isEditable())
        return;
    try {
        ParamLocker locker;
        if (tcgMode() != int(GainCurveAxis::Mode::Points))
            return;
        if (const QSharedPointer<ProcessingResult> result = currentResult(false))
            result->nudgeIndex(position, delta);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 keeps the sample of node %3: %4")
                     .arg(id(), view()->viewKey())
                     .arg(position)
                     .arg(cursorFailureText(error)));
    }
    markPointsStale();
}

void TcgCurveCursor::removeSelectedPoint()
{
    const int position = selectedPosition();
    if (position < 0 || !isEditable())
        return;
    try {
        ParamLocker locker;
        DataProcessingNode *node = processingNode();
        const QSharedPointer<ProcessingResult> result = node->isEmpty() ? nullptr : node->result(int(sourceIndex()));
        if (!result)
            return;
        result->removePoint(position);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 keeps its node %3: %4")
                     .arg(id(), view()->viewKey())
                     .arg(position)
                     .arg(cursorFailureText(error)));
        return;
    }
    selectPreviousNode();
    prepare();
    markPointsStale();
}

void TcgCurveCursor::onCurveEdited()
{
    if (!isEditable())
        return;
    try {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = currentResult(false);
        if (auto *curve = result ? dynamic_cast<GainCurve *>(result->curve().data()) : nullptr)
            curve->clear();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 keeps its nodes: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

void TcgCurveCursor::addNode()
{
    if (!isEditable())
        return;
    try {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        auto *curve = result ? dynamic_cast<GainCurve *>(result->curve().data()) : nullptr;
        if (!curve)
            return;
        if (curve->points().isEmpty())
            result->addPointAtIndex(0, 0.0);
        const int appended = curve->appendPoint();
        // The selection counts the shown nodes, which start with the curve's.
        setSelectedNode(appended);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 adds no node: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

double TcgCurveCursor::samplesPerPixel() const
{
    const ViewGeometry &shown = view()->geometry();
    const int extent = view()->isHorizontalLayout() ? shown.width : shown.height;
    const double count = double(view()->dataMapping().sampleCount);
    return extent > 0 ? std::max(1.0, count / double(extent)) : 1.0;
}

void TcgCurveCursor::step(int steps, int side)
{
    const int m = view()->layoutMode();
    const int samples = tcgcurvecursor::truncatedInt(steps * samplesPerPixel());
    if (m == 0 || m == 1) {
        if (side == 1)
            shiftSelectedNodeSample(samples);
        else
            shiftSelectedNodeValue(-steps);
    } else if (m == 2 || m == 3) {
        if (side == 1)
            shiftSelectedNodeValue(steps);
        else
            shiftSelectedNodeSample(samples);
    }
}

void TcgCurveCursor::dragTo(int &, int x, int y, int part)
{
    const ViewGeometry &shown = view()->geometry();
    if (!shown.canvas || shown.width <= 0 || shown.height <= 0)
        return;
    try {
        x = std::max(0, std::min(x, shown.width));
        y = std::max(0, std::min(y, shown.height));
        view()->mirrorPixel(x, y);
        setSelectedNode(part);
        const int node = selectedNode();
        if (node < 0 || node >= nodePoints().size())
            return;
        float low1 = 0.0f;
        float high1 = 0.0f;
        float low2 = 0.0f;
        float high2 = 0.0f;
        horizontalRange(low1, high1);
        verticalRange(low2, high2);
        const double value1 = low1 + (double(high1) - low1) * x / shown.width;
        const double value2 = low2 + (double(high2) - low2) * y / shown.height;
        double start = 0.0;
        double end = 0.0;
        unsigned count = 0;
        int nodeSample = 0;
        {
            ParamLocker locker;
            DataProcessingNode *processing = processingNode();
            if (!processing)
                return;
            start = processing->source()->startPosition();
            end = processing->source()->endPosition();
            count = processing->source()->sampleCount();
            const QSharedPointer<ProcessingResult> result = processing->result(int(sourceIndex()));
            const int position = selectedPosition();
            if (!result || position < 0 || position >= result->curvePoints().size())
                return;
            nodeSample = result->curvePoints().at(position).sampleIndex;
        }
        const AxisPair &axes = view()->cursorManager().cursorsAxes();
        const int kind1 = axes.first() ? int(axes.first()->kind()) : -1;
        const int kind2 = axes.second() ? int(axes.second()->kind()) : -1;
        const QPoint pixel = nodePoints().at(node);
        if (kind1 == MetalPathAxisKind || kind2 == AmplitudeAxisKind) {
            shiftSelectedNodeSample(sampleIndexOf(value1, start, end, count) - nodeSample);
            if (pixel.y() < shown.height - y)
                shiftSelectedNodeValue(-dragValueSteps);
            else if (pixel.y() > shown.height - y)
                shiftSelectedNodeValue(dragValueSteps);
        } else if (kind1 == AmplitudeAxisKind || kind2 == MetalPathAxisKind) {
            shiftSelectedNodeSample(sampleIndexOf(value2, start, end, count) - nodeSample);
            if (pixel.x() < x)
                shiftSelectedNodeValue(dragValueSteps);
            else if (pixel.x() > x)
                shiftSelectedNodeValue(-dragValueSteps);
        } else {
            logError(QString::fromLatin1(dragAxesText)
                         .arg(id(), view()->viewKey(), hmi::param::enumValueName<TenWayChoice>(MetalPathAxisKind),
                              hmi::param::enumValueName<TenWayChoice>(AmplitudeAxisKind),
                              hmi::param::enumValueName<TenWayChoice>(kind1),
                              hmi::param::enumValueName<TenWayChoice>(kind2)));
        }
    } catch (const std::exception &error) {
        logError(cursorFailureText(error) + QLatin1String(dragFailedText));
    }
}

void TcgCurveCursor::addPointFromGate()
{
    LayerProperties *gate = nullptr;
    try {
        ParamLocker locker;
        gate = findGateLayer();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 finds no gate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    if (!gate) {
        logInfo(QStringLiteral("TCG curve %1 of view %2 has no gate to calibrate on").arg(id(), view()->viewKey()));
        return;
    }
    calibrateFromGate(gate);
}

void TcgCurveCursor::stopCalibration(const QString &why)
{
    m_calibrationTimer->stop();
    logWarning(QStringLiteral("TCG curve %1 of view %2 stops its calibration: %3").arg(id(), view()->viewKey(), why));
}

void TcgCurveCursor::calibrateFromGate(LayerProperties *gateLayer)
{
    if (!gateLayer || !isEditable())
        return;
    try {
        ParamLocker locker;
        if (!gateLayer->peakFound()->value())
            return;
        m_referenceGate = gateLayer;
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        BoundedCursorParams *peak = gateLayer->currentPeak();
        if (!result || !peak)
            return;
        const int s = peak->sampleIndex()->value();
        const double a0 = std::fabs(peak->amplitude()->value());
        if (!(a0 > 0.0) || !(m_referenceAmplitude > 0.0) || !std::isfinite(a0)) {
            stopCalibration(QStringLiteral("the echo (%1 %) or the reference (%2 %) is not above 0")
                                .arg(a0)
                                .arg(m_referenceAmplitude));
            return;
        }
        const double g0 = Curve::interpolateAt(result->curvePoints(), s);
        const double target = tcgcurvecursor::decibels(m_referenceAmplitude / a0) + g0;
        if (!std::isfinite(target)) {
            stopCalibration(QStringLiteral("the gain for the echo of %1 % is not finite").arg(a0));
            return;
        }
        if (result->curvePoints().isEmpty())
            result->addPointAtIndex(0, target);
        m_stepGains[0] = g0;
        m_stepAmplitudes[0] = a0;
        setCalibrationGain(s, target, 1);
        if (!result->isDerived())
            result->postChange();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 does not calibrate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void TcgCurveCursor::setCalibrationGain(int sample, double gain, unsigned step)
{
    if (step >= m_stepGains.size())
        return;
    m_calibrationStep = step;
    m_calibrationSample = sample;
    m_stepGains[step] = gain;
    try {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        if (result)
            setSelectedNode(result->addPointAtIndex(sample, gain));
        markPointsStale();
        if (step <= 2) {
            InspectionConfig *inspection = view()->fileNode()->configRoot()->inspection();
            const double cycle = inspection->acquisitionCycleTime()->variantValue().toDouble();
            const int d = tcgcurvecursor::truncatedInt(cycle / microsecondsPerTick + tickRounding);
            m_calibrationTimer->start(std::max(d, shortestWait) * 2);
        }
    } catch (const std::exception &error) {
        m_calibrationTimer->stop();
        logError(QStringLiteral("TCG curve %1 of view %2 does not write its calibration: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void TcgCurveCursor::calibrationStepDue()
{
    const unsigned i = m_calibrationStep;
    if (!m_referenceGate || i == 0 || i >= m_stepGains.size())
        return;
    try {
        ParamLocker locker;
        if (!m_referenceGate->peakFound()->value())
            return;
        BoundedCursorParams *peak = m_referenceGate->currentPeak();
        if (!peak)
            return;
        m_stepAmplitudes[i] = std::fabs(peak->amplitude()->value());
        const double ai = m_stepAmplitudes[i];
        const double before = m_stepAmplitudes[i - 1];
        const double da = ai - before;
        if (da == 0.0)
            return;
        const double dg = m_stepGains[i] - m_stepGains[i - 1];
        if (std::fabs(dg) <= smallestGainChange)
            return;
        if (!(ai > 0.0) || !(before > 0.0) || !(m_referenceAmplitude > 0.0) || !std::isfinite(ai)) {
            stopCalibration(QStringLiteral("the echo (%1 %) or the reference (%2 %) is not above 0")
                                .arg(ai)
                                .arg(m_referenceAmplitude));
            return;
        }
        const double e = m_referenceAmplitude - before;
        double u = 0.0;
        if (e > 0.0 && da < 0.0)
            u = smallestGainChange;
        else if (e < 0.0 && da > 0.0)
            u = stepBack;
        else
            u = tcgcurvecursor::decibels(ai / before) / dg * tcgcurvecursor::decibels(m_referenceAmplitude / ai);
        const double gain = m_stepGains[i] + u;
        if (!std::isfinite(gain)) {
            stopCalibration(QStringLiteral("the corrected gain is not finite"));
            return;
        }
        setCalibrationGain(m_calibrationSample, gain, i + 1);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 ends its calibration: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

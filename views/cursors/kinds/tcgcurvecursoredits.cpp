// The edits of the TCG curve's nodes: keyboard steps, drags, additions,
// deletion and clearing.
#include "views/cursors/cursorfailuretext.h"
#include "views/cursors/kinds/tcgcurvecursor.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/layeraxis.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/gaincurve.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingresult.h"
#include "config/processing/sampleaxis.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include "support/logging.h"

#include <algorithm>

using hmi::param::ParamLocker;

// The selection counts shown nodes, while the edits need positions in the curve: with stored
// positions 2, 3 and 4, a selection of 1 means curve node 3. A selection outside the stored
// positions counts as none.
int TcgCurveCursor::selectedPosition()
{
    const int node = selectedNode();
    return node >= 0 && node < m_nodePositions.size() ? m_nodePositions.at(node) : -1;
}

void TcgCurveCursor::shiftSelectedNodeValue(int delta)
{
    shiftSelectedNode(&ProcessingResult::nudgeValue, delta, "gain");
}

void TcgCurveCursor::shiftSelectedNodeSample(int delta)
{
    shiftSelectedNode(&ProcessingResult::nudgeIndex, delta, "sample");
}

// Both nudges share the checks, the lock and the failure report; the member pointer picks what
// moves. The delta is relative, so callers with an absolute target subtract the present value
// first.
void TcgCurveCursor::shiftSelectedNode(void (ProcessingResult::*nudge)(int, int), int delta, const char *what)
{
    const int position = selectedPosition();
    if (position < 0 || !isEditable())
        return;
    try {
        ParamLocker locker;
        // The mode is read under the lock, as tcgMode requires, and a curve in another mode than
        // Points keeps its nodes.
        if (tcgMode() != int(GainCurveAxis::Mode::Points))
            return;
        // A nudge creates no result for a beam that has none, as there would be no node to move.
        if (const QSharedPointer<ProcessingResult> result = currentResult(false))
            (result.data()->*nudge)(position, delta);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 keeps the %3 of node %4: %5")
                     .arg(id(), view()->viewKey(), QLatin1String(what))
                     .arg(position)
                     .arg(cursorFailureText(error)));
    }
    // Reached after a failure too, so that the drawn points do not outlive a change that was made
    // before the exception.
    markPointsStale();
}

// The selection changes only after the node has left the curve; a missing result or a failure
// returns early and keeps it.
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
    // Removing a node moves the later ones down by one: after node 2 goes, the former node 3 is
    // node 2. The stored positions are then out of date, so the selection moves first and the
    // points are prepared at once.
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
        // Only a GainCurve is cleared; a beam without a result, or with another type of curve, is
        // left alone.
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
        // Unlike clearing and nudging, adding creates the result when the beam has none.
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        auto *curve = result ? dynamic_cast<GainCurve *>(result->curve().data()) : nullptr;
        if (!curve)
            return;
        // An empty curve thus ends up with two nodes: one of 0 dB at sample 0 and the appended
        // one.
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

// With 5000 samples over 800 pixels a pixel spans 6.25 samples; 400 samples over 800 pixels give
// 1, not 0.5, so that a keyboard step moves at least one sample. A view without extent also gives
// 1.
double TcgCurveCursor::samplesPerPixel() const
{
    const ViewGeometry &shown = view()->geometry();
    const int extent = view()->isHorizontalLayout() ? shown.width : shown.height;
    const double count = double(view()->dataMapping().sampleCount);
    return extent > 0 ? std::max(1.0, count / double(extent)) : 1.0;
}

// The layout decides which side moves what: in modes 0 and 1 side 1 moves the sample, in modes 2
// and 3 it moves the gain. Any other mode moves nothing.
void TcgCurveCursor::step(int steps, int side)
{
    const int m = view()->layoutMode();
    // The product is truncated towards zero: at 6.25 samples a pixel, one step moves 6 samples and
    // three move 18.
    const int samples = truncatedInt(steps * samplesPerPixel());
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

// Turns the mouse position into relative nudges of the grabbed node, the sample by its full
// distance and the gain by a fixed amount per call, so that the gain follows the mouse over
// several calls.
void TcgCurveCursor::dragTo(int &, int x, int y, int part)
{
    const ViewGeometry &shown = view()->geometry();
    if (!shown.canvas || shown.width <= 0 || shown.height <= 0)
        return;
    try {
        // A mouse dragged out of the view counts as being on its edge. This comes before the
        // mirroring, which changes x and y in place.
        x = std::max(0, std::min(x, shown.width));
        y = std::max(0, std::min(y, shown.height));
        view()->mirrorPixel(x, y);
        // The part is the index of the shown node; the selection is read back and range-checked
        // because it indexes nodePoints below.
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
        // Linear between the range's ends: for 0 to 50 over 500 pixels, x = 100 gives 10. The
        // early return above rules out a division by zero.
        const double value1 = low1 + (double(high1) - low1) * x / shown.width;
        const double value2 = low2 + (double(high2) - low2) * y / shown.height;
        double start = 0.0;
        double end = 0.0;
        unsigned count = 0;
        int nodeSample = 0;
        {
            // The scan's values are copied within this block, so the lock is released before the
            // nudges, which take it themselves.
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
        // A copy taken before the sample moves, since that nudge marks the points stale while the
        // pixel is still needed to choose the gain's direction.
        const QPoint pixel = nodePoints().at(node);
        if (kind1 == MetalPathAxisKind || kind2 == AmplitudeAxisKind) {
            // The nudge wants a distance: a mouse at sample 1200 and a node at 1150 give 50.
            shiftSelectedNodeSample(truncatedInt(double(sampleIndexOf(value1, start, end, count)) - nodeSample));
            // The mouse is counted from the opposite edge here: at height 400 and y = 250 it
            // stands at 150, so a node at y = 100 loses two gain steps. On equality the gain
            // stays.
            if (pixel.y() < shown.height - y)
                shiftSelectedNodeValue(-dragValueSteps);
            else if (pixel.y() > shown.height - y)
                shiftSelectedNodeValue(dragValueSteps);
        } else if (kind1 == AmplitudeAxisKind || kind2 == MetalPathAxisKind) {
            // The same with the axes exchanged: the sample comes from the vertical value, and the
            // gain rises while the node lies left of the mouse.
            shiftSelectedNodeSample(truncatedInt(double(sampleIndexOf(value2, start, end, count)) - nodeSample));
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

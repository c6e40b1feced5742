/*
 * Draws a fitted curve and its sub-curves over an A-scan and measures incoming samples against
 * them. The curve belongs to a processing result and is looked up anew through currentCurve()
 * under the parameter lock. Edits, recomputation and gain changes mark the points stale; the next
 * draw() then runs prepare(), which refreshes the curve, counts its sub-curves and maps the nodes,
 * before colours and polylines are built. Separately, onViewEvent() takes the lowest curve as
 * threshold, lets findEcho() search the block for the strongest echo relative to the main curve,
 * and publishes its peak and the start of its run.
 */
#include "views/cursors/kinds/subcurvecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/framework/hview.h"
#include "views/framework/renderstagekind.h"
#include "views/types/hviewalpha.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/interfacepalette.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QMap>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using hmi::param::ParamLocker;

namespace {

// Takes no lock itself: prepare(), draw() and the measuring methods hold the parameter lock while
// they use what it returns.
hmi::param::Param *scanElementOf(const HView &view)
{
    return view.fileNode()->configRoot()->scans()->child(view.scanKey());
}

// Throws when the child is not a leaf instead of answering 0, which would pass for a real gain or
// sample count; the exception ends in the log line of the method that asked.
double scanMemberNumber(const HView &view, const char *name)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(scanElementOf(view)->child(QLatin1String(name)));
    if (!leaf)
        throw HException(
            QStringLiteral("the scan of view %1 has no number %2").arg(view.viewKey(), QLatin1String(name)),
            HException::MissingObject);
    return leaf->variantValue().toDouble();
}

// The value of a per-sample vector, or nothing outside it.
bool valueAt(const QVector<double> &values, int index, double &value)
{
    if (index < 0 || index >= values.size())
        return false;
    value = values[index];
    return true;
}

// The index is 64 bits wide so that the sum of index and offset cannot wrap, and it is tested
// before the cast, which would turn -1 into 4294967295.
bool sampleAt(const SampleBlock &samples, qint64 index, qint16 &value)
{
    if (index < 0 || index >= qint64(samples.count()))
        return false;
    value = samples.sample(quint32(index));
    return true;
}

// A ratio as the published readings take it: truncated to an integer and
// then to 16 bits.
qint16 truncatedRatio(double ratio)
{
    // The clamp comes before the cast because converting a double outside the range of the integer
    // type is undefined. Truncation goes towards zero: 3.9 becomes 3 and -3.9 becomes -3.
    const double clamped = std::max(-2147483648.0, std::min(2147483647.0, std::trunc(ratio)));
    return qint16(qint32(clamped));
}

} // namespace

const QColor SubCurveCursor::firstLevelColour(Qt::red);
const QColor SubCurveCursor::secondLevelColour(255, 128, 0);
const QColor SubCurveCursor::thirdLevelColour(Qt::yellow);

SubCurveCursor::SubCurveCursor(int layerId, HView *view, const AxisPair &axes, int kind)
    : CurveCursor(layerId, view, axes, kind)
    , m_subCurveColours{firstLevelColour, secondLevelColour, thirdLevelColour}
{
    // amplitudeScale() may use both gains, so a change of either makes the stored pixels stale. A
    // scan without them costs only this link: the exception stops here and the cursor is still
    // constructed. SLOT() turns the name into text, so the compiler does not notice a renamed
    // slot.
    try {
        ParamLocker locker;
        hmi::param::Param *scan = scanElementOf(*view);
        scan->child(QStringLiteral("gain"))->connectAffected(this, SLOT(markPointsStale()));
        scan->child(QStringLiteral("gainRef"))->connectAffected(this, SLOT(markPointsStale()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("Curve %1 of view %2 does not follow the scan's gain: %3")
                       .arg(id(), view->viewKey(), cursorFailureText(error)));
    }
}

SubCurveCursor::~SubCurveCursor()
{
    removeLinkedReadings();
}

bool SubCurveCursor::isEditable() const
{
    if (!isShown() || !processingNode())
        return false;
    ParamLocker locker;
    // Once the file holds acquisition data, edits are refused, and onCurveEdited() then returns
    // without posting a change.
    return !view()->fileNode()->hasAcquisitionData();
}

void SubCurveCursor::onCurveEdited()
{
    if (!isEditable())
        return;
    try {
        ParamLocker locker;
        if (const QSharedPointer<ProcessingResult> result = currentResult())
            result->postChange();
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 does not follow its edit: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    // Outside the try block, so that the next draw refreshes the curve even when the change could
    // not be posted.
    markPointsStale();
}

QSharedPointer<ProcessingResult> SubCurveCursor::recomputeCurve(int index)
{
    // Marked before the lookup, so the points count as stale even when there is no processing node
    // and the answer is a null pointer.
    markPointsStale();
    ParamLocker locker;
    DataProcessingNode *node = processingNode();
    return node ? node->recomputeResult(index) : QSharedPointer<ProcessingResult>();
}

double SubCurveCursor::amplitudeScale() const
{
    double scale = double(view()->dataMapping().levelFullScale) * unitScale;
    // The difference of the gains is in decibels of amplitude: a gain of 26 against a reference of
    // 20 gives 10^(6/20), so the curve is drawn about twice as high.
    if (m_referenceCorrection)
        scale *= std::pow(10.0, (scanGain() - scanMemberNumber(*view(), "gainRef")) / 20.0);
    return scale;
}

QColor SubCurveCursor::mainCurveColour(int palette)
{
    if (palette == LightInterfacePalette)
        return QColor(Qt::white);
    if (palette == DarkInterfacePalette)
        return QColor(Qt::black);
    // Reached for other palette values too, such as the -1 that draw() passes when it finds no
    // preferences; the colour has alpha 0.
    return QColor(0, 0, 0, 0);
}

QPoint SubCurveCursor::pixelOf(int sampleIndex, double level) const
{
    const auto *aScan = dynamic_cast<const HViewAlpha *>(view());
    // Non-finite levels must be caught before the clamp: std::min would turn a NaN into
    // 2147483647, and the point would land at the top level instead of being dropped.
    if (!aScan || !std::isfinite(level))
        return unmapped;
    // Truncated as a level, kept within the levels an int holds.
    const double clamped = std::max(-2147483648.0, std::min(2147483647.0, std::trunc(level)));
    return aScan->samplePixel(sampleIndex, int(clamped));
}

QVector<QPoint> SubCurveCursor::curvePixelPoints(const QList<CurvePoint> &points, const FittedCurve &curve,
                                                 double scale) const
{
    QVector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const CurvePoint &point : points) {
        const QPoint pixel = pixelOf(point.sampleIndex, curve.stepFactorAt(point.sampleIndex) * point.value * scale);
        // Points without a pixel are left out, so the result can be shorter than the list, and
        // entry i need not belong to point i.
        if (pixel != unmapped)
            pixels.append(pixel);
    }
    return pixels;
}

QVector<QPoint> SubCurveCursor::sampledPolyline(const QList<CurvePoint> &points, const QVector<double> &values,
                                                const FittedCurve &curve, int divisor, double scale) const
{
    QVector<QPoint> pixels;
    if (points.isEmpty())
        return pixels;
    QList<int> nodes;
    for (const CurvePoint &point : points)
        nodes.append(point.sampleIndex);
    // The first and last entries are taken as the ends of the range, so the points have to come in
    // ascending order of sample index.
    const int first = std::max(0, nodes.first());
    const int last = lastSampleIndex(nodes);
    const QList<int> &splits = curve.stepIndexes();
    const QVector<int> indexes = polylineIndexes(nodes, splits, values.size(), divisor, first, last);
    pixels.reserve(indexes.size());
    for (int i : indexes) {
        double value = 0.0;
        // The indexes are limited by the nodes and the sample count, not by the length of the
        // values, so the bounds test is needed here. Negative values are skipped, and the line
        // joins their neighbours.
        if (!valueAt(values, i, value) || value < 0.0)
            continue;
        const QPoint pixel = pixelOf(i, splitFactorAt(splits, FittedCurve::stepFactor(), i) * value * scale);
        if (pixel != unmapped)
            pixels.append(pixel);
    }
    return pixels;
}

void SubCurveCursor::prepare()
{
    // Cleared first, so that a hidden cursor, a missing curve or a failure below leaves no nodes
    // of an earlier state on the view.
    clearPoints();
    if (!isShown())
        return;
    try {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = currentResult();
        FittedCurve *curve = currentCurve();
        if (!curve)
            return;
        setDashed(result->isDerived());
        // The refresh is limited to stale points, and the sub-curves are counted after it so that
        // the number fits the refreshed curve.
        if (arePointsStale()) {
            curve->refreshAll();
            m_subCurveCount = quint8(curve->channelCount());
        }
        const QVector<QPoint> nodes = curvePixelPoints(curve->points(), *curve, amplitudeScale());
        setCurvePoints(nodes);
        setNodePoints(nodes);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 cannot place its nodes: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    const int count = nodePoints().size();
    // The selection must stay a valid node index after the list has shrunk: a selected node 5 with
    // three nodes left becomes 2, and with none left 0.
    setSelectedNode(count == 0 ? 0 : std::max(0, std::min(selectedNode(), count - 1)));
}

void SubCurveCursor::draw(QPainter *painter)
{
    if (arePointsStale())
        prepare();
    // Follows prepare(), because it collects one level for each of the m_subCurveCount sub-curves
    // counted there.
    recolourSubCurves();
    const QRect target = painter->viewport();
    // A quarter of the longer side gives roughly one sample for every four pixels: 200 for an area
    // of 800 by 400.
    const int divisor = std::max(target.width(), target.height()) / 4;
    struct Drawn
    {
        QVector<QPoint> nodes;
        QVector<QPoint> polyline;
        QColor colour;
    };
    // Pixels and colours are collected here under the parameter lock; the painting at the end
    // works on these copies after the lock is released.
    QVector<Drawn> curves;
    try {
        ParamLocker locker;
        hmi::param::Param *root = hmi::param::ParamSys::rootNode();
        const auto *preferences = root && root->hasChild(QStringLiteral("prefs"))
            ? dynamic_cast<const PreferencesBase *>(root->child(QStringLiteral("prefs")))
            : nullptr;
        const QColor mainColour = mainCurveColour(preferences ? preferences->uiPalette()->integerValue() : -1);
        const QSharedPointer<ProcessingResult> result = currentResult();
        FittedCurve *curve = currentCurve();
        // Without main nodes the sub-curves are not drawn either.
        if (!curve || curve->points().isEmpty())
            return;
        setDashed(result->isDerived());
        const double scale = amplitudeScale();
        curves.append({curvePixelPoints(curve->points(), *curve, scale),
                       sampledPolyline(curve->points(), curve->fittedValues(), *curve, divisor, scale), mainColour});
        // Both limits are needed: the stored count dates from the last refresh, and the curve may
        // have fewer sub-curves by now.
        for (int j = 0; j < m_subCurveCount && j < curve->channelCount(); ++j) {
            const CurvePointList &points = curve->channelPoints(j);
            if (points.isEmpty())
                continue;
            curves.append({curvePixelPoints(points, *curve, scale),
                           sampledPolyline(points, curve->channelValues(j), *curve, divisor, scale),
                           j < m_subCurveColours.size() ? m_subCurveColours[j] : mainColour});
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 cannot draw its curves: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // The main curve was appended first, so index 0 is the one entry that can be drawn as
    // selected.
    for (int i = 0; i < curves.size(); ++i)
        drawIfShown(painter, curves[i].nodes, i == 0 && isSelected(), curves[i].colour, &curves[i].polyline);
}

int SubCurveCursor::sampleCount() const
{
    const double count = scanMemberNumber(*view(), "amplitudesPerBeamPulser");
    // A NaN, infinite, zero or negative number counts as no samples, and a number too large for an
    // int is cut to the largest int before the cast.
    return std::isfinite(count) && count > 0.0 ? int(std::min(count, double(std::numeric_limits<int>::max()))) : 0;
}

double SubCurveCursor::scanGain() const
{
    return scanMemberNumber(*view(), "gain");
}

int SubCurveCursor::lastSampleIndex(const QList<int> &pointIndexes) const
{
    const int last = pointIndexes.isEmpty() ? 0 : pointIndexes.last();
    // With 500 samples and a last point at 600 this gives 499. Without samples it gives -1, which
    // makes the range empty, so no polyline is built.
    return std::min(sampleCount() - 1, last);
}

QSharedPointer<ProcessingResult> SubCurveCursor::currentResult() const
{
    DataProcessingNode *node = processingNode();
    return node ? node->result(int(sourceIndex())) : QSharedPointer<ProcessingResult>();
}

FittedCurve *SubCurveCursor::currentCurve() const
{
    const QSharedPointer<ProcessingResult> result = currentResult();
    // The pointer carries no ownership: the local shared pointer ends with this method, so the
    // curve lasts only while the result is held elsewhere. The callers here take the parameter
    // lock before asking and drop the pointer with it.
    return result ? dynamic_cast<FittedCurve *>(result->curve().data()) : nullptr;
}

double SubCurveCursor::splitFactorAt(const QList<int> &splits, double stepFactor, int index)
{
    double factor = 1.0;
    for (int split : splits) {
        // A split counts from its own sample on. With splits at 100 and 200 and a step factor of
        // 2, index 99 gives 1, index 150 gives 2 and index 200 gives 4; the order of the list does
        // not matter.
        if (split <= index)
            factor *= stepFactor;
    }
    return factor;
}

double SubCurveCursor::relativeAmplitude(double ratio, double gain)
{
    // The ratio loses its fraction first, so one below 1 yields 0. The gain is then taken out as
    // decibels: a gain of 20 leaves a tenth.
    return truncatedRatio(ratio) * percentOfSample / fullScale * std::pow(10.0, -gain / 20.0) * referenceLevel;
}

// A missing curve, an index outside the samples or the curve, and a failure all answer 0.0, so a
// caller cannot tell them from a sample that really is 0.
double SubCurveCursor::amplitudeRelativeToCurve(const SampleBlock &samples, int index, int offset)
{
    try {
        ParamLocker locker;
        FittedCurve *curve = currentCurve();
        if (!curve || curve->polylineUpTo(sampleCount()).isEmpty())
            return 0.0;
        qint16 sample = 0;
        double main = 0.0;
        if (!sampleAt(samples, qint64(index) + offset, sample) || !valueAt(curve->fittedValues(), index, main))
            return 0.0;
        const double ratio = sample / (curve->stepFactorAt(index) * main);
        // A curve value of 0 makes the quotient infinite, or NaN when the sample is 0 too.
        if (!std::isfinite(ratio))
            return 0.0;
        return relativeAmplitude(ratio, scanGain());
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 gives no relative amplitude: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return 0.0;
    }
}

QVector<QColor> SubCurveCursor::coloursByLevel(const QVector<double> &levels, QVector<QColor> colours)
{
    QVector<int> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // For levels 0.5, 1.0 and 0.8 the order is 1, 2, 0, so sub-curve 1 gets the first colour, 2
    // the second and 0 the third. The sort is stable so that equal levels keep their index order
    // and their colours do not swap between paints.
    std::stable_sort(order.begin(), order.end(), [&levels](int a, int b) { return levels[a] > levels[b]; });
    colours.resize(levels.size());
    const QColor byRank[] = {firstLevelColour, secondLevelColour, thirdLevelColour};
    // From the fourth rank on, a sub-curve keeps the colour its slot already had.
    for (int rank = 0; rank < order.size() && rank < 3; ++rank)
        colours[order[rank]] = byRank[rank];
    return colours;
}

void SubCurveCursor::recolourSubCurves()
{
    try {
        ParamLocker locker;
        FittedCurve *curve = currentCurve();
        if (!curve)
            return;
        QVector<double> levels;
        for (int j = 0; j < m_subCurveCount; ++j)
            levels.append(curve->channelFactor(j));
        m_subCurveColours = coloursByLevel(levels, m_subCurveColours);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 cannot colour its sub-curves: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

QVector<int> SubCurveCursor::polylineIndexes(const QList<int> &nodeIndexes, const QList<int> &splits, int valueCount,
                                             int divisor, int first, int last)
{
    QVector<int> indexes;
    for (int node : nodeIndexes)
        indexes.append(node);
    // The curve jumps at a split, so the samples on both sides are taken: a split at 300 adds 299
    // and 300, and the jump shows as a steep edge instead of a slope across a whole step.
    for (int split : splits) {
        indexes.append(split - 1);
        indexes.append(split);
    }
    // A painted area under four pixels still samples the curve.
    const int step = std::max(0, valueCount) / std::max(1, divisor) + 1;
    // With 1000 values and a divisor of 200 the step is 6. The counter has 64 bits so that adding
    // the step close to the largest int does not wrap.
    for (qint64 i = first; i <= last; i += step)
        indexes.append(int(i));
    // Sorted first because std::unique removes only neighbouring duplicates, such as a node that
    // also falls on the regular step.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // Nodes and splits were added unchecked. A split right at the first index 10, for instance,
    // has added 9, which goes here.
    indexes.erase(
        std::remove_if(indexes.begin(), indexes.end(), [first, last](int i) { return i < first || i > last; }),
        indexes.end());
    return indexes;
}

// Finds, from first up to but excluding end, the sample with the highest ratio to the main curve
// among those that reach the threshold curve, along with the start of its unbroken run. If samples
// 40 to 45 reach the threshold and the ratio peaks at 43, best is 43 and runStart 40.
SubCurveCursor::Echo SubCurveCursor::findEcho(const SampleBlock &samples, int offset, const QVector<double> &mainValues,
                                              const QVector<double> &thresholdValues, const QList<int> &splits,
                                              double stepFactor, int first, int end)
{
    Echo echo;
    // The indexes whose sample and curve values exist: samples beyond the
    // block and curve entries beyond the curves lie only past the ends.
    const qint64 from = std::max<qint64>({0, first, -qint64(offset)});
    // The offset leads from a curve index to a sample index, so it shifts the limits: with 500
    // samples and an offset of 10 the search ends before 490, and with an offset of -20 it starts
    // at 20 or later.
    const qint64 to =
        std::min<qint64>({end, mainValues.size(), thresholdValues.size(), qint64(samples.count()) - offset});
    if (from >= to)
        return echo;
    const qint16 *values = samples.samples() + offset;
    const double *main = mainValues.constData();
    const double *threshold = thresholdValues.constData();
    double factor = splitFactorAt(splits, stepFactor, int(from));
    // The splits still ahead, in order: between two of them the factor
    // holds, and the samples below the threshold are passed over in a loop
    // of their own.
    QVarLengthArray<qint64, 8> ahead;
    // Splits at or before the start are already in the factor from splitFactorAt(); taking only
    // later ones keeps them from being multiplied in twice.
    for (int split : splits) {
        if (split > from)
            ahead.append(split);
    }
    // The walk below looks only at the next entry, so the splits have to ascend.
    std::sort(ahead.begin(), ahead.end());
    const double scale = fullScale * levelScale;
    int run = -1;
    int nextSplit = 0;
    qint64 j = from;
    while (j < to) {
        // A loop and not a single test, so that a split listed twice multiplies the factor twice,
        // as in splitFactorAt().
        while (nextSplit < ahead.size() && ahead[nextSplit] <= j) {
            factor *= stepFactor;
            ++nextSplit;
        }
        const qint64 stop = nextSplit < ahead.size() ? std::min(to, ahead[nextSplit]) : to;
        const double level = factor * scale;
        while (j < stop) {
            // v below the rounded level, without rounding a level that may
            // not fit an int.
            const qint64 below = j;
            // For a sample of 100, a level of 100.5 rounds to 101 and the sample is passed over,
            // while a level of 100.4 rounds to 100 and the sample counts as reaching it.
            while (j < stop && threshold[j] * level >= values[j] + 0.5)
                ++j;
            // One sample below the threshold ends the run. Crossing a split does not, so an echo
            // can extend over the jump.
            if (j > below)
                run = -1;
            // At the stop the factor may be due for a change, or the range may be over, so the
            // sample there must not be read with the present level.
            if (j == stop)
                break;
            const qint16 v = values[j];
            // The curve value enters without the full scale, so a sample level with the main curve
            // gives fullScale * levelScale and not 1; relativeAmplitude() divides by fullScale
            // later.
            const double ratio = v / (main[j] * factor);
            if (!std::isfinite(ratio)) {
                run = -1;
            } else {
                if (run < 0)
                    run = int(j);
                // The strict comparison keeps the earliest of several equal peaks.
                if (!echo.found || ratio > echo.ratio) {
                    echo.found = true;
                    echo.ratio = ratio;
                    echo.best = int(j);
                    echo.runStart = run;
                }
            }
            ++j;
        }
    }
    return echo;
}

void SubCurveCursor::publishInvalid()
{
    // The flag false stands for the peak and true for the start of the run, as in onViewEvent().
    // Both are withdrawn together, so one cannot outlive the other.
    reportFoundIndexes(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
    reportFoundIndexes(true, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
}

void SubCurveCursor::onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int)
{
    // Done before the stage test, so the offset also follows events that are not measured.
    updateSyncOffset(blocks);
    if (renderMode != DecoderStageKind)
        return;
    Echo echo;
    int beam = 0;
    int indexStep = 0;
    int scanStep = 0;
    double gain = 0.0;
    const int offset = isOffsetSuppressed() ? 0 : syncOffset();
    try {
        ParamLocker locker;
        FittedCurve *curve = currentCurve();
        if (!curve)
            return;
        const CurvePointList points = curve->polylineUpTo(sampleCount());
        if (points.isEmpty() || blocks.isEmpty() || blocks.first().count() == 0) {
            publishInvalid();
            return;
        }
        // The lowest curve is the threshold: the main curve stands at the
        // reference level, each sub-curve at its own.
        QMap<double, const QVector<double> *> byLevel;
        // The map sorts by level, so its first entry is the lowest curve: with factors 0.5 and 2
        // that is the first sub-curve, with factors above 1 the main curve. A sub-curve of factor
        // 1 replaces the main curve under the same key. The pointers lead into the curve and are
        // used only while the lock is held.
        byLevel.insert(referenceLevel, &curve->fittedValues());
        for (int j = 0; j < curve->channelCount(); ++j)
            byLevel.insert(curve->channelFactor(j) * referenceLevel, &curve->channelValues(j));
        // findEcho() excludes its end, so with a last point at 400 the search stops at 399.
        const int end = std::min(sampleCount(), points.last().sampleIndex);
        echo = findEcho(blocks.first(), offset, curve->fittedValues(), *byLevel.first(), curve->stepIndexes(),
                        FittedCurve::stepFactor(), points.first().sampleIndex, end);
        auto *source = dynamic_cast<LayerProperties *>(view()->dataSourceNode());
        // Without a data source layer or its first point, the beam and both steps are reported as
        // 0.
        if (CursorMeasurements *point = source ? source->point(0) : nullptr) {
            beam = point->beamIndex()->integerValue();
            indexStep = point->indexStep()->integerValue();
            scanStep = point->scanStep()->integerValue();
        }
        gain = scanGain();
    } catch (const std::exception &error) {
        logError(QStringLiteral("Curve %1 of view %2 measures nothing: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // The highest ratio can still be zero or negative when the threshold lies that low; such a
    // sample is not an echo.
    if (!echo.found || echo.ratio <= 0.0) {
        publishInvalid();
        return;
    }
    const SampleBlock &samples = blocks.first();
    // No bounds test is needed, because findEcho() returns only indexes whose sample, offset
    // included, lies within the block.
    const auto percentAt = [&](int j) { return samples.sample(quint32(j + offset)) * percentOfSample / fullScale; };
    reportFoundIndexes(false, true, nullptr, echo.best, beam, indexStep, scanStep, percentAt(echo.best),
                       relativeAmplitude(echo.ratio, gain));
    // The start of the run is reported with its own height but with a relative amplitude of 0.0,
    // as the ratio belongs to the peak.
    reportFoundIndexes(true, true, nullptr, echo.runStart, beam, indexStep, scanStep, percentAt(echo.runStart), 0.0);
}

void SubCurveCursor::clearPoints()
{
    setCurvePoints({});
    setNodePoints({});
}

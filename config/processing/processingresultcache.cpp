/*
 * Keeps a map from beam index to result, in which the real curves are the data and the derived
 * ones are disposable blends of them. Turning interpolation on walks the real curves in ascending
 * beam order and fills the gaps between them; turning it off drops the derived ones. Removing or
 * re-indexing real curves therefore goes through off, change, on, while a derived curve that
 * becomes real re-links just the runs beside it. Saving writes real curves alone, and a read that
 * reaches its end builds the derived ones again from what it loaded.
 */
#include "config/processing/processingresultcache.h"

#include "config/processing/curve.h"
#include "config/processing/curvefactory.h"
#include "config/processing/curvepointxml.h"
#include "config/processing/processingresult.h"
#include "config/processing/sampleaxis.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QDomDocument>
#include <QDomElement>

#include <algorithm>

namespace processingresultcache {

const QString kIndexAttribute = QStringLiteral("beam");
// Children of this tag carry no curve and are passed over.
const QString kPassedOverTag = QStringLiteral("annotation");

} // namespace processingresultcache

// The listener is kept as a plain pointer that is handed to each curve made here and is not
// deleted with the cache, so it must stay alive for as long as the cache makes curves.
ProcessingResultCache::ProcessingResultCache(const QSharedPointer<SampleAxis> &source,
                                             const QSharedPointer<CurveFactory> &factory, CurveListener *listener)
    : m_source(source)
    , m_factory(factory)
    , m_listener(listener)
{
}

ProcessingResultCache::~ProcessingResultCache() = default;

const QString &ProcessingResultCache::indexAttribute()
{
    return processingresultcache::kIndexAttribute;
}

bool ProcessingResultCache::contains(int index) const
{
    // The map's key is unsigned, so a negative index is turned away first; -1 would otherwise be
    // looked up as 4294967295.
    return index >= 0 && m_results.contains(unsigned(index));
}

QSharedPointer<ProcessingResult> ProcessingResultCache::value(int index) const
{
    return index >= 0 ? m_results.value(unsigned(index)) : QSharedPointer<ProcessingResult>();
}

QSharedPointer<Curve> ProcessingResultCache::resultData(int index) const
{
    return m_results.value(unsigned(index))->curve();
}

QList<int> ProcessingResultCache::keys() const
{
    QList<int> keys;
    keys.reserve(m_results.size());
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it)
        keys.append(int(it.key()));
    return keys;
}

bool ProcessingResultCache::allEmpty() const
{
    // Derived curves count here too, and a cache without results answers true.
    return std::all_of(m_results.cbegin(), m_results.cend(),
                       [](const QSharedPointer<ProcessingResult> &r) { return r->curvePoints().isEmpty(); });
}

QSharedPointer<ProcessingResult> ProcessingResultCache::makeResult(int index, bool derived) const
{
    // The result is not stored yet, so that a caller can fill or link it before insert puts it
    // into the map.
    return QSharedPointer<ProcessingResult>::create(m_factory->createCurve(index, m_source, m_listener), derived);
}

void ProcessingResultCache::insert(int index, const QSharedPointer<ProcessingResult> &result)
{
    remove(index);
    m_results.insert(unsigned(index), result);
}

void ProcessingResultCache::remove(int index)
{
    m_results.remove(unsigned(index));
}

void ProcessingResultCache::removeAll()
{
    // keys() returns a separate list, so removing entries does not disturb the walk.
    for (int index : keys())
        remove(index);
}

// Walks away from the index, which is not itself tested, with a step of +1 or -1 until it meets a
// real result, a gap or an index below 0, and returns the last index before that. With real
// results at 2 and 6 and derived ones between them, a start at 2 with step +1 gives 5. If the next
// entry is not derived, the starting index itself comes back.
int ProcessingResultCache::derivedRunEnd(int index, int step) const
{
    int i = index + step;
    while (i >= 0 && m_results.contains(unsigned(i))) {
        if (!m_results.value(unsigned(i))->isDerived())
            return i - step;
        i += step;
    }
    return i - step;
}

void ProcessingResultCache::updateNeighbours(int index)
{
    // The kept curve of a beam the scan lacks is no neighbour.
    if (index >= int(m_source->beamCount()))
        return;
    const int low = derivedRunEnd(index, -1);
    const int high = derivedRunEnd(index, +1);
    const QSharedPointer<ProcessingResult> centre = value(index);
    for (int i = low; i <= high; ++i) {
        if (i == index)
            continue;
        const QSharedPointer<ProcessingResult> result = m_results.value(unsigned(i));
        // A derived curve below the index has the centre above it, so the centre becomes its upper
        // neighbour, and the reverse holds on the other side. The link must be set before the
        // curve is blended again.
        result->setNeighbour(centre, i < index ? ProcessingResult::Upper : ProcessingResult::Lower);
        result->interpolate();
    }
}

// A result that is already real is left alone. A derived one changes in place, and the runs beside
// it, until now blended across this beam, must then be blended against it. The empty curve made
// for an absent index re-links nothing.
void ProcessingResultCache::makeReal(int index)
{
    if (const QSharedPointer<ProcessingResult> result = value(index)) {
        if (result->isDerived()) {
            result->makeReal();
            if (m_source->interpolationEnabled())
                updateNeighbours(index);
        }
        return;
    }
    insert(index, makeResult(index, false));
}

void ProcessingResultCache::createDerivedRange(int first, int last, const QSharedPointer<ProcessingResult> &lower,
                                               const QSharedPointer<ProcessingResult> &upper)
{
    // Both ends are included, and a first index beyond the last makes nothing, which is the case
    // between two adjacent real curves. Either neighbour may be null, for the beams before the
    // first real curve or after the last.
    for (int i = first; i <= last; ++i) {
        const QSharedPointer<ProcessingResult> result = makeResult(i, true);
        result->setNeighbour(lower, ProcessingResult::Lower);
        result->setNeighbour(upper, ProcessingResult::Upper);
        result->interpolate();
        insert(i, result);
    }
}

void ProcessingResultCache::createFromPoints(int index, const CurvePointList &points)
{
    // The result gets its points before it is stored, and then replaces whatever stood at the
    // index.
    const QSharedPointer<ProcessingResult> result = makeResult(index, false);
    for (const CurvePoint &point : points)
        result->insertPoint(point);
    insert(index, result);
}

void ProcessingResultCache::setInterpolation(bool on)
{
    if (m_interpolation == on)
        return;
    m_interpolation = on;
    if (!on) {
        // Every derived curve goes, also one made while the scan had more
        // beams than it has now.
        for (int i : keys()) {
            if (value(i)->isDerived())
                remove(i);
        }
        return;
    }
    // A real curve of a beam the scan does not have (yet) is kept for the
    // file, but blended into no derived curve and fills no gap up to it.
    const int n = int(m_source->beamCount());
    // With 8 beams and real curves at 2 and 5, the loop makes 0 to 1 from curve 2 alone and 3 to 4
    // from both, and the step after it makes 6 to 7 from curve 5 alone.
    QSharedPointer<ProcessingResult> previous;
    int previousIndex = -1;
    // The body inserts and removes entries, so the walk runs over a copy of the keys. They ascend,
    // which lets the first index at or beyond the beam count end it.
    for (int w : keys()) {
        if (w >= n)
            break;
        const QSharedPointer<ProcessingResult> result = value(w);
        if (!result || result->isDerived())
            continue;
        // An empty real curve has nothing to blend. It is removed without becoming the previous
        // one, so its beam falls into the gap that is filled next.
        if (result->curvePoints().isEmpty()) {
            remove(w);
            continue;
        }
        if (w != 0)
            createDerivedRange(previousIndex + 1, w - 1, previous, result);
        previous = result;
        previousIndex = w;
    }
    // If no real curve with points lies below the beam count, previous is still null and no
    // derived curve is made.
    if (previous && previousIndex < n - 1)
        createDerivedRange(previousIndex + 1, n - 1, previous, QSharedPointer<ProcessingResult>());
}

void ProcessingResultCache::rebuildInterpolation()
{
    // A call that does not change the state returns at once, so a rebuild has to pass through off.
    setInterpolation(false);
    setInterpolation(true);
}

void ProcessingResultCache::removeResult(int index)
{
    const QSharedPointer<ProcessingResult> result = value(index);
    if (!result || result->isDerived())
        return;
    if (!m_interpolation) {
        remove(index);
        return;
    }
    // The order matters: the old blends go first, then the real curve, and switching on again
    // fills the hole from the real curves that remain.
    setInterpolation(false);
    remove(index);
    setInterpolation(true);
}

void ProcessingResultCache::updateDerivedPoint(int index, int position)
{
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it) {
        if (int(it.key()) != index && it.value()->isDerived())
            it.value()->interpolatePoint(position);
    }
}

void ProcessingResultCache::refreshAll()
{
    hmi::param::ParamLocker locker;
    const int n = int(m_source->beamCount());
    // Curves kept for beams at or beyond the count are not reached here, while refreshRealCurves
    // goes through the whole map.
    for (int i = 0; i < n; ++i) {
        if (const QSharedPointer<ProcessingResult> result = value(i))
            result->refresh();
    }
}

void ProcessingResultCache::refreshRealCurves()
{
    for (const QSharedPointer<ProcessingResult> &result : qAsConst(m_results)) {
        if (!result->isDerived())
            result->curve()->afterLoad();
    }
}

void ProcessingResultCache::reindexPoints()
{
    hmi::param::ParamLocker locker;
    const bool derived = m_source->interpolationEnabled();
    if (m_results.isEmpty())
        return;
    // Derived curves are dropped instead of converted, and are blended anew at the end from the
    // re-indexed real ones.
    if (derived)
        setInterpolation(false);
    for (const QSharedPointer<ProcessingResult> &result : qAsConst(m_results)) {
        // Works on a copy of the list, in which positions stay and indexes change: on an axis from
        // 0 to 100, position 50 is sample 50 with 101 samples and sample 100 with 201.
        CurvePointList points = result->curvePoints();
        for (int i = points.size() - 1; i >= 0; --i)
            points[i].sampleIndex = m_source->indexOf(points.at(i).position);
        result->replacePoints(points);
    }
    if (!m_results.isEmpty() && derived)
        setInterpolation(true);
}

QDomElement ProcessingResultCache::writeXml(QDomDocument &document, const QString &name) const
{
    QDomElement element = document.createElement(name);
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it) {
        // A curve without points holds nothing to keep, and its empty list
        // would end the reading of the curves after it.
        if (it.value()->isDerived() || it.value()->curvePoints().isEmpty())
            continue;
        // The map is walked in ascending key order, so the lists are written by rising beam index.
        QDomElement list = writeCurvePointList(document, it.value()->curvePoints());
        list.setAttribute(processingresultcache::kIndexAttribute, QString::number(it.key()));
        element.appendChild(list);
    }
    return element;
}

void ProcessingResultCache::readXml(const QDomElement &element)
{
    if (element.isNull()) {
        logError(QStringLiteral("No curves to read at line %1.").arg(element.lineNumber()));
        return;
    }
    removeAll();
    // With the results gone there is no derived curve left to remove, so the flag is cleared
    // directly. It must be off for the call at the end to build anything.
    const bool interpolation = m_interpolation;
    m_interpolation = false;
    // The scan may have fewer beams while it is read than the file's curves
    // were made for (its beams follow members read later, or cannot be
    // computed at all in an invalid configuration): every curve below the
    // index limit is kept, so that the next save writes it again.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A text or comment node becomes a null element without attributes or tag name and so
        // reaches the last branch, which is why the message there takes its line from the node.
        const QDomElement child = node.toElement();
        if (child.hasAttribute(processingresultcache::kIndexAttribute)) {
            bool ok = false;
            const int index = child.attribute(processingresultcache::kIndexAttribute).toInt(&ok, 10);
            if (!ok || index < 0)
                return;
            if (index >= kIndexLimit) {
                logError(QStringLiteral("The curve of beam %1 at line %2 is beyond the last beam index %3; "
                                        "the curves after it are not read.")
                             .arg(index)
                             .arg(child.lineNumber())
                             .arg(kIndexLimit - 1));
                return;
            }
            const CurvePointList points = readCurvePointList(*m_source, child);
            if (points.isEmpty())
                return;
            // If two children carry the same beam index, the later one replaces the earlier.
            createFromPoints(index, points);
        } else if (child.tagName().toLower() == processingresultcache::kPassedOverTag) {
            continue;
        } else {
            logError(QStringLiteral("Unexpected content at line %1 among the curves; the curves after it are not read.")
                         .arg(node.lineNumber()));
            return;
        }
    }
    // Switching on after the last child makes the derived curves once, from all the real curves,
    // instead of again after each one.
    setInterpolation(interpolation);
}

/*
 * Finds the sample window in which echoes of a box can arrive, for each transmitting element. The
 * opening comes from an NLopt minimisation of the travel time over five path variables; the close
 * comes from the largest entries of a delay table computed along the box's outline. Each search
 * has a form for one query and a form that merges several, taking the smaller opening or the
 * larger close element by element. Both merges need at least one query and vectors of equal
 * length.
 */
#include "compute/tfm/arrivaltimes.h"

#include "compute/tfm/arrivalquery.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"

#include <QCoreApplication>

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// What the objectives read: the query and the element that transmits.
struct ArrivalObjectiveData
{
    // Borrowed: the query must outlive the optimiser run that reads it.
    const ArrivalQuery *query;
    QPointF element;
};

double arrivalDistance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The receiving point at t along the aperture; t outside [0, 1] is refused.
QPointF arrivalReceivingPoint(const ArrivalQuery &query, double t)
{
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(t >= 0.0 && t <= 1.0))
        throw std::out_of_range(QCoreApplication::translate("ArrivalTimes",
                                                            "The receiving point %1 lies off the "
                                                            "aperture")
                                    .arg(t)
                                    .toStdString());
    // t = 0 is the start of the aperture and t = 1 its end; t = 0.25 on a segment from x = 0 to x
    // = 8 gives x = 2.
    return (1.0 - t) * query.apertureStart + t * query.apertureEnd;
}

// x = (x0, u, v, x3, t).
double arrivalWedgePathTime(unsigned, const double *x, double *, void *data)
{
    // The gradient argument is left unwritten, here and in the contact objective, so the algorithm
    // passed to minimumTravelTime has to be one that needs no derivatives.
    const auto *objective = static_cast<const ArrivalObjectiveData *>(data);
    const ArrivalQuery &query = *objective->query;
    const QPointF receiving = arrivalReceivingPoint(query, x[4]);
    const QPointF entry(x[0], 0.0);
    const QPointF exit(x[3], 0.0);
    const double wedge = query.legs.wedgeVelocity;
    // Wedge, part, part, wedge: the shape turns the inner point (u, v) into one image for the way
    // in and one for the way out, so each part leg is measured as a single straight line.
    return arrivalDistance(objective->element, entry) / wedge
        + arrivalDistance(entry, query.shape->transmitPoint(x[1], x[2])) / query.legs.firstLegVelocity()
        + arrivalDistance(query.shape->receivePoint(x[1], x[2]), exit) / query.legs.lastLegVelocity()
        + arrivalDistance(exit, receiving) / wedge;
}

// Without a wedge there are no surface crossings, so x[0] and x[3] have no influence on the time;
// they stay in the vector so that both objectives share one layout and one set of bounds.
double arrivalContactPathTime(unsigned, const double *x, double *, void *data)
{
    const auto *objective = static_cast<const ArrivalObjectiveData *>(data);
    const ArrivalQuery &query = *objective->query;
    const QPointF receiving = arrivalReceivingPoint(query, x[4]);
    return arrivalDistance(query.shape->transmitPoint(x[1], x[2]), objective->element) / query.legs.firstLegVelocity()
        + arrivalDistance(receiving, query.shape->receivePoint(x[1], x[2])) / query.legs.lastLegVelocity();
}

void arrivalRequireSameLength(const QVector<int> &a, const QVector<int> &b)
{
    // The assertion stops a debug build; where assertions are compiled out, the throw below still
    // keeps the merging loops from reading past the shorter vector.
    Q_ASSERT(a.size() == b.size());
    if (a.size() != b.size())
        throw std::logic_error("arrival vectors of different lengths");
}

} // namespace

double minimumTravelTime(const ArrivalQuery &query, const QPointF &element, bool throughWedge, double relativeTolerance,
                         int algorithm)
{
    nlopt::opt optimiser(nlopt::algorithm(algorithm), 5);
    const double lo = query.surfaceMin;
    const double hi = query.surfaceMax;
    const TfmBox &box = query.box;
    // Bounds and starting point follow the objectives' order (x0, u, v, x3, t). The range of t
    // keeps the receiving point on the aperture.
    optimiser.set_lower_bounds({lo, box.xMin(), box.zMin(), lo, 0.0});
    optimiser.set_upper_bounds({hi, box.xMax(), box.zMax(), hi, 1.0});
    optimiser.set_xtol_rel(relativeTolerance);
    // NLopt keeps just the address of this local, which therefore has to live until optimize()
    // returns.
    ArrivalObjectiveData data{&query, element};
    optimiser.set_min_objective(throughWedge ? arrivalWedgePathTime : arrivalContactPathTime, &data);
    const QPointF centre = box.centre();
    // The box's centre may lie past its last grid point, beyond its bounds.
    std::vector<double> x{lo + (hi - lo) / 2.0, std::clamp(centre.x(), box.xMin(), box.xMax()),
                          std::clamp(centre.y(), box.zMin(), box.zMax()), lo + (hi - lo) / 2.0, 1.0};
    double minimum = 0.0;
    try {
        // Overwrites x with the path found, which is not used further; the time is delivered in
        // minimum. An exception other than roundoff_limited passes on to the caller.
        optimiser.optimize(x, minimum);
    } catch (const nlopt::roundoff_limited &) {
        return kArrivalFallbackTime;
    }
    return minimum;
}

QVector<int> earliestArrivalSamples(const ArrivalQuery &query, bool throughWedge)
{
    const QVector<TfmElement> elements = query.elements->elements();
    QVector<int> samples;
    samples.reserve(elements.size());
    for (const TfmElement &element : elements) {
        const double time =
            minimumTravelTime(query, element.position, throughWedge, kArrivalRelativeTolerance, nlopt::LN_COBYLA);
        // Dropping the fraction opens the window at or before the echo: 1.239 µs at 100 samples
        // per µs is 123.9 and becomes 123.
        samples.append(int(std::trunc(time * query.samplingFrequency)));
    }
    return samples;
}

QVector<int> earliestArrivalOverQueries(const QVector<ArrivalQuery> &queries, bool throughWedge)
{
    if (queries.isEmpty())
        throw std::invalid_argument("no arrival query");
    // The first query seeds the result, so no artificial starting maximum can end up in it.
    QVector<int> earliest = earliestArrivalSamples(queries.first(), throughWedge);
    for (int q = 1; q < queries.size(); ++q) {
        const QVector<int> samples = earliestArrivalSamples(queries.at(q), throughWedge);
        arrivalRequireSameLength(earliest, samples);
        for (int i = 0; i < earliest.size(); ++i)
            earliest[i] = std::min(earliest.at(i), samples.at(i));
    }
    return earliest;
}

QVector<int> latestArrivalSamples(const GateQuery &query)
{
    const QVector<TfmGridPoint> outline = query.box.outline();
    const TfmPairGroups groups = buildTransmitReceivePairs(*query.elements);
    // Bounds k for both the group list and the result, which has one entry per element.
    const int groupCount = std::min(int(groups.size()), query.elements->size());
    QVector<int> latest(query.elements->size(), 0);
    // Tells a group without a delay yet from one whose largest delay is 0, so the first block's
    // value is taken as it is, even if negative.
    std::vector<bool> seen(std::size_t(groupCount), false);
    // A block of the outline at a time: the outline of a deep or wide box
    // has millions of points, each with a delay per pair, which held at once
    // would take gigabytes for a window of a few numbers.
    for (int first = 0; first < outline.size(); first += kOutlinePointsAtOnce) {
        const std::unique_ptr<DelayTable> table =
            query.model->computeDelays(outline.mid(first, kOutlinePointsAtOnce), nullptr, true);
        // The table has a row per point and a column per pair, with the pairs of one group side by
        // side in group order; the count restarts for each block's table.
        Eigen::Index column = 0;
        for (int k = 0; k < groupCount; ++k) {
            const Eigen::Index width = Eigen::Index(groups[std::size_t(k)].size());
            // Eigen's maxCoeff() must not be called on an empty block, so an empty group keeps its
            // 0.
            if (table->rows() > 0 && width > 0) {
                const int blockLatest = int(table->middleCols(column, width).maxCoeff());
                latest[k] = seen[std::size_t(k)] ? std::max(latest.at(k), blockLatest) : blockLatest;
                seen[std::size_t(k)] = true;
            }
            // Advances for skipped groups as well: widths 3, 0 and 2 start at columns 0, 3 and 3.
            column += width;
        }
    }
    return latest;
}

QVector<int> latestArrivalOverQueries(const QVector<GateQuery> &queries)
{
    if (queries.isEmpty())
        throw std::invalid_argument("no gate query");
    QVector<int> latest = latestArrivalSamples(queries.first());
    for (int q = 1; q < queries.size(); ++q) {
        const QVector<int> samples = latestArrivalSamples(queries.at(q));
        arrivalRequireSameLength(latest, samples);
        for (int i = 0; i < latest.size(); ++i)
            latest[i] = std::max(latest.at(i), samples.at(i));
    }
    return latest;
}

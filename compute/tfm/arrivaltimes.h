#pragma once

#include <QPointF>
#include <QVector>

struct ArrivalQuery;
struct GateQuery;

// The recording window of every transmitting element of a full matrix
// capture, in samples: it opens at the earliest echo that any point of the
// box sends to any receiving point of the aperture (a bounded minimisation
// of the travel time over the crossing points, the inner point and the
// receiving point), and closes at the latest echo of the box's outline that
// any receiver of the element takes (from the mode's delay table).

// The relative tolerance on the path variables at which the search stops.
constexpr double kArrivalRelativeTolerance = 1e-6;
// The time taken when the search cannot improve its result within the
// rounding of doubles: the window then opens at the first sample.
constexpr double kArrivalFallbackTime = 0.0;

// The shortest travel time the search finds for the element (µs); through
// a wedge the path crosses the surface on both sides. algorithm: an NLopt
// algorithm number.
double minimumTravelTime(const ArrivalQuery &query, const QPointF &element, bool throughWedge, double relativeTolerance,
                         int algorithm);
// One entry per element of the query's set, active or not: the time in
// samples, truncated.
QVector<int> earliestArrivalSamples(const ArrivalQuery &query, bool throughWedge);
// The smaller entry over the queries; at least one query, all of one length.
QVector<int> earliestArrivalOverQueries(const QVector<ArrivalQuery> &queries, bool throughWedge);
// The outline points whose delays latestArrivalSamples holds at once.
constexpr int kOutlinePointsAtOnce = 4096;
// One entry per element: entry k the largest delay of transmit group k over
// the outline (entries past the groups, for inactive elements, stay 0).
// Memory stays within a table of kOutlinePointsAtOnce points however large
// the box.
QVector<int> latestArrivalSamples(const GateQuery &query);
QVector<int> latestArrivalOverQueries(const QVector<GateQuery> &queries);

/*
 * Fills two tables of one-way times in samples, a row per element and a column per grid point,
 * from a delay model. Each loop pass asks the model about one point and writes that point's column
 * alone, so the threads share no entry. A failing pass is kept and thrown after the loop, before
 * the constructor takes the tables over, checks their shape and clears them of NaN.
 */
#include "compute/tfm/onewaysampletimes.h"

#include "compute/tfm/parallelfailure.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmelementset.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void noPathForNaN(OneWaySampleTimes::Table &table)
{
    // Minus infinity stays minus infinity in a sum with a finite time, while a NaN would make
    // every later range comparison false.
    table = table.unaryExpr([](float time) { return std::isnan(time) ? OneWaySampleTimes::noPath : time; });
}

float oneWaySampleTime(double time, double scale)
{
    // The sign is tested before scaling, so a time of -1 becomes noPath, not a small negative that
    // a long other leg could lift into the A-scan. A time of 2.0 at scale 50 gives 100. A NaN
    // fails the test and passes through to the constructor.
    return time < 0.0 ? OneWaySampleTimes::noPath : float(time * scale);
}

} // namespace

OneWaySampleTimes::OneWaySampleTimes(quint32 rows, quint32 columns, Table transmit, Table receive)
    : m_rows(rows)
    , m_columns(columns)
    , m_transmit(std::move(transmit))
    , m_receive(std::move(receive))
{
    // The members are checked, since the parameters have already been moved from.
    if (m_transmit.cols() != pixelCount() || m_receive.cols() != pixelCount() || m_transmit.rows() != m_receive.rows())
        throw std::invalid_argument("one-way times of " + std::to_string(m_transmit.rows()) + " x "
                                    + std::to_string(m_transmit.cols()) + " and " + std::to_string(m_receive.rows())
                                    + " x " + std::to_string(m_receive.cols()) + " do not fit a box of "
                                    + std::to_string(rows) + " x " + std::to_string(columns) + " points");
    noPathForNaN(m_transmit);
    noPathForNaN(m_receive);
}

OneWaySampleTimes oneWaySampleTimes(const TfmDelayModel &model, const TfmBox &box)
{
    const QVector<TfmGridPoint> points = box.allPoints();
    const Eigen::Index elements = model.elements()->size();
    const int count = points.size();
    OneWaySampleTimes::Table transmit(elements, count);
    OneWaySampleTimes::Table receive(elements, count);
    const double scale = model.sampleScale();
    ParallelFailure failure;
#pragma omp parallel for schedule(static)
    for (int p = 0; p < count; ++p) {
        failure.run([&] {
            const QVector<ElementTimes> times = model.elementTravelTimes(points.at(p).position);
            for (Eigen::Index e = 0; e < elements; ++e) {
                transmit(e, p) = oneWaySampleTime(times.at(int(e)).transmit, scale);
                receive(e, p) = oneWaySampleTime(times.at(int(e)).receive, scale);
            }
        });
    }
    failure.rethrow();
    return OneWaySampleTimes(quint32(box.rowCount()), quint32(box.columnCount()), std::move(transmit),
                             std::move(receive));
}

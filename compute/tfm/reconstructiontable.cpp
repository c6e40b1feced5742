/*
 * Takes over a delay table and ties it to an image size and a list of pairs, so that a table built
 * here has a row for each point and a column for each pair.
 */
#include "compute/tfm/reconstructiontable.h"

#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

QVector<int> everyColumnOf(const DelayTable &delays)
{
    QVector<int> pairs(int(delays.cols()));
    std::iota(pairs.begin(), pairs.end(), 0);
    return pairs;
}

} // namespace

ReconstructionTable::ReconstructionTable(quint32 rows, quint32 columns, DelayTable delays, QVector<int> pairs)
    : m_rows(rows)
    , m_columns(columns)
    , m_delays(std::move(delays))
    , m_pairs(std::move(pairs))
{
    // Read from the member, as the parameter was moved from above.
    if (m_delays.rows() != pixelCount())
        throw std::invalid_argument("a reconstruction table of " + std::to_string(rows) + " x "
                                    + std::to_string(columns) + " points has a delay table of "
                                    + std::to_string(m_delays.rows()) + " rows");
    // qAsConst keeps the loop from detaching the shared list, which would copy it.
    for (int pair : qAsConst(m_pairs)) {
        if (pair < 0 || pair >= m_delays.cols())
            throw std::invalid_argument("the reconstruction pair " + std::to_string(pair)
                                        + " lies outside the delay table's " + std::to_string(m_delays.cols())
                                        + " pairs");
    }
}

ReconstructionTable::ReconstructionTable(quint32 rows, quint32 columns, DelayTable delays)
    : ReconstructionTable(rows, columns, std::move(delays), QVector<int>())
{
    // Filled in the body from the member: as an argument beside std::move(delays) it might read a
    // table already emptied. Its entries come from the column count, so they need no check.
    m_pairs = everyColumnOf(m_delays);
}

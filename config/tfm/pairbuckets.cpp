/*
 * Distributes copies of pairs over a fixed number of buckets by integer division of the receiver
 * id. The constructor sizes the buckets, then sends each pair through add.
 */
#include "config/tfm/pairbuckets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

PairBuckets::PairBuckets(int divisor, int bucketCount, const std::vector<TfmPairRecord> &pairs)
    : m_divisor(divisor)
{
    // Checked before any pair is added, because add divides by it.
    if (divisor < 1)
        throw std::invalid_argument("pair buckets need a divisor of at least 1, not " + std::to_string(divisor));
    // A negative count becomes 0, and then the first pair added throws.
    m_buckets.resize(std::size_t(std::max(0, bucketCount)));
    for (const TfmPairRecord &pair : pairs)
        add(pair);
}

void PairBuckets::add(const TfmPairRecord &pair)
{
    // A negative id would truncate toward bucket 0; it belongs to none.
    const int id = pair.receiver.id;
    // With divisor 16, receiver 35 goes to bucket 2, which needs at least three buckets.
    const int index = id / m_divisor;
    if (id < 0 || std::size_t(index) >= m_buckets.size())
        throw std::out_of_range("receiving element " + std::to_string(id) + " falls in pair bucket "
                                + std::to_string(index) + " of " + std::to_string(m_buckets.size()));
    m_buckets[std::size_t(index)].push_back(pair);
}

#pragma once

#include "config/tfm/tfmpairrecord.h" // the buckets hold copies

#include <vector>

// Transmit/receive pairs sorted by their receiving element: a pair belongs
// to bucket (receiver id / divisor), and every bucket keeps the order the
// pairs came in.
class PairBuckets
{
public:
    using Bucket = std::vector<TfmPairRecord>;

    // bucketCount empty buckets, then every pair added in order. Throws
    // std::invalid_argument for a divisor below 1.
    PairBuckets(int divisor, int bucketCount, const std::vector<TfmPairRecord> &pairs);

    // Throws std::out_of_range when the pair's bucket is not among them; the
    // caller sizes the buckets for the largest receiver id it passes.
    void add(const TfmPairRecord &pair);

    int divisor() const { return m_divisor; }
    std::vector<Bucket>::const_iterator begin() const { return m_buckets.begin(); }
    std::vector<Bucket>::const_iterator end() const { return m_buckets.end(); }

private:
    int m_divisor;
    std::vector<Bucket> m_buckets;
};

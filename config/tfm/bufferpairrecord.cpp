/*
 * Builds a shared vector of records, each with its target size computed and its buffers still
 * empty.
 */
#include "config/tfm/bufferpairrecord.h"

// Widened before multiplying: 70000 times 40000 gives 2800000000, beyond a 32-bit int.
BufferPairRecord::BufferPairRecord(int entry, int multiplier)
    : size(std::int64_t(entry) * multiplier)
    , self(this)
{
}

BufferPairRecord::BufferPairRecord(const BufferPairRecord &other)
    : size(other.size)
    , first(other.first)
    , second(other.second)
    , self(this)
{
}

// Leaves self alone, since it already points to this record.
BufferPairRecord &BufferPairRecord::operator=(const BufferPairRecord &other)
{
    size = other.size;
    first = other.first;
    second = other.second;
    return *this;
}

BufferPairRecords makeBufferPairRecords(const QVector<int> &entries, int multiplier)
{
    auto records = std::make_shared<std::vector<BufferPairRecord>>();
    records->reserve(std::size_t(entries.size()));
    for (const int entry : entries)
        records->emplace_back(entry, multiplier);
    return records;
}

#pragma once

#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

// The two buffers of one list entry, empty until they are filled, with the
// size they are to take (the entry times a multiplier, in 64 bits so that
// no product overflows) and a pointer to the record itself. A copy points to
// itself, never to the record it was copied from.
struct BufferPairRecord
{
    BufferPairRecord(int entry, int multiplier);
    BufferPairRecord(const BufferPairRecord &other);
    BufferPairRecord &operator=(const BufferPairRecord &other);

    std::int64_t size;
    QVector<float> first;
    QVector<float> second;
    const BufferPairRecord *self;
};

using BufferPairRecords = std::shared_ptr<std::vector<BufferPairRecord>>;

// One record per entry, in order, all with the same multiplier.
BufferPairRecords makeBufferPairRecords(const QVector<int> &entries, int multiplier);

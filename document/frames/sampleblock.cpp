#include "document/frames/sampleblock.h"

#include <algorithm>
#include <cstring>
#include <limits>

SampleBlockData::SampleBlockData(const SampleBlockData &other)
    : QSharedData()
    , count(other.count)
    , byteSize(other.byteSize)
    , ownsSamples(true)
    , scanPosition(other.scanPosition)
    , indexPosition(other.indexPosition)
    , sourceIndices(other.sourceIndices)
    , sourcePairs(other.sourcePairs)
    , gateAIndices(other.gateAIndices)
    , gateBIndices(other.gateBIndices)
    , auxIndices(other.auxIndices)
    , decodeInfo(other.decodeInfo)
    , decodeFlag(other.decodeFlag)
    , ownedSamples(other.samples, other.samples + other.count)
{
    samples = ownedSamples.data();
}

void SampleBlockData::detach()
{
    if (ownsSamples)
        return;
    ownedSamples.assign(samples, samples + count);
    samples = ownedSamples.data();
    ownsSamples = true;
}

void SampleBlockData::allocate(quint32 sampleCount, qint16 fill)
{
    ownedSamples.assign(sampleCount, fill);
    samples = ownedSamples.data();
    count = sampleCount;
    byteSize = 2 * sampleCount;
    ownsSamples = true;
}

namespace {

// Sizes an empty table to one 0 per sample and sets one entry; an index
// outside the samples sets nothing.
template <typename Entry>
void setTableEntry(QVector<Entry> &table, quint32 count, int index, const Entry &value)
{
    if (index < 0 || quint32(index) >= count)
        return;
    if (table.isEmpty())
        table.fill(Entry(), int(count));
    table[index] = value;
}

const QVector<qint32> &noIndices()
{
    static const QVector<qint32> none;
    return none;
}

} // namespace

namespace {

quint32 recordByteSize(quint32 count, quint32 trailingBytes)
{
    return quint32(std::min<quint64>(2 * quint64(count) + trailingBytes, std::numeric_limits<quint32>::max()));
}

} // namespace

SampleBlock SampleBlock::pointingInto(const char *bytes, quint32 count, qint32 scanPosition, qint32 indexPosition)
{
    SampleBlock block;
    block.d = new SampleBlockData;
    block.d->scanPosition = scanPosition;
    block.d->indexPosition = indexPosition;
    if (reinterpret_cast<quintptr>(bytes) % alignof(qint16) == 0) {
        block.d->samples = reinterpret_cast<const qint16 *>(bytes);
        block.d->count = count;
        block.d->byteSize = 2 * count;
    } else {
        block.d->allocate(count, 0);
        if (count > 0)
            std::memcpy(block.d->ownedSamples.data(), bytes, 2 * std::size_t(count));
    }
    return block;
}

SampleBlock SampleBlock::pointingIntoRecord(const char *bytes, quint32 count, quint32 trailingBytes,
                                            qint32 scanPosition, qint32 indexPosition)
{
    SampleBlock block = pointingInto(bytes, count, scanPosition, indexPosition);
    if (!block.d->ownsSamples)
        block.d->byteSize = recordByteSize(count, trailingBytes);
    return block;
}

SampleBlock SampleBlock::owning(quint32 count, qint16 fill, qint32 scanPosition, qint32 indexPosition)
{
    SampleBlock block;
    block.d = new SampleBlockData;
    block.d->allocate(count, fill);
    block.d->scanPosition = scanPosition;
    block.d->indexPosition = indexPosition;
    return block;
}

SampleBlockData &SampleBlock::privateData()
{
    if (!d)
        d = new SampleBlockData;
    else if (isShared())
        d.detach();
    else
        d->detach();
    return *d;
}

qint16 *SampleBlock::mutableSamples()
{
    // The samples are the block's own after privateData.
    return privateData().ownedSamples.data();
}

void SampleBlock::detach()
{
    if (d)
        d->detach();
}

SampleBlock SampleBlock::keepable() const
{
    SampleBlock kept = *this;
    if (d && !d->ownsSamples)
        kept.mutableSamples();
    return kept;
}

const QVector<qint32> &SampleBlock::sourceIndices() const
{
    return d ? d->sourceIndices : noIndices();
}

const QVector<QPair<qint32, qint32>> &SampleBlock::sourcePairs() const
{
    static const QVector<QPair<qint32, qint32>> none;
    return d ? d->sourcePairs : none;
}

const QVector<qint32> &SampleBlock::gateAIndices() const
{
    return d ? d->gateAIndices : noIndices();
}

const QVector<qint32> &SampleBlock::gateBIndices() const
{
    return d ? d->gateBIndices : noIndices();
}

const QVector<qint32> &SampleBlock::auxIndices() const
{
    return d ? d->auxIndices : noIndices();
}

void SampleBlock::setSourceIndex(qint32 value, int index)
{
    SampleBlockData &data = privateData();
    setTableEntry(data.sourceIndices, data.count, index, value);
}

void SampleBlock::setAuxIndex(qint32 value, int index)
{
    SampleBlockData &data = privateData();
    setTableEntry(data.auxIndices, data.count, index, value);
}

void SampleBlock::setGateIndices(qint32 start, qint32 end, int index)
{
    SampleBlockData &data = privateData();
    setTableEntry(data.gateAIndices, data.count, index, start);
    setTableEntry(data.gateBIndices, data.count, index, end);
}

void SampleBlock::setSourcePair(qint32 first, qint32 second, int index)
{
    SampleBlockData &data = privateData();
    setTableEntry(data.sourcePairs, data.count, index, qMakePair(first, second));
}

void SampleBlock::setGateBIndices(QVector<qint32> indices)
{
    SampleBlockData &data = privateData();
    indices.resize(int(data.count));
    data.gateBIndices = std::move(indices);
}

void SampleBlock::setSourceIndices(QVector<qint32> indices)
{
    SampleBlockData &data = privateData();
    indices.resize(int(data.count));
    data.sourceIndices = std::move(indices);
}

void SampleBlock::setGateAIndices(QVector<qint32> indices)
{
    SampleBlockData &data = privateData();
    indices.resize(int(data.count));
    data.gateAIndices = std::move(indices);
}

void SampleBlock::setSourcePairs(QVector<QPair<qint32, qint32>> pairs)
{
    SampleBlockData &data = privateData();
    pairs.resize(int(data.count));
    data.sourcePairs = std::move(pairs);
}

namespace {

template <typename Entry>
Entry *sizedTable(QVector<Entry> &table, quint32 count)
{
    if (quint32(table.size()) != count)
        table.resize(int(count));
    return table.data();
}

} // namespace

qint32 *SampleBlock::mutableSourceIndices()
{
    SampleBlockData &data = privateData();
    return sizedTable(data.sourceIndices, data.count);
}

qint32 *SampleBlock::mutableGateAIndices()
{
    SampleBlockData &data = privateData();
    return sizedTable(data.gateAIndices, data.count);
}

qint32 *SampleBlock::mutableGateBIndices()
{
    SampleBlockData &data = privateData();
    return sizedTable(data.gateBIndices, data.count);
}

QPair<qint32, qint32> *SampleBlock::mutableSourcePairs()
{
    SampleBlockData &data = privateData();
    return sizedTable(data.sourcePairs, data.count);
}

void SampleBlock::restart(qint32 scanPosition, qint32 indexPosition)
{
    SampleBlockData &data = *d;
    data.scanPosition = scanPosition;
    data.indexPosition = indexPosition;
    // Qt keeps a cleared vector's capacity.
    data.sourceIndices.clear();
    data.sourcePairs.clear();
    data.gateAIndices.clear();
    data.gateBIndices.clear();
    data.auxIndices.clear();
    data.decodeInfo = {};
    data.decodeFlag = true;
}

bool SampleBlock::refill(quint32 count, qint16 fill, qint32 scanPosition, qint32 indexPosition)
{
    if (!d || isShared())
        return false;
    d->allocate(count, fill);
    restart(scanPosition, indexPosition);
    return true;
}

bool SampleBlock::refillWith(const SampleBlock &source)
{
    return d != source.d
        && refillWithBytes(reinterpret_cast<const char *>(source.samples()), source.count(), source.scanPosition(),
                           source.indexPosition());
}

bool SampleBlock::refillWithBytes(const char *bytes, quint32 count, qint32 scanPosition, qint32 indexPosition)
{
    if (!d || isShared())
        return false;
    const quintptr from = reinterpret_cast<quintptr>(bytes);
    const quintptr own = reinterpret_cast<quintptr>(d->ownedSamples.data());
    if (count > 0 && from + 2 * quintptr(count) > own && from < own + 2 * d->ownedSamples.size())
        return false;
    // A vector of the same size keeps its memory and is not filled first.
    d->ownedSamples.resize(count);
    if (count > 0)
        std::memcpy(d->ownedSamples.data(), bytes, 2 * std::size_t(count));
    d->samples = d->ownedSamples.data();
    d->count = count;
    d->byteSize = 2 * count;
    d->ownsSamples = true;
    restart(scanPosition, indexPosition);
    return true;
}

bool SampleBlock::repointIntoRecord(const char *bytes, quint32 count, quint32 trailingBytes, qint32 scanPosition,
                                    qint32 indexPosition)
{
    if (!d || isShared() || reinterpret_cast<quintptr>(bytes) % alignof(qint16) != 0)
        return false;
    d->samples = reinterpret_cast<const qint16 *>(bytes);
    d->count = count;
    d->byteSize = recordByteSize(count, trailingBytes);
    d->ownsSamples = false;
    restart(scanPosition, indexPosition);
    return true;
}

void SampleBlock::setDecodeInfo(const std::array<qint32, 6> &info, bool flag)
{
    SampleBlockData &data = privateData();
    data.decodeInfo = info;
    data.decodeFlag = flag;
}

namespace {

template <typename Keep>
SampleBlock keptSamples(const SampleBlock &source, Keep keep)
{
    if (source.count() == 0)
        return {};
    SampleBlock result = SampleBlock::owning(source.count(), 0, 0, 0);
    qint16 *out = result.mutableSamples();
    const qint16 *in = source.samples();
    for (quint32 i = 0; i < source.count(); ++i) {
        if (keep(in[i]))
            out[i] = in[i];
    }
    return result;
}

} // namespace

SampleBlock SampleBlock::zeroBelow(qint16 threshold) const
{
    return keptSamples(*this, [threshold](qint16 s) { return s >= threshold; });
}

SampleBlock SampleBlock::zeroAbove(qint16 threshold) const
{
    return keptSamples(*this, [threshold](qint16 s) { return s <= threshold; });
}

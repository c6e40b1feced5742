#pragma once

#include "document/frames/gatesearch.h"
#include "document/frames/sampleblockdata.h" // the handle reads it inline

#include <QExplicitlySharedDataPointer>

// A run of signed 16-bit samples (one beam's A-scan, a whole group, one
// value per beam) with the scan and index positions of its frame and a few
// per-value index tables. A handle with implicit sharing: copies are cheap,
// and writing gives the handle data of its own first. A block may point
// into a frame record; it is then valid only while that record lives, and a
// receiver that keeps it detaches it first. A null handle is no block;
// every search treats it as a block without samples.
class SampleBlock
{
public:
    SampleBlock() = default;

    // A block over `count` samples at `bytes` that belong to someone else.
    // Samples at an odd address are copied, so that they are read as
    // samples.
    static SampleBlock pointingInto(const char *bytes, quint32 count, qint32 scanPosition, qint32 indexPosition);
    // The same over a group's samples whose record goes on for
    // `trailingBytes` more: they count in the byte size, not in the samples
    // (a copy keeps only the samples).
    static SampleBlock pointingIntoRecord(const char *bytes, quint32 count, quint32 trailingBytes, qint32 scanPosition,
                                          qint32 indexPosition);
    // A block of `count` samples of its own, all `fill`.
    static SampleBlock owning(quint32 count, qint16 fill, qint32 scanPosition, qint32 indexPosition);

    bool isNull() const { return !d; }
    bool isShared() const { return d && d->ref.loadRelaxed() > 1; }
    bool ownsSamples() const { return d && d->ownsSamples; }

    quint32 count() const { return d ? d->count : 0; }
    quint32 byteSize() const { return d ? d->byteSize : 0; }
    const qint16 *samples() const { return d ? d->samples : nullptr; }
    qint16 sample(quint32 index) const { return d->samples[index]; }
    // The samples for writing: the handle first gets data of its own whose
    // samples are its own, so no other holder and no frame record changes.
    qint16 *mutableSamples();
    // Makes the block's samples its own, in place: holders of the same data
    // keep seeing the same samples.
    void detach();
    // The block as a receiver may keep it beyond the emit that delivered it:
    // this one when its samples are its own, else a copy whose samples are.
    SampleBlock keepable() const;

    qint32 scanPosition() const { return d ? d->scanPosition : 0; }
    qint32 indexPosition() const { return d ? d->indexPosition : 0; }

    const QVector<qint32> &sourceIndices() const;
    const QVector<QPair<qint32, qint32>> &sourcePairs() const;
    const QVector<qint32> &gateAIndices() const;
    const QVector<qint32> &gateBIndices() const;
    const QVector<qint32> &auxIndices() const;
    // Each setter sizes an empty table to one 0 per sample first; an index
    // outside the samples sets nothing.
    void setSourceIndex(qint32 value, int index);
    void setAuxIndex(qint32 value, int index);
    // The sample's entries in the two gate tables: where its span starts
    // and where it ends.
    void setGateIndices(qint32 start, qint32 end, int index);
    void setSourcePair(qint32 first, qint32 second, int index);
    // The whole gate-B table at once: entries beyond the samples are
    // dropped, missing ones are 0.
    void setGateBIndices(QVector<qint32> indices);
    // The whole source, gate-A and source-pair tables at once, by the same
    // rule.
    void setSourceIndices(QVector<qint32> indices);
    void setGateAIndices(QVector<qint32> indices);
    void setSourcePairs(QVector<QPair<qint32, qint32>> pairs);
    // The tables for writing in place, each sized to one entry per sample
    // (new entries 0). The handle first gets data of its own, and a table
    // that another holder still shares is copied, so no other holder sees
    // the change.
    qint32 *mutableSourceIndices();
    qint32 *mutableGateAIndices();
    qint32 *mutableGateBIndices();
    QPair<qint32, qint32> *mutableSourcePairs();
    // Makes a block that no other handle holds start anew as `count` samples
    // of its own, all `fill`, with empty tables at the given positions,
    // keeping the memory it has; false, and nothing changed, for a null or
    // shared block. Lets a stage reuse its output between frames.
    bool refill(quint32 count, qint16 fill, qint32 scanPosition, qint32 indexPosition);
    // The same with a copy of the samples and positions of `source`.
    bool refillWith(const SampleBlock &source);
    // The same with a copy of `count` samples at `bytes`, at any address
    // outside the block's own samples (false for one inside them).
    bool refillWithBytes(const char *bytes, quint32 count, qint32 scanPosition, qint32 indexPosition);
    // The same as a window of pointingIntoRecord; false as well for samples
    // at an odd address (they would need a copy).
    bool repointIntoRecord(const char *bytes, quint32 count, quint32 trailingBytes, qint32 scanPosition,
                           qint32 indexPosition);

    std::array<qint32, 6> decodeInfo() const { return d ? d->decodeInfo : std::array<qint32, 6>{}; }
    bool decodeFlag() const { return d ? d->decodeFlag : true; }
    void setDecodeInfo(const std::array<qint32, 6> &info, bool flag);

    GateSearch::Samples searchable() const { return {samples(), count()}; }

    qint32 maxIndex(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::maxIndex(searchable(), first, last, threshold, offset);
    }
    qint32 minIndex(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::minIndex(searchable(), first, last, threshold, offset);
    }
    qint32 peakIndex(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::peakIndex(searchable(), first, last, threshold, offset);
    }
    qint32 absPeakIndex(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::absPeakIndex(searchable(), first, last, threshold, offset);
    }
    qint32 gatePeakIndex(bool rectified, quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::gatePeakIndex(rectified, searchable(), first, last, threshold, offset);
    }
    qint32 firstAbove(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::firstAbove(searchable(), first, last, threshold, offset);
    }
    qint32 firstBelow(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::firstBelow(searchable(), first, last, threshold, offset);
    }
    qint32 firstCrossing(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::firstCrossing(searchable(), first, last, threshold, offset);
    }
    qint32 firstAbsAbove(quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::firstAbsAbove(searchable(), first, last, threshold, offset);
    }
    qint32 gateCrossingIndex(bool rectified, quint32 first, quint32 last, qint16 threshold, quint32 offset) const
    {
        return GateSearch::gateCrossingIndex(rectified, searchable(), first, last, threshold, offset);
    }
    // 0 for a null block, -1 for an empty one.
    qint32 lastValidIndex() const { return d ? GateSearch::lastValidIndex(searchable()) : 0; }

    // A new block of its own keeping the samples at or above (below) the
    // threshold and 0 elsewhere, at positions 0; null for an empty block.
    SampleBlock zeroBelow(qint16 threshold) const;
    SampleBlock zeroAbove(qint16 threshold) const;

private:
    // Clears the tables and decode info of data no other handle holds.
    void restart(qint32 scanPosition, qint32 indexPosition);
    // Data of this handle's own, with samples of its own.
    SampleBlockData &privateData();

    QExplicitlySharedDataPointer<SampleBlockData> d;
};

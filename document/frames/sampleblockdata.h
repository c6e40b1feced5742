#pragma once

#include <QPair>
#include <QSharedData>
#include <QVector>

#include <array>
#include <vector>

// The shared data behind a SampleBlock handle. Its samples either belong to
// it (owned) or to a frame record or another block that outlives it.
class SampleBlockData : public QSharedData
{
public:
    SampleBlockData() = default;
    // The copy of copy-on-write: the samples copied into an array of its
    // own, the per-value tables shared.
    SampleBlockData(const SampleBlockData &other);
    SampleBlockData &operator=(const SampleBlockData &) = delete;

    // Copies samples that belong to someone else into an array of its own.
    void detach();
    // Gives the block `count` samples of its own, all `fill`.
    void allocate(quint32 count, qint16 fill);

    const qint16 *samples = nullptr;
    quint32 count = 0;
    quint32 byteSize = 0;
    bool ownsSamples = false;
    qint32 scanPosition = 0;
    qint32 indexPosition = 0;
    QVector<qint32> sourceIndices;
    QVector<QPair<qint32, qint32>> sourcePairs;
    QVector<qint32> gateAIndices;
    QVector<qint32> gateBIndices;
    QVector<qint32> auxIndices;
    std::array<qint32, 6> decodeInfo{};
    bool decodeFlag = true;
    std::vector<qint16> ownedSamples;
};

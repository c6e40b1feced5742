#pragma once

#include "config/fmc/fmcreconstructionnodes.h" // base class

#include <QVector>

class FmcAlignedSampleCountLeaf;

// The samples an FMC scan records, as sample indexes of each element's
// recording window: the openings (the sample-index table's), the window's
// last sample (the latest opening plus the samples every element records),
// each element's window end, and that sample count. Its values are the
// depths of those indexes (FmcScanParams::scaledIndexValue): the depth range
// the recording covers.
class FmcIndexedValueParam final : public FmcReconstructionNode
{
public:
    FmcIndexedValueParam(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                         FmcSampleIndexTable *table, FmcAlignedSampleCountLeaf *sampleCount);
    ~FmcIndexedValueParam() override;

    bool compute() override;

    // Brought up to date first: the depth of the earliest opening (of index
    // 0 without openings), and of the window's last sample.
    double valueAtSmallestIndex();
    double valueAtStoredIndex();

    const QVector<int> &openings() const { return m_openings; }
    int lastSample() const { return m_lastSample; }
    const QVector<int> &windowEnds() const { return m_windowEnds; }
    int samplesPerElement() const { return m_samplesPerElement; }

private:
    FmcSampleIndexTable *m_table;
    FmcAlignedSampleCountLeaf *m_sampleCount;
    QVector<int> m_openings;
    int m_lastSample = 0;
    QVector<int> m_windowEnds;
    int m_samplesPerElement = 0;
};

// A sample index n is the depth v K n / b of an echo at the velocity v
// (mm/µs) and the sampling rate b (Hz): half the path, K converting seconds
// to microseconds. A rate of 0 or not finite gives 0 and a warning naming
// the scan (where), never an infinity.
constexpr double kFmcSampleDepthFactor = 0.5e6;
double fmcSampleDepth(double velocity, int n, double samplingRate, const QString &where);

/*
 * Adds the common sample count to each opening to get the window ends, keeps the latest end, and
 * has the scan turn indexes into depths. The results reach the members only after every end has
 * passed the range check, so a failed compute() leaves the former ones in place. Both depth
 * getters update the node under the lock before they read it.
 */
#include "config/fmc/fmcindexedvalueparam.h"

#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/tfm/fmcacquisitiongroup.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

FmcIndexedValueParam::FmcIndexedValueParam(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                                           FmcSampleIndexTable *table, FmcAlignedSampleCountLeaf *sampleCount)
    : FmcReconstructionNode(parent, name, scan)
    , m_table(table)
    , m_sampleCount(sampleCount)
{
    hmi::param::ParamLocker locker;
    addInput(table);
    addInput(sampleCount);
    addInput(scan->acquisitionSetup());
}

FmcIndexedValueParam::~FmcIndexedValueParam() = default;

bool FmcIndexedValueParam::compute()
{
    resetStatus();
    if (!m_table->refresh())
        return failAfter(m_table);
    const QVector<int> openings = m_table->table().values;
    const int samples = m_sampleCount->value();
    QVector<int> ends;
    ends.reserve(openings.size());
    // Starting at 0 makes the last sample 0 when there are no openings.
    qint64 last = 0;
    for (const int opening : openings) {
        // Added in 64 bits so that the sum cannot wrap before the test. Openings 100 and 250 with
        // 512 samples give the ends 612 and 762, and 762 becomes the last sample.
        const qint64 end = qint64(opening) + samples;
        if (end > std::numeric_limits<int>::max())
            return failWith(QCoreApplication::translate("FmcScanParams",
                                                        "the window opening at %1 of %2 samples ends beyond the "
                                                        "largest sample index")
                                .arg(opening)
                                .arg(samples));
        ends.append(int(end));
        last = std::max(last, end);
    }
    m_openings = openings;
    m_windowEnds = ends;
    m_lastSample = int(last);
    m_samplesPerElement = samples;
    return true;
}

double FmcIndexedValueParam::valueAtSmallestIndex()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    // An empty list has no smallest element to dereference, so index 0 stands in for it.
    const int smallest = m_openings.isEmpty() ? 0 : *std::min_element(m_openings.begin(), m_openings.end());
    return scan()->scaledIndexValue(smallest);
}

double FmcIndexedValueParam::valueAtStoredIndex()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return scan()->scaledIndexValue(m_lastSample);
}

double fmcSampleDepth(double velocity, int n, double samplingRate, const QString &where)
{
    if (!std::isfinite(samplingRate) || samplingRate == 0.0) {
        logWarning(
            QStringLiteral("%1: the sampling rate %2 gives sample %3 no depth").arg(where).arg(samplingRate).arg(n));
        return 0.0;
    }
    // At 5.9 mm/µs and 100 MHz, sample 1000 lies at 5.9 * 0.5e6 * 0.00001 = 29.5 mm.
    return velocity * kFmcSampleDepthFactor * (double(n) / samplingRate);
}

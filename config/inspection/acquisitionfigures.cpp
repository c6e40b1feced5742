/*
 * Derives frame rate, scan speed, file size and data rate from other parameters of the
 * configuration. The constructors register the inputs known up front; recompute() reads them as
 * doubles and stores the result with setComputedValue(). Speed and data rate take a frame rate as
 * an input leaf, so they follow it when it changes. The data rate also registers inputs while it
 * computes, because its scans can come and go.
 */
#include "config/inspection/acquisitionfigures.h"

#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

#include <QVariant>

#include <algorithm>

namespace {

// The tolerance of the figures' comparisons.
constexpr double kAcquisitionFigureTolerance = 1e-9;

// Goes through QVariant so that integer and floating-point leaves read alike; a value that does
// not convert counts as 0.
double acquisitionFigureOf(const hmi::param::Leaf *leaf)
{
    return leaf->variantValue().toDouble();
}

} // namespace

EffectiveFrameRateParam::EffectiveFrameRateParam(hmi::param::Param *parent, const QString &name,
                                                 hmi::param::Leaf *maxFrameRate, hmi::param::Leaf *cycleTime,
                                                 EncodersConfig *encoders)
    : InspectionEffectiveFrameRate(parent, name)
    , m_maxFrameRate(maxFrameRate)
    , m_cycleTime(cycleTime)
    , m_encoders(encoders)
{
    hmi::param::ParamLocker locker;
    addDependency(maxFrameRate);
    addDependency(cycleTime);
    addDependency(encoders->setup());
}

EffectiveFrameRateParam::~EffectiveFrameRateParam() = default;

bool EffectiveFrameRateParam::recompute()
{
    using acquisitionfigures::kMicrosecondsPerSecond;
    const double maximum = acquisitionFigureOf(m_maxFrameRate);
    // A period of 0 stands for no limit: the acquisition is encoded or the maximum is not
    // positive. The same test keeps the division away from zero.
    const double allowedPeriod = m_encoders->isEncoded() || maximum <= 0.0 ? 0.0 : kMicrosecondsPerSecond / maximum;
    const double cycle = acquisitionFigureOf(m_cycleTime);
    // Has to come before the division below, where both periods could otherwise be 0.
    if (fuzzyEqual(cycle, 0.0, kAcquisitionFigureTolerance)) {
        setComputedValue(0.0);
        return true;
    }
    // The longer period wins. A maximum of 200 allows 5000 microseconds: a cycle of 2000 gives 200
    // frames per second and one of 8000 gives 125. Encoded, the cycle of 2000 alone counts and
    // gives 500.
    setComputedValue(kMicrosecondsPerSecond / std::max(allowedPeriod, cycle));
    return true;
}

EncodingSpeedParam::EncodingSpeedParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                                       hmi::param::Leaf *frameRate)
    : InspectionEncodingSpeedPhysicMax(parent, name)
    , m_encoders(encoders)
    , m_frameRate(frameRate)
{
    hmi::param::ParamLocker locker;
    addDependency(encoders->setup());
    addDependency(encoders->scanAxis()->step());
    addDependency(frameRate);
}

EncodingSpeedParam::~EncodingSpeedParam() = default;

bool EncodingSpeedParam::recompute()
{
    // Dividing turns a speed per second into one per microsecond: a step of 0.5 at 100 frames per
    // second gives 0.00005.
    setComputedValue(acquisitionFigureOf(m_encoders->scanAxis()->step()) * acquisitionFigureOf(m_frameRate)
                     / acquisitionfigures::kMicrosecondsPerSecond);
    return true;
}

EncodedFileSizeParam::EncodedFileSizeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                                           hmi::param::Leaf *frameDataSize)
    : InspectionEncodedFileSize(parent, name, true)
    , m_encoders(encoders)
    , m_frameDataSize(frameDataSize)
{
    hmi::param::ParamLocker locker;
    addDependency(encoders->setup());
    addDependency(encoders->positionCount());
    addDependency(frameDataSize);
}

EncodedFileSizeParam::~EncodedFileSizeParam() = default;

bool EncodedFileSizeParam::recompute()
{
    // For example, 1000 positions with frames of 2000 bytes give 2,000,000.
    setComputedValue(m_encoders->positionCountValue() * acquisitionFigureOf(m_frameDataSize));
    return true;
}

const QString &DataRateParam::frameSizeKey()
{
    static const QString key = QStringLiteral("dataBlockSize");
    return key;
}

DataRateParam::DataRateParam(hmi::param::Param *parent, const QString &name, hmi::param::Param *scans,
                             hmi::param::Leaf *frameRate)
    : InspectionDataRate(parent, name)
    , m_scans(scans)
    , m_frameRate(frameRate)
{
    hmi::param::ParamLocker locker;
    addDependency(scans);
    addDependency(frameRate);
}

DataRateParam::~DataRateParam() = default;

bool DataRateParam::recompute()
{
    using namespace acquisitionfigures;
    double bytes = 0.0;
    // The guarded pointer turns null once the list is destroyed; the rate is then 0.
    if (m_scans) {
        for (hmi::param::Param *scan : m_scans->children()) {
            auto *size = dynamic_cast<hmi::param::Leaf *>(scan->findChild(frameSizeKey()));
            if (!size)
                continue;
            // Watching at the point of reading also covers scans that joined the list after
            // construction. A scan without such a leaf was skipped above and adds nothing.
            trigger()->watch(size);
            bytes += acquisitionFigureOf(size);
        }
    }
    // Frames of 1000 and 3000 bytes at 50 frames per second give 200,000: the divisor and the unit
    // factor are equal and cancel out.
    setComputedValue(bytes * acquisitionFigureOf(m_frameRate) / kMicrosecondsPerSecond * kDataRateUnitFactor);
    return true;
}

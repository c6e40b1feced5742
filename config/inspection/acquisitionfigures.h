#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the rows

class EncodersConfig;

#include <QPointer>

// The figures of an acquisition that the inspection settings work out
// from the scans' cycle time, the maximum frame rate and the encoders.
// Times are in microseconds.
namespace acquisitionfigures {
constexpr double kMicrosecondsPerSecond = 1.0e6;
// The data rate's factor: with it the rate is in bytes per second.
constexpr double kDataRateUnitFactor = 1.0e6;
} // namespace acquisitionfigures

// Frames per second: no faster than the maximum frame rate, unless the
// acquisition is encoded, and no faster than one cycle of the scans; 0
// while the scans take no time.
class EffectiveFrameRateParam : public Parameter::InspectionEffectiveFrameRate
{
    HMI_PARAM_TYPE(EffectiveFrameRateParam, Parameter::InspectionEffectiveFrameRate)

public:
    EffectiveFrameRateParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *maxFrameRate,
                            hmi::param::Leaf *cycleTime, EncodersConfig *encoders);
    ~EffectiveFrameRateParam() override;

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *m_maxFrameRate;
    hmi::param::Leaf *m_cycleTime;
    EncodersConfig *m_encoders;
};

// The fastest scan movement at which every encoder step still gets a
// frame: the scan axis's step times the frame rate, per microsecond.
class EncodingSpeedParam : public Parameter::InspectionEncodingSpeedPhysicMax
{
    HMI_PARAM_TYPE(EncodingSpeedParam, Parameter::InspectionEncodingSpeedPhysicMax)

public:
    EncodingSpeedParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                       hmi::param::Leaf *frameRate);
    ~EncodingSpeedParam() override;

protected:
    bool recompute() override;

private:
    EncodersConfig *m_encoders;
    hmi::param::Leaf *m_frameRate;
};

// The bytes of an encoded acquisition: a frame at every position.
class EncodedFileSizeParam : public Parameter::InspectionEncodedFileSize
{
    HMI_PARAM_TYPE(EncodedFileSizeParam, Parameter::InspectionEncodedFileSize)

public:
    EncodedFileSizeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                         hmi::param::Leaf *frameDataSize);
    ~EncodedFileSizeParam() override;

protected:
    bool recompute() override;

private:
    EncodersConfig *m_encoders;
    hmi::param::Leaf *m_frameDataSize;
};

// The bytes per second the scans deliver at the effective frame rate: the
// bytes of each scan's frame, summed, times the frame rate. It follows the
// scan list, and every scan's frame size from the computation that read it
// on.
class DataRateParam : public Parameter::InspectionDataRate
{
    HMI_PARAM_TYPE(DataRateParam, Parameter::InspectionDataRate)

public:
    // The scan member the rate reads.
    static const QString &frameSizeKey();

    DataRateParam(hmi::param::Param *parent, const QString &name, hmi::param::Param *scans,
                  hmi::param::Leaf *frameRate);
    ~DataRateParam() override;

protected:
    bool recompute() override;

private:
    QPointer<hmi::param::Param> m_scans;
    hmi::param::Leaf *m_frameRate;
};

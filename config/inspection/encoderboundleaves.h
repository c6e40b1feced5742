#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the rows

#include <QPointer>

class AcquisitionDataFlag;
class EncodersConfig;

// The members of the inspection settings that follow the encoder set-up.

// The increment of the automatic file numbers: set-up 3 takes neither
// increment 0 nor 3, which become 1.
class IncrementTypeParam : public Parameter::InspectionIncrementType
{
    HMI_PARAM_TYPE(IncrementTypeParam, Parameter::InspectionIncrementType)

public:
    IncrementTypeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders);
    ~IncrementTypeParam() override;

    void watchedParamChanged(hmi::param::Param *source) override;

private:
    EncodersConfig *m_encoders;
};

// The maximum frame rate, back to the configuration's default rate when the
// acquisition becomes time-based.
class MaxFrameRateParam : public Parameter::InspectionMaxFrameRate
{
    HMI_PARAM_TYPE(MaxFrameRateParam, Parameter::InspectionMaxFrameRate)

public:
    MaxFrameRateParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders);
    ~MaxFrameRateParam() override;

    void watchedParamChanged(hmi::param::Param *source) override;

private:
    EncodersConfig *m_encoders;
};

// The frames of an encoded acquisition: the encoders' positions while the
// set-up is encoded; otherwise 0, unless the file holds recorded data,
// whose count stays. Asked about itself it is enabled only for an encoded
// set-up.
class EncodedOnlyParam : public Parameter::InspectionEncodedFrameCount
{
    HMI_PARAM_TYPE(EncodedOnlyParam, Parameter::InspectionEncodedFrameCount)

public:
    // Without an acquisition-data flag the file holds no recorded data.
    EncodedOnlyParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                     AcquisitionDataFlag *acquisitionData);
    ~EncodedOnlyParam() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    EncodersConfig *m_encoders;
    QPointer<AcquisitionDataFlag> m_acquisitionData;
};

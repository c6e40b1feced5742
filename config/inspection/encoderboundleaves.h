#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the rows

#include <QPointer>

#include <limits>

class AcquisitionDataFlag;
class EncodersConfig;
class ProductProfileNode;

// The members of the inspection settings that follow the encoder set-up.

// The increment of the automatic file numbers: set-up 3 takes neither
// increment 0 nor 3; a stored one becomes 1 when the set-up changes to 3.
class IncrementTypeParam : public Parameter::InspectionIncrementType
{
    HMI_PARAM_TYPE(IncrementTypeParam, Parameter::InspectionIncrementType)

public:
    IncrementTypeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders);
    ~IncrementTypeParam() override;

    bool accept(const unsigned &increment) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    EncodersConfig *m_encoders;
};

// The maximum frame rate: one of the three rates the configuration's
// property map gives for the channels its mode drives (10, 15 and 25 where
// it gives none), or the top rate. It starts at the second, goes back to it
// when the acquisition becomes time-based, and moves to the first rate not
// below it when the mode changes. A stored change marks the file modified.
// It is available for a time-based acquisition only, since an encoded one
// takes its frames at the encoder's positions. A configured rate that is
// not a number takes the fixed rate, with one warning per profile.
class MaxFrameRateParam : public Parameter::InspectionMaxFrameRate
{
    HMI_PARAM_TYPE(MaxFrameRateParam, Parameter::InspectionMaxFrameRate)

public:
    // The key of the configured rate (1 to 3) under the mode.
    static QString rateKey(int mode, int rate);

    // Without a property map or mode the rates are the fixed ones.
    MaxFrameRateParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                      ProductProfileNode *properties, hmi::param::Param *configurationMode,
                      hmi::param::Param *productId);
    ~MaxFrameRateParam() override;

    QVector<double> offeredRates() const override;
    double defaultValue() const override;
    bool setValue(const double &rate) override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    int mode() const;

    EncodersConfig *m_encoders;
    QPointer<ProductProfileNode> m_properties;
    QPointer<hmi::param::Param> m_configurationMode;
    QPointer<hmi::param::Param> m_productId;
    // The profile's stamp when its rates were last found unreadable.
    mutable quint64 m_warnedStamp = std::numeric_limits<quint64>::max();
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

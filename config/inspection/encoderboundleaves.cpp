#include "config/inspection/encoderboundleaves.h"

#include "config/configflags.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

IncrementTypeParam::IncrementTypeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders)
    : InspectionIncrementType(parent, name)
    , m_encoders(encoders)
{
    hmi::param::ParamLocker locker;
    watch(encoders->setup());
}

IncrementTypeParam::~IncrementTypeParam() = default;

void IncrementTypeParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_encoders->setup() && m_encoders->setupValue() == 3 && (value() == 0 || value() == 3))
        setValue(1);
}

MaxFrameRateParam::MaxFrameRateParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders)
    : InspectionMaxFrameRate(parent, name)
    , m_encoders(encoders)
{
    hmi::param::ParamLocker locker;
    watch(encoders->setup());
}

MaxFrameRateParam::~MaxFrameRateParam() = default;

void MaxFrameRateParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_encoders->setup() && m_encoders->setupValue() == 0 && setValue(defaultValue()))
        return;
    notifyChanged();
}

EncodedOnlyParam::EncodedOnlyParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                                   AcquisitionDataFlag *acquisitionData)
    : InspectionEncodedFrameCount(parent, name)
    , m_encoders(encoders)
    , m_acquisitionData(acquisitionData)
{
    hmi::param::ParamLocker locker;
    watch(encoders->setup());
    watch(encoders->positionCount());
    if (acquisitionData)
        watch(acquisitionData);
}

EncodedOnlyParam::~EncodedOnlyParam() = default;

bool EncodedOnlyParam::isEnabled(const hmi::param::Param *askingChild) const
{
    if (askingChild == this)
        return m_encoders->isEncoded();
    return InspectionEncodedFrameCount::isEnabled(askingChild);
}

void EncodedOnlyParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (m_encoders->isEncoded())
        setValue(unsigned(m_encoders->positionCountValue()));
    else if (!m_acquisitionData || !m_acquisitionData->value())
        setValue(0);
}

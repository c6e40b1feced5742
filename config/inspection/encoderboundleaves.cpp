#include "config/inspection/encoderboundleaves.h"

#include "config/configflags.h"
#include "config/configmodenode.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/productprofilenode.h"

#include "param/core/paramlocker.h"
#include "param/values/owningfile.h"

#include "support/fuzzycompare.h"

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
    if (source == m_encoders->setup() && m_encoders->setupValue() == OmegaScanEncoderSetup
        && (value() == 0 || value() == 3))
        setValue(1);
}

namespace {

constexpr double kMaxFrameRateTolerance = 1e-9;

} // namespace

QString MaxFrameRateParam::rateKey(int mode, int rate)
{
    const QString prefix =
        mode == ConventionalOnlyConfigMode ? QStringLiteral("conventional") : QStringLiteral("phasedArray");
    return QStringLiteral("%1FrameRate%2").arg(prefix).arg(rate);
}

MaxFrameRateParam::MaxFrameRateParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                                     ProductProfileNode *properties, hmi::param::Param *configurationMode,
                                     hmi::param::Param *productId)
    : InspectionMaxFrameRate(parent, name)
    , m_encoders(encoders)
    , m_properties(properties)
    , m_configurationMode(configurationMode)
    , m_productId(productId)
{
    hmi::param::ParamLocker locker;
    watch(encoders->setup());
    for (hmi::param::Param *node : {configurationMode, productId}) {
        if (node)
            watch(node);
    }
    setValue(defaultValue());
}

MaxFrameRateParam::~MaxFrameRateParam() = default;

int MaxFrameRateParam::mode() const
{
    return m_configurationMode ? m_configurationMode->variantValue().toInt() : BothChannelsConfigMode;
}

QVector<double> MaxFrameRateParam::offeredRates() const
{
    hmi::param::ParamLocker locker;
    const double fixed[] = {kFirstRate, kSecondRate, kThirdRate};
    QVector<double> rates;
    for (int i = 0; i < 3; ++i) {
        double rate = fixed[i];
        if (m_properties) {
            bool ok = false;
            const int configured = m_properties->settings().value(rateKey(mode(), i + 1)).toInt(&ok);
            if (ok)
                rate = configured;
        }
        rates << rate;
    }
    rates << kTopRate;
    return rates;
}

double MaxFrameRateParam::defaultValue() const
{
    return offeredRates().at(1);
}

bool MaxFrameRateParam::setValue(const double &rate)
{
    hmi::param::ParamLocker locker;
    const double adjustedRate = adjusted(rate);
    if (fuzzyEqual(adjustedRate, value(), kMaxFrameRateTolerance))
        return false;
    hmi::param::markOwningFileModified(this);
    // Adjusted once: the rate leaf would adjust the 0 of no offered rate again.
    return hmi::param::DoubleValueLeafDelta::setValue(adjustedRate);
}

void MaxFrameRateParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_encoders->setup() && m_encoders->setupValue() == NoEncoderSetup && setValue(defaultValue()))
        return;
    if (source == m_configurationMode && setValue(value()))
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

/*
 * Three inspection settings follow the encoder set-up, two of them with further sources. Their
 * constructors register watches; a change then arrives in watchedParamChanged, which corrects the
 * stored value through setValue. The frame rate also builds its offered rates afresh from the
 * product profile on each call, and its default is picked from that list.
 */
#include "config/inspection/encoderboundleaves.h"

#include "config/configflags.h"
#include "config/configmodenode.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/productprofilenode.h"

#include "param/core/paramlocker.h"
#include "param/values/owningfile.h"

#include "support/fuzzycompare.h"
#include "support/logging.h"

#include <QStringList>

IncrementTypeParam::IncrementTypeParam(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders)
    : InspectionIncrementType(parent, name)
    , m_encoders(encoders)
{
    hmi::param::ParamLocker locker;
    watch(encoders->setup());
}

IncrementTypeParam::~IncrementTypeParam() = default;

// Under OmegaScanEncoderSetup 0 and 3 are turned down before the base is asked; under other
// set-ups the base alone decides.
bool IncrementTypeParam::accept(const unsigned &increment) const
{
    hmi::param::ParamLocker locker;
    if (m_encoders->setupValue() == OmegaScanEncoderSetup && (increment == 0 || increment == 3))
        return false;
    return InspectionIncrementType::accept(increment);
}

// accept judges only a value put to it, so one stored earlier is dealt with here: on the change to
// OmegaScanEncoderSetup a 3 becomes 1, while a 2 stays.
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

// Every mode but ConventionalOnlyConfigMode reads the phased array keys, so rate 2 gives either
// conventionalFrameRate2 or phasedArrayFrameRate2.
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
    // Comes after the members are set, because the default is computed from the profile and the
    // mode. A virtual call in a constructor stops at this class, so this is the setValue below.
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
    QStringList unreadable;
    for (int i = 0; i < 3; ++i) {
        double rate = fixed[i];
        if (m_properties) {
            const QString key = rateKey(mode(), i + 1);
            const QVariant configured = m_properties->settings().value(key);
            bool ok = false;
            // Read as an integer. A missing key gives an invalid variant and keeps the fixed rate
            // silently; a value that is there but does not convert keeps it too and is listed for
            // the warning.
            const int number = configured.toInt(&ok);
            if (ok)
                rate = number;
            else if (configured.isValid())
                unreadable << QStringLiteral("%1 (\"%2\", %3 is taken)").arg(key, configured.toString()).arg(rate);
        }
        rates << rate;
    }
    rates << kTopRate;
    const quint64 stamp = m_properties ? m_properties->modificationStamp() : 0;
    // The list is built on many calls, so the stamp limits the warning to one until the profile is
    // modified. The start value of m_warnedStamp lets even a stamp of 0 warn once.
    if (!unreadable.isEmpty() && stamp != m_warnedStamp) {
        m_warnedStamp = stamp;
        logWarning(QStringLiteral("Product profile %1: frame rates that are not a number: %2.")
                       .arg(m_productId ? m_productId->variantValue().toString() : QString(),
                            unreadable.join(QStringLiteral(", "))));
    }
    return rates;
}

double MaxFrameRateParam::defaultValue() const
{
    // Index 1 exists even without a profile, since the list holds three rates and the top rate.
    return offeredRates().at(1);
}

bool MaxFrameRateParam::setValue(const double &rate)
{
    hmi::param::ParamLocker locker;
    // Adjusted before the comparison, so a request that lands on the current rate returns false
    // and leaves the file unmarked.
    const double adjustedRate = adjusted(rate);
    if (fuzzyEqual(adjustedRate, value(), kMaxFrameRateTolerance))
        return false;
    hmi::param::markOwningFileModified(this);
    // Adjusted once: the rate leaf would adjust the 0 of no offered rate again.
    return hmi::param::DoubleValueLeafDelta::setValue(adjustedRate);
}

bool MaxFrameRateParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return !m_encoders->isEncoded() && InspectionMaxFrameRate::isEnabled(askingChild);
}

// A setValue that stored a new rate ends the handling. Otherwise notifyChanged runs, since the
// offered rates or the enabled state may differ although the rate is the same.
void MaxFrameRateParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_encoders->setup() && m_encoders->setupValue() == NoEncoderSetup && setValue(defaultValue()))
        return;
    // Setting the current value again sends it through the adjustment with the rates of the new
    // mode.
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

// Only the question about the node itself depends on the set-up; with the default null argument
// the base answers.
bool EncodedOnlyParam::isEnabled(const hmi::param::Param *askingChild) const
{
    if (askingChild == this)
        return m_encoders->isEncoded();
    return InspectionEncodedFrameCount::isEnabled(askingChild);
}

// With 500 positions the count becomes 500. After a change to an unencoded set-up it drops to 0,
// or stays 500 while the acquisition data flag is set.
void EncodedOnlyParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (m_encoders->isEncoded())
        setValue(unsigned(m_encoders->positionCountValue()));
    else if (!m_acquisitionData || !m_acquisitionData->value())
        setValue(0);
}

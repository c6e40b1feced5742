/*
 * Builds the labels of two side-dependent values from a flag stored in each object. Each text
 * method reads the flag through isTransmitting(), which locks, turns it into a long or short word,
 * and puts that word into a translated sentence. Nothing is cached, so both a new side and a new
 * language show at the next call. The two classes have different value parents and therefore
 * repeat the flag and its accessors, while sharing the word and flag helpers.
 */
#include "param/catalogue/flaglabelledvalue.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace Parameter {

namespace {

// Context of the side words for both classes, and of the sentences of the first class only.
constexpr const char kFlagLabelledContext[] = "Parameter::FlagLabelledValue";
constexpr const char kFlagLabelledAltContext[] = "Parameter::FlagLabelledValueAlt";

// The words of the two sides, long and short; both classes use the first
// class's translations of them.
QString flagSideWord(bool transmitting)
{
    return transmitting ? QCoreApplication::translate(kFlagLabelledContext, "transmitter")
                        : QCoreApplication::translate(kFlagLabelledContext, "receiver");
}

// Used by the two displayName() methods; the longer texts take flagSideWord().
QString flagShortSideWord(bool transmitting)
{
    return transmitting ? QCoreApplication::translate(kFlagLabelledContext, "Tx")
                        : QCoreApplication::translate(kFlagLabelledContext, "Rx");
}

// The bits add up to 0x1D. editAllowedByFlags then accepts modes 0, 1 and 2, with or without
// acquisition data, and refuses mode 3.
int flagSideFlags()
{
    using namespace hmi::param;
    return EditFlags(EditableInModeOne | EditableInModeTwo | EditorBinding | EditableWithAcquisitionData);
}

} // namespace

FlagLabelledValue::FlagLabelledValue(hmi::param::Param *parent, const QString &name, bool transmitting)
    : LeafParam(parent, name)
    , m_transmitting(transmitting)
{
}

FlagLabelledValue::~FlagLabelledValue() = default;

bool FlagLabelledValue::isTransmitting() const
{
    // The lock covers just the copy of the flag; callers translate after it is released.
    hmi::param::ParamLocker locker;
    return m_transmitting;
}

void FlagLabelledValue::setTransmitting(bool transmitting)
{
    // Only the flag changes here; this method itself announces nothing to a view that already
    // shows the old label.
    hmi::param::ParamLocker locker;
    m_transmitting = transmitting;
}

QString FlagLabelledValue::translatedThirdText() const
{
    // Untranslated, true gives "Gain share of the transmitter" and false "Gain share of the
    // receiver".
    return QCoreApplication::translate(kFlagLabelledContext, "Gain share of the %1")
        .arg(flagSideWord(isTransmitting()));
}

QString FlagLabelledValue::translatedSecondText() const
{
    return QCoreApplication::translate(kFlagLabelledContext, "%1 share").arg(flagSideWord(isTransmitting()));
}

QString FlagLabelledValue::displayName() const
{
    // Untranslated, true gives "Tx share" and false "Rx share".
    return QCoreApplication::translate(kFlagLabelledContext, "%1 share").arg(flagShortSideWord(isTransmitting()));
}

int FlagLabelledValue::extraFlags() const
{
    return flagSideFlags();
}

FlagLabelledValueAlt::FlagLabelledValueAlt(hmi::param::Param *parent, const QString &name, bool transmitting)
    : ValueLeaf(parent, name)
    , m_transmitting(transmitting)
{
}

FlagLabelledValueAlt::~FlagLabelledValueAlt() = default;

bool FlagLabelledValueAlt::isTransmitting() const
{
    hmi::param::ParamLocker locker;
    return m_transmitting;
}

void FlagLabelledValueAlt::setTransmitting(bool transmitting)
{
    hmi::param::ParamLocker locker;
    m_transmitting = transmitting;
}

QString FlagLabelledValueAlt::translatedThirdText() const
{
    // Two contexts meet here: the sentence is looked up under this class's own, the word filled in
    // under that of FlagLabelledValue.
    return QCoreApplication::translate(kFlagLabelledAltContext, "Aperture length of the %1")
        .arg(flagSideWord(isTransmitting()));
}

QString FlagLabelledValueAlt::translatedSecondText() const
{
    return QCoreApplication::translate(kFlagLabelledAltContext, "%1 length").arg(flagSideWord(isTransmitting()));
}

QString FlagLabelledValueAlt::displayName() const
{
    return QCoreApplication::translate(kFlagLabelledAltContext, "%1 length").arg(flagShortSideWord(isTransmitting()));
}

int FlagLabelledValueAlt::extraFlags() const
{
    return flagSideFlags();
}

} // namespace Parameter

#include "param/enums/enumtypes.h"

#include "param/enums/enumtyperegistration.h"

#include <QDataStream>
#include <QStringList>

QUILLON_PARAM_ENUM_CATALOGUE(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)
QUILLON_PARAM_FURTHER_ENUM_TYPES(QUILLON_DEFINE_ENUM_STREAM_OPERATORS)

namespace {

// Labels are source texts, translated for display in EnumValue's context.
const char *const kOptionLabels[] = {
    QT_TRANSLATE_NOOP("EnumValue", "Option 1"),  QT_TRANSLATE_NOOP("EnumValue", "Option 2"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 3"),  QT_TRANSLATE_NOOP("EnumValue", "Option 4"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 5"),  QT_TRANSLATE_NOOP("EnumValue", "Option 6"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 7"),  QT_TRANSLATE_NOOP("EnumValue", "Option 8"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 9"),  QT_TRANSLATE_NOOP("EnumValue", "Option 10"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 11"), QT_TRANSLATE_NOOP("EnumValue", "Option 12"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 13"), QT_TRANSLATE_NOOP("EnumValue", "Option 14"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 15"), QT_TRANSLATE_NOOP("EnumValue", "Option 16"),
    QT_TRANSLATE_NOOP("EnumValue", "Option 17"),
};

template <int Count>
QStringList optionLabels()
{
    return hmi::param::firstLabels<Count>(kOptionLabels);
}

template <typename E, int Count>
QStringList labelsOf()
{
    return optionLabels<Count>();
}

// Two choices show one label for two of their values; the values themselves
// stay distinct in the tree and in files.
template <>
QStringList labelsOf<SevenWayChoiceC, 7>()
{
    QStringList labels = optionLabels<7>();
    labels[6] = labels.at(1);
    return labels;
}

template <>
QStringList labelsOf<ElevenWayChoice, 11>()
{
    QStringList labels = optionLabels<11>();
    labels[9] = labels.at(8);
    return labels;
}

// The propagation modes of a TFM reconstruction, by the legs of the wave
// (L longitudinal, T transverse), and the value that stands for no mode.
template <>
QStringList labelsOf<SeventeenWayChoiceC, 17>()
{
    return {QStringLiteral("LL"),   QStringLiteral("TT"),   QStringLiteral("LT"),   QStringLiteral("TL"),
            QStringLiteral("LLL"),  QStringLiteral("LLT"),  QStringLiteral("LTL"),  QStringLiteral("LTT"),
            QStringLiteral("TLL"),  QStringLiteral("TLT"),  QStringLiteral("TTL"),  QStringLiteral("TTT"),
            QStringLiteral("LLLL"), QStringLiteral("LLTT"), QStringLiteral("TTLL"), QStringLiteral("TTTT"),
            QStringLiteral("None")};
}

// The reception apertures of a full-matrix scan: the receivers of a
// transmitter are those within a share of the active elements of it.
template <>
QStringList labelsOf<SixWayChoiceC, 6>()
{
    return {QStringLiteral("Transmitting element only"), QStringLiteral("25 % of the elements"),
            QStringLiteral("50 % of the elements"),      QStringLiteral("75 % of the elements"),
            QStringLiteral("87.5 % of the elements"),    QStringLiteral("All elements")};
}

// The two encoder axes; their members' texts carry these names.
template <>
QStringList labelsOf<TwoWayChoiceU, 2>()
{
    return {QLatin1String(QT_TRANSLATE_NOOP("EnumValue", "Scan axis")),
            QLatin1String(QT_TRANSLATE_NOOP("EnumValue", "Index axis"))};
}

// The value categories that type signatures name.
template <>
QStringList labelsOf<SixWayChoiceD, 6>()
{
    return {QStringLiteral("no"),    QStringLiteral("int"),  QStringLiteral("string"), QStringLiteral("floatingPoint"),
            QStringLiteral("flags"), QStringLiteral("other")};
}

QUILLON_PARAM_ENUM_CATALOGUE(QUILLON_REGISTER_ENUM_TYPE)
QUILLON_PARAM_FURTHER_ENUM_TYPES(QUILLON_REGISTER_ENUM_TYPE)

} // namespace

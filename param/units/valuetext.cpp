/*
 * Turns values into texts along two routes. Labels and boolean words go through the translator
 * under one shared context, while the valueText specialisations give untranslated text that does
 * not depend on the interface language.
 */
#include "param/units/valuetext.h"

#include "param/core/leaf.h"
#include "param/units/namedvaluelist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

namespace hmi {
namespace param {

const char kValueTextContext[] = "ParamValues";
const char kDateTimeTextFormat[] = "yyyy-MM-dd hh:mm:ss.zzz";

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it untranslated. Its context
// must equal kValueTextContext, or the lookup at run time finds no translation.
const char kTrueWord[] = QT_TRANSLATE_NOOP("ParamValues", "Yes");
const char kFalseWord[] = QT_TRANSLATE_NOOP("ParamValues", "No");

} // namespace

QString translatedLabelOf(const NamedValueList &list, const QVariant &value)
{
    const int index = indexOfValueIn(list, value);
    if (index < 0)
        return QString();
    // The byte array is kept in a local so that the pointer from constData stays valid during the
    // call.
    const QByteArray name = list.at(index).first.toUtf8();
    return QCoreApplication::translate(kValueTextContext, name.constData());
}

QString pathAndValueText(const Leaf &leaf)
{
    return leaf.pathText() + QLatin1Char('=') + leaf.valueText();
}

bool setValueFromVariantText(Leaf &leaf, const QVariant &value)
{
    return leaf.setValueText(value.toString());
}

QString boolValueText(bool value)
{
    return QCoreApplication::translate(kValueTextContext, value ? kTrueWord : kFalseWord);
}

const NamedValueList &boolNamedValues()
{
    static const NamedValueList values{
        qMakePair(QString::fromLatin1(kFalseWord), QVariant(false)),
        qMakePair(QString::fromLatin1(kTrueWord), QVariant(true)),
    };
    return values;
}

template <>
QString valueText<bool>(const bool &value)
{
    // This gives "true" or "false", unlike the translated Yes or No of boolValueText.
    return QVariant(value).toString();
}

template <>
QString valueText<int>(const int &value)
{
    return QVariant(value).toString();
}

template <>
QString valueText<unsigned int>(const unsigned int &value)
{
    return QVariant(value).toString();
}

template <>
QString valueText<double>(const double &value)
{
    return QVariant(value).toString();
}

template <>
QString valueText<QDateTime>(const QDateTime &value)
{
    // One millisecond past noon on 5 March 2024 reads "2024-03-05 12:00:00.001"; an invalid
    // date-time gives an empty text.
    return value.toString(QLatin1String(kDateTimeTextFormat));
}

} // namespace param
} // namespace hmi

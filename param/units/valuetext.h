#pragma once

#include <QLatin1String> // setValueFromLatin1 is a template
#include <QString>       // setValueFromLatin1 is a template

class QDateTime;
class QVariant;

namespace hmi {
namespace param {

class Leaf;
class NamedValueList;

// Translation context of value texts and value labels.
extern const char kValueTextContext[];

// The name of the pair that indexOfValueIn finds, translated; an empty text
// when no pair matches.
QString translatedLabelOf(const NamedValueList &list, const QVariant &value);

// The leaf's path text and its value text, for logs and messages.
QString pathAndValueText(const Leaf &leaf);

// Sets a text leaf from an 8-bit text; returns the leaf's answer.
template <typename TextLeaf>
bool setValueFromLatin1(TextLeaf &leaf, QLatin1String text)
{
    return leaf.setValue(QString(text));
}

// Sets the leaf from the text form of the variant; returns the leaf's answer.
bool setValueFromVariantText(Leaf &leaf, const QVariant &value);

// The translated word for a boolean value.
QString boolValueText(bool value);

// The choices of boolean leaves: false, then true, with untranslated names.
const NamedValueList &boolNamedValues();

// The texts of plain values that messages and files show: for flags and
// numbers Qt's variant text of the value (reals in the shortest form that
// reads back exactly), for date-times kDateTimeTextFormat.
template <typename T>
QString valueText(const T &value);
template <>
QString valueText<bool>(const bool &value);
template <>
QString valueText<int>(const int &value);
template <>
QString valueText<unsigned int>(const unsigned int &value);
template <>
QString valueText<double>(const double &value);
template <>
QString valueText<QDateTime>(const QDateTime &value);

// The one format of date-time texts, written and read.
extern const char kDateTimeTextFormat[];

// Through which values pass unchanged: the very reference comes back.
template <typename T>
const T &identityConversion(const T &value)
{
    return value;
}

} // namespace param
} // namespace hmi

/*
 * The three conversions share one stream template, so the same rules hold for each type.
 */
#include "compute/laws/lawtextconversions.h"

#include <QCoreApplication>

#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

template <typename T>
T lawTextNumber(const QString &text)
{
    std::istringstream stream(text.toLocal8Bit().toStdString());
    // Fixes the point as decimal sign, so "1,5" stops at the comma and is refused.
    stream.imbue(std::locale::classic());
    T value{};
    // A value out of the type's range sets fail; as an int, "2.5" leaves ".5" unread.
    stream >> value;
    // The number must be all there is.
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) {
        throw std::runtime_error(
            QCoreApplication::translate("LawTextConversions", "\"%1\" is not a number.").arg(text).toStdString());
    }
    return value;
}

} // namespace

double stringToDouble(const QString &text)
{
    return lawTextNumber<double>(text);
}

float stringToFloat(const QString &text)
{
    return lawTextNumber<float>(text);
}

int stringToInt(const QString &text)
{
    return lawTextNumber<int>(text);
}

#pragma once

#include <QString>

// The strict number conversions of the focal-law file readers: the whole
// text must be one number in the classic locale. Leading blanks are
// skipped; anything after the number, a blank included, is refused. They
// throw std::runtime_error with a translated message naming the text.
double stringToDouble(const QString &text);
float stringToFloat(const QString &text);
int stringToInt(const QString &text);

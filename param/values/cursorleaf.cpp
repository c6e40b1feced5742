#include "param/values/cursorleaf.h"

#include <sstream>

bool CursorLeaf::setValueText(const QString &text)
{
    std::istringstream stream(text.toStdString());
    stream.imbue(std::locale::classic());
    int number = 0;
    stream >> number;
    // A number beyond the int range leaves the stream at the nearest limit;
    // a text without a number leaves 0.
    return setValue(number);
}

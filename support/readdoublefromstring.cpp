#include "support/readdoublefromstring.h"

#include <QByteArray>
#include <QString>

#include <locale>
#include <sstream>
#include <string>

bool readDoubleFromString(double &value, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    std::istringstream stream(std::string(bytes.constData(), size_t(bytes.size())));
    // The C locale: a stored "1.5" must read the same whatever the user's locale.
    stream.imbue(std::locale::classic());
    double read = 0.0;
    if (!(stream >> read))
        return false;
    value = read;
    return true;
}

#include "param/catalogue/translatedenumvaluename.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

QString translatedEnumValueName(const FourWayChoiceI &value)
{
    return QCoreApplication::translate("hmi::param::EnumValueName", enumValueName(value).toLatin1().constData());
}

} // namespace param
} // namespace hmi

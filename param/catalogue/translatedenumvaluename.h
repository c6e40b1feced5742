#pragma once

#include <QtGlobal> // qint32

class QString;

enum FourWayChoiceI : qint32;

namespace hmi {
namespace param {

// The name of the value (enumValueName), translated: the slot index choices
// show their values by it. Without a translation the name itself.
QString translatedEnumValueName(const FourWayChoiceI &value);

} // namespace param
} // namespace hmi

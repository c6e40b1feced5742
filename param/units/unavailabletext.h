#pragma once

#include <QString>

namespace hmi {
namespace param {

// What a value text shows for a reading that has no value (a number that
// its inputs do not give, or a reading marked not available), translated in
// the value texts' context: never "nan" and never a stale number.
QString unavailableValueText();

} // namespace param
} // namespace hmi

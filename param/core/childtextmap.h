#pragma once

#include "param/core/paramfwd.h"

#include <QHash>
#include <QString>

namespace hmi {
namespace param {

// Every child's name mapped to its text: a leaf's display text (for a
// reference, the name of the child it designates), else the child's display
// name. A later child of the same name replaces the earlier one.
QHash<QString, QString> childTextMap(Param *node);

} // namespace param
} // namespace hmi

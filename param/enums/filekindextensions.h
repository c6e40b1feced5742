#pragma once

#include <QStringList>

namespace hmi {
namespace param {

// The file-name extensions of a file kind, named by a value name of the
// file-kind enumeration (ThirteenWayChoice); the first is the preferred one.
// A name that is not a value name counts as the kind of value 0.
QStringList lookupInStaticNameTable(const QString &kindName);

} // namespace param
} // namespace hmi

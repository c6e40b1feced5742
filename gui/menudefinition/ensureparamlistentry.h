#pragma once

#include <QString>

namespace hmi {
namespace gui {

// Makes sure that the open file of the id has the group entry of the name in
// its "misc" list, creating it with the caption and the default expanded
// state when missing; an existing entry stays as it is. A file id that names
// no open file, a name that is no valid node name, or an entry that cannot be
// made, leaves the list as it was without a word. Returns the name, which the group's header row names.
QString ensureParamListEntry(const QString &fileId, const QString &name, const QString &caption,
                             bool expandedByDefault);

} // namespace gui
} // namespace hmi

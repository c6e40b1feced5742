#pragma once

#include "gui/menudefinition/menurow.h"

#include <QVector>

class QStringList;

namespace hmi {
namespace gui {

// Under the parameter lock, writes each row's flags into the tag of the node
// that the row's path (without a leading ">") names from the root: the
// lockable and hideable bits set or cleared, every other bit kept. A row
// that names no node is skipped.
void applyMenuRowFlags(const QVector<MenuRow> &rows);

// The rows' texts in order, member rows with their leading ">".
QStringList menuRowPaths(const QVector<MenuRow> &rows);

} // namespace gui
} // namespace hmi

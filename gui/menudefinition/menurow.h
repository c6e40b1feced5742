#pragma once

#include <QString>

namespace hmi {
namespace gui {

// One row of a menu section: the row as written without its flags, and the
// flags that the row carries to the node it names.
struct MenuRow
{
    QString text;
    bool lockable = false;
    bool hideable = false;

    bool operator==(const MenuRow &other) const
    {
        return text == other.text && lockable == other.lockable && hideable == other.hideable;
    }
    bool operator!=(const MenuRow &other) const { return !(*this == other); }
};

} // namespace gui
} // namespace hmi

// Moved in memory when a row list grows.
Q_DECLARE_TYPEINFO(hmi::gui::MenuRow, Q_MOVABLE_TYPE);

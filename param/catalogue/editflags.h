#pragma once

#include <QFlags>

namespace hmi {
namespace param {

// The bits of a catalogue class's flags (Param::extraFlags): when the
// parameter may be edited, by the file's operating mode (0 to 3) and by
// whether the file holds acquisition data.
enum EditFlag : int {
    EditableInModeOne = 0x01,
    EditableInModeThree = 0x02,
    EditableInModeTwo = 0x04,
    // Changes how an editor widget is bound to its parameter.
    EditorBinding = 0x08,
    EditableWithAcquisitionData = 0x10,
    NotEditableInModeZero = 0x20,
    // The row of a node without a valid value is editable all the same, and
    // the tree offers the node's own editor instead of a value editor.
    EditableWithoutValue = 0x40,
};
Q_DECLARE_FLAGS(EditFlags, EditFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EditFlags)

// Whether the flags let the parameter be edited in the operating mode and
// the file's state; a mode outside 0 to 3 asks only the data test.
bool editAllowedByFlags(EditFlags flags, int operatingMode, bool holdsAcquisitionData);

} // namespace param
} // namespace hmi

#pragma once

namespace hmi {
namespace gui {

// Installs the receivers of the file actions that the editors' rows name
// ("%FILE%/action/..." in the menu definition) for which the program has a
// command: adding a probe and adding a scan, each through its choice dialog
// over the widget the row was triggered from. Every other action row stays
// disabled. Called once at start-up; a second call changes nothing.
void installFileActionReceivers();

} // namespace gui
} // namespace hmi

#pragma once

// Which files the panes of a loaded sheet show: the window's file (the
// sheets stored in a file, whose file ids are those of its last save), or
// each pane the file its item names (a session's sheets, once bound to the
// files opened again).
enum class PaneFiles {
    WindowFile,
    ItemFiles
};

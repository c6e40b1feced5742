#pragma once

#include "hcl/hcllayer.h" // HclDeviceCreator

// The services of the program between its application object and its first
// main window, and their take-down after the event loop, in the interface
// thread. The entry runs, in this order: the single-instance application
// object, installWidgetMessagePresenter, setApplicationIdentity,
// registerHelpResource and readCommandLine (both still in the start folder),
// setUpUserFilesFolder; then either the hand-over (consolePrintf of
// secondInstanceNotice, the command line's file to the running instance) or
// initApplicationServices, the first main window for the command line's
// file, logStartingExec, the event loop and shutDownApplicationServices.

// Sets up the log, the product colour scheme, the fonts, the user palette
// folder, menu icons and the translators, then the hardware layer (which
// makes its devices with createDevice; an empty creator makes none and logs
// each definition it leaves out), the parameter tree with "dev", "files" and
// "prefs", the view structure and configuration types, the computations and
// the first file node, the menu definition of the parameter editors
// (":/menudefinition.txt"), the drag distance, and last loads the stored
// preferences. The palette folder's failure is posted, not thrown; other
// failures pass out.
void initApplicationServices(const HclDeviceCreator &createDevice = HclDeviceCreator());

// The log line written right before the event loop runs.
void logStartingExec();

// Deletes the palette synchroniser, removes every file node, takes the
// hardware layer down, then the parameter tree with its roots, between the
// log lines "DeInit() paramsys" and "Finished.".
void shutDownApplicationServices();

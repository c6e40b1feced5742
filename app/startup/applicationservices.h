#pragma once

#include "hcl/hcllayer.h" // HclDeviceCreator

// The services of the program between its application object and its first
// main window, and their take-down after the event loop, in the interface
// thread. The entry runs, in this order: the single-instance application
// object, readCommandLine (in the start folder); then either the hand-over
// (consolePrintf of secondInstanceNotice, the command line's file to the
// running instance) or installWidgetMessagePresenter,
// setApplicationIdentity, initWindowServices, the first main window shown
// and painted without the model, setApplicationWindowIcon, registerHelpResource (still in the start
// folder), setUpUserFilesFolder, initModelServices, the rest of that window
// with the command line's file, logStartingExec, the event loop and
// shutDownApplicationServices.

// initWindowServices, then initModelServices.
void initApplicationServices(const HclDeviceCreator &createDevice = HclDeviceCreator());

// What a main window needs before it can be shown: the log, the product
// colour scheme, the fonts it draws with, menu icons and the translators. The first window
// is shown and painted between the two halves.
void initWindowServices();

// The model and what the views need: the other bundled font faces, the user
// palette folder and the palettes, the hardware layer (which makes its devices with createDevice;
// an empty creator makes none and logs each definition it leaves out), the
// parameter tree with "dev", "files" and "prefs", the view structure and
// configuration types, the computations and the first file node, the layout
// registries, the view and cursor kinds, the menu definition of the
// parameter editors (":/menudefinition.txt"), the drag distance, and last the
// stored preferences and the view appearance. The palette folder's failure is
// posted, not thrown; other failures pass out.
void initModelServices(const HclDeviceCreator &createDevice = HclDeviceCreator());

// The log line written right before the event loop runs.
void logStartingExec();

// Deletes the palette synchroniser, removes every file node, takes the
// hardware layer down, then the parameter tree with its roots, between the
// log lines "DeInit() paramsys" and "Finished.".
void shutDownApplicationServices();

#pragma once

#include "param/enums/analysisstate.h" // the modes, the values of the state

class ConfigRoot;

// A file's acquisition mode, kept in its configuration root's analysis state
// (FourWayChoiceM).
namespace AcquisitionMode {

// Under the lock.
int modeOf(const ConfigRoot &config);
// Through the state's own setter; false when nothing was stored.
bool setMode(ConfigRoot &config, int mode);

} // namespace AcquisitionMode

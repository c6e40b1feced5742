#pragma once

class ConfigRoot;

// What a file's acquisition mode asks of its instrument. The configuration
// root keeps it in its analysis state: any mode but Stopped also turns the
// validation of the file's changes on.
namespace AcquisitionMode {

enum Mode : int {
    Stopped = 0,
    Acquiring = 1,
    // Acquiring, the instrument's outputs driven; views opened meanwhile show
    // the last frame.
    ShowingLast = 2,
    Recording = 3
};

// Under the lock.
int modeOf(const ConfigRoot &config);
// Through the state's own setter; false when nothing was stored.
bool setMode(ConfigRoot &config, int mode);

} // namespace AcquisitionMode

#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a hardware entry, from the type of its object in the hardware
// layer: a device, the simulator, which serves as the default profile, or
// any other object, which every configuration accepts (the instrument that a
// data file brings is one, and goes with the file). Files rely on the
// numbers.
enum ThreeWayChoiceQ : qint32 {
    DeviceEntryKind = 0,
    SimulatorEntryKind = 1,
    OtherEntryKind = 2,
};

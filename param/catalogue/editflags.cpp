/*
 * Decides editability in two stages: held acquisition data can refuse first, whatever the mode,
 * and then one bit for the operating mode decides.
 */
#include "param/catalogue/editflags.h"

namespace hmi {
namespace param {

bool editAllowedByFlags(EditFlags flags, int operatingMode, bool holdsAcquisitionData)
{
    if (holdsAcquisitionData && !flags.testFlag(EditableWithAcquisitionData))
        return false;
    switch (operatingMode) {
    // Mode 0 is inverted: flags of 0 allow editing here but refuse it in modes 1 to 3.
    case 0:
        return !flags.testFlag(NotEditableInModeZero);
    case 1:
        return flags.testFlag(EditableInModeOne);
    case 2:
        return flags.testFlag(EditableInModeTwo);
    case 3:
        return flags.testFlag(EditableInModeThree);
    default:
        return true;
    }
}

} // namespace param
} // namespace hmi

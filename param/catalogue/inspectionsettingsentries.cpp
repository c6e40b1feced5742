#include "param/catalogue/inspectionsettingsentries.h"

namespace Parameter {
QUILLON_INSPECTION_SETTINGS_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

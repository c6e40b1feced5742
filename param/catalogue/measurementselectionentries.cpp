#include "param/catalogue/measurementselectionentries.h"

namespace Parameter {
QUILLON_MEASUREMENT_SELECTION_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

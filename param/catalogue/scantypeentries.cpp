#include "param/catalogue/scantypeentries.h"

namespace Parameter {
QUILLON_SCAN_TYPE_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

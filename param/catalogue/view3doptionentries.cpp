#include "param/catalogue/view3doptionentries.h"

namespace view3doptionentries {
const char *const kThresholdPrefix = "threshold ";
} // namespace view3doptionentries

QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_3D_OPTION(QUILLON_CATALOGUE_CLASS_DEFINITION)

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_VIEW_3D_OPTION(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

/*
 * Defines the choice classes that the header's rows declare.
 */
#include "param/catalogue/scanchoiceentries.h"

namespace Parameter {
QUILLON_SCAN_CHOICE_ENTRIES(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

#pragma once

// The members that the part and inspection settings module builds itself,
// one row each: X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"

namespace Parameter {

#define QUILLON_INSPECTION_SETTINGS_ENTRIES(X) \
    X(InspectionSkewAngle, DoublePsiParam, QUILLON_LABEL("Skew") QUILLON_SECOND_LABEL("Skew angle of the inspection") QUILLON_DESCRIPTION("Skew angle of the inspection") QUILLON_DEFAULT(90.0) QUILLON_FLAGS(0x01) QUILLON_MAXIMUM(360.0) QUILLON_MINIMUM(-360.0) QUILLON_STEP(45.0))

QUILLON_INSPECTION_SETTINGS_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter

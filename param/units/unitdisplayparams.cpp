/*
 * Defines the members of UnitDisplayParam for each table row, which the header's extern template
 * declarations leave to this translation unit.
 */
#include "param/units/unitdisplayparams.h"

#define QUILLON_MAKE_UNIT_DISPLAY_PARAM(Name, Source, Kind, lowest, watch)                                             \
    template class hmi::param::UnitDisplayParam<Name, Source, Kind>;

QUILLON_UNIT_DISPLAY_PARAMS(QUILLON_MAKE_UNIT_DISPLAY_PARAM)

#undef QUILLON_MAKE_UNIT_DISPLAY_PARAM

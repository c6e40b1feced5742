#pragma once

// The structure classes of a scan's configuration that declare no member of
// their own here, one row each: X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/scansubgroupalpha.h" // the sub-groups build their members
#include "param/catalogue/scansubgroupbeta.h"
#include "param/core/param.h"
#include "param/values/groupnode.h"

#define QUILLON_SCAN_STRUCTURE_ENTRIES(X)                                                                              \
    X(OmegaScanGroup, hmi::param::Param, )                                                                             \
    X(BeamValueGroup, hmi::param::Param, )                                                                             \
    X(FmcReconstructionGroup, hmi::param::GroupNode, )

QUILLON_SCAN_STRUCTURE_ENTRIES(QUILLON_CATALOGUE_CLASS)

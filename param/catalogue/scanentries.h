#pragma once

// The members of a scan's parameter structure that every scan element reads:
// X(Name, Parent, members). The structure's header declares them inside its
// class.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/values/enumleaffamilies.h"

using ScanKindParent = hmi::param::ComputedLeaf<SevenWayChoiceC>;
using FocalLawCountParent = hmi::param::ComputedLeaf<int>;

#define QUILLON_SCAN_ENTRIES(X) \
    X(ComputedScanKind, ScanKindParent, QUILLON_LABEL("Scan kind") QUILLON_SECOND_LABEL("Kind of scan") QUILLON_GROUP_LABEL("Scan")) \
    X(FocalLawCount, FocalLawCountParent, QUILLON_LABEL("Focal laws") QUILLON_SECOND_LABEL("Number of focal laws")) \
    X(ScanStartValue, DoubleBravoParam, QUILLON_LABEL("Scan start") QUILLON_SECOND_LABEL("Scan start") QUILLON_DESCRIPTION("Position of the first sample of the scan") QUILLON_GROUP_LABEL("Scan range") QUILLON_DEFAULT(0.0) QUILLON_MAXIMUM(5000.0) QUILLON_MINIMUM(0.0) QUILLON_STEP(0.5)) \
    X(ScanBoundDoubleParam, DoubleBravoParam, QUILLON_LABEL("Scan extent") QUILLON_SECOND_LABEL("Scan extent") QUILLON_DESCRIPTION("Length covered by the samples of the scan") QUILLON_GROUP_LABEL("Scan range") QUILLON_DEFAULT(50.0) QUILLON_MAXIMUM(5000.0) QUILLON_STEP(0.5))

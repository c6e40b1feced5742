#pragma once

// The member classes of the TFM settings group, one row each:
// X(Name, Parent, members). The group hands each member its flags (and the
// choices their label) when it builds it, so that one class serves several
// members; the group's header declares the classes inside its class.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/objectboundparam.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/groupnodetypes.h"

using TfmWindowParent = ObjectBoundParam<DoubleUpsilonParam>;
using TfmChoiceParent = ObjectBoundParam<hmi::param::LeafParam<SeventeenWayChoiceC>>;
using TfmResolutionParent = ObjectBoundParam<LengthLeaf>;
using TfmCountParent = ObjectBoundParam<CursorLeafParam>;

#define QUILLON_TFM_SETTINGS_ENTRIES(X)                                                                                \
    X(RoiMinIndex, TfmWindowParent,                                                                                    \
      QUILLON_LABEL("Minimum index") QUILLON_SECOND_LABEL("Minimum index")                                             \
          QUILLON_DESCRIPTION("Start of the region along the index axis") QUILLON_GROUP_LABEL("Region of interest"))   \
    X(RoiMaxIndex, TfmWindowParent,                                                                                    \
      QUILLON_LABEL("Maximum index") QUILLON_SECOND_LABEL("Maximum index")                                             \
          QUILLON_DESCRIPTION("End of the region along the index axis") QUILLON_GROUP_LABEL("Region of interest"))     \
    X(RoiMinDepth, TfmWindowParent,                                                                                    \
      QUILLON_LABEL("Minimum depth") QUILLON_SECOND_LABEL("Minimum depth")                                             \
          QUILLON_DESCRIPTION("Start of the region in depth") QUILLON_GROUP_LABEL("Region of interest"))               \
    X(RoiMaxDepth, TfmWindowParent,                                                                                    \
      QUILLON_LABEL("Maximum depth") QUILLON_SECOND_LABEL("Maximum depth")                                             \
          QUILLON_DESCRIPTION("End of the region in depth") QUILLON_GROUP_LABEL("Region of interest"))                 \
    X(WavePath, TfmChoiceParent,                                                                                       \
      QUILLON_DESCRIPTION("Wave path of the reconstruction") QUILLON_GROUP_LABEL("Reconstruction")                     \
          QUILLON_DEFAULT(16))                                                                                         \
    X(IndexResolution, TfmResolutionParent,                                                                            \
      QUILLON_LABEL("Index resolution") QUILLON_SECOND_LABEL("Index resolution")                                       \
          QUILLON_DESCRIPTION("Grid step along the index axis") QUILLON_GROUP_LABEL("Grid")                            \
              QUILLON_MAXIMUM_IS_DEFAULT QUILLON_MINIMUM(0.01) QUILLON_STEP(0.05))                                     \
    X(DepthResolution, TfmResolutionParent,                                                                            \
      QUILLON_LABEL("Depth resolution") QUILLON_SECOND_LABEL("Depth resolution")                                       \
          QUILLON_DESCRIPTION("Grid step in depth") QUILLON_GROUP_LABEL("Grid")                                        \
              QUILLON_MAXIMUM_IS_DEFAULT QUILLON_MINIMUM(0.01) QUILLON_STEP(0.05))                                     \
    X(FrameCount, TfmCountParent, QUILLON_LABEL("Frames"))                                                             \
    X(PointCount, TfmCountParent, QUILLON_LABEL("Points") QUILLON_DEFAULT_IS_MAXIMUM)                                  \
    X(FirstPoint, TfmCountParent, QUILLON_LABEL("First point") QUILLON_DEFAULT_IS_MINIMUM QUILLON_MINIMUM(0))          \
    X(LastPoint, TfmCountParent, QUILLON_LABEL("Last point") QUILLON_DEFAULT_IS_MINIMUM QUILLON_MINIMUM(0))            \
    X(TfmGridNode, hmi::param::GroupNodeTypeU, )                                                                       \
    X(TfmBoxNode, hmi::param::GroupNodeTypeO, )

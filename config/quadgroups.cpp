/*
 * Defines what the weld header only declares: the nested catalogue classes, expanded from the same
 * entry list as their declarations, and the destructors of the weld classes.
 */
#include "config/quadgroups.h"

#define QUILLON_QUAD_GROUP_MEMBER_DEFINITION(Name, Parent, members)                                \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(QuadGroupBase, Name, Parent, members)
QUILLON_QUAD_GROUP_ENTRIES(QUILLON_QUAD_GROUP_MEMBER_DEFINITION)
#undef QUILLON_QUAD_GROUP_MEMBER_DEFINITION

QuadGroupBase::~QuadGroupBase() = default;
QuadGroupAlpha::~QuadGroupAlpha() = default;
QuadGroupBeta::~QuadGroupBeta() = default;
QuadGroupAlphaY::~QuadGroupAlphaY() = default;
QuadGroupBetaY::~QuadGroupBetaY() = default;

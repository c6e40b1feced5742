/*
 * Declares the weld base with its nested catalogue classes and derives four bevelled welds from it
 * by macro. The nested classes are scoped in QuadGroupBase, so the derived welds inherit their
 * names. The derived welds differ in type name and, for two of them, in version.
 */
#pragma once

#include "param/catalogue/quadgroupentries.h"
#include "param/core/param.h"
#include "param/core/typepath.h"

// The weld of a part section: the weld without bevels, and the bevelled
// welds derived from it, created by type name.
class QuadGroupBase : public hmi::param::Param
{
    HMI_PARAM_TYPE(QuadGroupBase, hmi::param::Param)

public:
// The source file expands the same entry list with the matching definition macro, so an entry
// added to the list is declared and defined together.
#define QUILLON_QUAD_GROUP_MEMBER(Name, Parent, members)                                           \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroupBase, Name, Parent, members)
    QUILLON_QUAD_GROUP_ENTRIES(QUILLON_QUAD_GROUP_MEMBER)
#undef QUILLON_QUAD_GROUP_MEMBER

    using Param::Param;
    ~QuadGroupBase() override;
    QString elementTypeName() const override { return typeName(); }
};

// The destructor is declared here without a body, so a new weld also needs its definition in the
// source file or linking fails. The last argument takes further members and may be empty.
#define QUILLON_QUAD_GROUP(Name, Base, extra)                                                      \
    class Name : public Base                                                                       \
    {                                                                                              \
        HMI_PARAM_TYPE(Name, Base)                                                                 \
                                                                                                   \
    public:                                                                                        \
        using Base::Base;                                                                          \
        ~Name() override;                                                                          \
        QString elementTypeName() const override { return typeName(); }                            \
        extra                                                                                      \
    };

QUILLON_QUAD_GROUP(QuadGroupAlpha, QuadGroupBase, )
QUILLON_QUAD_GROUP(QuadGroupBeta, QuadGroupBase, )
QUILLON_QUAD_GROUP(QuadGroupAlphaY, QuadGroupAlpha, unsigned version() const override { return 1; })
QUILLON_QUAD_GROUP(QuadGroupBetaY, QuadGroupBeta, unsigned version() const override { return 4; })

#undef QUILLON_QUAD_GROUP

#pragma once

// The value classes of a bevelled weld's members: lengths whose bound
// follows other members, and the lengths derived from them. Each is given
// the members it depends on when it is built and watches them, so that it
// re-reads its bound, or computes again, when one of them changes.

#include "config/encoders/encodervalueleaf.h"  // EncoderLengthConversion
#include "config/unitheldmember.h"             // base of the lengths
#include "param/catalogue/catalogueparents.h"  // DoublePsiParam, LengthLeaf
#include "param/values/linkablecomputedleaf.h" // base of the derived lengths

#include <initializer_list>

// A weld length with its unit holder: shown in mm, or in by the unit system
// where the tree has one, so that a weld can be built anywhere.
using WeldLength = UnitHeldMember<LengthLeaf, EncoderLengthConversion>;

// A bevel angle with its unit holder: degrees whatever the unit system.
using WeldAngle = UnitHeldMember<DoublePsiParam, hmi::param::SameValueConversion>;

// A derived weld length, shown as the weld lengths are.
class DerivedWeldLength : public hmi::param::LinkableComputedLeaf<LengthLeaf, EncoderLengthConversion>
{
    using Computed = hmi::param::LinkableComputedLeaf<LengthLeaf, EncoderLengthConversion>;
    HMI_PARAM_TYPE(DerivedWeldLength, Computed)

public:
    DerivedWeldLength(hmi::param::Param *parent, const QString &name);
    ~DerivedWeldLength() override;
};

// A length whose bound follows other members: a change of one of them makes
// the transaction judge the length again.
class FollowingBoundLength : public WeldLength
{
    HMI_PARAM_TYPE(FollowingBoundLength, WeldLength)

public:
    FollowingBoundLength(hmi::param::Param *bevel, const QString &name,
                         std::initializer_list<hmi::param::Param *> boundSources);
    ~FollowingBoundLength() override;

    void watchedParamChanged(hmi::param::Param *source) override;
};

// A length at least half the root gap: a bevel's width from the weld's
// centre line cannot end inside the gap.
class BevelHalfGapBoundLength : public FollowingBoundLength
{
    HMI_PARAM_TYPE(BevelHalfGapBoundLength, FollowingBoundLength)

public:
    BevelHalfGapBoundLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *rootGap);
    ~BevelHalfGapBoundLength() override;

    double minimum() const override;
    int preValidate(QString *message) override;

private:
    LengthLeaf *m_rootGap;
};

// The second dimension of a bevel: at most the part's thickness less the
// first dimension (no bound while the weld is in no part).
class BevelDepthLength : public FollowingBoundLength
{
    HMI_PARAM_TYPE(BevelDepthLength, FollowingBoundLength)

public:
    BevelDepthLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *thickness, LengthLeaf *first);
    ~BevelDepthLength() override;

    double maximum() const override;
    int preValidate(QString *message) override;

private:
    LengthLeaf *m_thickness;
    LengthLeaf *m_first;
};

// The horizontal offset of a bevel: at most its first dimension; negative
// towards the centre line.
class BevelOffsetLength : public FollowingBoundLength
{
    HMI_PARAM_TYPE(BevelOffsetLength, FollowingBoundLength)

public:
    BevelOffsetLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *first);
    ~BevelOffsetLength() override;

    double maximum() const override;
    int preValidate(QString *message) override;

private:
    LengthLeaf *m_first;
};

// The width of a bevel of five dimensions: at least its offset plus its
// first dimension.
class BevelOuterWidthLength : public FollowingBoundLength
{
    HMI_PARAM_TYPE(BevelOuterWidthLength, FollowingBoundLength)

public:
    BevelOuterWidthLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *first, LengthLeaf *second,
                          LengthLeaf *offsetX, LengthLeaf *rootGap);
    ~BevelOuterWidthLength() override;

    double minimum() const override;

private:
    LengthLeaf *m_first;
    LengthLeaf *m_offsetX;
};

// The height of an angled bevel: (width - rootGap / 2) * tan(90° - angle),
// the tangent taken in single precision.
class AngledBevelHeight : public DerivedWeldLength
{
    HMI_PARAM_TYPE(AngledBevelHeight, DerivedWeldLength)

public:
    AngledBevelHeight(hmi::param::Param *bevel, const QString &name, DoublePsiParam *angle, LengthLeaf *width,
                      LengthLeaf *rootGap);
    ~AngledBevelHeight() override;

protected:
    bool recompute() override;

private:
    DoublePsiParam *m_angle;
    LengthLeaf *m_width;
    LengthLeaf *m_rootGap;
};

// The height of a bevel of five dimensions: first less second dimension.
class BevelDimensionHeight : public DerivedWeldLength
{
    HMI_PARAM_TYPE(BevelDimensionHeight, DerivedWeldLength)

public:
    BevelDimensionHeight(hmi::param::Param *bevel, const QString &name, LengthLeaf *first, LengthLeaf *second,
                         LengthLeaf *rootGap);
    ~BevelDimensionHeight() override;

protected:
    bool recompute() override;

private:
    LengthLeaf *m_first;
    LengthLeaf *m_second;
};

// A root face: the part's thickness less the heights of the bevels on one
// side. Not computed while the weld is in no part.
class RootFaceLength : public DerivedWeldLength
{
    HMI_PARAM_TYPE(RootFaceLength, DerivedWeldLength)

public:
    RootFaceLength(hmi::param::Param *weld, const QString &name, LengthLeaf *thickness, LengthLeaf *upperHeight,
                   LengthLeaf *lowerHeight);
    ~RootFaceLength() override;

protected:
    bool recompute() override;

private:
    LengthLeaf *m_thickness;
    LengthLeaf *m_upperHeight;
    LengthLeaf *m_lowerHeight;
};

// The width of the weld at the top or the bottom: the sum of two bevels'
// widths.
class BevelWidthSum : public DerivedWeldLength
{
    HMI_PARAM_TYPE(BevelWidthSum, DerivedWeldLength)

public:
    BevelWidthSum(hmi::param::Param *weld, const QString &name, LengthLeaf *left, LengthLeaf *right);
    ~BevelWidthSum() override;

protected:
    bool recompute() override;

private:
    LengthLeaf *m_left;
    LengthLeaf *m_right;
};

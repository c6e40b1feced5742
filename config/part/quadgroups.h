#pragma once

#include "config/part/weldmemberentries.h" // the member tables
#include "param/catalogue/quadgroupentries.h"
#include "param/core/param.h"
#include "param/core/typepath.h"
#include "param/enums/weldtype.h" // the types answered inline

class WeldDirectionLeaf;
class WeldTypeLeaf;

#define QUILLON_QUAD_GROUP_MEMBER(Name, Parent, members)                                                               \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroupBase, Name, Parent, members)

// The weld of a part section, the element of its weld list: the weld without
// bevels, and the bevelled welds derived from it. A weld's class follows its
// weld type: setting "weldtype" replaces the element by one of the class made
// for the new code, which keeps the members found under the same keys.
class QuadGroupBase : public hmi::param::Param
{
    HMI_PARAM_TYPE(QuadGroupBase, hmi::param::Param)

public:
    QUILLON_QUAD_GROUP_ENTRIES(QUILLON_QUAD_GROUP_MEMBER)

    // Under a weld list of a part section the direction follows the part's
    // geometry and feeds its surface model.
    QuadGroupBase(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBase() override;
    QString elementTypeName() const override { return typeName(); }

    // The weld type code of the class: 0 no bevels, 1 to 3 angled bevels,
    // 4 to 6 bevels of five dimensions.
    virtual int weldType() const { return NoBevelWeldType; }
    // The type name of the class made for a weld type code; HException
    // Internal for a code outside 0 to 6.
    static const QString &weldClassTypeName(const int &code);

    WeldTypeLeaf *weldTypeLeaf() const { return m_weldType; }
    WeldDirectionLeaf *direction() const { return m_direction; }

protected:
    // Lets "weldtype" compute from the final class: each constructor calls it
    // after its members.
    void refreshWeldType();

private:
    WeldTypeLeaf *m_weldType;
    WeldDirectionLeaf *m_direction;
};

#undef QUILLON_QUAD_GROUP_MEMBER

// The four bevel groups of a bevelled weld, in the order of construction.
enum class BevelSide : int {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3
};

#define QUILLON_ALPHA_SLOT_MEMBER(Name, Parent, members)                                                               \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroupSlot, Name, Parent, members)

#define QUILLON_ALPHA_GROUP_MEMBER(Name, Parent, members)                                                              \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroup, Name, Parent, members)

// The weld whose bevels have a width and an angle: a root gap, four bevel
// groups, the root faces and the top and bottom widths derived from them.
class QuadGroupAlpha : public QuadGroupBase
{
    HMI_PARAM_TYPE(QuadGroupAlpha, QuadGroupBase)

public:
    class Slot : public hmi::param::Param
    {
        HMI_PARAM_TYPE(Slot, hmi::param::Param)

    public:
        QUILLON_ALPHA_SLOT_ENTRIES(QUILLON_ALPHA_SLOT_MEMBER)

        Slot(QuadGroupAlpha *weld, const QString &name, BevelSide side);
        ~Slot() override;

        Index *index() const { return m_index; }
        Linked *width() const { return m_width; }
        Bounded *angle() const { return m_angle; }
        Derived *height() const { return m_height; }

    private:
        Index *m_index;
        Linked *m_width;
        Bounded *m_angle;
        Derived *m_height;
    };

    QUILLON_WELD_GROUP_ENTRIES(QUILLON_ALPHA_GROUP_MEMBER)

    QuadGroupAlpha(hmi::param::Param *parent, const QString &name);
    ~QuadGroupAlpha() override;
    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 3; }
    int weldType() const override { return AlphaWeldType; }

    Base *rootGap() const { return m_rootGap; }
    Slot *bevel(BevelSide side) const { return m_bevels[int(side)]; }

private:
    Base *m_rootGap;
    Slot *m_bevels[4];
};

#undef QUILLON_ALPHA_GROUP_MEMBER

#undef QUILLON_ALPHA_SLOT_MEMBER

#define QUILLON_BETA_SLOT_MEMBER(Name, Parent, members)                                                                \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroupSlot, Name, Parent, members)

#define QUILLON_BETA_GROUP_MEMBER(Name, Parent, members)                                                               \
    QUILLON_NESTED_CATALOGUE_CLASS(QuadGroup, Name, Parent, members)

// The weld whose bevels have five dimensions: a first and a second dimension
// ("radius" and "offset"), a horizontal offset, the height they give and a
// width.
class QuadGroupBeta : public QuadGroupBase
{
    HMI_PARAM_TYPE(QuadGroupBeta, QuadGroupBase)

public:
    class Slot : public hmi::param::Param
    {
        HMI_PARAM_TYPE(Slot, hmi::param::Param)

    public:
        QUILLON_BETA_SLOT_ENTRIES(QUILLON_BETA_SLOT_MEMBER)

        Slot(QuadGroupBeta *weld, const QString &name, BevelSide side);
        ~Slot() override;

        Index *index() const { return m_index; }
        First *radius() const { return m_radius; }
        Second *offset() const { return m_offset; }
        Third *offsetX() const { return m_offsetX; }
        Derived *height() const { return m_height; }
        Linked *width() const { return m_width; }

    private:
        Index *m_index;
        First *m_radius;
        Second *m_offset;
        Third *m_offsetX;
        Derived *m_height;
        Linked *m_width;
    };

    QUILLON_WELD_GROUP_ENTRIES(QUILLON_BETA_GROUP_MEMBER)

    QuadGroupBeta(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBeta() override;
    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 5; }
    // No code creates this class; it has four independent bevels, as the
    // class of BetaXWeldType has.
    int weldType() const override { return BetaXWeldType; }

    Base *rootGap() const { return m_rootGap; }
    Slot *bevel(BevelSide side) const { return m_bevels[int(side)]; }

private:
    Base *m_rootGap;
    Slot *m_bevels[4];
};

#undef QUILLON_BETA_GROUP_MEMBER

#undef QUILLON_BETA_SLOT_MEMBER

// The variants tie bevels together: each watches its sources and, on any
// watched change, copies them (its rule), then tells its observers. The
// members a rule fills are not offered: the weld's own members, counted 1 to
// 9 by creation (root gap; top left, top right, bottom left, bottom right
// bevel; right and left root face; bottom and top width), answer disabled
// where the class says so.

// Symmetric at top and bottom: each right bevel copies its left one.
class QuadGroupAlphaX : public QuadGroupAlpha
{
    HMI_PARAM_TYPE(QuadGroupAlphaX, QuadGroupAlpha)

public:
    QuadGroupAlphaX(hmi::param::Param *parent, const QString &name);
    ~QuadGroupAlphaX() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    int weldType() const override { return AlphaXWeldType; }
    void watchedParamChanged(hmi::param::Param *source) override;
};

// Flat bottom bevels: their widths are half the root gap.
class QuadGroupAlphaY : public QuadGroupAlpha
{
    HMI_PARAM_TYPE(QuadGroupAlphaY, QuadGroupAlpha)

public:
    QuadGroupAlphaY(hmi::param::Param *parent, const QString &name);
    ~QuadGroupAlphaY() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    unsigned version() const override { return 1; }
    int weldType() const override { return AlphaZWeldType; }
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    void flattenBottomBevels();
};

// Flat bottom bevels, and the top right bevel copies the top left one.
class QuadGroupAlphaZ : public QuadGroupAlphaY
{
    HMI_PARAM_TYPE(QuadGroupAlphaZ, QuadGroupAlphaY)

public:
    QuadGroupAlphaZ(hmi::param::Param *parent, const QString &name);
    ~QuadGroupAlphaZ() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// Symmetric at top and bottom: each right bevel copies its left one.
class QuadGroupBetaW : public QuadGroupBeta
{
    HMI_PARAM_TYPE(QuadGroupBetaW, QuadGroupBeta)

public:
    QuadGroupBetaW(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBetaW() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    int weldType() const override { return BetaWWeldType; }
    void watchedParamChanged(hmi::param::Param *source) override;
};

// Four independent bevels whose widths the weld observes.
class QuadGroupBetaX : public QuadGroupBeta
{
    HMI_PARAM_TYPE(QuadGroupBetaX, QuadGroupBeta)

public:
    QuadGroupBetaX(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBetaX() override;
    QString elementTypeName() const override { return typeName(); }
    int weldType() const override { return BetaXWeldType; }
};

// Flat bottom bevels, narrowed to half the root gap.
class QuadGroupBetaY : public QuadGroupBeta
{
    HMI_PARAM_TYPE(QuadGroupBetaY, QuadGroupBeta)

public:
    QuadGroupBetaY(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBetaY() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    unsigned version() const override { return 4; }
    int weldType() const override { return BetaZWeldType; }
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    void flattenBottomBevels();
};

// Flat bottom bevels, and the top right bevel copies the top left one.
class QuadGroupBetaZ : public QuadGroupBetaY
{
    HMI_PARAM_TYPE(QuadGroupBetaZ, QuadGroupBetaY)

public:
    QuadGroupBetaZ(hmi::param::Param *parent, const QString &name);
    ~QuadGroupBetaZ() override;
    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

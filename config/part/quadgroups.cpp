/*
 * Builds the welds of a part section and keeps their dependent bevels in step. A bevelled weld
 * makes its root gap, then the four bevels, then the root faces and width sums, because each stage
 * takes leaves of the one before. A variant with a rule then watches the leaves the rule reads and
 * runs it once by hand; later changes arrive through watchedParamChanged, which writes the
 * dependent leaves and notifies. The leaves a rule writes are not among those it watches, so it
 * does not set itself off again.
 */
#include "config/part/quadgroups.h"

#include "config/part/partconfig.h"
#include "config/part/welddirectionleaf.h"
#include "config/part/weldtypeleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

// The member tables are expanded here with a macro that uses only the name, so a row added to a
// table gets its destructor without further work.
#define QUILLON_QUAD_GROUP_MEMBER_DEFINITION(Name, Parent, members) QuadGroupBase::Name::~Name() = default;
QUILLON_QUAD_GROUP_ENTRIES(QUILLON_QUAD_GROUP_MEMBER_DEFINITION)
#undef QUILLON_QUAD_GROUP_MEMBER_DEFINITION

#define QUILLON_ALPHA_MEMBER_DEFINITION(Name, Parent, members) QuadGroupAlpha::Name::~Name() = default;
QUILLON_WELD_GROUP_ENTRIES(QUILLON_ALPHA_MEMBER_DEFINITION)
#undef QUILLON_ALPHA_MEMBER_DEFINITION
#define QUILLON_ALPHA_SLOT_MEMBER_DEFINITION(Name, Parent, members) QuadGroupAlpha::Slot::Name::~Name() = default;
QUILLON_ALPHA_SLOT_ENTRIES(QUILLON_ALPHA_SLOT_MEMBER_DEFINITION)
#undef QUILLON_ALPHA_SLOT_MEMBER_DEFINITION

#define QUILLON_BETA_MEMBER_DEFINITION(Name, Parent, members) QuadGroupBeta::Name::~Name() = default;
QUILLON_WELD_GROUP_ENTRIES(QUILLON_BETA_MEMBER_DEFINITION)
#undef QUILLON_BETA_MEMBER_DEFINITION
#define QUILLON_BETA_SLOT_MEMBER_DEFINITION(Name, Parent, members) QuadGroupBeta::Slot::Name::~Name() = default;
QUILLON_BETA_SLOT_ENTRIES(QUILLON_BETA_SLOT_MEMBER_DEFINITION)
#undef QUILLON_BETA_SLOT_MEMBER_DEFINITION

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The order is that of BevelSide: addBevels uses one index for both key and side, and
// weldMemberNumber counts the bevels 2 to 5 from it.
const QString kBevelKeys[] = {QStringLiteral("topLeftBevel"), QStringLiteral("topRightBevel"),
                              QStringLiteral("bottomLeftBevel"), QStringLiteral("bottomRightBevel")};

// Null for a weld that lies in no part; the root faces and the offset of a Beta bevel are then
// constructed with that null.
LengthLeaf *partThickness(const Param *weld)
{
    PartConfig *part = PartConfig::enclosingPart(weld);
    return part ? part->thickness() : nullptr;
}

// The constraint rules write through the setters, so that a copy that
// changes nothing tells nobody.
template <typename Leaf>
void copyValue(Leaf *target, const Leaf *source)
{
    target->setValue(source->value());
}

// The number, 1 to 9, of the weld's own member that asks; 0 for any other.
int weldMemberNumber(const Param *weld, const Param *askingChild)
{
    // The position in this array makes the number, so the lists in the isEnabled methods hold only
    // while the order stays: bottomLeftBevel, at index 3, is member 4. The weld type and the
    // direction are absent and get 0.
    static const QString keys[] = {weldkeys::rootGap(),  kBevelKeys[0],           kBevelKeys[1],
                                   kBevelKeys[2],        kBevelKeys[3],           weldkeys::faceRight(),
                                   weldkeys::faceLeft(), weldkeys::bottomWidth(), weldkeys::topWidth()};
    // A leaf inside a bevel has the bevel as its parent, not the weld, and therefore gets 0 too.
    if (!askingChild || askingChild->parentParam() != weld)
        return 0;
    const auto found = std::find(std::begin(keys), std::end(keys), askingChild->objectName());
    return found == std::end(keys) ? 0 : int(found - std::begin(keys)) + 1;
}

bool isDisabledMember(const Param *weld, const Param *askingChild, std::initializer_list<int> disabled)
{
    // Number 0 ends the test, so a null child is never reported as disabled here and the base
    // class decides.
    const int number = weldMemberNumber(weld, askingChild);
    return number && std::find(disabled.begin(), disabled.end(), number) != disabled.end();
}

void watchEach(Param *weld, std::initializer_list<Param *> sources)
{
    for (Param *source : sources)
        weld->watch(source);
}

// The derived members of both families, after the four bevels.
template <typename Weld>
void addSummaries(Weld *weld)
{
    using Side = BevelSide;
    // Needs finished bevels: their heights and widths are dereferenced below, and the weld's bevel
    // pointers hold no value before addBevels has run.
    LengthLeaf *thickness = partThickness(weld);
    new typename Weld::SummaryA(weld, weldkeys::faceRight(), thickness, weld->bevel(Side::TopRight)->height(),
                                weld->bevel(Side::BottomRight)->height());
    new typename Weld::SummaryB(weld, weldkeys::faceLeft(), thickness, weld->bevel(Side::TopLeft)->height(),
                                weld->bevel(Side::BottomLeft)->height());
    new typename Weld::SummaryC(weld, weldkeys::bottomWidth(), weld->bevel(Side::BottomLeft)->width(),
                                weld->bevel(Side::BottomRight)->width());
    new typename Weld::SummaryD(weld, weldkeys::topWidth(), weld->bevel(Side::TopLeft)->width(),
                                weld->bevel(Side::TopRight)->width());
}

// Needs the weld's root gap to be made already, because each Slot constructor asks the weld for it
// and passes it to its leaves.
template <typename Weld>
void addBevels(Weld *weld, typename Weld::Slot *(&bevels)[4])
{
    for (int i = 0; i < 4; ++i)
        bevels[i] = new typename Weld::Slot(weld, kBevelKeys[i], BevelSide(i));
}

} // namespace

QuadGroupBase::QuadGroupBase(Param *parent, const QString &name)
    : Param(parent, name)
{
    ParamLocker locker;
    m_weldType = new WeldTypeLeaf(this, weldkeys::weldType());
    m_direction = new WeldDirectionLeaf(this, weldkeys::direction());
    // Outside a part there is no geometry to watch and no model to feed. Inside one, both must
    // exist before the first weld is made, as they are used at once.
    if (PartConfig *part = PartConfig::enclosingPart(this)) {
        m_direction->watch(part->partGeometry());
        part->surfaceModel()->addInput(m_direction);
    }
    refreshWeldType();
}

QuadGroupBase::~QuadGroupBase() = default;

// While a constructor runs, weldType() answers for the class under construction. A QuadGroupAlphaX
// answers as QuadGroupBase, then as QuadGroupAlpha and only then as itself, so the leaf is
// invalidated at each stage to drop an earlier answer.
void QuadGroupBase::refreshWeldType()
{
    ParamLocker locker;
    m_weldType->invalidate();
    markChanged(false);
}

// The code is the index, so the class at each place must answer that same number from weldType():
// 5 gives QuadGroupBetaW, while -1 and 7 throw. QuadGroupAlphaY, QuadGroupBeta and QuadGroupBetaY
// have no entry. The returned reference stays valid because the array is static.
const QString &QuadGroupBase::weldClassTypeName(const int &code)
{
    static const QString names[] = {QuadGroupBase::typeName(),   QuadGroupAlphaZ::typeName(),
                                    QuadGroupAlphaX::typeName(), QuadGroupAlpha::typeName(),
                                    QuadGroupBetaZ::typeName(),  QuadGroupBetaW::typeName(),
                                    QuadGroupBetaX::typeName()};
    if (code < 0 || code >= int(std::size(names))) {
        throw HException(QCoreApplication::translate("QuadGroupBase", "No weld is made for the weld type ")
                             + hmi::param::enumValueName<SevenWayChoiceD>(code),
                         HException::Internal);
    }
    return names[code];
}

// The leaves are made in the order of their inputs: the height takes the angle, the width and the
// weld's gap, so it comes last.
QuadGroupAlpha::Slot::Slot(QuadGroupAlpha *weld, const QString &name, BevelSide side)
    : Param(weld, name)
{
    ParamLocker locker;
    m_index = new Index(this, weldkeys::position(), FourWayChoiceI(side));
    m_width = new Linked(this, weldkeys::width(), weld->rootGap());
    m_width->setValue(weldconstants::kBevelWidth);
    m_angle = new Bounded(this, weldkeys::angle());
    m_angle->setValue(weldconstants::kBevelAngle);
    m_height = new Derived(this, weldkeys::height(), m_angle, m_width, weld->rootGap());
    markChanged(false);
}

QuadGroupAlpha::Slot::~Slot() = default;

QuadGroupAlpha::QuadGroupAlpha(Param *parent, const QString &name)
    : QuadGroupBase(parent, name)
{
    ParamLocker locker;
    m_rootGap = new Base(this, weldkeys::rootGap());
    m_rootGap->setValue(weldconstants::kRootGap);
    addBevels(this, m_bevels);
    addSummaries(this);
    refreshWeldType();
}

QuadGroupAlpha::~QuadGroupAlpha() = default;

// Height and width take the radius and the offset as inputs, and the width also the horizontal
// offset, so those three are made first.
QuadGroupBeta::Slot::Slot(QuadGroupBeta *weld, const QString &name, BevelSide side)
    : Param(weld, name)
{
    ParamLocker locker;
    m_index = new Index(this, weldkeys::position(), FourWayChoiceI(side));
    m_radius = new First(this, weldkeys::radius(), weld->rootGap());
    m_radius->setValue(weldconstants::kBevelWidth);
    m_offset = new Second(this, weldkeys::offset(), partThickness(weld), m_radius);
    m_offsetX = new Third(this, weldkeys::offsetX(), m_radius);
    m_height = new Derived(this, weldkeys::height(), m_radius, m_offset, weld->rootGap());
    m_width = new Linked(this, weldkeys::width(), m_radius, m_offset, m_offsetX, weld->rootGap());
    m_width->setValue(weldconstants::kBevelWidth);
    markChanged(false);
}

QuadGroupBeta::Slot::~Slot() = default;

QuadGroupBeta::QuadGroupBeta(Param *parent, const QString &name)
    : QuadGroupBase(parent, name)
{
    ParamLocker locker;
    m_rootGap = new Base(this, weldkeys::rootGap());
    m_rootGap->setValue(weldconstants::kRootGap);
    addBevels(this, m_bevels);
    addSummaries(this);
    refreshWeldType();
}

QuadGroupBeta::~QuadGroupBeta() = default;

QuadGroupAlphaX::QuadGroupAlphaX(Param *parent, const QString &name)
    : QuadGroupAlpha(parent, name)
{
    ParamLocker locker;
    // Only the left bevels are sources. Watching the right ones too would make the rule answer its
    // own writes.
    for (BevelSide side : {BevelSide::TopLeft, BevelSide::BottomLeft})
        watchEach(this, {bevel(side)->width(), bevel(side)->angle()});
    refreshWeldType();
    // Run without a source, so that both pairs agree before any leaf changes. Inside a constructor
    // this virtual call reaches this class's own version.
    watchedParamChanged(nullptr);
}

QuadGroupAlphaX::~QuadGroupAlphaX() = default;

// Only the pair whose left bevel changed is copied (both without a source).
// The right bevels are not offered and not stored: they hold what the rule
// gave them, also when the file that holds them is read again.
void QuadGroupAlphaX::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    for (auto [left, right] : {std::pair(BevelSide::TopLeft, BevelSide::TopRight),
                               std::pair(BevelSide::BottomLeft, BevelSide::BottomRight)}) {
        // The parent of a changed leaf tells its pair: a new angle in bottomLeftBevel skips the
        // top pair and is copied to bottomRightBevel only.
        if (source && source->parentParam() != bevel(left))
            continue;
        // The height is not copied, because the right bevel derives its own from its width, its
        // angle and the shared gap.
        copyValue(bevel(right)->width(), bevel(left)->width());
        copyValue(bevel(right)->angle(), bevel(left)->angle());
    }
    notifyChanged();
}

QuadGroupAlphaY::QuadGroupAlphaY(Param *parent, const QString &name)
    : QuadGroupAlpha(parent, name)
{
    ParamLocker locker;
    watch(rootGap());
    refreshWeldType();
    // Brings the bottom widths from their start value of 6 mm to half the gap, which is 1 mm with
    // the default gap of 2.
    watchedParamChanged(nullptr);
}

QuadGroupAlphaY::~QuadGroupAlphaY() = default;

// A bevel's width runs from the centre line, on which the gap is centred, to the bevel's outer
// edge. At half the gap that edge meets the side of the gap, so nothing of the bevel is left. The
// angles keep their values.
void QuadGroupAlphaY::flattenBottomBevels()
{
    ParamLocker locker;
    const double halfGap = rootGap()->value() * 0.5;
    bevel(BevelSide::BottomLeft)->width()->setValue(halfGap);
    bevel(BevelSide::BottomRight)->width()->setValue(halfGap);
}

void QuadGroupAlphaY::watchedParamChanged(Param *)
{
    flattenBottomBevels();
    notifyChanged();
}

QuadGroupAlphaZ::QuadGroupAlphaZ(Param *parent, const QString &name)
    : QuadGroupAlphaY(parent, name)
{
    ParamLocker locker;
    // The root gap needs no second watch: the QuadGroupAlphaY constructor has set one and has
    // already flattened the bottom.
    watchEach(this, {bevel(BevelSide::TopLeft)->width(), bevel(BevelSide::TopLeft)->angle()});
    refreshWeldType();
    watchedParamChanged(nullptr);
}

QuadGroupAlphaZ::~QuadGroupAlphaZ() = default;

void QuadGroupAlphaZ::watchedParamChanged(Param *)
{
    ParamLocker locker;
    copyValue(bevel(BevelSide::TopRight)->width(), bevel(BevelSide::TopLeft)->width());
    copyValue(bevel(BevelSide::TopRight)->angle(), bevel(BevelSide::TopLeft)->angle());
    flattenBottomBevels();
    notifyChanged();
}

namespace {

// Beta bevels copy in this order: width, second dimension, offset, first
// dimension.
void copyBetaBevel(QuadGroupBeta::Slot *target, const QuadGroupBeta::Slot *source)
{
    // Height and position stay out: each bevel derives its height from the values copied here and
    // keeps its own side.
    copyValue(target->width(), source->width());
    copyValue(target->offset(), source->offset());
    copyValue(target->offsetX(), source->offsetX());
    copyValue(target->radius(), source->radius());
}

// Watches the same four leaves that copyBetaBevel copies. One that was copied but not watched
// would go stale on the right after a change on the left.
void watchBetaBevel(Param *weld, QuadGroupBeta::Slot *bevel)
{
    watchEach(weld, {bevel->radius(), bevel->offset(), bevel->offsetX(), bevel->width()});
}

} // namespace

QuadGroupBetaW::QuadGroupBetaW(Param *parent, const QString &name)
    : QuadGroupBeta(parent, name)
{
    ParamLocker locker;
    watchBetaBevel(this, bevel(BevelSide::TopLeft));
    watchBetaBevel(this, bevel(BevelSide::BottomLeft));
    refreshWeldType();
    watchedParamChanged(nullptr);
}

QuadGroupBetaW::~QuadGroupBetaW() = default;

// As the angled kind: only the pair whose left bevel changed.
void QuadGroupBetaW::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    for (auto [left, right] : {std::pair(BevelSide::TopLeft, BevelSide::TopRight),
                               std::pair(BevelSide::BottomLeft, BevelSide::BottomRight)}) {
        if (!source || source->parentParam() == bevel(left))
            copyBetaBevel(bevel(right), bevel(left));
    }
    notifyChanged();
}

QuadGroupBetaX::QuadGroupBetaX(Param *parent, const QString &name)
    : QuadGroupBeta(parent, name)
{
    ParamLocker locker;
    for (int i = 0; i < 4; ++i)
        watch(bevel(BevelSide(i))->width());
    // No rule runs after this, unlike in the other variants, because the class ties no bevels
    // together and does not override watchedParamChanged.
    refreshWeldType();
}

QuadGroupBetaX::~QuadGroupBetaX() = default;

QuadGroupBetaY::QuadGroupBetaY(Param *parent, const QString &name)
    : QuadGroupBeta(parent, name)
{
    ParamLocker locker;
    watch(rootGap());
    refreshWeldType();
    watchedParamChanged(nullptr);
}

QuadGroupBetaY::~QuadGroupBetaY() = default;

// With a gap of 2 mm, width and radius become 1 and the horizontal offset becomes -1, so that
// radius and horizontal offset add up to 0. The vertical offset is left as it is.
void QuadGroupBetaY::flattenBottomBevels()
{
    ParamLocker locker;
    const double halfGap = rootGap()->value() * 0.5;
    for (BevelSide side : {BevelSide::BottomLeft, BevelSide::BottomRight}) {
        bevel(side)->width()->setValue(halfGap);
        bevel(side)->radius()->setValue(halfGap);
        bevel(side)->offsetX()->setValue(-halfGap);
    }
}

void QuadGroupBetaY::watchedParamChanged(Param *)
{
    flattenBottomBevels();
    notifyChanged();
}

QuadGroupBetaZ::QuadGroupBetaZ(Param *parent, const QString &name)
    : QuadGroupBetaY(parent, name)
{
    ParamLocker locker;
    watchBetaBevel(this, bevel(BevelSide::TopLeft));
    refreshWeldType();
    watchedParamChanged(nullptr);
}

QuadGroupBetaZ::~QuadGroupBetaZ() = default;

void QuadGroupBetaZ::watchedParamChanged(Param *)
{
    ParamLocker locker;
    copyBetaBevel(bevel(BevelSide::TopRight), bevel(BevelSide::TopLeft));
    flattenBottomBevels();
    notifyChanged();
}

bool QuadGroupAlphaX::isEnabled(const Param *askingChild) const
{
    // Refuses the two right bevels (3, 5), the right root face (6) and the bottom width (8). A
    // member that passes must still be accepted by the base class.
    return !isDisabledMember(this, askingChild, {3, 5, 6, 8}) && QuadGroupAlpha::isEnabled(askingChild);
}

bool QuadGroupAlphaY::isEnabled(const Param *askingChild) const
{
    // Both bottom bevels (4, 5) and the bottom width (8) follow from the gap alone. Both root
    // faces stay, as the top bevels may differ.
    return !isDisabledMember(this, askingChild, {4, 5, 8}) && QuadGroupAlpha::isEnabled(askingChild);
}

bool QuadGroupAlphaZ::isEnabled(const Param *askingChild) const
{
    // Adds the copied top right bevel (3) and the right root face (6) to the three members that
    // the base class refuses as well.
    return !isDisabledMember(this, askingChild, {3, 4, 5, 6, 8}) && QuadGroupAlphaY::isEnabled(askingChild);
}

bool QuadGroupBetaW::isEnabled(const Param *askingChild) const
{
    return !isDisabledMember(this, askingChild, {3, 5, 6, 8}) && QuadGroupBeta::isEnabled(askingChild);
}

bool QuadGroupBetaY::isEnabled(const Param *askingChild) const
{
    return !isDisabledMember(this, askingChild, {4, 5, 8}) && QuadGroupBeta::isEnabled(askingChild);
}

bool QuadGroupBetaZ::isEnabled(const Param *askingChild) const
{
    // The same numbers as in QuadGroupAlphaZ, because the same bevels are filled by the rule.
    return !isDisabledMember(this, askingChild, {3, 4, 5, 6, 8}) && QuadGroupBetaY::isEnabled(askingChild);
}

/*
 * Gathers what the part-profile overlay is drawn from, out of the file and view that the keys lead
 * to, and has PartProfileOutline turn it into lines and arcs. subscribe() decides what raises the
 * trigger; it runs for new keys, for a changed weld type, and from build() when the first weld is
 * another object. build() copies the parameters under the ParamLocker and computes the outline
 * once the lock is released. The scene rectangle has to be set before build(), since the outline
 * takes its extent from it.
 */
#include "views/scene/partoverlaygeometry.h"

#include "views/scene/partprofileoutline.h"
#include "views/scene/weldoutlineshape.h"
#include "views/scene/weldplacement.h"

#include "views/framework/changeflagleaf.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <cmath>

namespace partoverlaygeometrydetail {

// Red 0, green 128, blue 255; QColor made from a QRgb ignores the alpha byte, so the zero there
// still gives an opaque pen.
constexpr QRgb kOverlayColour = 0x0080FF;

// The scan's members the skip lines are drawn from, by their keys.
const char *const kBeamLayoutKey = "beamGeometryTable";
const char *const kSkipPositionsKey = "skipPositions";

// The cast is unchecked: the member has to be a Leaf. A QVariant that does not convert to a number
// reads as 0.
double valueOf(hmi::param::Param *member)
{
    return static_cast<hmi::param::Leaf *>(member)->variantValue().toDouble();
}

hmi::param::Param *option(DataViewParams *view, const char *key)
{
    return view->options()->child(QLatin1String(key));
}

// Null both for a part without a weld and for a weld that is no QuadGroupBase; callers treat the
// two alike.
QuadGroupBase *firstWeldOf(PartConfig *part)
{
    return dynamic_cast<QuadGroupBase *>(part->firstWeld());
}

// No weld counts as a weld without bevels, so callers need no null check of their own. The type
// leaf is updated before its value is read.
int weldKindOf(QuadGroupBase *weld)
{
    if (!weld)
        return NoBevelWeldType;
    weld->weldTypeLeaf()->updateIfNeeded();
    return int(weld->weldTypeLeaf()->value());
}

// This test and isStraightKind() rely on the order of the weld type enumerators: one inserted
// within a range is taken for that shape.
bool isCurvedKind(int kind)
{
    return kind >= BetaZWeldType && kind <= BetaXWeldType;
}

bool isStraightKind(int kind)
{
    return kind >= AlphaZWeldType && kind <= AlphaWeldType;
}

// The position here is the index into WeldOutlineShape::bevels. PartProfileOutline finds a bottom
// corner by adding 2 to the top one on the same side (0 to 2, 1 to 3), so the order must stay.
constexpr BevelSide kSides[] = {BevelSide::TopLeft, BevelSide::TopRight, BevelSide::BottomLeft, BevelSide::BottomRight};

} // namespace partoverlaygeometrydetail

// Walks the tree depth first and watches groups as well as leaves. The group passed in is not
// watched itself.
void PartOverlayGeometry::watchMembers(hmi::param::Param *group)
{
    for (int i = 0; i < group->childCount(); ++i) {
        hmi::param::Param *member = group->childAt(i);
        m_ptrTrigger->watch(member);
        watchMembers(member);
    }
}

// A pen of width 0 is cosmetic in Qt: its dashes stay one pixel wide at any zoom.
PartOverlayGeometry::PartOverlayGeometry(QObject *parent)
    : QObject(parent)
    , m_ptrTrigger(new ChangeFlagLeaf(nullptr, QStringLiteral("partOverlayTrigger")))
    , m_pen(QColor(partoverlaygeometrydetail::kOverlayColour), 0, Qt::DashLine)
{
}

PartOverlayGeometry::~PartOverlayGeometry()
{
    hmi::param::ParamLocker locker;
    delete m_ptrTrigger;
}

// subscribe() has released its lock by the time the signal goes out, so connected slots do not run
// under it.
void PartOverlayGeometry::setKeys(const SceneOverlayKeys &keys)
{
    m_keys = keys;
    subscribe();
    emit signalKeysChanged();
}

// Raised explicitly after the new subscription, so that a change of type by itself asks for a
// rebuild.
void PartOverlayGeometry::slotWeldKindChanged()
{
    subscribe();
    m_ptrTrigger->setValue(true);
}

// Starts from nothing on each call, so watches on a former file, view or weld do not linger.
// Without a file or a view the trigger is left watching nothing.
void PartOverlayGeometry::subscribe()
{
    using namespace partoverlaygeometrydetail;
    hmi::param::ParamLocker locker;
    m_ptrTrigger->unwatchAll();
    m_ptrWatchedWeld = nullptr;
    FileNode *file = m_keys.fileNode();
    DataViewParams *view = m_keys.viewParams();
    if (!file || !view)
        return;
    PartConfig *part = file->configRoot()->part();
    m_ptrTrigger->watch(part->thickness());
    // A weld of another type replaces the list's element.
    m_ptrTrigger->watch(part->weldList());
    m_ptrTrigger->watch(file->configRoot()->encoders());
    m_ptrTrigger->watch(option(view, dataviewoptionkeys::nbSkips));
    m_ptrTrigger->watch(option(view, dataviewoptionkeys::partOverlay));
    // The skip lines replace the profile while the scan's flag is set;
    // they follow the beams' layout and skip positions.
    if (KindTaggedNode *scan = m_keys.scan()) {
        // The flag is looked up only for a scan that has parameters, and the two keys below only
        // where the scan has such a child.
        if (scan->scanParameters())
            m_ptrTrigger->watch(SourceScan(*scan).flagMember());
        for (const char *key : {kBeamLayoutKey, kSkipPositionsKey}) {
            if (scan->hasChild(QLatin1String(key)))
                m_ptrTrigger->watch(scan->child(QLatin1String(key)));
        }
    }
    QuadGroupBase *weld = firstWeldOf(part);
    if (!weld)
        return;
    // Remembered before the check for bevels, so that build() does not take a weld without bevels
    // for a replaced one.
    m_ptrWatchedWeld = weld;
    // Connected for a weld without bevels too: when it is given a type that has them, the slot
    // subscribes again and its members are then watched.
    weld->weldTypeLeaf()->connectAffected(this, SLOT(slotWeldKindChanged()));
    if (weldKindOf(weld) == NoBevelWeldType)
        return;
    // Every dimension of the bevels, and the members common to the welds.
    watchMembers(weld);
}

// Type and class must agree: a straight type needs a QuadGroupAlpha, a curved one a QuadGroupBeta.
// A null weld, or one that is no QuadGroupBase, yields a shape without bevels instead of the
// exception.
WeldOutlineShape PartOverlayGeometry::weldShape(hmi::param::Param *weld)
{
    using namespace partoverlaygeometrydetail;
    WeldOutlineShape shape;
    auto *base = dynamic_cast<QuadGroupBase *>(weld);
    shape.kind = weldKindOf(base);
    if (shape.kind == NoBevelWeldType)
        return shape;
    if (isStraightKind(shape.kind)) {
        if (auto *straight = dynamic_cast<QuadGroupAlpha *>(weld)) {
            shape.rootGap = valueOf(straight->rootGap());
            for (int i = 0; i < 4; ++i) {
                QuadGroupAlpha::Slot *bevel = straight->bevel(kSides[i]);
                shape.bevels[i].width = valueOf(bevel->width());
                shape.bevels[i].angle = valueOf(bevel->angle());
                shape.bevels[i].height = valueOf(bevel->height());
            }
            return shape;
        }
    } else if (isCurvedKind(shape.kind)) {
        if (auto *curved = dynamic_cast<QuadGroupBeta *>(weld)) {
            shape.curved = true;
            shape.rootGap = valueOf(curved->rootGap());
            for (int i = 0; i < 4; ++i) {
                QuadGroupBeta::Slot *bevel = curved->bevel(kSides[i]);
                shape.bevels[i].width = valueOf(bevel->width());
                shape.bevels[i].height = valueOf(bevel->height());
                shape.bevels[i].radius = valueOf(bevel->radius());
                shape.bevels[i].offset = valueOf(bevel->offset());
                shape.bevels[i].offsetX = valueOf(bevel->offsetX());
            }
            return shape;
        }
    }
    // Reached when the class does not match the type or the type lies in neither range. The weld
    // is not null here, as null has already returned as a weld without bevels.
    throw HException(QStringLiteral("the weld %1 of type %2 is of class %3, which has no outline for that type")
                         .arg(weld->objectName())
                         .arg(shape.kind)
                         .arg(weld->metaObject()->className()),
                     HException::Internal);
}

bool PartOverlayGeometry::build(const WeldPlacement &placement)
{
    using namespace partoverlaygeometrydetail;
    PartProfileOutline outline;
    outline.left = m_sceneRect.left();
    outline.top = m_sceneRect.top();
    outline.width = m_sceneRect.width();
    outline.height = m_sceneRect.height();
    outline.weldCentre = placement.centre;
    outline.weldReversed = placement.reversed;
    outline.centreLine = placement.spansOverlay;
    bool built = true;
    {
        hmi::param::ParamLocker locker;
        // Cleared before the first return, so a failed build does not leave the previous profile
        // on show.
        m_lines.clear();
        m_arcs.clear();
        FileNode *file = m_keys.fileNode();
        if (!file) {
            logWarning(
                QStringLiteral("Part overlay: the file %1 is not open, no part profile is drawn").arg(m_keys.fileKey));
            return false;
        }
        PartConfig *part = file->configRoot()->part();
        outline.thickness = valueOf(part->thickness());
        // Each leg's depth is a sum of thicknesses, so a NaN or an infinity would spread to the
        // coordinates.
        if (!std::isfinite(outline.thickness)) {
            logWarning(QStringLiteral("Part overlay: the part thickness of file %1 is not a number, no part "
                                      "profile is drawn")
                           .arg(m_keys.fileKey));
            return false;
        }
        DataViewParams *view = m_keys.viewParams();
        // Three skips of a 10 thick part give surface lines at 0, 10, 20 and 30. A negative count
        // is taken as 0, which leaves the single line at depth 0; without a view one leg is drawn.
        outline.legs = view ? qMax(0, option(view, dataviewoptionkeys::nbSkips)->variantValue().toInt()) : 1;
        // Catches a weld replaced since the last subscription; the QPointer reads null once the
        // watched one is destroyed. subscribe() takes the lock again inside the one held here.
        if (part->firstWeld() != m_ptrWatchedWeld.data())
            subscribe();
        try {
            outline.weld = weldShape(part->firstWeld());
        } catch (const HException &e) {
            logWarning(QStringLiteral("Part overlay of file %1: %2; only the part's surfaces are drawn")
                           .arg(m_keys.fileKey, e.message()));
            outline.weld = WeldOutlineShape();
            built = false;
        }
    }
    // Works on the copies in outline alone, so the parameters need not stay locked.
    outline.build();
    m_lines = outline.lines();
    m_arcs = outline.arcs();
    return built;
}
